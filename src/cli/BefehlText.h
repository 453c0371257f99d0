#pragma once

#include "cli/Befehle.h"

#include <string>

namespace rundora {

// `text`: prints one of the clipboard texts (notices, ranking and scorer tables).
std::string TextAufruf();
std::string TextBeschreibung();
int BefehlText(const TBefehlsAufruf& AAufruf);

} // namespace rundora

#pragma once

// `serve`: the live pages of a tournament file for the hall's local network, as the desktop
// program offers them. The file is read again whenever it was saved, so that a second copy of
// the program (or a script) can keep the results while this one shows them; Ctrl+C ends it.

#include "cli/Befehle.h"

#include <string>

namespace rundora {

std::string ServeAufruf();
std::string ServeBeschreibung();
int BefehlServe(const TBefehlsAufruf& AAufruf);

} // namespace rundora

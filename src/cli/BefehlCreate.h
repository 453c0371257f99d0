#pragma once

// The sub-command `create`: makes the schedule of a tournament file as the create button does.

#include "cli/Befehle.h"

#include <string>

namespace rundora {

std::string CreateAufruf();
std::string CreateBeschreibung();
int BefehlCreate(const TBefehlsAufruf& AAufruf);

} // namespace rundora

#pragma once

// `check`: the schedule check of a tournament file as a plain-text report.

#include "cli/Befehle.h"

#include <string>

namespace rundora {

std::string CheckAufruf();
std::string CheckBeschreibung();
// Exit status 0 without errors, 1 when the check found errors, 2 for bad input.
int BefehlCheck(const TBefehlsAufruf& AAufruf);

} // namespace rundora

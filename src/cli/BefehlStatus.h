#pragma once

// `status`: one of the schedule window's status reports (settings, schedule, ranking, scorers)
// for a tournament file.

#include "cli/Befehle.h"

#include <string>

namespace rundora {

std::string StatusAufruf();
std::string StatusBeschreibung();
int BefehlStatus(const TBefehlsAufruf& AAufruf);

} // namespace rundora

#pragma once

// `export`: writes one of the HTML documents of a tournament file (match sheets, team schedules,
// hand-fill documents, ranking reports and scorer lists).

#include "cli/Befehle.h"

#include <string>

namespace rundora {

std::string ExportAufruf();
std::string ExportBeschreibung();
int BefehlExport(const TBefehlsAufruf& AAufruf);

} // namespace rundora

#pragma once

#include "cli/Befehle.h"

#include <string>

namespace rundora {

// `export-teams`: prints the team list with players as CSV.
std::string ExportTeamsAufruf();
std::string ExportTeamsBeschreibung();
int BefehlExportTeams(const TBefehlsAufruf& AAufruf);

// `import-teams`: takes a CSV team list into the tournament file, as the teams dialog's import,
// its OK and a save would; refused as a whole when any row cannot be taken.
std::string ImportTeamsAufruf();
std::string ImportTeamsBeschreibung();
int BefehlImportTeams(const TBefehlsAufruf& AAufruf);

} // namespace rundora

#pragma once

// The schedule as plain text for the clipboard: the notice-board schedule, the table overview
// per hall with empty result and remark columns, and the match sheets grouped by hall. Columns
// are separated by tabs so that a spreadsheet splits them into cells.

#include "data/Daten.h"
#include "documents/Ranglistendokumente.h"

#include <string>
#include <vector>

namespace rundora {

inline constexpr int AushangSpielplan = 0;
inline constexpr int AushangTischuebersicht = 1;
inline constexpr int AushangSpielprotokolle = 2;

// The menu entries of the three notices, in the order of their modes.
std::vector<std::string> AushangMenue();

// The text of a notice (mode 0, 1 or 2; anything else counts as 0) and the confirmation to
// show. Without any match nothing is copied and the message says there is no schedule.
TZwischenablageText AushangKopieren(const TDaten& ADaten, int AModus);

} // namespace rundora

#pragma once

// The match edit dialog and the minutes dialog of the schedule window. Their rules live in the
// engine (schedule/SpielBearbeiten.h, schedule/Bearbeitung.h); these windows only show them.

#include "schedule/SpielBearbeiten.h"

#include <cstdint>
#include <optional>

class wxWindow;

namespace rundora {

class TRueckfragen;

// Shows the match edit dialog on AZustand; true when OK stored the match.
bool SpielBearbeitenZeigen(wxWindow* AOwner, TSpielBearbeitenZustand& AZustand,
                           const TSpielUebernehmenEvent& AVorher);

// Asks for a number of minutes from 1 to 99, starting with AVorschlag; nothing when cancelled.
std::optional<int32_t> MinutenAbfragen(wxWindow* AOwner, int32_t AVorschlag, TRueckfragen& ARueckfragen);

} // namespace rundora

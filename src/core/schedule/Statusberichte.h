#pragma once
// The status reports of the schedule window's tabs: settings, schedule, ranking and scorers, as
// plain texts built from the working copy and the tournament's teams. They change nothing.
#include "data/Daten.h"

#include <cstdint>
#include <string>

namespace rundora {

struct TStatusbericht {
    std::string Titel;
    std::string Text; // lines separated by CR LF
};

// The settings and the target/actual structure of one category.
TStatusbericht EinstellungenStatusbericht(const TSpielplan& ASpielplan, const TMannschaften& AMannschaften,
                                          bool ADamenS);
// The schedule as a whole; AAktiverSpieltag is the day shown on the schedule tab.
TStatusbericht SpielplanStatusbericht(const TSpielplan& ASpielplan, const TMannschaften& AMannschaften,
                                      const THallen& AHallen, int32_t AAktiverSpieltag);
// The evaluation chosen on the ranking tab.
TStatusbericht RanglisteStatusbericht(const TSpielplan& ASpielplan, const TMannschaften& AMannschaften,
                                      bool ADamenS, int32_t AAuswahl, bool AMeisterschaftGewaehltS);
// How complete the scorer entries of a category are.
TStatusbericht TorschuetzenStatusbericht(const TSpielplan& ASpielplan, const TMannschaften& AMannschaften,
                                         bool ADamenS);

} // namespace rundora

#pragma once

// The live pages of a tournament for the hall's local network: overview, schedule, tables, final
// standings, scorers, teams, the projector view, the shared script and style sheet, and
// "/stand.json", which tells the open pages that something changed and what to announce.
//
//     TLiveStandPtr Stand = LiveStandErstellen(Daten, nullptr, DokumentUmgebungJetzt());
//     // ... after a change:
//     Stand = LiveStandErstellen(Daten, Stand.get(), DokumentUmgebungJetzt());

#include "data/Daten.h"
#include "documents/HtmlGrundlagen.h"
#include "live/LiveStand.h"

namespace rundora {

// Builds every live page of the tournament in the program's active language. AVorher is the set
// handed out before (nullptr at the start): its Nummer+1 is the new Nummer when anything changed
// (the same Nummer and equal pages when nothing did), and results that are new or changed since
// then become announcements.
TLiveStandPtr LiveStandErstellen(const TDaten& ADaten, const TLiveStand* AVorher,
                                 const TDokumentUmgebung& AUmgebung);

} // namespace rundora

#pragma once

// Whether edited halls or teams may replace the tournament's own once a schedule exists. A change
// that leaves the schedule's structure alone is taken over; one that would make the schedule
// wrong asks to delete the schedule first, or is refused when results, scorers or table
// decisions have been entered. The main window and the schedule window take lists over the
// same way (HallenUebernehmen, MannschaftenUebernehmen).

#include "data/Hallen.h"
#include "data/Mannschaften.h"
#include "data/Spielplan.h"
#include "texts/Rueckfragen.h"

#include <cstdint>

namespace rundora {

// The outcome of a protection check. The values are those of the stored convention.
enum class TSchutzErgebnis : int32_t { Ablehnen = 0, Uebernehmen = 1, SpielplanLoeschen = 2 };

bool HallenGleich(const THallen& A, const THallen& B);
bool MannschaftenGleich(const TMannschaften& A, const TMannschaften& B);

// At least one match or table decision.
bool SpielplanVorhanden(const TSpielplan& ASpielplan);
// Anything entered beyond the plan itself: a table decision, a status, a special course, goals,
// free throws or scorers.
bool SpieldatenVorhanden(const TSpielplan& ASpielplan);
// A hall went away or changed what it is used for; added or renamed halls do not count.
bool HallenStrukturGeaendert(const THallen& AAlt, const THallen& ANeu);
// The count changed, a team went away or changed category, guest flag or group.
bool MannschaftenStrukturGeaendert(const TMannschaften& AAlt, const TMannschaften& ANeu);
bool SpielerHatTore(const TSpielplan& ASpielplan, int32_t ASpielerId);
// A player with scorer entries is no longer in his team (removed, moved, or his team went away).
bool TorschuetzenSpielerEntfernt(const TMannschaften& AAlt, const TMannschaften& ANeu,
                                 const TSpielplan& ASpielplan);

// The checks; refusals and the question go through ARueckfragen.
TSchutzErgebnis HallenAenderungPruefen(const THallen& AAlt, const THallen& ANeu, const TSpielplan& ASpielplan,
                                       TRueckfragen& ARueckfragen);
TSchutzErgebnis MannschaftenAenderungPruefen(const TMannschaften& AAlt, const TMannschaften& ANeu,
                                             const TSpielplan& ASpielplan, TRueckfragen& ARueckfragen);

// Empties the schedule for a fresh start while keeping how it is to be made (see
// TSpielplan::SpieleLeeren), then brings the tournament days back into line.
void SpielplanLoeschen(TSpielplan& ASpielplan);

// The take-over of a confirmed list: nothing when it equals the current one, the check, the
// schedule deleted when the user agreed, then the list assigned. True when AHallen (or
// AMannschaften) and possibly ASpielplan were changed; the caller marks the tournament changed.
bool HallenUebernehmen(THallen& AHallen, const THallen& ANeu, TSpielplan& ASpielplan,
                       TRueckfragen& ARueckfragen);
bool MannschaftenUebernehmen(TMannschaften& AMannschaften, const TMannschaften& ANeu, TSpielplan& ASpielplan,
                             TRueckfragen& ARueckfragen);

} // namespace rundora

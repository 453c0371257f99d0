#pragma once

// Rules about where and when matches may lie that the schedule check, the match edit dialog and
// the editing operations share: the match duration of a category, overlaps of two matches,
// matching sides and which hall a match of a round and category belongs in.

#include "data/Hallen.h"
#include "data/Mannschaften.h"
#include "data/Spielplan.h"

#include <cstdint>

namespace rundora {

// The match duration in minutes for a stored duration: 0 or less counts as 20, more than 30
// as 30, so that broken settings never make a match vanish or fill a day. Automatic creation
// uses the same rule.
int32_t SpieldauerMinuten(int32_t AMinuten);
// The match duration of a category's settings.
int32_t Spieldauer(const TEinstellungen& AEinstellungen);
int32_t Spieldauer(const TSpielplan& ASpielplan, bool ADamenS);
// The duration of a match by the plan settings of its category (`KategorieVonSpiel`).
int32_t Spieldauer(const TSpielplan& ASpielplan, const TSpielRec& ASpiel, const TMannschaften& AMannschaften);

// Two matches overlap when each starts (minute keys) before the other one ends.
bool Ueberschneiden(int64_t AStart1, int32_t ADauer1, int64_t AStart2, int32_t ADauer2);

// Two side values stand for the same participant: equal and a team id or a placeholder code.
// -1 ("no team") never matches anything.
bool SeitenGleich(int32_t A, int32_t B);
// The two matches share a participant.
bool MannschaftGemeinsam(const TSpielRec& A, const TSpielRec& B);

// Semifinals, the final and the match for third place go into final halls where there are any.
// Automatic creation places matches by the same hall rules.
bool Finalrunde(TRundentyp ARunde);

// The hall may be used for matches of the category.
bool HalleFuerKategorie(const THalleRec& AHalle, bool ADamenS);
// The hall holds final-round matches of the category (shared or marked for it).
bool FinalhalleFuerKategorie(const THalleRec& AHalle, bool ADamenS);
// The hall is marked as final hall of exactly this category.
bool EigeneFinalhalle(const THalleRec& AHalle, bool ADamenS);

// A final-round match must lie in a final hall of its category when any hall is one; every
// other match in a hall its category may use.
bool HallePasst(const THallenListe& AHallen, const THalleRec& AHalle, TRundentyp ARunde, bool ADamenS);
// A final-round match outside the hall marked for its category alone, while there is one.
bool AusserhalbEigenerFinalhalle(const THallenListe& AHallen, const THalleRec& AHalle, TRundentyp ARunde,
                                 bool ADamenS);

} // namespace rundora

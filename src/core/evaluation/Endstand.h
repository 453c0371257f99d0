#pragma once
// The final standings (evaluation 300): the table base turned into places by the final, the
// match for third place, the intermediate round and the placement matches; and the statistics
// evaluations best attack (400) and best defence (500).
#include "evaluation/Rangliste.h"
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace rundora {

// The final standings of a category; `Zaehler.OffeneFinalspiele` counts the final-round matches
// that could not place their teams yet.
TRanglistenErgebnis EndstandBerechnen(const TAuswertungsbasis& ABasis, bool ADamenS,
                                      bool AMeisterschaftGewaehltS);

// Best attack or best defence: average goals scored or conceded per played match.
TRanglistenErgebnis StatistikBerechnen(const TAuswertungsbasis& ABasis, bool ADamenS, int32_t AAuswahl,
                                       bool AMeisterschaftGewaehltS);

// Any evaluation of the list: tables, final standings or statistics.
TRanglistenErgebnis AuswertungBerechnen(const TAuswertungsbasis& ABasis, bool ADamenS, int32_t AAuswahl,
                                        bool AMeisterschaftGewaehltS);

// The first place a placement match decides (the winner's; the loser gets the next one), told by
// the match's own codes (the same place of different groups, or a pair of consecutive places of
// one table starting at an odd place), else by the placement match at the same position of the
// schedule the automatic creation would make for the category; 0 when it cannot be told.
int32_t PlatzierungStartPlatz(const TAuswertungsbasis& ABasis, const TSpielRec& ASpiel);
// The start places that the automatic creation would give are computed once per snapshot and
// category; how often that happened since the program started (for tests).
int64_t PlatzierungStartPlatzBerechnungen();

// While a team's final-round matches decide nothing yet and it plays a semifinal, its possible
// places: 1-4, or 1-2 / 3-4 once that semifinal is decided.
std::optional<std::pair<int32_t, int32_t>> HalbfinalBereich(const TAuswertungsbasis& ABasis, bool ADamenS,
                                                            int32_t AMannschaftId);

// A final-round match of a team with the first place it decides: 1 for the final, 3 for the
// third-place match, the start of a placement match when that is known in the sense of the Pl
// column, else 0. Points into the snapshot.
struct TFinalrundeStart {
    const TSpielRec* Spiel = nullptr;
    int32_t Start = 0;
};
// The team's final-round matches of the category in schedule order.
std::vector<TFinalrundeStart> FinalrundenDesTeams(const TAuswertungsbasis& ABasis, bool ADamenS, int32_t AId);
// Whether the round of a final-round match fits the place of the row (a match without rating or
// against a team that left places its pair by the table base, so another round may hold it).
bool FinalspielPasstZuPlatz(const TAuswertungsbasis& ABasis, const TRanglistenErgebnis& ATabelle,
                            const TRangRec& AZeile, const TSpielRec& ASpiel);
// The category has a final, third-place or placement match.
bool FinalrundeDerKategorie(const TAuswertungsbasis& ABasis, bool ADamenS);
// The team has a match in the intermediate round of the category.
bool ZwischenrundeGespielt(const TAuswertungsbasis& ABasis, bool ADamenS, int32_t AId);
// A side has left the tournament and the match is no longer open: it decides without a winner.
bool AusstiegEntscheidetSpiel(const TAuswertungsbasis& ABasis, const TSpielRec& ASpiel);

// The Pl and Info columns of a final-standings row.
std::string EndstandPlatzText(const TAuswertungsbasis& ABasis, const TRanglistenErgebnis& ATabelle,
                              std::size_t AZeile);
std::string EndstandInfoText(const TAuswertungsbasis& ABasis, const TRanglistenErgebnis& ATabelle,
                             std::size_t AZeile);

// The twelve cells of a row of any evaluation, final standings and statistics included.
std::vector<std::string> AuswertungZellen(const TAuswertungsbasis& ABasis,
                                          const TRanglistenErgebnis& ATabelle, std::size_t AZeile);

} // namespace rundora

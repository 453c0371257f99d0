#pragma once
// The final standings (evaluation 300): the table base turned into places by the final, the
// match for third place, the intermediate round and the placement matches; and the statistics
// evaluations best attack (400) and best defence (500).
#include "evaluation/Rangliste.h"
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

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

// The first place a placement match decides (the winner's; the loser gets the next one); 0 when
// it cannot be told: both sides the same place of different groups, or a pair of consecutive
// places of one table starting at an odd place.
int32_t PlatzierungStartPlatz(const TAuswertungsbasis& ABasis, const TSpielRec& ASpiel);

// While a team's final-round matches decide nothing yet and it plays a semifinal, its possible
// places: 1-4, or 1-2 / 3-4 once that semifinal is decided.
std::optional<std::pair<int32_t, int32_t>> HalbfinalBereich(const TAuswertungsbasis& ABasis, bool ADamenS,
                                                            int32_t AMannschaftId);

// The Pl and Info columns of a final-standings row.
std::string EndstandPlatzText(const TAuswertungsbasis& ABasis, const TRanglistenErgebnis& ATabelle,
                              std::size_t AZeile);
std::string EndstandInfoText(const TAuswertungsbasis& ABasis, const TRanglistenErgebnis& ATabelle,
                             std::size_t AZeile);

// The twelve cells of a row of any evaluation, final standings and statistics included.
std::vector<std::string> AuswertungZellen(const TAuswertungsbasis& ABasis,
                                          const TRanglistenErgebnis& ATabelle, std::size_t AZeile);

} // namespace rundora

#pragma once
// Plain-language texts of a computed evaluation: the notes for the whole evaluation and the
// explanation of each row (its numbers, why it stands where it stands, what its Info codes mean
// and how its final place came about). Read by the ranking tab, the reports and the screen reader.
#include "evaluation/Auswertungsbasis.h"
#include "evaluation/Rangliste.h"

#include <cstdint>
#include <string>

namespace rundora {

// The fixed note of an evaluation (intermediate round, overall statistics, final standings, best
// attack, best defence); empty for the others.
std::string AuswertungsHinweis(int AAuswahl);

// The legend of the column captions and Info codes, every line ending in CR LF.
std::string LegendeText();

// "1 Spiel", "3 Spiele", ... for the count words Match, Win, Draw, Loss, CountedMatch,
// GoalScored, GoalConceded and Fixture.
enum class TZaehlwort { Spiel, Sieg, Unentschieden, Niederlage, GezaehltesSpiel, Tor, Gegentor, Begegnung };
std::string Zaehlwort(int64_t AAnzahl, TZaehlwort AWort);

// A goal difference with "+" in front when it is above 0.
std::string DifferenzText(int64_t ADiff);

// The notes of a computed evaluation; AMeisterschaftGewaehltS is the user's choice of the
// championship view, as for the computation.
std::string AuswertungsNotizen(const TAuswertungsbasis& ABasis, const TRanglistenErgebnis& ATabelle,
                               bool AMeisterschaftGewaehltS);

// Why the upper row stands before the lower one; empty when nothing can be said.
std::string NachbarGrund(const TAuswertungsbasis& ABasis, const TRanglistenErgebnis& ATabelle,
                         const TRangRec& AOben, const TRangRec& AUnten);

// One line per Info code of a row ("Keine Sonderwertung ..." without any).
std::string HinweisErklaerung(const std::string& AHinweis);

// How a row of the final standings got its place; empty when the ranking itself is the final
// standings (then the neighbour reasons explain the row).
std::string EndstandPlatzErklaerung(const TAuswertungsbasis& ABasis, const TRanglistenErgebnis& ATabelle,
                                    std::size_t AZeile);

// The explanation of one row; ANotizen are the evaluation's notes, appended under a heading.
std::string ZeilenErklaerung(const TAuswertungsbasis& ABasis, const TRanglistenErgebnis& ATabelle,
                             std::size_t AZeile, const std::string& ANotizen);

} // namespace rundora

#pragma once

// The tournament the load test runs on: the largest schedule the rules can place, as the schedule
// window's benchmark uses it (bench/spielleitung.sh): 18 men's and 18 women's teams of two
// players, five home-and-away passes, four halls, nine days, five-minute matches, 1,530 matches
// made with seed 1 as `rundora-cli create --seed 1` makes them.

#include "data/Daten.h"

namespace rundora {

inline constexpr int LastSpieleErwartet = 1530;

// Creates the schedule and plays every match but the last AOffen, with the scores and scorers of
// bench/spielleitung.sh. Throws std::runtime_error when the schedule does not come out as expected.
TDaten LastTurnierErstellen(int AOffen);

// Plays the match at AIndex, as a result entered at the table would.
void LastErgebnisEintragen(TDaten& ADaten, int AIndex);

} // namespace rundora

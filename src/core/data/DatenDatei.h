#pragma once

// The tournament file's bytes in memory, for the file operations of TDaten, for tests that need
// no disk and for the fuzzing targets.

#include "data/Daten.h"

#include <string>
#include <string_view>

namespace rundora {

// The largest time the file may hold (31 December 9999 as a day count); the reader refuses more.
inline constexpr double MaxDateiZeit = 2958466.0;

// The file of ADaten as SaveToFile writes it. Every value is first checked against the limits the
// reader enforces; one that would not load again throws TDatenFehler naming the field, and then
// ADaten is unchanged. On success the normalisations of a save are applied to ADaten too.
std::string DateiInhaltErzeugen(TDaten& ADaten);

// Reads the bytes of a tournament file of any version into ADaten, with the rules of
// LoadFromFile. Throws TDatenFehler with the load failure's text; ADaten then holds what was read.
void DateiInhaltLesen(std::string_view AInhalt, TDaten& ADaten);

} // namespace rundora

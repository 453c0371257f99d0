#pragma once

// Helpers for tournament days and times of day, on TDateTime (day number before the point, time
// of day after it).

#include "data/Typen.h"

#include <cstdint>
#include <string>

namespace rundora {

int32_t SpieltagVonZeit(TDateTime t);
TDateTime TageszeitVon(TDateTime t);
TDateTime ZeitAmSpieltag(int32_t ATag, TDateTime t);
int64_t ZeitMinuten(TDateTime t);
int64_t TageszeitMinuten(TDateTime t);
bool SpieltagGueltig(int32_t ATag, int32_t AAnzahl);
bool ZeitImFenster(TDateTime t, TDateTime AVon, TDateTime ABis);

// The time of day as "hh:nn".
std::string UhrzeitText(TDateTime t);
// A time of day from hours and minutes.
TDateTime Uhrzeit(int AStunden, int AMinuten);

std::string SpieltagText(int32_t ATag);
std::string SpieltagZeitText(bool AMehrtaegigS, TDateTime t);
std::string SpieltagZeitKurzText(bool AMehrtaegigS, TDateTime t);

} // namespace rundora

#pragma once

// Gives every pending match of both categories a hall and a start. Greedy: in each round both
// categories put forward their best candidate, and the better of the two is fixed.
//
// All times here are whole minutes from the start of tournament day 1 (day 2 starts at minute
// 1440), as ZeitMinuten counts them: comparing and stepping in minutes loses no slot at the end of
// a day to rounding and never lets a match run past the day end.

#include "data/Typen.h"
#include "schedule/Hallenregel.h"
#include "schedule/creation/Erstellung.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace rundora {

class TMannschaften;
class TSpielplan;

struct TPlatzierungsAuftrag {
    std::array<TSpieleListe, 2> Ausstehend; // men, women, in the order they were built
    THallenListe Hallen;
    // Final-type matches of both categories wait until every other match is placed, and the
    // 3rd-place matches come before the finals.
    bool ZusammenhaltenS = false;
};

struct TPlatzierungsErgebnis {
    bool OkS = true;
    bool FehlerDamenS = false; // the category that found no slot
};

// Places the matches into APlan (which holds no matches yet) with the times, day count and
// durations of its plan settings.
TPlatzierungsErgebnis SpielePlatzieren(TPlatzierungsart AArt, TSpielplan& APlan,
                                       const TPlatzierungsAuftrag& AAuftrag,
                                       const TMannschaften& AMannschaften);
TPlatzierungsErgebnis PlatzierenReferenz(TSpielplan& APlan, const TPlatzierungsAuftrag& AAuftrag,
                                         const TMannschaften& AMannschaften);
TPlatzierungsErgebnis PlatzierenSchnell(TSpielplan& APlan, const TPlatzierungsAuftrag& AAuftrag,
                                        const TMannschaften& AMannschaften);

// What both searches share: the constants of the scores and the day windows.
namespace platzierung {

inline constexpr int MaxSchritte = 10000;
// A team gets at most this many matches a day while the daily limit is on.
inline constexpr int MaxSpieleProTag = 8;
inline constexpr int64_t GewichtStart = 8;
inline constexpr int64_t GewichtHallenende = 5;
inline constexpr int64_t GewichtGleicheStufe = 350;
inline constexpr int64_t GewichtHallenbelegung = 40;
inline constexpr int64_t FremdeFinalhalle = 500000;
inline constexpr int64_t VereinsBonus = 100000000;
inline constexpr int64_t ZuschlagDurchgang2 = 1000000000000;
inline constexpr int64_t ZuschlagDurchgang3 = 2000000000000;
inline constexpr int64_t MinutenProTag = 1440;

// Duration of a match in minutes: below 1 counts as 20, above 30 as 30.
int64_t DauerMinuten(int32_t AMinuten);
// Tournament day (from 1) of a minute.
inline int32_t TagVonMinute(int64_t AMinute) {
    return AMinute < 0 ? 1 : static_cast<int32_t>(AMinute / MinutenProTag + 1);
}

// The daily windows of one category.
struct TTagesfenster {
    int64_t Dauer = 20;
    int32_t Tage = 1;
    std::vector<int64_t> Beginn; // index = day, 1 ... Tage
    std::vector<int64_t> Ende;

    // The first start at or after t at which a match fits into a day window; none when no
    // tournament day is left.
    std::optional<int64_t> Einpassen(int64_t t) const;
};
TTagesfenster Tagesfenster(const TSpielplan& APlan, bool ADamenS);

// The hall rules (HalleFuerKategorie, FinalhalleFuerKategorie, EigeneFinalhalle) come from
// schedule/Hallenregel.h: the schedule check applies the same, so a created schedule passes it.
// A side value that marks a real team or a placeholder; -999999 ... -1 mean no team and never
// meet anything.
inline bool SeiteZaehlt(int32_t AId) {
    return AId >= 0 || AId < -999999;
}

} // namespace platzierung

} // namespace rundora

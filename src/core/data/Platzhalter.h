#pragma once

// Match sides that later rounds only know from the standings carry a negative code instead of a
// team id: -(1000000 + D * 100000 + Kind * 1000 + N), D = 0 men, 1 women.

#include <cstdint>
#include <optional>

namespace rundora {

enum class TPlatzhalterArt : int32_t {
    Vorrunde = 1,         // N = place in the preliminary round's overall table
    Zwischenrunde = 2,    // N = place in the intermediate round
    Gruppe = 3,           // N = group * 100 + place
    SiegerHalbfinale = 4, // N = semifinal 1 or 2
    VerliererHalbfinale = 5
};

struct TPlatzhalter {
    bool DamenS = false;
    int32_t Art = 0; // 1 ... 5 are known kinds; a decoded code may carry any other value
    int32_t N = 0;

    bool operator==(const TPlatzhalter&) const = default;
};

// Every id below -999999 is a code; -999999 ... -1 means no team.
inline constexpr bool IstPlatzhalter(int32_t AId) {
    return AId < -999999;
}
inline constexpr bool IstMannschaftId(int32_t AId) {
    return AId >= 0;
}

// The code for a category, kind (1 ... 5) and N (0 ... 999).
int32_t PlatzhalterCode(bool ADamenS, int32_t AArt, int32_t AN);

// Decodes a code; no value for an id that is no code. Computed in 64 bits, so that even
// INT32_MIN decodes without overflow (into a kind that no code uses).
std::optional<TPlatzhalter> PlatzhalterDekodieren(int32_t ACode);

} // namespace rundora

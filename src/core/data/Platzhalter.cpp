#include "data/Platzhalter.h"

namespace rundora {

int32_t PlatzhalterCode(bool ADamenS, int32_t AArt, int32_t AN) {
    return -(1000000 + (ADamenS ? 1 : 0) * 100000 + AArt * 1000 + AN);
}

std::optional<TPlatzhalter> PlatzhalterDekodieren(int32_t ACode) {
    if (!IstPlatzhalter(ACode))
        return std::nullopt;
    const int64_t Wert = -static_cast<int64_t>(ACode);
    int64_t m = Wert - 1000000;
    TPlatzhalter Ergebnis;
    if (m > 99999) {
        Ergebnis.DamenS = true;
        m = Wert - 1100000;
    }
    // m is at most 2^31 - 1100000, so both parts fit into 32 bits; a kind beyond 5 is unknown.
    Ergebnis.Art = static_cast<int32_t>(m / 1000);
    Ergebnis.N = static_cast<int32_t>(m % 1000);
    return Ergebnis;
}

} // namespace rundora

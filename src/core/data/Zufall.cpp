#include "data/Zufall.h"

#include <chrono>

namespace rundora {

TStandardZufall TStandardZufall::AusUhr() {
    const auto Jetzt = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    return TStandardZufall(static_cast<uint64_t>(Jetzt));
}

uint32_t TStandardZufall::Index(uint32_t AAnzahl) {
    if (AAnzahl <= 1)
        return 0;
    // Rejection sampling: drop the top values that would make the low ones more likely.
    const uint32_t Grenze = static_cast<uint32_t>((uint64_t(1) << 32) - ((uint64_t(1) << 32) % AAnzahl));
    for (;;) {
        const uint32_t Wert = static_cast<uint32_t>(FGenerator());
        if (Grenze == 0 || Wert < Grenze)
            return Wert % AAnzahl;
    }
}

} // namespace rundora

#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace rundora {

// The smallest integer >= 0 that no element uses, so that ids of deleted elements come back.
// Linear in the number of elements whatever ids they carry.
template <typename TListe, typename TIdVon> int32_t KleinsteFreieId(const TListe& AListe, TIdVon AIdVon) {
    std::vector<bool> Belegt(AListe.size() + 1, false);
    for (const auto& Element : AListe) {
        const int32_t Id = AIdVon(Element);
        if (Id >= 0 && static_cast<std::size_t>(Id) < Belegt.size())
            Belegt[static_cast<std::size_t>(Id)] = true;
    }
    return static_cast<int32_t>(std::find(Belegt.begin(), Belegt.end(), false) - Belegt.begin());
}

template <typename TListe> int32_t KleinsteFreieId(const TListe& AListe) {
    return KleinsteFreieId(AListe, [](const auto& AElement) { return AElement.Id; });
}

} // namespace rundora

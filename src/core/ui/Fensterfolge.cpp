/*
 * Keeps modal windows as untyped pointers in a vector, in the order they were opened. The back of
 * the vector is the innermost window.
 */
#include "ui/Fensterfolge.h"

#include <algorithm>

namespace rundora {

void TFensterfolge::Geoeffnet(const void* AFenster) {
    // A null window is never recorded.
    if (AFenster != nullptr)
        FFenster.push_back(AFenster);
}

void TFensterfolge::Geschlossen(const void* AFenster) {
    // Searches from the back so that, for a window recorded twice, the later entry goes.
    // next(...).base() gives the forward iterator of that same element.
    const auto Gefunden = std::find(FFenster.rbegin(), FFenster.rend(), AFenster);
    if (Gefunden != FFenster.rend())
        FFenster.erase(std::next(Gefunden).base());
}

bool TFensterfolge::OffenS(const void* AFenster) const {
    return std::find(FFenster.begin(), FFenster.end(), AFenster) != FFenster.end();
}

} // namespace rundora

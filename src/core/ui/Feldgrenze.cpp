/*
 * Tracks whether the "at most N characters" notice of a limited field was already said. `Voll`
 * gives the text once, and `TextGeaendert` below the limit or `Verlassen` rearms it.
 */
#include "ui/Feldgrenze.h"

#include "texts/Format.h"
#include "texts/Sprache.h"

#include <cstdint>
#include <utility>

namespace rundora {

std::string HoechstensZeichenText(std::size_t AZeichen) {
    return Format(Translate("Common", "AtMostCharacters", "höchstens %d Zeichen"),
                  {static_cast<int64_t>(AZeichen)});
}

std::optional<std::string> TFeldgrenze::Voll() {
    // std::exchange sets the flag and returns its old value, so a second call in a row gives
    // std::nullopt.
    if (std::exchange(FGesagtS, true))
        return std::nullopt;
    return HoechstensZeichenText(FZeichen);
}

void TFeldgrenze::TextGeaendert(std::size_t AZeichen) {
    // A text exactly at the limit does not rearm.
    if (AZeichen < FZeichen)
        FGesagtS = false;
}

} // namespace rundora

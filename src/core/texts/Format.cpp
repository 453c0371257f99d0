/*
 * Format walks the pattern once, copying characters and replacing each %d or %s with the next
 * value only while that value holds the matching type. Platzhalterfolge scans the same way and
 * returns just the placeholder letters, which Translate compares between a translation and its
 * German default.
 */
#include "texts/Format.h"

namespace rundora {

std::string Format(std::string_view AMuster, std::initializer_list<TFormatWert> AWerte) {
    std::string Ergebnis;
    Ergebnis.reserve(AMuster.size() + 16);
    auto Wert = AWerte.begin();
    for (std::size_t i = 0; i < AMuster.size(); ++i) {
        const char c = AMuster[i];
        // A '%' as the last character has no kind letter after it and is copied as it is, so "50%"
        // stays "50%".
        if (c != '%' || i + 1 >= AMuster.size()) {
            Ergebnis += c;
            continue;
        }
        const char Art = AMuster[i + 1];
        if (Art == '%') {
            Ergebnis += '%';
            ++i;
        } else if (Art == 'd' && Wert != AWerte.end() && std::holds_alternative<int64_t>(*Wert)) {
            Ergebnis += std::to_string(std::get<int64_t>(*Wert));
            ++Wert;
            ++i;
        } else if (Art == 's' && Wert != AWerte.end() && std::holds_alternative<std::string>(*Wert)) {
            Ergebnis += std::get<std::string>(*Wert);
            ++Wert;
            ++i;
        } else {
            // A mismatch copies only the '%' and leaves the value iterator where it is, so "%s"
            // with an int64_t stays "%s" and the next %d still receives that same value.
            Ergebnis += c;
        }
    }
    return Ergebnis;
}

std::string Platzhalterfolge(std::string_view AText) {
    std::string Folge;
    for (std::size_t i = 0; i + 1 < AText.size(); ++i) {
        if (AText[i] != '%')
            continue;
        const char Art = AText[i + 1];
        if (Art == 'd' || Art == 's')
            Folge += Art;
        ++i; // "%%" and "%x" both consume the following character
    }
    return Folge;
}

} // namespace rundora

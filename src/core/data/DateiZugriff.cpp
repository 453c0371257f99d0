#include "data/DateiZugriff.h"

#include <utility>

namespace rundora {

namespace {

TDateiFehlerNaht& Naht() {
    static TDateiFehlerNaht Wert;
    return Wert;
}

} // namespace

void DateiFehlerNahtSetzen(TDateiFehlerNaht ANaht) {
    Naht() = std::move(ANaht);
}

bool DateiSchrittScheitert(TDateiSchritt ASchritt) {
    return Naht() && Naht()(ASchritt);
}

bool DateiSicherErsetzen(const std::filesystem::path& AZiel, std::string_view AInhalt, TDateiRechte ARechte) {
    std::string FehlerText;
    return DateiSicherErsetzen(AZiel, AInhalt, FehlerText, ARechte);
}

} // namespace rundora

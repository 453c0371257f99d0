/*
 * Gives each stored enumeration its name text. Each enumeration has one static table listed in its
 * own order, so the ordinal picks the name. All tables go through NameAus for the bounds check.
 */
#include "data/Typen.h"

namespace rundora {

namespace {
template <typename T, std::size_t N> const char* NameAus(const char* const (&ANamen)[N], T AWert) {
    // A negative ordinal cast to size_t becomes a huge index and, like any value at or past N,
    // yields "" instead of reading outside the table.
    const auto i = static_cast<std::size_t>(AWert);
    return i < N ? ANamen[i] : "";
}
} // namespace

const char* EnumName(TRundentyp AWert) {
    // Order and count must follow TRundentyp exactly; an enumeration value added without its name
    // here maps to "".
    static const char* const Namen[] = {"rtPunkterunde", "rtHinRueck",   "rtGruppenspiele", "rtZwischenrunde",
                                        "rtPlatzierung", "rtHalbfinale", "rtFinale",        "rtPlatz3"};
    return NameAus(Namen, AWert);
}

const char* EnumName(TSpielStatus AWert) {
    static const char* const Namen[] = {"ssOffen",
                                        "ssGespielt",
                                        "ssM1NichtAngetreten",
                                        "ssM2NichtAngetreten",
                                        "ssBeideNichtAngetreten",
                                        "ssOhneWertung",
                                        "ssM1Abgebrochen",
                                        "ssM2Abgebrochen"};
    return NameAus(Namen, AWert);
}

const char* EnumName(TSpielverlauf AWert) {
    static const char* const Namen[] = {"svNormal", "svAnnuliert", "svAbgebrochen", "svAbwesend"};
    return NameAus(Namen, AWert);
}

const char* EnumName(TSpieltyp AWert) {
    static const char* const Namen[] = {"stEinfach", "stHinRueck", "stMeisterschaft"};
    return NameAus(Namen, AWert);
}

// ftKein is last here, while hfKein comes first in THalleFinale; each table follows its own
// enumeration, not a common pattern.
const char* EnumName(TFinaltyp AWert) {
    static const char* const Namen[] = {"ftHalbfinale", "ftFinale", "ftKein"};
    return NameAus(Namen, AWert);
}

const char* EnumName(THalleVerwendet AWert) {
    static const char* const Namen[] = {"hvHerren", "hvDamen", "hvGemeinsam"};
    return NameAus(Namen, AWert);
}

const char* EnumName(THalleFinale AWert) {
    static const char* const Namen[] = {"hfKein", "hfHerren", "hfDamen", "hfGemeinsam"};
    return NameAus(Namen, AWert);
}

const char* EnumName(TMannschaftGrenzenStatus AWert) {
    static const char* const Namen[] = {"mgsOk", "mgsGesamt", "mgsKategorie"};
    return NameAus(Namen, AWert);
}

} // namespace rundora

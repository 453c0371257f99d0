/*
 * Adapts the pipe-separated filter text of the file dialogs and the names chosen in them. `Felder`
 * splits a filter into its fields. `FilterOhneGrossKlein` rewrites every second field, the
 * patterns, with `MusterOhneGrossKlein`. `MitFilterEndung` appends the first pattern's fixed
 * extension to a bare name, and `OhneDoppelteEndung` removes an extension that stands twice.
 */
#include "ui/Dateifilter.h"

#include "texts/Textwerkzeuge.h"

#include <vector>

namespace rundora {

namespace {

// Empty fields are kept: "a||b" gives "a", "", "b", and an empty filter gives one empty field, so
// the positions of descriptions and patterns never shift.
std::vector<std::string_view> Felder(std::string_view AFilter) {
    std::vector<std::string_view> Ergebnis;
    for (;;) {
        const std::size_t Trenner = AFilter.find('|');
        Ergebnis.push_back(AFilter.substr(0, Trenner));
        if (Trenner == std::string_view::npos)
            return Ergebnis;
        AFilter.remove_prefix(Trenner + 1);
    }
}

bool IstAsciiBuchstabe(char AZeichen) {
    return (AZeichen >= 'a' && AZeichen <= 'z') || (AZeichen >= 'A' && AZeichen <= 'Z');
}

// A bracket the pattern already has is left as it is.
std::string MusterOhneGrossKlein(std::string_view AMuster) {
    std::string Ergebnis;
    bool InKlammerS = false;
    for (const char Zeichen : AMuster) {
        if (Zeichen == '[')
            InKlammerS = true;
        else if (Zeichen == ']')
            InKlammerS = false;
        // The brackets themselves and every letter between them are copied unchanged, as are
        // digits, '*', '?', '.' and ';'.
        if (InKlammerS || !IstAsciiBuchstabe(Zeichen)) {
            Ergebnis += Zeichen;
            continue;
        }
        // Setting bit 0x20 lowers an ASCII letter and clearing it raises one: 'X' (0x58) gives 'x'
        // (0x78) and then 'X' again, so "*.RDX" becomes "*.[rR][dD][xX]".
        const char Klein = static_cast<char>(Zeichen | 0x20);
        Ergebnis += {'[', Klein, static_cast<char>(Klein & ~0x20), ']'};
    }
    return Ergebnis;
}

} // namespace

std::string FilterOhneGrossKlein(std::string_view AFilter) {
    std::string Ergebnis;
    const std::vector<std::string_view> Teile = Felder(AFilter);
    for (std::size_t I = 0; I < Teile.size(); ++I) {
        // Odd indices are the patterns: in "Text|*.txt|All|*.*", index 1 "*.txt" and index 3 "*.*"
        // are rewritten.
        if (I > 0)
            Ergebnis += '|';
        // Descriptions and patterns alternate; several patterns of one entry are split by ';'.
        Ergebnis += I % 2 == 1 ? MusterOhneGrossKlein(Teile[I]) : std::string(Teile[I]);
    }
    return Ergebnis;
}

std::string MitFilterEndung(std::string_view ADateiname, std::string_view AFilter) {
    std::string Ergebnis(ADateiname);
    const std::vector<std::string_view> Teile = Felder(AFilter);
    if (Ergebnis.empty() || Teile.size() < 2)
        return Ergebnis;
    // Only the first pattern of the first entry counts, up to its first ';'.
    const std::string_view Muster = Teile[1].substr(0, Teile[1].find(';'));
    const std::size_t Name = Ergebnis.find_last_of("/\\");
    // A dot is looked for only after the last '/' or '\', so "dir.v1/Cup" still counts as having
    // no extension.
    const bool HatEndungS = Ergebnis.find('.', Name == std::string::npos ? 0 : Name + 1) != std::string::npos;
    // A pattern is used only when it is "*." followed by no further '*', '?' or '[': "*.*" or
    // "*.[rR]dx" leave the name as it is.
    if (HatEndungS || !Muster.starts_with("*.") || Muster.find_first_of("*?[", 2) != std::string_view::npos)
        return Ergebnis;
    // "Cup" with "*.RDX" gives "Cup" + ".RDX".
    return Ergebnis + std::string(Muster.substr(1));
}

std::string OhneDoppelteEndung(std::string_view ADateiname) {
    const std::size_t Name = ADateiname.find_last_of("/\\");
    const std::size_t Anfang = Name == std::string_view::npos ? 0 : Name + 1;
    const std::size_t Punkt = ADateiname.rfind('.');
    // A dot at the start of the name (".html"), a trailing dot and a name without a dot are all
    // returned unchanged.
    if (Punkt == std::string_view::npos || Punkt <= Anfang || Punkt + 1 == ADateiname.size())
        return std::string(ADateiname);
    const std::string_view Endung = ADateiname.substr(Punkt);
    const std::string_view Davor = ADateiname.substr(0, Punkt);
    // "Plan.html.html": Endung is ".html" and Davor is "Plan.html", whose last five bytes equal
    // ".html" ignoring ASCII case, so the result is "Plan.html". The size test keeps the compared
    // tail inside the name part, after the last separator.
    const bool DoppeltS = Davor.size() >= Anfang + Endung.size() &&
                          AsciiGleichOhneFall(Davor.substr(Davor.size() - Endung.size()), Endung);
    return std::string(DoppeltS ? Davor : ADateiname);
}

} // namespace rundora

/*
 * Compares names through two keys built from the lower-cased, UTF-8-decoded text: a primary key in
 * which letters of Latin-1 and Latin Extended-A are replaced by base letters from tables, and a
 * secondary key of the lower-case characters themselves. NamenVergleichen decides by the primary
 * key and falls back to the secondary one. Stammname collapses spaces, checks whether the last
 * word is a numbering suffix and returns the remaining stem.
 */
#include "data/Namen.h"

#include "texts/Textwerkzeuge.h"

#include <array>
#include <string>

namespace rundora {

namespace {

// Base letters of the Latin-1 and Latin Extended-A letters, lower case. An entry of two
// letters expands (ß -> ss, æ -> ae); 0 means the character is its own base.
const char* BasisVon(char32_t c) {
    static const char* const Latin1[64] = {
        "a", "a", "a", "a", "a", "a", "ae", "c",     "e", "e", "e", "e", "i", "i", "i",  "i",  // C0
        "d", "n", "o", "o", "o", "o", "o",  nullptr, "o", "u", "u", "u", "u", "y", "th", "ss", // D0
        "a", "a", "a", "a", "a", "a", "ae", "c",     "e", "e", "e", "e", "i", "i", "i",  "i",  // E0
        "d", "n", "o", "o", "o", "o", "o",  nullptr, "o", "u", "u", "u", "u", "y", "th", "y"}; // F0
    static const char ExtA[128] = {
        'a', 'a', 'a', 'a', 'a', 'a', 'c', 'c', 'c', 'c', 'c', 'c', 'c', 'c', 'd', 'd',  // 100
        'd', 'd', 'e', 'e', 'e', 'e', 'e', 'e', 'e', 'e', 'e', 'e', 'g', 'g', 'g', 'g',  // 110
        'g', 'g', 'g', 'g', 'h', 'h', 'h', 'h', 'i', 'i', 'i', 'i', 'i', 'i', 'i', 'i',  // 120
        'i', 'i', 0,   0,   'j', 'j', 'k', 'k', 'k', 'l', 'l', 'l', 'l', 'l', 'l', 'l',  // 130
        'l', 'l', 'l', 'n', 'n', 'n', 'n', 'n', 'n', 'n', 'n', 'n', 'o', 'o', 'o', 'o',  // 140
        'o', 'o', 0,   0,   'r', 'r', 'r', 'r', 'r', 'r', 's', 's', 's', 's', 's', 's',  // 150
        's', 's', 't', 't', 't', 't', 't', 't', 'u', 'u', 'u', 'u', 'u', 'u', 'u', 'u',  // 160
        'u', 'u', 'u', 'u', 'w', 'w', 'y', 'y', 'y', 'z', 'z', 'z', 'z', 'z', 'z', 's'}; // 170
    // Indexed by c - 0xC0 into the 64 entries; a nullptr entry leaves the character as it is.
    if (c >= 0xC0 && c <= 0xFF)
        return Latin1[c - 0xC0];
    if (c >= 0x100 && c <= 0x17F) {
        // Two-letter expansions of Extended-A are answered here, before the one-letter table,
        // which holds 0 for them.
        if (c == 0x132 || c == 0x133)
            return "ij";
        if (c == 0x152 || c == 0x153)
            return "oe";
        // Built once and kept for the program's life, so the returned c_str pointers stay valid
        // after the call.
        static const std::array<std::string, 128> Texte = [] {
            std::array<std::string, 128> t;
            for (std::size_t i = 0; i < t.size(); ++i)
                if (ExtA[i])
                    t[i] = std::string(1, ExtA[i]);
            return t;
        }();
        const std::string& Text = Texte[c - 0x100];
        return Text.empty() ? nullptr : Text.c_str();
    }
    return nullptr;
}

struct TSchluessel {
    std::u32string Primaer;   // base letters, lower case
    std::u32string Sekundaer; // the lower-case characters themselves, to order accents
};

TSchluessel SchluesselVon(std::string_view AName) {
    TSchluessel Schluessel;
    const std::string KleinerName = Klein(AName);
    std::size_t Pos = 0;
    while (Pos < KleinerName.size()) {
        const char32_t c = Utf8Naechstes(KleinerName, Pos);
        Schluessel.Sekundaer += c;
        // Characters without a base, ASCII among them, enter the primary key unchanged.
        if (const char* Basis = BasisVon(c)) {
            for (const char* p = Basis; *p; ++p)
                Schluessel.Primaer += static_cast<char32_t>(*p);
        } else {
            Schluessel.Primaer += c;
        }
    }
    return Schluessel;
}

int Vergleich(const std::u32string& A, const std::u32string& B) {
    const int Ergebnis = A.compare(B);
    // Normalises the compare result to -1, 0 or 1.
    return Ergebnis < 0 ? -1 : (Ergebnis > 0 ? 1 : 0);
}

// Takes a lower-case word; "(2)", "ii." and "b" count as suffixes after parentheses and trailing
// dots or colons are stripped, while "12a" does not.
bool IstSuffix(std::string Teil) {
    if (Teil.size() > 1 && Teil.front() == '(' && Teil.back() == ')')
        Teil = Teil.substr(1, Teil.size() - 2);
    while (!Teil.empty() && (Teil.back() == '.' || Teil.back() == ':'))
        Teil.pop_back();
    if (Teil.empty())
        return false;
    if (Teil.find_first_not_of("0123456789") == std::string::npos)
        return true;
    // Up to six characters drawn only from i, v and x count as a roman number.
    if (Teil.size() <= 6 && Teil.find_first_not_of("ivx") == std::string::npos)
        return true;
    return Teil.size() == 1 && Teil[0] >= 'a' && Teil[0] <= 'z';
}

// Counts code points, not bytes, so the minimum stem length counts characters.
std::size_t Zeichenzahl(std::string_view AText) {
    std::size_t Anzahl = 0;
    std::size_t Pos = 0;
    while (Pos < AText.size()) {
        Utf8Naechstes(AText, Pos);
        ++Anzahl;
    }
    return Anzahl;
}

} // namespace

int NamenVergleichen(std::string_view A, std::string_view B) {
    const TSchluessel SA = SchluesselVon(A);
    const TSchluessel SB = SchluesselVon(B);
    if (const int Ergebnis = Vergleich(SA.Primaer, SB.Primaer))
        return Ergebnis;
    return Vergleich(SA.Sekundaer, SB.Sekundaer);
}

std::string Stammname(std::string_view AName) {
    const std::string Getrimmt = Trimmen(Klein(AName));
    std::string Name;
    // Runs of spaces collapse into one, so the separator search sees a single space.
    for (char c : Getrimmt)
        if (c != ' ' || Name.empty() || Name.back() != ' ')
            Name += c;

    const std::size_t p = Name.find_last_of(" -_/");
    // Separators are space, hyphen, underscore and slash; e.g. "nordhafen 2" has p at 9. None, or
    // one at either end, gives no stem.
    if (p == std::string::npos || p == 0 || p + 1 == Name.size())
        return {};
    if (!IstSuffix(Trimmen(std::string_view(Name).substr(p + 1))))
        return {};
    std::string Stamm = Trimmen(std::string_view(Name).substr(0, p));
    // Stems under three characters and generic words are rejected, so "Team 1" and "Team 2" are
    // not taken as related.
    if (Zeichenzahl(Stamm) < 3)
        return {};
    for (const char* Allgemein : {"team", "mannschaft", "verein", "club", "gruppe", "group"})
        if (Stamm == Allgemein)
            return {};
    return Stamm;
}

} // namespace rundora

/*
 * Provides byte-level and UTF-8 helpers: trimming and ASCII case folding for names and keys, a
 * single-code-point decoder and encoder that lower-casing, validation and repair build on, a byte
 * table conversion, and line splitting. Utf8Naechstes reports each malformed sequence as 0xFFFD
 * after consuming one byte, so Klein and Utf8Reparieren turn bad input into replacement characters
 * instead of failing.
 */
#include "texts/Textwerkzeuge.h"

namespace rundora {

namespace {

// Control characters and the space count as separators; bytes from 0x80 up never do, so multibyte
// sequences are not trimmed.
bool IstTrennzeichen(char c) {
    return static_cast<unsigned char>(c) <= 0x20;
}

// Lower case of one code point for the scripts that occur in team and player names.
char32_t KleinZeichen(char32_t c) {
    if (c >= U'A' && c <= U'Z')
        return c + 32;
    if (c < 0xC0)
        return c;
    if ((c >= 0xC0 && c <= 0xDE && c != 0xD7))
        return c + 32;
    if (c == 0x130)
        return U'i'; // capital I with dot above; its pair in the table would be the dotless i
    // In these ranges capital and small letters alternate, so one parity moves up by one and the
    // other stays: 0x100 gives 0x101, 0x101 stays; the 0x139 and 0x179 ranges put capitals on odd
    // code points.
    if (c >= 0x100 && c <= 0x137)
        return (c % 2 == 0) ? c + 1 : c;
    if (c >= 0x139 && c <= 0x148)
        return (c % 2 == 1) ? c + 1 : c;
    if (c >= 0x14A && c <= 0x177)
        return (c % 2 == 0) ? c + 1 : c;
    if (c == 0x178)
        return 0xFF;
    if (c >= 0x179 && c <= 0x17E)
        return (c % 2 == 1) ? c + 1 : c;
    if (c == 0x1E9E)
        return 0xDF; // capital sharp s
    // Greek capitals with tonos lie apart from their small letters.
    if (c == 0x386)
        return 0x3AC;
    if (c >= 0x388 && c <= 0x38A)
        return c + 37;
    if (c == 0x38C)
        return 0x3CC;
    if (c == 0x38E || c == 0x38F)
        return c + 63;
    if (c >= 0x391 && c <= 0x3AB && c != 0x3A2)
        return c + 32;
    if (c >= 0x410 && c <= 0x42F)
        return c + 32;
    // Checked after the 0x410 range, so only 0x400 to 0x40F add 80, e.g. 0x401 gives 0x451.
    if (c >= 0x400 && c <= 0x40F)
        return c + 80;
    return c;
}

} // namespace

std::string Trimmen(std::string_view AText) {
    std::size_t Anfang = 0;
    std::size_t Ende = AText.size();
    while (Anfang < Ende && IstTrennzeichen(AText[Anfang]))
        ++Anfang;
    while (Ende > Anfang && IstTrennzeichen(AText[Ende - 1]))
        --Ende;
    return std::string(AText.substr(Anfang, Ende - Anfang));
}

// An empty text also counts as blank, so Translate treats empty and blank entries alike.
bool IstLeer(std::string_view AText) {
    for (char c : AText)
        if (!IstTrennzeichen(c))
            return false;
    return true;
}

std::string AsciiKlein(std::string_view AText) {
    std::string Ergebnis(AText);
    for (char& c : Ergebnis)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c + 32);
    return Ergebnis;
}

bool AsciiGleichOhneFall(std::string_view A, std::string_view B) {
    return A.size() == B.size() && AsciiKlein(A) == AsciiKlein(B);
}

// APos must be below AText.size(). On success APos moves past the whole sequence; on any failure
// it moves by exactly one byte, so decoding resumes at the next byte.
char32_t Utf8Naechstes(std::string_view AText, std::size_t& APos) {
    const auto Byte = [&](std::size_t i) { return static_cast<unsigned char>(AText[i]); };
    const unsigned char b0 = Byte(APos);
    if (b0 < 0x80) {
        ++APos;
        return b0;
    }
    int Laenge = 0;
    char32_t Wert = 0;
    char32_t Minimum = 0;
    // Lead bytes 0xC0, 0xC1, 0xF5 and above, and stray continuation bytes, fall through to the
    // replacement below.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        Laenge = 2;
        Wert = b0 & 0x1F;
        Minimum = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        Laenge = 3;
        Wert = b0 & 0x0F;
        Minimum = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        Laenge = 4;
        Wert = b0 & 0x07;
        Minimum = 0x10000;
    } else {
        ++APos;
        return 0xFFFD;
    }
    // A sequence cut off by the end of the text counts as one bad byte; the remaining bytes are
    // then examined one by one.
    if (APos + Laenge > AText.size()) {
        ++APos;
        return 0xFFFD;
    }
    for (int i = 1; i < Laenge; ++i) {
        const unsigned char b = Byte(APos + i);
        if ((b & 0xC0) != 0x80) {
            ++APos;
            return 0xFFFD;
        }
        Wert = (Wert << 6) | (b & 0x3F);
    }
    // Minimum rejects overlong forms: lead 0xE0 followed by 0x81 0xBF decodes to 0x7F, below
    // 0x800; surrogates and values above 0x10FFFF fail too.
    if (Wert < Minimum || Wert > 0x10FFFF || (Wert >= 0xD800 && Wert <= 0xDFFF)) {
        ++APos;
        return 0xFFFD;
    }
    APos += Laenge;
    return Wert;
}

// The byte count follows from the value, e.g. 0xE9 is below 0x800 and gives the two bytes 0xC3
// 0xA9.
void Utf8Anhaengen(std::string& AZiel, char32_t c) {
    if (c < 0x80) {
        AZiel += static_cast<char>(c);
    } else if (c < 0x800) {
        AZiel += static_cast<char>(0xC0 | (c >> 6));
        AZiel += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        AZiel += static_cast<char>(0xE0 | (c >> 12));
        AZiel += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        AZiel += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        AZiel += static_cast<char>(0xF0 | (c >> 18));
        AZiel += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        AZiel += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        AZiel += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Invalid bytes come out as replacement characters, so the result can differ from the input even
// when it holds no capitals.
std::string Klein(std::string_view AText) {
    std::string Ergebnis;
    Ergebnis.reserve(AText.size());
    std::size_t Pos = 0;
    while (Pos < AText.size())
        Utf8Anhaengen(Ergebnis, KleinZeichen(Utf8Naechstes(AText, Pos)));
    return Ergebnis;
}

// Two different invalid sequences can compare equal once Klein has turned both into replacement
// characters.
bool GleichOhneFall(std::string_view A, std::string_view B) {
    return Klein(A) == Klein(B);
}

bool Utf8Gueltig(std::string_view AText) {
    std::size_t Pos = 0;
    while (Pos < AText.size()) {
        const std::size_t Vorher = Pos;
        // 0xFFFD is both the error result and a real code point; comparing the consumed bytes
        // tells a genuine one from a failure, which consumes a single byte.
        if (Utf8Naechstes(AText, Pos) == 0xFFFD &&
            AText.substr(Vorher, Pos - Vorher) != std::string_view("\xEF\xBF\xBD"))
            return false;
    }
    return true;
}

std::string Utf8Reparieren(std::string_view AText) {
    // Valid input is returned unchanged; otherwise every valid sequence is kept and each bad byte
    // becomes a replacement character.
    if (Utf8Gueltig(AText))
        return std::string(AText);
    std::string Ergebnis;
    Ergebnis.reserve(AText.size() + 8);
    std::size_t Pos = 0;
    while (Pos < AText.size())
        Utf8Anhaengen(Ergebnis, Utf8Naechstes(AText, Pos));
    return Ergebnis;
}

std::string Windows1252NachUtf8(std::string_view AText) {
    // 0x80 ... 0x9F differ from Latin-1; the five unassigned positions map to themselves as the
    // platform's conversion does.
    static constexpr char32_t Tabelle[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                             0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                             0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                             0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    std::string Ergebnis;
    Ergebnis.reserve(AText.size() * 2);
    for (char c : AText) {
        const unsigned char b = static_cast<unsigned char>(c);
        Utf8Anhaengen(Ergebnis, (b >= 0x80 && b <= 0x9F) ? Tabelle[b - 0x80] : char32_t(b));
    }
    return Ergebnis;
}

std::vector<std::string> Zeilenweise(std::string_view AText) {
    std::vector<std::string> Zeilen;
    std::size_t Anfang = 0;
    // The <= also visits the last line when it has no newline; empty lines are dropped, including
    // those holding only a carriage return, so "a\r\n\r\nb" gives two lines.
    while (Anfang <= AText.size()) {
        std::size_t Ende = AText.find('\n', Anfang);
        if (Ende == std::string_view::npos)
            Ende = AText.size();
        std::string Zeile(AText.substr(Anfang, Ende - Anfang));
        if (!Zeile.empty() && Zeile.back() == '\r')
            Zeile.pop_back();
        if (!Zeile.empty())
            Zeilen.push_back(std::move(Zeile));
        Anfang = Ende + 1;
    }
    return Zeilen;
}

} // namespace rundora

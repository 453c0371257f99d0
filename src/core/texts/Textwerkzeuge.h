#pragma once

// Small helpers for the UTF-8 texts held everywhere in the engine.

#include <string>
#include <string_view>
#include <vector>

namespace rundora {

// Removes spaces and control characters (code units up to 0x20) at both ends, like the trim of
// the platform the file formats come from.
std::string Trimmen(std::string_view AText);

// True when the text is empty after trimming.
bool IstLeer(std::string_view AText);

// Only A-Z become lower case; every other byte stays.
std::string AsciiKlein(std::string_view AText);
bool AsciiGleichOhneFall(std::string_view A, std::string_view B);

// Lower case of a UTF-8 text for the Latin, Greek and Cyrillic letters used in names.
std::string Klein(std::string_view AText);

// Equal ignoring case (by `Klein`).
bool GleichOhneFall(std::string_view A, std::string_view B);

// Replaces every byte sequence that is not valid UTF-8 with U+FFFD, so that a damaged file
// cannot smuggle invalid text into documents or JSON.
std::string Utf8Reparieren(std::string_view AText);
bool Utf8Gueltig(std::string_view AText);

// Texts of the oldest file version and the magic are stored in Windows-1252 on every platform.
std::string Windows1252NachUtf8(std::string_view AText);

// Decodes the next code point at APos (advancing APos); invalid bytes give U+FFFD.
char32_t Utf8Naechstes(std::string_view AText, std::size_t& APos);
void Utf8Anhaengen(std::string& AZiel, char32_t AZeichen);

// The non-empty lines of a text (LF or CR LF), as caption lists of the language table hold
// one item per line.
std::vector<std::string> Zeilenweise(std::string_view AText);

} // namespace rundora

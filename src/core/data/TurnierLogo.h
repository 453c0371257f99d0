#pragma once

// Reading the tournament logo from a picture file. Showing it belongs to the program window.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace rundora {

struct TLogoDatei {
    std::string Dateiname; // without folder
    std::string Format;    // "png", "jpg" or "bmp"
    std::vector<uint8_t> Daten;
};

std::string LogoFormatVonDatei(const std::string& AName);
bool LogoFormatGueltig(const std::string& AFormat);

// Throws TDatenFehler with the translated text when the file has the wrong kind, is too large
// or cannot be read.
TLogoDatei LogoDateiLaden(const std::filesystem::path& APfad);

} // namespace rundora

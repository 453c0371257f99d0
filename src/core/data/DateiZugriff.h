#pragma once

// The few file operations whose details differ between Windows and the other platforms.

#include "texts/Pfadtext.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace rundora {

struct TDateiSchliesser {
    void operator()(std::FILE* ADatei) const {
        if (ADatei)
            std::fclose(ADatei);
    }
};
using TDatei = std::unique_ptr<std::FILE, TDateiSchliesser>;

// Opens for reading; other programs may read, but not write, the file meanwhile (where the
// platform can say so). On failure the result is empty and AFehlerText holds the system's text.
TDatei DateiZumLesenOeffnen(const std::filesystem::path& APfad, std::string& AFehlerText);

// Writes AInhalt completely to AZiel: first into a new file in the same folder, flushed to the
// disk, which then replaces AZiel in one step. On failure AZiel is untouched, the temporary file
// is gone, and the result is false.
bool DateiSicherErsetzen(const std::filesystem::path& AZiel, std::string_view AInhalt);

// Pauses briefly after a tournament file was closed; virus scanners on Windows otherwise hold
// the file while the next operation wants it. Nothing elsewhere.
void NachDateizugriffWarten();


} // namespace rundora

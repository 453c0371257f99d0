#pragma once

// The few file operations whose details differ between Windows and the other platforms.

#include "texts/Pfadtext.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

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

// Who may read what the program writes. A tournament file or a document is the user's to share:
// a new one gets what the user's umask allows, an existing one keeps its mode. What lives in the
// user's own folder (settings, backups, recovery snapshots, generated help) is private: files
// 0600, folders 0700, also when an older file was more open. Windows keeps the user's profile
// private by itself; there both are the same.
enum class TDateiRechte { Umask, Privat };

// Writes AInhalt completely to AZiel: first into a new file in the same folder, flushed to the
// disk, which then replaces AZiel in one step. On failure AZiel is untouched, the temporary file
// is gone, and the result is false; AFehlerText then holds the system's text.
bool DateiSicherErsetzen(const std::filesystem::path& AZiel, std::string_view AInhalt,
                         TDateiRechte ARechte = TDateiRechte::Umask);
bool DateiSicherErsetzen(const std::filesystem::path& AZiel, std::string_view AInhalt,
                         std::string& AFehlerText, TDateiRechte ARechte = TDateiRechte::Umask);

// Copies AQuelle to AZiel, which must not exist yet, in the same steps: AZiel appears only
// complete and flushed to the disk, never over an existing file. On failure AZiel does not exist.
// With Umask the copy takes the mode of AQuelle.
bool DateiKopieren(const std::filesystem::path& AQuelle, const std::filesystem::path& AZiel,
                   std::string& AFehlerText, TDateiRechte ARechte = TDateiRechte::Umask);

// Creates AOrdner with every missing folder above it; with Privat the folders made here are the
// user's alone (0700). Folders that exist stay as they are. False (and AFehler set) on failure.
bool OrdnerAnlegen(const std::filesystem::path& AOrdner, TDateiRechte ARechte, std::error_code& AFehler);
// Makes a file that was written by other means the user's alone (0600); nothing on Windows.
void DateiPrivatMachen(const std::filesystem::path& ADatei);

// The steps of the two writes above, in order.
enum class TDateiSchritt { dsAnlegen, dsSchreiben, dsLeeren, dsUmbenennen, dsOrdnerSichern };

// For tests: asked before every step; when it answers true, the step fails as if the system had
// refused it. The program sets none, and then nothing fails on purpose.
using TDateiFehlerNaht = std::function<bool(TDateiSchritt)>;
void DateiFehlerNahtSetzen(TDateiFehlerNaht ANaht);
// The platform code asks this before each step.
bool DateiSchrittScheitert(TDateiSchritt ASchritt);

// Pauses briefly after a tournament file was closed; virus scanners on Windows otherwise hold
// the file while the next operation wants it. Nothing elsewhere.
void NachDateizugriffWarten();

} // namespace rundora

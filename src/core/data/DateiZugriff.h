#pragma once

// The few file operations whose details differ between Windows and the other platforms.

#include "texts/Pfadtext.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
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
// is gone, and the result is false; AFehlerText then holds the reason in the user's language.
// The first write into a folder in a run clears what interrupted writes left there before.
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
// Makes an existing folder of the program's own the user's alone (0700) again, as an older
// version may have left it open; nothing on Windows. Only for the program's own folders: never a
// folder the user or the system shares (OrdnerAnlegen leaves existing folders alone for that).
void OrdnerPrivatMachen(const std::filesystem::path& AOrdner);

// Removes ADatei and makes the removal durable (the folder synced), so that after a power loss
// the file is not back. A file that is not there counts as removed.
bool DateiEntfernen(const std::filesystem::path& ADatei, std::string& AFehlerText);

// What an interrupted write leaves: "<target>.~<process>-<counter>[-<random>]" (the new content,
// maybe incomplete) and the same with "-alt" (a second name of the old file while it is being
// replaced). AProzess is the process that wrote it.
struct TSchreibrest {
    std::filesystem::path Ziel;
    unsigned long Prozess = 0;
    bool AltS = false;
};
std::optional<TSchreibrest> AlsSchreibrest(const std::filesystem::path& ADatei);

// Removes the leftovers in AOrdner of processes that no longer run; a second name of an old file
// whose target is missing is put back under the target's name instead, so that nothing of the
// user's is lost. Returns how many were cleared. Leftovers of running programs stay.
int SchreibresteEntfernen(const std::filesystem::path& AOrdner);
// Whether the process with this id still runs (platform code).
bool ProzessLaeuftS(unsigned long AProzess);

// The steps of the two writes above, in order.
enum class TDateiSchritt { dsAnlegen, dsSchreiben, dsLeeren, dsUmbenennen, dsOrdnerSichern };

// For tests: asked before every step; when it answers true, the step fails as if the system had
// refused it for AGrund (a full disk, a read-only target ...). The program sets none, and then
// nothing fails on purpose.
using TDateiFehlerNaht = std::function<bool(TDateiSchritt)>;
void DateiFehlerNahtSetzen(TDateiFehlerNaht ANaht, std::errc AGrund = std::errc::io_error);
// For the tests of the desktop program and the command line (RUNDORA_TESTPAUSE): while the file
// AMarke exists, every write waits with its new file complete but not yet in place, so that a
// test can kill the program in the middle of a write.
void SchreibpauseEinrichten(std::filesystem::path AMarke);
// The platform code asks this before each step; DateiFehlerGrund() is the reason to give.
bool DateiSchrittScheitert(TDateiSchritt ASchritt);
std::errc DateiFehlerGrund();
// The writers call this before writing beside AZiel: the first time in a run for a folder, it
// clears the leftovers there.
void SchreibresteEinmalEntfernen(const std::filesystem::path& AZiel);

// Pauses briefly after a tournament file was closed; virus scanners on Windows otherwise hold
// the file while the next operation wants it. Nothing elsewhere.
void NachDateizugriffWarten();

} // namespace rundora

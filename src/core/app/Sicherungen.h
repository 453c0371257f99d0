#pragma once

// Automatic backups: before an existing tournament file is overwritten, it is copied into the
// backup folder under a name of its own, recorded in the index "Sicherungen.ini" and the oldest
// copies of that file beyond the chosen count are removed. A backup can be listed and loaded
// later; the tournament file itself is never touched here.

#include "data/Zeitpunkt.h"

#include <compare>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rundora {

// "yyyymmdd_hhnnss_zzz", as in the names of the backups.
std::string ZeitstempelText(const TZeitpunkt& AZeit);
// The moment of a 19-character stamp; nothing when the text is no valid date and time.
std::optional<TZeitpunkt> ZeitstempelLesen(std::string_view AText);
// "dd.mm.yyyy hh:nn:ss" as the user reads it.
std::string ZeitpunktText(const TZeitpunkt& AZeit);
// Reads ZeitpunktText, also with ".zzz" after the seconds.
std::optional<TZeitpunkt> ZeitpunktTextLesen(std::string_view AText);

// The tournament's part of a backup name: the file name without folder and extension, trimmed,
// each character that some file system refuses replaced by "_", blank gives "Turnier". Long names
// are cut (at a whole character), so the backup's name stays short enough everywhere.
std::string SichererName(const std::filesystem::path& AOriginal);

// A number for the original's full path (case ignored where the file system ignores it): two
// tournaments of the same name in different folders get different backup names.
uint32_t PfadHash(std::string_view AVollerPfad);

// Where file names differ only in case, they name the same file (Windows); elsewhere not.
bool PfadeGleich(std::string_view A, std::string_view B);

struct TSicherungsEintrag {
    std::filesystem::path SicherungsDatei;
    // The file that was backed up; empty when the index does not know it.
    std::string OriginalDatei;
    TZeitpunkt Zeitpunkt;
};
using TSicherungsEintraege = std::vector<TSicherungsEintrag>;

class TSicherungen {
public:
    using TUhr = std::function<TZeitpunkt()>;

    explicit TSicherungen(std::filesystem::path AOrdner, TUhr AUhr = LokaleZeitJetzt);

    // The program's backup folder: "Sicherungen" in Rundora's application-data folder.
    static std::filesystem::path StandardOrdner();

    const std::filesystem::path& Ordner() const { return FOrdner; }
    std::filesystem::path IndexDatei() const { return FOrdner / "Sicherungen.ini"; }

    // Copies an existing file into the backups and records it in the index. A missing file
    // needs no backup (true). On failure AFehler says why, and no copy made here is left behind.
    // Old copies are pruned separately, once the new file is safely written.
    bool SicherungErstellen(const std::filesystem::path& APfad, std::string& AFehler);
    // Keeps AInhalt, the bytes of a tournament file that exists nowhere else (a recovery snapshot
    // the user set aside), as a backup of AOriginal (empty: of a tournament never saved). It is
    // listed and restored like every other backup.
    bool StandAufnehmen(std::string_view AInhalt, std::string_view AOriginal, std::string& AFehler);
    // The copy made by the last successful SicherungErstellen or StandAufnehmen; empty when it
    // made none.
    const std::filesystem::path& LetzteSicherung() const { return FLetzteSicherung; }

    // Every backup in the folder, newest first; one without an index entry is listed too, with
    // its time from its name or, failing that, from the file.
    TSicherungsEintraege SicherungenAuflisten() const;

    // Removes the backups of APfad beyond the newest AMax (nothing with AMax <= 0) together with
    // their index entries. ABehalten, the copy just made, always stays and counts as the newest.
    // A backup that cannot be removed keeps its entry.
    void SicherungenBegrenzen(const std::filesystem::path& APfad, int AMax,
                              const std::filesystem::path& ABehalten = {});
    // The same for every file that has backups; failures are ignored.
    void AlleSicherungenBegrenzen(int AMax);

private:
    // Names a new backup of AOriginal, has ASchreiben make it there and records it in the index.
    bool Aufnehmen(const std::string& AOriginal, std::string& AFehler,
                   const std::function<bool(const std::filesystem::path&, std::string&)>& ASchreiben);

    std::filesystem::path FOrdner;
    TUhr FUhr;
    std::filesystem::path FLetzteSicherung;
};

} // namespace rundora

#pragma once

// The recovery snapshot: every change the user confirms is written at once, crash-safely, into
// the folder "Wiederherstellung" beside the backups, as the tournament looks on the screen,
// together with the file it belongs to (or none, for a tournament never saved) and the moment.
// A clean save, "Nicht speichern" or closing without changes removes it; a crash or a power loss
// leaves it, and the next start or the next opening of that file offers it back.
//
//   TWiederherstellung W(TWiederherstellung::StandardOrdner());
//   if (!W.Schreiben(Sichtbar, Dateiname, Fehler)) ...   // after each confirmed change
//   W.Entfernen();                                        // after a clean save
//   if (auto Stand = W.FuerDatei(Dateiname)) ...           // when the file is opened

#include "data/Zeitpunkt.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rundora {

class TDaten;

// One snapshot as found on the disk.
struct TWiederherstellungsStand {
    std::filesystem::path Datei;
    // The snapshot cannot be used; Fehler says why in the user's words.
    bool BeschaedigtS = false;
    std::string Fehler;
    // The tournament file it belongs to, full path; empty for a tournament never saved.
    std::string Original;
    // The moment of the last confirmed change.
    TZeitpunkt Zeitpunkt;
    // The tournament as a tournament file's bytes.
    std::string Inhalt;
};

// The bytes of a snapshot file: a short text head naming the original, the moment, the length
// and a checksum of the tournament's bytes, which follow it. Reading checks all of it, so that a
// cut or damaged file is told apart from a good one.
std::string WiederherstellungsDatei(std::string_view AOriginal, const TZeitpunkt& AZeit,
                                    std::string_view ATurnier);
TWiederherstellungsStand WiederherstellungLesen(const std::filesystem::path& ADatei);

// How many matches of ASnapshot have a result that AGespeichert does not have (a match that is
// missing there, open there, or with another outcome).
int FehlendeErgebnisse(const TDaten& ASnapshot, const TDaten* AGespeichert);

// What the user reads when a snapshot is found: which tournament (its name and its file, that it
// was never saved, or that its file is gone), the moment of the last confirmed change, how many
// results the file lacks (all results, without a file), a warning when the file was saved again
// after that moment (ADateiZeit), and what each answer does.
std::string WiederherstellungTitel();
std::string WiederherstellungAngebotText(const TWiederherstellungsStand& AStand, const std::string& ATurnier,
                                         int AErgebnisse, std::optional<TZeitpunkt> ADateiZeit,
                                         bool ADateiVorhandenS);
std::string WiederherstellenKnopf();
std::string VerwerfenKnopf();
// A snapshot that cannot be read: why, and where it was laid aside (empty: it stayed in place).
std::string WiederherstellungBeschaedigtText(const TWiederherstellungsStand& AStand,
                                             const std::string& ABeiseite);
// The snapshot could not be written: said once, with the system's reason.
std::string WiederherstellungSchreibfehlerText(const std::string& AFehler);

class TWiederherstellung {
public:
    using TUhr = std::function<TZeitpunkt()>;

    explicit TWiederherstellung(std::filesystem::path AOrdner, TUhr AUhr = LokaleZeitJetzt);

    // "Wiederherstellung" in Rundora's application-data folder, beside "Sicherungen".
    static std::filesystem::path StandardOrdner();
    const std::filesystem::path& Ordner() const { return FOrdner; }

    // Writes ASichtbar as the snapshot of the tournament bound to AOriginal (empty: never saved).
    // A tournament that looks as it did at the last write is not written again. On failure the
    // previous snapshot stays as it was, AFehler holds the system's text and the result is false.
    bool Schreiben(const TDaten& ASichtbar, std::string_view AOriginal, std::string& AFehler);
    // The snapshot of this run is gone (saved, not wanted, or nothing changed).
    void Entfernen();
    // A snapshot found at start that the user restored becomes this run's own.
    void Uebernehmen(const TWiederherstellungsStand& AStand);
    // This run's snapshot; empty while there is none.
    const std::filesystem::path& AktuelleDatei() const { return FDatei; }

    // Every snapshot in the folder but this run's own, newest first.
    std::vector<TWiederherstellungsStand> Auflisten() const;
    // The snapshot left for the file AOriginal, if there is one.
    std::optional<TWiederherstellungsStand> FuerDatei(std::string_view AOriginal) const;

private:
    std::filesystem::path DateiFuer(std::string_view AOriginal) const;

    std::filesystem::path FOrdner;
    TUhr FUhr;
    std::filesystem::path FDatei;
    std::string FOriginal;
    // The tournament's bytes at the last write: an unchanged tournament is not written again.
    std::string FLetzterInhalt;
};

} // namespace rundora

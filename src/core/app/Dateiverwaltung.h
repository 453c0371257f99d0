#pragma once

// Opening, saving, closing and restoring tournaments, as the main window's commands do it: the
// save question, the scratch object for loading, the backup before overwriting, the recent-files
// list and the last folder. Questions and messages go through TRueckfragen.

#include "app/Sicherungen.h"
#include "app/Wiederherstellung.h"
#include "texts/Rueckfragen.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace rundora {

class TDaten;
struct TProgrammEinstellungen;

// What the window refreshes when the file commands changed something; each may be empty.
struct TDateiAnzeige {
    // The open tournament or its file changed: fields, caption and status follow.
    std::function<void()> TurnierAnzeigen;
    // The recent files changed: the File menu follows.
    std::function<void()> VerlaufAnzeigen;
    // A preference changed that the settings file keeps (last folder, recent files).
    std::function<void()> EinstellungenSchreiben;
};

// At start, for the program's own folders (settings, backups, recovery snapshots, help): what
// writes cut short by an earlier run left there (a kill, a power loss) goes, and a folder an older
// version left open to others is the user's alone again. A tournament's folder is cleared of
// leftovers when the file is opened.
void EigeneOrdnerAufraeumen();

class TDateiverwaltung {
public:
    // ADatenPath: the user's documents folder for Rundora, where dialogs start without a last
    // folder.
    TDateiverwaltung(TDaten& ADaten, TProgrammEinstellungen& AEinstellungen, TSicherungen& ASicherungen,
                     TRueckfragen& ARueckfragen, TDateiAnzeige AAnzeige, std::string ADatenPath);

    // The open file; empty for a new tournament or a restored backup; a folder ending in a
    // separator when only the place to save to is known.
    const std::string& Filename() const { return FFilename; }
    void SetFilename(std::string_view AWert);
    bool DateinameBekanntS() const;

    // The original of a restored backup while it is not saved yet.
    const std::string& WiederherstellungsOriginalDatei() const { return FWiederherstellungsOriginalDatei; }
    const std::string& DatenPath() const { return FDatenPath; }
    // Where the open and save dialogs start: the last folder while it exists, else DatenPath.
    std::string DialogOrdner() const;

    // Opens a tournament file (dialog, recent files, command line, a second start). A file that
    // cannot be read leaves the open tournament as it was.
    bool DateiOeffnen(std::string_view APfad);
    // "Öffnen": the user picks the file, then as DateiOeffnen. False when cancelled or not opened.
    bool OeffnenBefehl();

    // With ASpeichernUnterS the user picks the file first. False when nothing was saved.
    bool Speichern(bool ASpeichernUnterS);
    // "Speichern": Save As while no file name is known.
    bool SpeichernBefehl() { return Speichern(!DateinameBekanntS()); }

    // Asks to save unsaved changes; false when the user cancelled or saving failed.
    bool SpeichernFrage();

    // Closes the tournament after the save question; the window shows an empty one.
    bool SchliessenOk();

    // Loads a backup as an unsaved working state; the next save asks for a file name and
    // suggests the original's.
    bool SicherungLaden(const std::filesystem::path& ASicherung, std::string_view AOriginal);

    // After every successful open and save.
    void HistoryHinzufuegen(std::string_view APfad);

    // --- Recovery snapshot --------------------------------------------------------------------
    // Without it nothing is written or offered (the command line and most tests).
    void WiederherstellungSetzen(TWiederherstellung& AWiederherstellung) {
        FWiederherstellung = &AWiederherstellung;
    }
    // After a change the user confirmed: ASichtbar is the tournament as the user sees it (the
    // schedule window's working copy included). Without unsaved changes (AGeaendertS false) the
    // snapshot goes. A snapshot that cannot be written is told once, not at every change.
    void AenderungSichern(const TDaten& ASichtbar, bool AGeaendertS);
    void AenderungSichern();
    // At start without a file: offers what a run that ended without saving left behind. True
    // when a tournament was restored or opened.
    bool StartWiederherstellung();
    // The open tournament was restored from a snapshot and is not saved yet.
    bool WiederhergestelltS() const { return FWiederhergestelltS; }
    // The snapshot of this run goes (the program ends after the save question).
    void WiederherstellungEntfernen();

private:
    enum class TAngebot { Wiederhergestellt, Verworfen, Abgebrochen };
    // Asks about AStand; AGespeichert is the file's state as saved (nullptr: none to compare).
    TAngebot WiederherstellungAnbieten(const TWiederherstellungsStand& AStand, const TDaten* AGespeichert);
    // A snapshot the user did not want (or that cannot be read) goes into the backups folder.
    void Beiseitelegen(const TWiederherstellungsStand& AStand);

    // Backs up and writes the tournament to AZiel; only a successful write binds it to AZiel.
    bool DateiSchreiben(const std::string& AZiel);
    // What the user chose when the automatic backup before a save could not be written.
    enum class TOhneSicherung { Speichern, SpeichernUnter, Abbrechen };
    TOhneSicherung SicherungFehlgeschlagen(const std::string& AZiel, const std::string& AGrund);
    // Says that opening failed, then shows the error with AGrund below it.
    void OeffnenFehlgeschlagen(const std::string& APfad, const std::string& AGrund);
    void SpeichernFehlgeschlagen();
    void LetztenOrdnerMerken(const std::string& ADatei);

    TDaten& FDaten;
    TProgrammEinstellungen& FEinstellungen;
    TSicherungen& FSicherungen;
    TRueckfragen& FRueckfragen;
    TDateiAnzeige FAnzeige;
    std::string FDatenPath;
    std::string FFilename;
    std::string FWiederherstellungsOriginalDatei;
    TWiederherstellung* FWiederherstellung = nullptr;
    bool FWiederhergestelltS = false;
    bool FSicherungsfehlerGemeldetS = false;
};

} // namespace rundora

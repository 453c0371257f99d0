#pragma once

// Opening, saving, closing and restoring tournaments, as the main window's commands do it: the
// save question, the scratch object for loading, the backup before overwriting, the recent-files
// list and the last folder. The user is reached only through TDateiOberflaeche, which the window
// implements with its dialogs and tests script.

#include "app/Sicherungen.h"

#include <optional>
#include <string>
#include <string_view>

namespace rundora {

class TDaten;
struct TProgrammEinstellungen;

class TDateiOberflaeche {
public:
    enum class TAntwort { Ja, Nein, Abbrechen };

    virtual ~TDateiOberflaeche() = default;

    // "Sollen die vorgenommenen Änderungen gespeichert werden?" with Yes, No and Cancel.
    virtual TAntwort SpeichernFragen() = 0;
    // The save dialog, starting in AOrdner with AVorschlag as the file name; nothing when the
    // user cancelled.
    virtual std::optional<std::string> SpeichernUnterWaehlen(const std::string& AOrdner,
                                                             const std::string& AVorschlag) = 0;
    virtual void FehlerZeigen(const std::string& AText) = 0;
    virtual void InformationZeigen(const std::string& AText) = 0;
    // A longer text in the text dialog; AFehlerS plays the error sound.
    virtual void TextZeigen(const std::string& ATitel, const std::string& AText, bool AFehlerS) = 0;

    // The splash picture goes before the first box or question.
    virtual void SplashSchliessen() {}
    // The open tournament or its file changed: fields, caption and status follow.
    virtual void TurnierAnzeigen() = 0;
    // The recent files changed: the File menu follows.
    virtual void VerlaufAnzeigen() {}
    // A preference changed that the settings file keeps (last folder, recent files).
    virtual void EinstellungenSchreiben() = 0;
};

class TDateiverwaltung {
public:
    // ADatenPath: the user's documents folder for Rundora, where dialogs start without a last
    // folder.
    TDateiverwaltung(TDaten& ADaten, TProgrammEinstellungen& AEinstellungen, TSicherungen& ASicherungen,
                     TDateiOberflaeche& AOberflaeche, std::string ADatenPath);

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

private:
    bool DateiSchreiben();
    void LetztenOrdnerMerken(const std::string& ADatei);

    TDaten& FDaten;
    TProgrammEinstellungen& FEinstellungen;
    TSicherungen& FSicherungen;
    TDateiOberflaeche& FOberflaeche;
    std::string FDatenPath;
    std::string FFilename;
    std::string FWiederherstellungsOriginalDatei;
};

} // namespace rundora

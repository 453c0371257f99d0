#pragma once

// The one way the engine asks or tells the user anything: message boxes, questions, the read-only
// text dialogs, the choice of a file, handing a saved file to the desktop, and announcements
// through the screen reader. Features take a TRueckfragen&; the desktop program answers with its
// dialogs, the command line and the tests answer from a script.
//
//   if (!ARueckfragen.JaNein(Translate(...)))
//       return false;
//   ARueckfragen.Ansagen(Translate(...));

#include <optional>
#include <string>
#include <vector>

namespace rundora {

// The system sound a message or dialog opens with.
enum class TMeldungsklang { Information, Warnung, Fehler, Frage };

enum class TJaNeinAbbrechen { Ja, Nein, Abbrechen };

// The memo-button dialog: a read-only text above two or three buttons, left to right.
struct TKnopfdialog {
    std::string Titel;
    std::string Text;
    std::vector<std::string> Knoepfe; // captions with their access keys
    std::optional<int> Standard;      // the button Enter presses; none: Enter does nothing
    int Abbrechen = 1;                // the button Esc and the close box press
    TMeldungsklang Klang = TMeldungsklang::Frage;
};

// What a file dialog starts with.
struct TDateiwahl {
    std::string Titel;
    std::string Ordner;    // UTF-8; empty: wherever the platform starts
    std::string Dateiname; // proposed name
    std::string Filter;    // "Description|*.ext|Description|*.*"
};

class TRueckfragen {
public:
    virtual ~TRueckfragen() = default;

    // Message boxes with an OK button.
    virtual void Information(const std::string& AText) = 0;
    virtual void Warnung(const std::string& AText) = 0;
    virtual void Fehler(const std::string& AText) = 0;

    // The question dialog; only Yes counts as confirmed.
    virtual bool JaNein(const std::string& AText) = 0;
    virtual TJaNeinAbbrechen JaNeinAbbrechen(const std::string& AText) = 0;

    // The index of the button pressed.
    virtual int Knopfdialog(const TKnopfdialog& ADialog) = 0;

    // A longer text to read line by line, with a close button.
    virtual void Textdialog(const std::string& ATitel, const std::string& AText, TMeldungsklang AKlang) = 0;

    // The UTF-8 path chosen, or nothing when the user cancelled.
    virtual std::optional<std::string> DateiZumSpeichernWaehlen(const TDateiwahl& AWahl) = 0;
    virtual std::optional<std::string> DateiZumOeffnenWaehlen(const TDateiwahl& AWahl) = 0;
    // A folder (AWahl's name and filter are not used).
    virtual std::optional<std::string> OrdnerWaehlen(const TDateiwahl& AWahl) = 0;

    // A saved file handed to the desktop: opened with its default program, or shown selected in
    // its folder. False when the desktop could not do it.
    virtual bool DateiOeffnen(const std::string& ADatei) = 0;
    virtual bool DateiImOrdnerZeigen(const std::string& ADatei) = 0;

    // Spoken by the running screen reader; without one nothing happens.
    virtual void Ansagen(const std::string& AText, bool AUnterbrechenS = false) = 0;
};

// "&Abbrechen", the cancelling button of the confirmations.
std::string AbbrechenText();

// The memo-button dialog with one confirming button and a cancelling one (Esc); true only when
// confirmed. With AStandardS the confirming button is also the default (Enter).
bool Bestaetigen(TRueckfragen& ARueckfragen, const std::string& ATitel, const std::string& AText,
                 const std::string& ABestaetigen, const std::string& AAbbrechen, bool AStandardS,
                 TMeldungsklang AKlang = TMeldungsklang::Frage);

enum class TZuruecksetzenAntwort { Zuruecksetzen, Behalten, Abbrechen };

// Filled later rounds that a change may make wrong: "Folgerunden &zurücksetzen",
// "Folgerunden &behalten" or "&Abbrechen" (Esc), with the warning sound.
TZuruecksetzenAntwort ZuruecksetzenBehalten(TRueckfragen& ARueckfragen, const std::string& ATitel,
                                            const std::string& AText);

} // namespace rundora

#pragma once

// The time entry "hh:nn " as a plain state machine: the text, the selection and the remembered
// part, changed by keys and typed characters exactly as the edit field shows them. The control
// (gui/ui/TimePicker) only copies text and selection into the widget and forwards keys.
//
// The text is always 6 characters: hours at 0-1, ":" at 2, minutes at 3-4, a blank at 5. While
// the user types, a position not yet filled shows "_". One part is always "marked": 1 hours,
// 2 minutes.

#include "data/Typen.h"

#include <string>

namespace rundora {

enum class TTimePickerTaste { Links, Rechts, Pos1, Ende, BildAuf, BildAb, Entf, Hoch, Runter };

class TTimePickerZustand {
public:
    TTimePickerZustand();

    // Writing: the time of day of AZeit, kept within MinZeit..MaxZeit; the text shows it and the
    // current part is marked and remembered.
    void SetZeit(TDateTime AZeit);
    // Reading validates the marked part first; a text that is no time reads as MinZeit (MaxZeit
    // is not applied here).
    TDateTime Zeit();
    // The time the text would give if the field were left now; the text, its marks and the
    // part being typed stay as they are (for readers that follow every keystroke).
    TDateTime ZeitWieVerlassen() const;
    // The last time written.
    TDateTime GesetzteZeit() const { return FZeit; }

    int MarkiereNr() const { return FMarkiereNr; }
    // Values above 2 mean 2, values below 1 mean 1. Changing the part validates the old one.
    void SetMarkiereNr(int ANr);
    // Selects the marked part; with AMerkeS its text becomes the one restored on invalid input.
    void Markiere(bool AMerkeS);
    // Validates the marked part: the remembered text when it is no number, 23 and 59 at most,
    // a single digit gets a leading "0". The part ends up selected.
    void CheckEingabe();

    // A key pressed (key-down). True when the key was handled and must not reach the field.
    bool Taste(TTimePickerTaste ATaste);
    // A typed character; it never reaches the field. True when it asks for a short beep (a
    // digit that had no place left).
    bool Zeichen(char32_t AZeichen);
    // Steps the marked part by ADelta with wrap-around (23 -> 0, 0 -> 59 for minutes).
    void Schritt(int ADelta);

    // What a screen reader user hears after a key that marks or steps a part: its name and
    // value ("Stunden 09"); empty for keys that change nothing.
    std::string TeilAnsage() const;

    // Focus and mouse.
    void Betreten();
    void Verlassen() { CheckEingabe(); }
    // The user released the mouse with the caret at ACaret: the part it stands in is marked.
    void MausLosgelassen(int ACaret);

    TDateTime MinZeit = 0.0;
    TDateTime MaxZeit = (23 * 3600 + 59 * 60 + 59) / 86400.0;

    const std::string& Text() const { return FText; }
    int SelStart() const { return FSelStart; }
    int SelLaenge() const { return FSelLaenge; }
    // Where the caret stands (the end of the selection).
    int Caret() const { return FSelStart + FSelLaenge; }
    const std::string& Gemerkt() const { return FGemerkt; }

    // As the field shows a time: "hh:nn " (minutes cut off, not rounded, so 23:59:59 is 23:59).
    static std::string ZeitText(TDateTime AZeit);

private:
    int TeilAnfang() const { return FMarkiereNr == 1 ? 0 : 3; }
    void Auswaehlen(int AStart, int ALaenge);
    void AuswahlErsetzen(const std::string& AText);

    TDateTime FZeit = 0.0;
    int FMarkiereNr = 1;
    std::string FText;
    int FSelStart = 0;
    int FSelLaenge = 0;
    std::string FGemerkt;
};

} // namespace rundora

/*
 * Keeps the text, selection and remembered part of a "hh:nn " time field, and changes them as a
 * keyboard-driven edit field would. Markiere selects the two characters of the marked part (hours
 * at 0, minutes at 3) and can remember them. CheckEingabe repairs that part; it runs before the
 * marked part changes, before the time is read and before stepping. Zeit parses the text with
 * blanks and underscores removed, after that repair. SetZeit rewrites the whole text and is the
 * only method that stores FZeit.
 */
#include "ui/TimePickerZustand.h"

#include "data/Turniertage.h"
#include "texts/Format.h"
#include "texts/Sprache.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

namespace rundora {

namespace {

// Hours and minutes of a time of day, cut (not rounded) to the minute after rounding to the
// millisecond, as the clock shows it.
void StundenMinuten(TDateTime AZeit, int& AStunden, int& AMinuten) {
    // Rounding to the millisecond before truncating keeps a time stored a hair below a full minute
    // from showing the minute before. The modulo folds a time that rounds to 24:00 back to 00:00.
    const long long Millisekunden = std::llround(TageszeitVon(AZeit) * 86400000.0) % 86400000LL;
    const long long Minuten = Millisekunden / 60000;
    AStunden = static_cast<int>(Minuten / 60);
    AMinuten = static_cast<int>(Minuten % 60);
}

std::optional<int> Ganzzahl(const std::string& AText) {
    int Wert = 0;
    const auto [Ende, Fehler] = std::from_chars(AText.data(), AText.data() + AText.size(), Wert);
    // Rejects an empty part as well as trailing characters such as "1a".
    if (AText.empty() || Fehler != std::errc() || Ende != AText.data() + AText.size()) {
        return std::nullopt;
    }
    return Wert;
}

std::string OhneLuecken(const std::string& AText) {
    std::string Ergebnis;
    for (const char Zeichen : AText) {
        if (Zeichen != '_' && Zeichen != ' ') {
            Ergebnis += Zeichen;
        }
    }
    return Ergebnis;
}

// "h:n" or "h:n:s" with hours 0-23, minutes and seconds 0-59.
std::optional<TDateTime> UhrzeitLesen(const std::string& AText) {
    std::vector<int> Teile;
    std::size_t Anfang = 0;
    while (true) {
        const std::size_t Doppelpunkt = AText.find(':', Anfang);
        // When no colon follows, Doppelpunkt - Anfang wraps to a huge count, which substr treats
        // as "to the end", so the last part is read whole.
        const std::optional<int> Wert = Ganzzahl(AText.substr(Anfang, Doppelpunkt - Anfang));
        if (!Wert || *Wert < 0) {
            return std::nullopt;
        }
        Teile.push_back(*Wert);
        if (Doppelpunkt == std::string::npos) {
            break;
        }
        Anfang = Doppelpunkt + 1;
    }
    // Example: "09:30" gives {9, 30} and is a time; "9" alone, "1:2:3:4" and "24:00" are not.
    if (Teile.size() < 2 || Teile.size() > 3 || Teile[0] > 23 || Teile[1] > 59 ||
        (Teile.size() == 3 && Teile[2] > 59)) {
        return std::nullopt;
    }
    const int Sekunden = Teile[0] * 3600 + Teile[1] * 60 + (Teile.size() == 3 ? Teile[2] : 0);
    // The result is a fraction of a day: 09:30 is 34200 / 86400 = 0.3958...
    return Sekunden / 86400.0;
}

} // namespace

TTimePickerZustand::TTimePickerZustand() {
    // Starting at 0.0 gives the text "00:00 " with the hours marked and remembered.
    SetZeit(0.0);
}

std::string TTimePickerZustand::ZeitText(TDateTime AZeit) {
    int Stunden = 0;
    int Minuten = 0;
    StundenMinuten(AZeit, Stunden, Minuten);
    // The trailing blank belongs to the fixed 6-character layout; the digits overwrite positions
    // 0-1 and 3-4.
    std::string Text = "00:00 ";
    Text[0] = static_cast<char>('0' + Stunden / 10);
    Text[1] = static_cast<char>('0' + Stunden % 10);
    Text[3] = static_cast<char>('0' + Minuten / 10);
    Text[4] = static_cast<char>('0' + Minuten % 10);
    return Text;
}

void TTimePickerZustand::SetZeit(TDateTime AZeit) {
    TDateTime Zeit = TageszeitVon(AZeit);
    Zeit = std::max(Zeit, MinZeit);
    Zeit = std::min(Zeit, MaxZeit);
    FZeit = Zeit;
    FText = ZeitText(Zeit);
    // The new part's text is remembered so that a later invalid entry can restore it.
    Markiere(true);
}

TDateTime TTimePickerZustand::Zeit() {
    CheckEingabe();
    const std::optional<TDateTime> Gelesen = UhrzeitLesen(OhneLuecken(FText));
    // A text that still does not parse reads as MinZeit, not as FZeit.
    return Gelesen ? *Gelesen : MinZeit;
}

TDateTime TTimePickerZustand::ZeitWieVerlassen() const {
    // A copy is validated and read, so this object keeps its half-typed text and its selection.
    TTimePickerZustand Kopie = *this;
    return Kopie.Zeit();
}

void TTimePickerZustand::Auswaehlen(int AStart, int ALaenge) {
    const int Laenge = static_cast<int>(FText.size());
    FSelStart = std::clamp(AStart, 0, Laenge);
    // Clamping keeps the later substr and replace calls inside FText: the start is at most the
    // length, and the length is at most what remains.
    FSelLaenge = std::clamp(ALaenge, 0, Laenge - FSelStart);
}

void TTimePickerZustand::AuswahlErsetzen(const std::string& AText) {
    FText.replace(static_cast<std::size_t>(FSelStart), static_cast<std::size_t>(FSelLaenge), AText);
}

void TTimePickerZustand::Markiere(bool AMerkeS) {
    Auswaehlen(TeilAnfang(), 2);
    if (AMerkeS) {
        FGemerkt = FText.substr(static_cast<std::size_t>(FSelStart), static_cast<std::size_t>(FSelLaenge));
    }
}

void TTimePickerZustand::SetMarkiereNr(int ANr) {
    const int Nr = ANr > 2 ? 2 : (ANr < 1 ? 1 : ANr);
    if (Nr == FMarkiereNr) {
        return;
    }
    // The old part is repaired while FMarkiereNr still names it.
    CheckEingabe();
    FMarkiereNr = Nr;
    Markiere(true);
}

void TTimePickerZustand::CheckEingabe() {
    // With a bare caret, for example after a typed digit, the whole part is selected again so the
    // check sees both characters.
    if (FSelLaenge == 0) {
        Markiere(false);
    }
    const std::string Auswahl =
        OhneLuecken(FText.substr(static_cast<std::size_t>(FSelStart), static_cast<std::size_t>(FSelLaenge)));
    std::string Ergebnis;
    const std::optional<int> Wert = Ganzzahl(Auswahl);
    if (!Wert) {
        // Examples: hours "__" become the remembered text, "7_" becomes "07", and minutes "75"
        // become "59".
        Ergebnis = FGemerkt;
    } else if (FMarkiereNr == 1 && *Wert > 23) {
        Ergebnis = "23";
    } else if (FMarkiereNr == 2 && *Wert >= 60) {
        Ergebnis = "59";
    } else if (Auswahl.size() == 1) {
        Ergebnis = "0" + Auswahl;
    } else {
        Ergebnis = Auswahl;
    }
    const int Start = FSelStart;
    AuswahlErsetzen(Ergebnis);
    Auswaehlen(Start, static_cast<int>(Ergebnis.size()));
}

void TTimePickerZustand::Schritt(int ADelta) {
    CheckEingabe();
    int Stunden = 0;
    int Minuten = 0;
    // Zeit() validates again and reads the text, so the step starts from what is shown, not from
    // FZeit.
    StundenMinuten(Zeit(), Stunden, Minuten);
    int& Teil = FMarkiereNr == 1 ? Stunden : Minuten;
    const int Hoechstwert = FMarkiereNr == 1 ? 23 : 59;
    Teil += ADelta;
    // An overflow lands on the other end whatever the step size: minutes 57 + 6 become 0 rather
    // than 3, and hours 2 - 6 become 23.
    if (Teil < 0) {
        Teil = Hoechstwert;
    } else if (Teil > Hoechstwert) {
        Teil = 0;
    }
    // SetZeit clamps the result to MinZeit..MaxZeit, so a stepped time can be pulled back into
    // that range.
    SetZeit(Uhrzeit(Stunden, Minuten));
}

bool TTimePickerZustand::Taste(TTimePickerTaste ATaste) {
    switch (ATaste) {
    case TTimePickerTaste::Links:
        SetMarkiereNr(FMarkiereNr - 1);
        return true;
    case TTimePickerTaste::Rechts:
        SetMarkiereNr(FMarkiereNr + 1);
        return true;
    case TTimePickerTaste::Pos1:
        SetMarkiereNr(1);
        return true;
    case TTimePickerTaste::Ende:
        SetMarkiereNr(2);
        return true;
    case TTimePickerTaste::BildAuf:
        Schritt(6);
        return true;
    case TTimePickerTaste::BildAb:
        Schritt(-6);
        return true;
    case TTimePickerTaste::Hoch:
        Schritt(1);
        return true;
    case TTimePickerTaste::Runter:
        Schritt(-1);
        return true;
    case TTimePickerTaste::Entf:
        // Entf is swallowed without any change; a key that none of the cases matches returns false
        // and reaches the field.
        return true;
    }
    return false;
}

bool TTimePickerZustand::Zeichen(char32_t AZeichen) {
    // Backspace clears the marked part to "__" and leaves both of its positions selected for new
    // digits.
    if (AZeichen == U'\b') {
        Markiere(false);
        AuswahlErsetzen("__");
        Auswaehlen(TeilAnfang(), 2);
        return false;
    }
    // ":" or "." after the hours goes on to the minutes, as on a clock ("9:30", "09.30").
    if ((AZeichen == U':' || AZeichen == U'.') && FMarkiereNr == 1) {
        SetMarkiereNr(2);
        return false;
    }
    if (AZeichen < U'0' || AZeichen > U'9') {
        return false;
    }
    const char Ziffer = static_cast<char>(AZeichen);
    // Typing over a selection puts the digit in the first position, turns the second into "_", and
    // leaves the caret between them.
    if (FSelLaenge > 0) {
        AuswahlErsetzen(std::string(1, Ziffer) + "_");
        Auswaehlen(FSelStart + 1, 0);
        return false;
    }
    bool GesetztS = false;
    const auto Caret = static_cast<std::size_t>(FSelStart);
    if (Caret < FText.size() && FText[Caret] == '_') {
        FText[Caret] = Ziffer;
        Auswaehlen(FSelStart + 1, 0);
        GesetztS = true;
    }
    const auto Naechstes = static_cast<std::size_t>(FSelStart);
    if (Naechstes < FText.size() && FText[Naechstes] == '_') {
        return false;
    }
    // The part is full: on to the minutes; a digit with no place left in the minutes beeps.
    const bool PiepenS = FMarkiereNr == 2 && !GesetztS;
    // Example: hours "1_", then typing 4, gives "14" with the caret on the colon, so the marked
    // part moves on to the minutes. In the minutes, asking for part 3 is clamped to 2 and does
    // nothing.
    SetMarkiereNr(FMarkiereNr + 1);
    return PiepenS;
}

std::string TTimePickerZustand::TeilAnsage() const {
    // TeilAnfang is 0 or 3, so this reads the marked part's two digits or underscores.
    const std::string Wert = FText.substr(static_cast<std::size_t>(TeilAnfang()), 2);
    return FMarkiereNr == 1 ? Format(Translate("TimePicker", "Hours", "Stunden %s"), {Wert})
                            : Format(Translate("TimePicker", "Minutes", "Minuten %s"), {Wert});
}

void TTimePickerZustand::Betreten() {
    // Entering the field always starts on the hours; when they are already marked, they are
    // reselected and their text is remembered again.
    if (FMarkiereNr != 1) {
        SetMarkiereNr(1);
    } else {
        Markiere(true);
    }
}

void TTimePickerZustand::MausLosgelassen(int ACaret) {
    // Caret positions 0 to 2 count as the hours, and 3 and above as the minutes.
    const int Nr = ACaret > 2 ? 2 : 1;
    if (Nr != FMarkiereNr) {
        SetMarkiereNr(Nr);
    } else {
        // The click put the caret somewhere in the part; the part is selected again, but what
        // was remembered for it stays.
        Markiere(false);
    }
}

} // namespace rundora

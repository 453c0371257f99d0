#pragma once

// The time entry "hh:nn" operated from the keyboard in two parts: Left/Right (Home/End) choose
// hours or minutes, digits type them, Up/Down and the arrows step by 1, Page Up/Down by 6.
// The rules live in ui/TimePickerZustand; this control only shows them.

#include "data/Typen.h"
#include "ui/TimePickerZustand.h"

#include <wx/textctrl.h>

class wxSpinButton;
class wxSpinEvent;

namespace rundora {

class TTimePicker : public wxTextCtrl {
public:
    // The arrows are created beside it on the same parent; place both (Pfeile()).
    explicit TTimePicker(wxWindow* AParent);

    // The time the field gives as if it were left now. Reading never finishes the part being
    // typed: the windows read at every keystroke, and a reading that padded the part made "11:39"
    // typed into "01:09".
    TDateTime Zeit() const { return FZustand.ZeitWieVerlassen(); }
    void SetZeit(TDateTime AZeit);
    int MarkiereNr() const { return FZustand.MarkiereNr(); }
    void SetMarkiereNr(int ANr);
    void Markiere(bool AMerkeS);
    void CheckEingabe();

    void SetMinZeit(TDateTime AZeit) { FZustand.MinZeit = AZeit; }
    void SetMaxZeit(TDateTime AZeit) { FZustand.MaxZeit = AZeit; }

    wxSpinButton* Pfeile() const { return FPfeile; }

    // For tests and screen readers: the state behind the field.
    const TTimePickerZustand& Zustand() const { return FZustand; }

private:
    void Anzeigen();
    // Shows the state after a key or click of the user and, when the text changed, tells the
    // owner with a text event (the toolkit sends none for text we set ourselves).
    void NachEingabeAnzeigen();
    void BeiTasteRunter(wxKeyEvent& AEvent);
    void BeiZeichen(wxKeyEvent& AEvent);
    void BeiPfeil(wxSpinEvent& AEvent, int ADelta);

    TTimePickerZustand FZustand;
    wxSpinButton* FPfeile = nullptr;
};

} // namespace rundora

#pragma once

// The one base of all our dialogs. Every dialog sets itself up in the same four steps, in this
// order, by calling Einrichten() at the end of its constructor:
//   CaptionZuweisen     all texts from the language table
//   SchriftartZuweisen  the user's font and colours
//   SchalterEinrichten  layout computed from the sizes of texts in that font
//   FensterEinrichten   size and place: centred over the owner (or fitted to it)
// Keys: Esc presses the cancel button (wx's escape id), Enter presses the default button, also
// while the focus is in a read-only text, which would otherwise swallow it.

#include <wx/dialog.h>

#include <string>
#include <utility>

class wxFont;
class wxRect;
class wxColour;
class wxTextCtrl;

namespace rundora {

class TDialogBasis : public wxDialog {
public:
    // AOwner may be nullptr: then the active window (else the main window) is the owner.
    TDialogBasis(wxWindow* AOwner, const std::string& ATitel,
                 long AStil = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER);

    // The window this dialog belongs to, or nullptr.
    wxWindow* Besitzer() const { return GetParent(); }

protected:
    void Einrichten();

    virtual void CaptionZuweisen() {}
    // Applies the program-wide font and background colour (when the user chose one) to the
    // dialog and all its controls.
    virtual void SchriftartZuweisen();
    virtual void SchalterEinrichten() {}
    // Centres the dialog over its owner, or on the screen without one.
    virtual void FensterEinrichten();

    // The control that has the focus when the dialog opens.
    void AnfangsfokusSetzen(wxWindow* AFenster) { FAnfangsfokus = AFenster; }

    // Presses the button with AId as a click would; false when there is no such enabled button.
    bool SchalterDruecken(int AId);

    // While AFeld is read-only, a character typed without Ctrl, Alt or Shift presses the one
    // visible, enabled button of the dialog whose access key it is ("j" answers "&Ja"); when no
    // or several buttons match, nothing happens.
    void ZugriffstastenImLesefeld(wxTextCtrl* AFeld);

private:
    void BeiTaste(wxKeyEvent& AEvent);

    wxWindow* FAnfangsfokus = nullptr;
};

// The owner for a dialog that was given none: the active top-level window, else the
// application's main window (may be nullptr).
wxWindow* DialogBesitzer(wxWindow* AOwner);

// Fits ADialog to the window that opens it: as wide as that window less ARand on each side
// (when ABreiteVoll, else at most its current width), at most AProzent (50..100) of its height
// (the full share when AHoeheVoll), centred on it and kept inside its monitor's work area.
void DialogAnBesitzerAnpassen(wxWindow* ADialog, wxWindow* AOwner, bool ABreiteVoll, int AProzent, int ARand,
                              bool AHoeheVoll);

// The largest client size ADialog may take when fitted to AOwner (width, height).
std::pair<int, int> DialogHoechstmasse(wxWindow* ADialog, wxWindow* AOwner, int AProzent, int ARand);

// The work area (the monitor less panels and task bars) of the monitor AFenster lies on, or its
// owner's while it is not placed yet; the first monitor's without either.
wxRect Arbeitsbereich(const wxWindow* AFenster);
// Shrinks AFenster to that work area where it is larger and moves it inside.
void InArbeitsbereichHalten(wxWindow* AFenster);

// The program-wide font and background colour chosen by the user (settings file, font dialog).
// Until one is set, windows keep the system's font and colours.
void ProgrammSchriftSetzen(const wxFont& AFont, const wxColour& ATextfarbe, const wxColour& AHintergrund);
bool ProgrammSchriftGesetzt();
// Applies the program-wide font and colours to AFenster and all its children; buttons take only
// the font. Does nothing while none is set.
void ProgrammSchriftAnwenden(wxWindow* AFenster);

} // namespace rundora

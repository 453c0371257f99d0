/*
 * Ties labels to controls, tests where the focus is, and converts between key events and shortcut
 * records. A label is created empty and later given its text by BeschriftungBinden, which also
 * gives the control the same accessible name and lets a released left click on the label focus the
 * control. GedrueckteTaste turns a key event into a TKurztaste, and Beschleuniger writes such a
 * record as a menu accelerator suffix.
 */
#include "gui/ui/Fensterhilfen.h"

#include "gui/accessibility/ZugaenglicherName.h"
#include "gui/app/WxText.h"

#include <wx/event.h>
#include <wx/stattext.h>

namespace rundora {

wxStaticText* Beschriftung(wxWindow* AParent) {
    return new wxStaticText(AParent, wxID_ANY, wxString());
}

wxStaticText* Beschriftung(wxWindow* AParent, wxWindow*& AControl) {
    auto* Label = Beschriftung(AParent);
    // The pointer variable is captured by reference, so it must outlive the label; whichever
    // control it holds at the time of the click gets the focus.
    Label->Bind(wxEVT_LEFT_UP, [&AControl](wxMouseEvent&) {
        if (AControl != nullptr)
            AControl->SetFocus();
    });
    return Label;
}

void BeschriftungBinden(wxStaticText* ALabel, wxWindow* AControl, const std::string& AText) {
    ALabel->SetLabel(Wx(AText));
    ZugaenglichenNamenSetzen(AControl, AText);
    ALabel->Bind(wxEVT_LEFT_UP, [AControl](wxMouseEvent&) { AControl->SetFocus(); });
}

// Walks up from the focused window through its parents; with no focus at all the loop never runs
// and the result is false.
bool FokusInnerhalb(const wxWindow* AFenster) {
    for (const wxWindow* F = wxWindow::FindFocus(); F != nullptr; F = F->GetParent())
        if (F == AFenster)
            return true;
    return false;
}

wxString Beschleuniger(const TKurztaste& K) {
    if (K.LeerS())
        return wxString();
    // The tab separates the menu caption from the accelerator. Modifiers follow in the order Ctrl,
    // Shift, Alt, so Strg with Umschalt and Taste "S" gives "\tCtrl+Shift+S".
    wxString Text = "\t";
    if (K.StrgS)
        Text += "Ctrl+";
    if (K.UmschaltS)
        Text += "Shift+";
    if (K.AltS)
        Text += "Alt+";
    return Text + Wx(K.Taste);
}

TKurztaste GedrueckteTaste(const wxKeyEvent& AEvent) {
    const int Mod = AEvent.GetModifiers();
    TKurztaste Taste{(Mod & wxMOD_CONTROL) != 0, (Mod & wxMOD_ALT) != 0, (Mod & wxMOD_SHIFT) != 0, {}};
    const int Code = AEvent.GetKeyCode();
    // Lower-case letters become upper-case ('h' gives "H"). Function keys count up from WXK_F1, so
    // WXK_F3 gives 3 - 1 + 1, which is "F3".
    if ((Code >= 'A' && Code <= 'Z') || (Code >= '0' && Code <= '9'))
        Taste.Taste = std::string(1, static_cast<char>(Code));
    else if (Code >= 'a' && Code <= 'z')
        Taste.Taste = std::string(1, static_cast<char>(Code - 'a' + 'A'));
    else if (Code >= WXK_F1 && Code <= WXK_F24)
        Taste.Taste = "F" + std::to_string(Code - WXK_F1 + 1);
    else if (Code == WXK_DELETE || Code == WXK_NUMPAD_DELETE)
        Taste.Taste = "Del";
    else if (Code == WXK_RETURN || Code == WXK_NUMPAD_ENTER)
        Taste.Taste = "Enter";
    else if (Code == WXK_TAB)
        Taste.Taste = "Tab";
    else if (Code == WXK_ESCAPE)
        Taste.Taste = "Escape";
    return Taste;
}

} // namespace rundora

#pragma once

// Small helpers the windows share: labels that lead to their control, where the focus is, and a
// pressed key in the form the engine's command tables use.

#include "ui/Kurztasten.h"

#include <string>

#include <wx/string.h>

class wxKeyEvent;
class wxStaticText;
class wxWindow;

namespace rundora {

// An empty label, created right before its control so that readers on Windows take it as the
// control's name; BeschriftungBinden gives it its text.
wxStaticText* Beschriftung(wxWindow* AParent);

// An empty label whose click focuses the control AControl points to at the time of the click
// (for a control created after its label).
wxStaticText* Beschriftung(wxWindow* AParent, wxWindow*& AControl);

// Sets the label's caption, names AControl after it for screen readers, and lets a click on the
// label focus AControl.
void BeschriftungBinden(wxStaticText* ALabel, wxWindow* AControl, const std::string& AText);

// Whether the focus is in AFenster or in one of its children.
bool FokusInnerhalb(const wxWindow* AFenster);

// The key of AEvent with its modifiers: letters and digits upper-case ("H"), "F1" ... "F24",
// "Del" and "Enter" for either key of the name, "Tab", "Escape"; an empty key for any other.
TKurztaste GedrueckteTaste(const wxKeyEvent& AEvent);

// The shortcut as the toolkit reads it behind a menu caption ("\tCtrl+S"); empty for none.
wxString Beschleuniger(const TKurztaste& AKurztaste);

} // namespace rundora

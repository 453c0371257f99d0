#pragma once

#include <initializer_list>

// Control sizes measured in the font a control really uses (see ui/Steuerelementgroessen.h for
// the rules). Widths and heights in pixels.

#include "ui/Steuerelementgroessen.h"

#include <string>
#include <vector>

class wxButton;
class wxWindow;

namespace rundora {

// The text height of the window's font; 0 when it cannot be measured.
int ZeilenHoehe(const wxWindow* AFenster);
// The width of AText (UTF-8) in the window's font; 0 for an empty text.
int TextBreite(const wxWindow* AFenster, const std::string& AText);
// A measuring function for the window's font.
TTextbreite TextbreiteVon(const wxWindow* AFenster);

// The control height for its kind (edit, button, ...): the kind named, or the one its class is.
int KontrollHoehe(const wxWindow* AFenster);
int KontrollHoehe(const wxWindow* AFenster, TSteuerelementArt AArt);

// A button (or check box) sized for its caption in its font.
int SchalterBreite(const wxWindow* ASchalter, int AMinimum = 75);
// The buttons as wide as the widest caption among them, as high as a control.
void SchalterAngleichen(std::initializer_list<wxButton*> ASchalter);
int AnkreuzfeldBreite(const wxWindow* AKasten);
// A list view showing AZeilen rows; nullptr gives the size of a missing list.
int ListenHoehe(const wxWindow* AListe, int AZeilen);
int MemoHoehe(const wxWindow* AMemo, int AZeilen);

// The system's check mark and vertical scroll bar widths.
int HakenBreite(const wxWindow* AFenster);
int ScrollleistenBreite(const wxWindow* AFenster);

} // namespace rundora

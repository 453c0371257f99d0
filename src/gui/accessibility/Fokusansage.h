#pragma once

// Announcing a control's label when it gets the focus, for the controls whose label a screen
// reader does not reliably read itself (text fields, combo boxes, lists, radio groups).

#include <functional>
#include <string>

class wxWindow;

namespace rundora {

// The text announced for a control: its tooltip (hint); else its accessible name; else the text
// of the label right before it; else its window name. Empty (nothing is spoken) for every other
// kind of control, such as buttons and check boxes, which readers read themselves.
std::string ControlSpeechText(const wxWindow* AControl);

// Speaks ControlSpeechText(AControl), unless the screen reader reads the focus itself (Orca).
void ControlEnter(const wxWindow* AControl);

// Sets the focus announcement of every text field (AHandler when given, else ControlEnter) and
// of every combo box, choice, list and radio group (ControlEnter) in AFenster and below. Called
// once when a window is built; a second call replaces the first.
void AttachControlEnter(wxWindow* AFenster, std::function<void(wxWindow*)> AHandler = nullptr);

} // namespace rundora

#pragma once

// The greeting shown at start (and from the help menu): what the program is for, the steps of a
// tournament day, and the way to the quick-start page.

class wxWindow;

namespace rundora {

struct TProgrammEinstellungen;

// Shows the dialog modally over AOwner. The setting takes the box's state; true when it changed
// and the settings file must be written. The quick-start button opens that page afterwards.
bool EinleitungZeigen(wxWindow* AOwner, TProgrammEinstellungen& AEinstellungen);

} // namespace rundora

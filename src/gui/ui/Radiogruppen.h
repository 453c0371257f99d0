#pragma once

// Radio groups that choose as the user moves, as on Windows. GTK moves the focus through a group
// with the arrow keys without choosing, and an access key focuses a radio button before it
// chooses it, so a screen reader says "not selected" for the button just chosen. Both are
// corrected here for GTK; elsewhere the toolkit already behaves.

#include <wx/event.h>
#include <wx/window.h>

namespace rundora {

// Makes a radio button of the top-level window AFenster chosen whenever it gets the focus (by an
// arrow key, as GTK moves it through a group). Tab enters a group on its chosen button, so only
// moving within a group changes the choice.
void RadiogruppenWaehlenBeimFokus(wxWindow* AFenster);

// Alt+letter that is the access key of exactly one shown, enabled radio button in ADialog: that
// button is chosen, then focused. False when no radio button has the key.
bool RadioknopfMitZugriffstaste(wxWindow* ADialog, const wxKeyEvent& AEvent);

} // namespace rundora

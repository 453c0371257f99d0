#pragma once

// Enter on a closed selection list (wxChoice) confirms the dialog, as everywhere else in it. On
// GTK the list's inner button takes Enter and opens the list before wx sees the key; Windows
// already hands Enter to the dialog's default button.

#include <functional>

class wxDialog;

namespace rundora {

// From now on Enter without modifiers on a selection list of ADialog runs ADruecken (which
// presses the default button) once the key is done. Alt+Down and Space still open the list.
void EnterInAuswahllistenBestaetigt(wxDialog* ADialog, std::function<void()> ADruecken);

} // namespace rundora

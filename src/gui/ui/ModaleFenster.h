#pragma once

// Which window the user works in: the innermost modal window still shown. Every dialog, message
// box and file dialog of the program belongs to it, so that ending one gives the keys back to the
// window it was opened from (on Windows, ending a dialog enables its owner: with the main window
// as owner of everything, the main window came back while the schedule window was still open).

class wxWindow;

namespace rundora {

// Starts following the modal windows; once, before the first window opens.
void ModaleFensterVerfolgen();

// The innermost modal window that is shown; nullptr when none is (the main window is in front).
wxWindow* ModalesFenster();

} // namespace rundora

#pragma once

// The two dialogs of the automatic backups: how many copies to keep, and which copy to restore.
// Their state and rules are in app/SicherungsDialoge.h.

#include "app/SicherungsDialoge.h"

class wxWindow;

namespace rundora {

// Lets the user switch the backups on or off and choose the count; true on OK.
bool SicherungsEinstellungenBearbeiten(wxWindow* AOwner, bool& AAktivS, int& AMaxAnzahl);

// Lets the user choose a backup from AListe (newest first); its index, or -1 when cancelled.
int SicherungAuswaehlen(wxWindow* AOwner, const TSicherungsEintraege& AListe);

} // namespace rundora

#pragma once

// The two dialogs of the automatic backups: how many copies to keep, and which copy to restore.
// Their state and rules are in app/SicherungsDialoge.h.

#include "app/SicherungsDialoge.h"

class wxWindow;

namespace rundora {

// Shows the settings dialog on its state; true on OK.
bool SicherungsEinstellungenBearbeiten(wxWindow* AOwner, TSicherungsEinstellungenZustand& AZustand);

// Shows the restore list on its state; true when the user chose to open the selected copy.
bool SicherungAuswaehlen(wxWindow* AOwner, TSicherungWiederherstellenZustand& AZustand);

} // namespace rundora

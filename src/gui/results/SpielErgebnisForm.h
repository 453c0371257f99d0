#pragma once

// The result dialog of the schedule window. Its rules live in results/SpielErgebnis.h; this
// window shows them and opens the goal scorer dialog.

#include "schedule/SpielBearbeiten.h"

class wxWindow;

namespace rundora {

class TSpielErgebnisZustand;

// True after OK: the result was stored in the working copy the state was opened on.
bool ErgebnisEingeben(wxWindow* AOwner, TSpielErgebnisZustand& AZustand, const TSpielUebernehmenEvent& AVorher);

} // namespace rundora

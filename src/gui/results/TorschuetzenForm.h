#pragma once

// The goal scorer dialog, opened from the result dialog. Its rules live in
// results/TorschuetzenEingabe.h; this window shows them.

class wxWindow;

namespace rundora {

class TSpielTorschuetzenZustand;

// True after OK: the state has written the scorers into the match it was opened on.
bool TorschuetzenBearbeiten(wxWindow* AOwner, TSpielTorschuetzenZustand& AZustand);

} // namespace rundora

#pragma once

// The schedule window ("Spielleitung"): settings tab and schedule tab on a working copy of the
// tournament's schedule. Its rules live in ui/schedule/Spielleitung.h; this window builds the controls,
// copies the state into them and forwards the user's actions.

#include "ui/schedule/Spielleitung.h"

#include <functional>

class wxWindow;

namespace rundora {

class TDaten;
class TRueckfragen;

// The live results dialog, opened over AFenster with the tournament as that window shows it.
using TLiveErgebnisseOeffnen = std::function<void(wxWindow* AFenster, const TDaten& ASichtbar)>;

// Shows the window modally over AOwner. AOnSofortSpeichern is the main window's save command,
// called by the window's save button after applying; ABeiAenderung hears of every confirmed
// change (for the recovery snapshot and the live pages); ALiveErgebnisse opens the live results
// dialog (Ctrl+Shift+L).
void SpielplanFensterZeigen(wxWindow* AOwner, TDaten& ATurnier, TRueckfragen& ARueckfragen,
                            TSpielplanStartSeite AStartSeite, std::function<void()> AOnSofortSpeichern,
                            TSpielleitungZustand::TAenderungBestaetigt ABeiAenderung = {},
                            TLiveErgebnisseOeffnen ALiveErgebnisse = {});

} // namespace rundora

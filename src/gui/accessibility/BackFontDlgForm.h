#pragma once

// The font and colour dialog, and the program-wide font it chooses. Its state and rules are in
// accessibility/BackFontDlg.h.

#include "app/Programmeinstellungen.h"

#include <optional>

class wxWindow;

namespace rundora {

class TRueckfragen;

// Shows the dialog on AAktuell; the new settings on OK, nothing on cancel.
std::optional<TSchriftEinstellungen> SchriftEinstellungenWaehlen(wxWindow* AOwner,
                                                                 const TSchriftEinstellungen& AAktuell,
                                                                 TRueckfragen& ARueckfragen);

// Makes ASchrift the program-wide font and colours; windows opened later take them.
void ProgrammSchriftUebernehmen(const TSchriftEinstellungen& ASchrift);

// Applies the program-wide font and colours to every open top-level window and lays each out
// again for the new text sizes.
void SchriftAufAlleFensterAnwenden();

} // namespace rundora

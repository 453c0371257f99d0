#pragma once

// The dialog "Mannschaft zieht zurück": the team, the special case for its open matches and what
// that case does to the tables. Its rules live in results/Rueckzug.h.

class wxWindow;

namespace rundora {

class TRueckzugZustand;

// Shows the dialog modally. True when its OK entered the special case (the state says what).
bool RueckzugZeigen(wxWindow* AOwner, TRueckzugZustand& AZustand);

} // namespace rundora

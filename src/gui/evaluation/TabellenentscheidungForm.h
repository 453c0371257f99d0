#pragma once

// The table decision dialog of the ranking tab: a pair of level teams, the order or equality
// decided for it, and what is stored. Its rules live in evaluation/Tabellenentscheidungen.h.

class wxWindow;

namespace rundora {

class TTabellenentscheidungZustand;
class TSpielplan;

// Shows the dialog modally; OK stores into ASpielplan. True when a decision was stored.
bool TabellenentscheidungZeigen(wxWindow* AOwner, TTabellenentscheidungZustand& AZustand,
                                TSpielplan& ASpielplan);

} // namespace rundora

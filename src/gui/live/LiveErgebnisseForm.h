#pragma once

// The "Live-Ergebnisse" dialog: the web server for phones and the hall's screen switched on and
// off, its address shown, spoken and drawn as a QR code, and the folder the pages are published
// into. Its rules live in live/LiveErgebnisse.h.

class wxWindow;

namespace rundora {

class TDaten;
class TLiveDienst;
class TRueckfragen;

// Shows the dialog modally over AOwner; ASichtbar is the tournament as the user sees it there.
void LiveErgebnisseZeigen(wxWindow* AOwner, TLiveDienst& ADienst, const TDaten& ASichtbar,
                          TRueckfragen& ARueckfragen);

} // namespace rundora

#pragma once

// The help in the desktop program: the pages are regenerated once at start, F1 in any window
// opens the page of the window in front in the user's browser, and the help menu opens pages by
// name.

#include "documents/Hilfe.h"

class wxWindow;

namespace rundora {

// Regenerates the pages (sources beside the program, pages in the user's own folder); a failure
// is shown as a warning and the pages of the last good run stay in use.
void HilfeEinrichten();

// Opens the page in the active language, with the fallbacks to German and to the start page;
// without any page an information box says so.
void HilfeOeffnen(THilfeId AId);

// The page F1 opens in AFenster (a top-level window), whatever control has the focus; every
// dialog starts with the start page. The schedule window changes its page with its tab.
void HilfeKontextSetzen(wxWindow* AFenster, THilfeId AId);

} // namespace rundora

#pragma once

// Two corrections to GTK's entry fields, so that Orca reads them as a whole.

namespace rundora {

// GTK 3 tells screen readers that the text of an entry field ends one character early for every
// character beyond ASCII in it: the end of the last run of text attributes is a character count
// used as a byte count. Orca reads a field by those runs, so "Samstag, 14. März 2026" was spoken
// as "… März 202". Every entry field of the program therefore carries one neutral attribute
// spanning its whole text, so that no run ends where GTK miscounts.
// Installs the correction for every entry field created from now on, once at program start.
// Does nothing on other toolkits.
void EingabefeldLaeufeKorrigieren();

// GTK selects an entry's text when the keyboard moves the focus into it, before it tells screen
// readers of the focus, and Orca then reads the selected text alone, cut off from the field's
// label. Installs, once at program start, a step that selects the text only after the focus has
// been reported, so the reader reads the field as a whole. Does nothing on other toolkits.
void EingabefeldAuswahlNachFokus();

} // namespace rundora

#pragma once

// The filter text of the file dialogs ("Beschreibung|*.ext|Beschreibung|*.*") as the toolkit
// needs it.

#include <string>
#include <string_view>

namespace rundora {

// Every pattern of AFilter made to match letters in either case ("*.RDX" becomes
// "*.[rR][dD][xX]"); the descriptions stay as written. GTK's file chooser compares names
// case-sensitively, and a tournament file is as often "cup.rdx" as "CUP.RDX".
std::string FilterOhneGrossKlein(std::string_view AFilter);

// ADateiname with the extension of AFilter's first pattern when it has none ("Cup" and
// "*.RDX" give "Cup.RDX"); unchanged when the pattern names no fixed extension.
std::string MitFilterEndung(std::string_view ADateiname, std::string_view AFilter);

// A chosen file name whose extension stands twice ("Plan.html.html": the file dialog selects
// only the proposed name's stem, and a full name typed over it keeps the old extension) with
// the extension once; every other name unchanged.
std::string OhneDoppelteEndung(std::string_view ADateiname);

} // namespace rundora

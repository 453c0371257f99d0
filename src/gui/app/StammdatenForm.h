#pragma once

// The master data dialogs: tournament information, the halls list and the teams list (which open
// the hall, team and player dialogs themselves). Each shows its state class and returns true
// after OK; what OK means for the tournament is the caller's step.

#include <cstdint>
#include <vector>

class wxBitmap;
class wxSize;
class wxWindow;

namespace rundora {

class THallenZustand;
class TMannschaftenZustand;
class TTurnierinformationenZustand;

bool TurnierinformationenBearbeiten(wxWindow* AOwner, TTurnierinformationenZustand& AZustand);
bool HallenBearbeiten(wxWindow* AOwner, THallenZustand& AZustand);
bool MannschaftenBearbeiten(wxWindow* AOwner, TMannschaftenZustand& AZustand);

// The logo as a picture that fits AGroesse, kept in proportion; an invalid bitmap when the bytes
// cannot be decoded.
wxBitmap LogoBitmap(const std::vector<uint8_t>& ADaten, const wxSize& AGroesse);

} // namespace rundora

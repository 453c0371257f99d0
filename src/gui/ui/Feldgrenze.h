#pragma once

// A text field with a length limit that says "höchstens 20 Zeichen" when it refuses characters
// (ui/Feldgrenze holds the rule).

#include <cstddef>

class wxComboBox;
class wxTextCtrl;

namespace rundora {

// Limits AFeld to AZeichen characters; a key or a paste beyond it is told once.
void FeldgrenzeSetzen(wxTextCtrl* AFeld, std::size_t AZeichen);
void FeldgrenzeSetzen(wxComboBox* AFeld, std::size_t AZeichen);

} // namespace rundora

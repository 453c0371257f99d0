#pragma once

#include <string>
#include <string_view>

namespace rundora {

// Compares names case-insensitively as German users expect: umlauts sort with their base letter
// (ä like a, ß like ss), accents only decide between otherwise equal names. Result < 0, 0, > 0.
int NamenVergleichen(std::string_view A, std::string_view B);

// The stem of a team name whose last word is a numbering suffix ("Nordhafen 2" -> "nordhafen"),
// else empty.
std::string Stammname(std::string_view AName);

} // namespace rundora

#pragma once

// Fills the %d and %s placeholders of a (possibly translated) text, in order. The values are
// typed, so a text whose placeholders do not match its values cannot read past them: a
// placeholder without a value, or of the other kind, stays as it is; "%%" gives "%".

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace rundora {

using TFormatWert = std::variant<int64_t, std::string>;

std::string Format(std::string_view AMuster, std::initializer_list<TFormatWert> AWerte);

// The sequence of placeholders of a text, e.g. "ds" for "%d. Gruppe %s"; "%%" is no placeholder.
std::string Platzhalterfolge(std::string_view AText);

} // namespace rundora

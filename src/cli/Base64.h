#pragma once

// The logo travels through JSON as text, so its bytes are carried in standard Base64 with padding.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rundora {

std::string Base64Kodieren(const std::vector<uint8_t>& ADaten);

// No value for anything but canonical Base64 (standard alphabet, padding, no white space), so a
// damaged logo text is refused instead of being half read.
std::optional<std::vector<uint8_t>> Base64Dekodieren(std::string_view AText);

} // namespace rundora

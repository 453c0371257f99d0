#pragma once

// File names as UTF-8 text and back, the same on every platform: the program keeps every text,
// file names included, in UTF-8, while Windows names its files in UTF-16.

#include <filesystem>
#include <string>
#include <string_view>

namespace rundora {

std::string PfadNachUtf8(const std::filesystem::path& APfad);
std::filesystem::path Utf8NachPfad(std::string_view AText);

} // namespace rundora

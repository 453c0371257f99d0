#include "texts/Pfadtext.h"

namespace rundora {

#ifdef _WIN32

std::string PfadNachUtf8(const std::filesystem::path& APfad) {
    const std::u8string Text = APfad.u8string();
    return std::string(Text.begin(), Text.end());
}

std::filesystem::path Utf8NachPfad(std::string_view AText) {
    return std::filesystem::path(std::u8string(AText.begin(), AText.end()));
}

#else

// Elsewhere a file name is a string of bytes; it goes through unchanged, even when it is no
// valid UTF-8, so that such a file can still be opened again.
std::string PfadNachUtf8(const std::filesystem::path& APfad) {
    return APfad.string();
}

std::filesystem::path Utf8NachPfad(std::string_view AText) {
    return std::filesystem::path(std::string(AText));
}

#endif

} // namespace rundora

/*
 * Converts between UTF-8 std::string and UTF-16 std::wstring with the Win32 conversion calls, each
 * in two passes: first the needed length is asked for, then the text is converted into a buffer of
 * exactly that size. Empty input, or a length query that fails and returns 0, gives an empty
 * string.
 */
#pragma once

// UTF-8 to the UTF-16 that Windows interfaces take, and back.

#ifdef _WIN32

#include <windows.h>

#include <string>

namespace rundora {

inline std::wstring Utf16Von(const std::string& AText) {
    if (AText.empty()) {
        return std::wstring();
    }
    // An explicit size is passed, so no terminator is counted and the result has none; "aé" is 3
    // bytes and gives 2 wide characters.
    const int Laenge =
        MultiByteToWideChar(CP_UTF8, 0, AText.data(), static_cast<int>(AText.size()), nullptr, 0);
    std::wstring Ergebnis(static_cast<std::size_t>(Laenge > 0 ? Laenge : 0), L'\0');
    if (Laenge > 0) {
        MultiByteToWideChar(CP_UTF8, 0, AText.data(), static_cast<int>(AText.size()), Ergebnis.data(),
                            Laenge);
    }
    return Ergebnis;
}

inline std::string Utf8Von(const std::wstring& AText) {
    if (AText.empty()) {
        return std::string();
    }
    const int Laenge = WideCharToMultiByte(CP_UTF8, 0, AText.data(), static_cast<int>(AText.size()), nullptr,
                                           0, nullptr, nullptr);
    std::string Ergebnis(static_cast<std::size_t>(Laenge > 0 ? Laenge : 0), '\0');
    if (Laenge > 0) {
        WideCharToMultiByte(CP_UTF8, 0, AText.data(), static_cast<int>(AText.size()), Ergebnis.data(), Laenge,
                            nullptr, nullptr);
    }
    return Ergebnis;
}

} // namespace rundora

#endif

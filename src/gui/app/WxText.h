#pragma once

// The engine speaks UTF-8 everywhere; wx strings and file paths are converted at the border, always
// explicitly, so nothing depends on the locale the program happens to run in.

#include "data/DateiZugriff.h"

#include <wx/arrstr.h>
#include <wx/string.h>

#include <filesystem>
#include <string>
#include <vector>

namespace rundora {

inline wxString Wx(const std::string& AText) {
    return wxString::FromUTF8(AText.data(), AText.size());
}

// Item lists of choices and radio groups.
inline wxArrayString WxListe(const std::vector<std::string>& ATexte) {
    wxArrayString Liste;
    for (const std::string& Text : ATexte)
        Liste.Add(Wx(Text));
    return Liste;
}

inline std::string Utf8(const wxString& AText) {
    return AText.utf8_string();
}

inline std::filesystem::path PfadAusWx(const wxString& AText) {
    return Utf8NachPfad(Utf8(AText));
}

} // namespace rundora

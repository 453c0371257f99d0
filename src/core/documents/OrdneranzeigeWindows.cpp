/*
 * Opens Explorer with the saved document selected, using the absolute path when it can be formed.
 */
#ifdef _WIN32

#include "documents/Ordneranzeige.h"

#include <windows.h>

#include <shellapi.h>

namespace rundora {

bool DateiImOrdnerZeigen(const std::filesystem::path& ADatei) {
    std::error_code Fehler;
    auto Pfad = std::filesystem::absolute(ADatei, Fehler);
    if (Fehler) {
        Pfad = ADatei;
    }
    const std::wstring Parameter = L"/select,\"" + Pfad.wstring() + L"\"";
    const std::wstring Ordner = Pfad.parent_path().wstring();
    const auto Ergebnis = reinterpret_cast<INT_PTR>(
        ::ShellExecuteW(nullptr, L"open", L"explorer.exe", Parameter.c_str(), Ordner.c_str(), SW_SHOWNORMAL));
    // ShellExecuteW reports success with a value above 32; lower values are error codes.
    return Ergebnis > 32;
}

} // namespace rundora

#endif

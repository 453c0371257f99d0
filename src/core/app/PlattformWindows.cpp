#ifdef _WIN32

#include "app/Einstellungsdatei.h"
#include "app/Plattform.h"
#include "texts/Sprache.h"

#include <cstdlib>
#include <string>
#include <windows.h>

namespace rundora {

std::filesystem::path AnwendungsdatenOrdner() {
    // The Win32 call works with every C runtime (MinGW's msvcrt has no _wdupenv_s).
    std::filesystem::path Ordner;
    const DWORD Laenge = GetEnvironmentVariableW(L"APPDATA", nullptr, 0);
    if (Laenge > 1) {
        std::wstring Wert(Laenge, L'\0');
        const DWORD Gelesen = GetEnvironmentVariableW(L"APPDATA", Wert.data(), Laenge);
        if (Gelesen > 0 && Gelesen < Laenge) {
            Wert.resize(Gelesen);
            Ordner = Wert;
        }
    }
    if (Ordner.empty())
        return ProgramFolder();
    return Ordner / "Rundora";
}

} // namespace rundora

#endif

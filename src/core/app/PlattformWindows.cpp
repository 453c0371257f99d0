#ifdef _WIN32

#include "app/Einstellungsdatei.h"
#include "app/Plattform.h"
#include "texts/Sprache.h"

#include <cstdlib>

namespace rundora {

std::filesystem::path AnwendungsdatenOrdner() {
    // _wgetenv would be refused as unsafe by the compiler's checks; the copy is ours to free.
    wchar_t* Wert = nullptr;
    std::size_t Laenge = 0;
    std::filesystem::path Ordner;
    if (_wdupenv_s(&Wert, &Laenge, L"APPDATA") == 0 && Wert) {
        Ordner = Wert;
        std::free(Wert);
    }
    if (Ordner.empty())
        return ProgramFolder();
    return Ordner / "Rundora";
}

std::tm LokaleZeit(std::time_t AZeit) {
    std::tm Ergebnis{};
    localtime_s(&Ergebnis, &AZeit);
    return Ergebnis;
}

} // namespace rundora

#endif

#include "app/Einstellungsdatei.h"

#include "texts/Sprache.h"
#include "texts/Textwerkzeuge.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace rundora {

namespace {

constexpr std::string_view Dateiname = "Rundora.ini";

#ifdef _WIN32
// _wgetenv would be refused as unsafe by the compiler's checks; the copy is ours to free.
std::filesystem::path Umgebungsordner(const wchar_t* AName) {
    wchar_t* Wert = nullptr;
    std::size_t Laenge = 0;
    std::filesystem::path Ordner;
    if (_wdupenv_s(&Wert, &Laenge, AName) == 0 && Wert) {
        Ordner = Wert;
        std::free(Wert);
    }
    return Ordner;
}
#else
std::filesystem::path Umgebungsordner(const char* AName) {
    const char* Wert = std::getenv(AName);
    return (Wert && *Wert) ? std::filesystem::path(Wert) : std::filesystem::path();
}
#endif

} // namespace

std::string EinstellungLesen(const std::filesystem::path& ADatei, std::string_view ASektion,
                             std::string_view AKey, std::string_view AStandard) {
    try {
        std::ifstream Datei(ADatei, std::ios::binary);
        if (!Datei)
            return std::string(AStandard);
        std::string Inhalt((std::istreambuf_iterator<char>(Datei)), std::istreambuf_iterator<char>());
        if (Datei.bad())
            return std::string(AStandard);
        if (Inhalt.starts_with("\xEF\xBB\xBF"))
            Inhalt.erase(0, 3);

        bool InSektionS = false;
        std::size_t Anfang = 0;
        while (Anfang < Inhalt.size()) {
            std::size_t Ende = Inhalt.find_first_of("\r\n", Anfang);
            if (Ende == std::string::npos)
                Ende = Inhalt.size();
            const std::string Zeile = Trimmen(std::string_view(Inhalt).substr(Anfang, Ende - Anfang));
            Anfang = Ende + 1;

            if (Zeile.empty() || Zeile.front() == ';')
                continue;
            if (Zeile.front() == '[') {
                const std::size_t Zu = Zeile.find(']');
                InSektionS = Zu != std::string::npos &&
                             GleichOhneFall(Trimmen(std::string_view(Zeile).substr(1, Zu - 1)), ASektion);
                continue;
            }
            if (!InSektionS)
                continue;
            const std::size_t Gleich = Zeile.find('=');
            if (Gleich == std::string::npos || !GleichOhneFall(Trimmen(Zeile.substr(0, Gleich)), AKey))
                continue;
            return Utf8Reparieren(Trimmen(std::string_view(Zeile).substr(Gleich + 1)));
        }
    } catch (const std::exception&) {
        // Unreadable settings are no reason to stop the start; the default serves.
    }
    return std::string(AStandard);
}

std::filesystem::path StartEinstellungsdatei() {
#ifdef _WIN32
    const std::filesystem::path Ordner = Umgebungsordner(L"APPDATA");
    if (!Ordner.empty())
        return Ordner / "Rundora" / Dateiname;
#else
    // Only an absolute XDG_CONFIG_HOME counts; a relative one would depend on the current folder.
    const std::filesystem::path Xdg = Umgebungsordner("XDG_CONFIG_HOME");
    if (!Xdg.empty() && Xdg.is_absolute())
        return Xdg / "Rundora" / Dateiname;
    const std::filesystem::path Heim = Umgebungsordner("HOME");
    if (!Heim.empty())
        return Heim / ".config" / "Rundora" / Dateiname;
#endif
    return ProgramFolder() / Dateiname;
}

} // namespace rundora

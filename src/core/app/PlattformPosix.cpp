#ifndef _WIN32

#include "app/Einstellungsdatei.h"
#include "app/Plattform.h"
#include "texts/Sprache.h"

#include <cstdlib>

namespace rundora {

namespace {

std::filesystem::path Umgebungsordner(const char* AName) {
    const char* Wert = std::getenv(AName);
    return (Wert && *Wert) ? std::filesystem::path(Wert) : std::filesystem::path();
}

} // namespace

std::filesystem::path AnwendungsdatenOrdner() {
    // Only an absolute XDG_CONFIG_HOME counts; a relative one would depend on the current folder.
    const std::filesystem::path Xdg = Umgebungsordner("XDG_CONFIG_HOME");
    if (!Xdg.empty() && Xdg.is_absolute())
        return Xdg / "Rundora";
    const std::filesystem::path Heim = Umgebungsordner("HOME");
    if (!Heim.empty())
        return Heim / ".config" / "Rundora";
    return ProgramFolder();
}

} // namespace rundora

#endif

#ifndef _WIN32

// The lock and the socket live in the user's runtime folder, which only the user can enter;
// without one, in a folder of our own in the temporary folder, created for the user alone.

#include "gui/app/Einzelinstanz.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace rundora {

TEinzelinstanzOrte EinzelinstanzOrte() {
    std::filesystem::path Ordner;
    const char* Laufzeit = std::getenv("XDG_RUNTIME_DIR");
    if (Laufzeit && *Laufzeit && std::filesystem::path(Laufzeit).is_absolute()) {
        Ordner = Laufzeit;
    } else {
        std::error_code Fehler;
        Ordner = std::filesystem::temp_directory_path(Fehler) / ("rundora-" + std::to_string(::getuid()));
        ::mkdir(Ordner.c_str(), 0700);
    }
    TEinzelinstanzOrte Orte;
    Orte.Sperrname = "Rundora.lock";
    Orte.Sperrordner = Ordner.string();
    Orte.Dienst = (Ordner / "Rundora.ipc").string();
    return Orte;
}

} // namespace rundora

#endif

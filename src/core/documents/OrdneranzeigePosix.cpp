#ifndef _WIN32

#include "documents/Ordneranzeige.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <string>
#include <vector>

extern char** environ;

namespace rundora {

namespace {

// Runs a program without a shell (the file name must never be parsed as a command) and waits
// for it; true when it ended with status 0.
bool ProgrammAusfuehren(const std::vector<std::string>& AAufruf) {
    std::vector<char*> Argumente;
    Argumente.reserve(AAufruf.size() + 1);
    for (const auto& Argument : AAufruf) {
        Argumente.push_back(const_cast<char*>(Argument.c_str()));
    }
    Argumente.push_back(nullptr);
    pid_t Prozess = 0;
    if (::posix_spawnp(&Prozess, Argumente[0], nullptr, nullptr, Argumente.data(), environ) != 0) {
        return false;
    }
    int Status = 0;
    while (::waitpid(Prozess, &Status, 0) < 0) {
        if (errno != EINTR) {
            return false;
        }
    }
    return WIFEXITED(Status) && WEXITSTATUS(Status) == 0;
}

} // namespace

bool DateiImOrdnerZeigen(const std::filesystem::path& ADatei) {
    // Not every desktop runs a file manager that answers on D-Bus; the folder itself can always
    // be opened.
    if (ProgrammAusfuehren(OrdnerAnzeigenAufruf(ADatei))) {
        return true;
    }
    std::error_code Fehler;
    auto Ordner = std::filesystem::absolute(ADatei, Fehler).parent_path();
    if (Fehler) {
        Ordner = ADatei.parent_path();
    }
    return ProgrammAusfuehren({"xdg-open", Ordner.string()});
}

} // namespace rundora

#endif

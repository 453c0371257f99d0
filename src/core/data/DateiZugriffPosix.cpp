#ifndef _WIN32

#include "data/DateiZugriff.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace rundora {

TDatei DateiZumLesenOeffnen(const std::filesystem::path& APfad, std::string& AFehlerText) {
    std::error_code Fehler;
    if (std::filesystem::is_directory(APfad, Fehler)) {
        AFehlerText = std::strerror(EISDIR);
        return {};
    }
    TDatei Datei(std::fopen(APfad.c_str(), "rb"));
    if (!Datei)
        AFehlerText = std::strerror(errno);
    return Datei;
}

namespace {

bool AllesSchreiben(int ADatei, std::string_view AInhalt) {
    while (!AInhalt.empty()) {
        const ssize_t Geschrieben = ::write(ADatei, AInhalt.data(), AInhalt.size());
        if (Geschrieben < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        AInhalt.remove_prefix(static_cast<std::size_t>(Geschrieben));
    }
    return true;
}

std::filesystem::path TemporaererName(const std::filesystem::path& AZiel) {
    static std::atomic<unsigned> Zaehler{0};
    std::random_device Zufall;
    std::filesystem::path Name = AZiel;
    Name += ".~" + std::to_string(::getpid()) + "-" + std::to_string(Zaehler++) + "-" +
            std::to_string(Zufall() % 100000);
    return Name;
}

} // namespace

bool DateiSicherErsetzen(const std::filesystem::path& AZielAngabe, std::string_view AInhalt) {
    // A link stays a link: the file it points to is the one replaced.
    std::error_code Fehler;
    std::filesystem::path AZiel = AZielAngabe;
    if (std::filesystem::is_symlink(AZielAngabe, Fehler)) {
        const std::filesystem::path Aufgeloest = std::filesystem::weakly_canonical(AZielAngabe, Fehler);
        if (!Fehler)
            AZiel = Aufgeloest;
    }
    const std::filesystem::path Temporaer = TemporaererName(AZiel);
    const int Datei = ::open(Temporaer.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (Datei < 0)
        return false;
    // The new file keeps the permissions of the one it replaces.
    struct stat Alt {};
    if (::stat(AZiel.c_str(), &Alt) == 0)
        ::fchmod(Datei, Alt.st_mode & 07777);
    bool OkS = AllesSchreiben(Datei, AInhalt) && ::fsync(Datei) == 0;
    OkS = (::close(Datei) == 0) && OkS;
    if (OkS)
        OkS = ::rename(Temporaer.c_str(), AZiel.c_str()) == 0;
    if (!OkS) {
        ::unlink(Temporaer.c_str());
        return false;
    }
    // Make the rename itself durable; a failure here no longer endangers either file.
    const int Ordner =
        ::open(AZiel.has_parent_path() ? AZiel.parent_path().c_str() : ".", O_RDONLY | O_DIRECTORY);
    if (Ordner >= 0) {
        ::fsync(Ordner);
        ::close(Ordner);
    }
    return true;
}

void NachDateizugriffWarten() {}

} // namespace rundora

#endif

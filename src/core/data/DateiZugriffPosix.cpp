#ifndef _WIN32

#include "data/DateiZugriff.h"

#include "data/Systemgrund.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rundora {

TDatei DateiZumLesenOeffnen(const std::filesystem::path& APfad, std::string& AFehlerText) {
    std::error_code Fehler;
    if (std::filesystem::is_directory(APfad, Fehler)) {
        AFehlerText = SystemgrundAusErrno(EISDIR);
        return {};
    }
    TDatei Datei(std::fopen(APfad.c_str(), "rb"));
    if (!Datei)
        AFehlerText = SystemgrundAusErrno(errno);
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

// A step the test seam refuses fails like one the system refuses.
bool Gescheitert(TDateiSchritt ASchritt) {
    if (!DateiSchrittScheitert(ASchritt))
        return false;
    errno = static_cast<int>(DateiFehlerGrund());
    return true;
}

constexpr mode_t PrivaterModus = 0600;

// The mode a new file gets: private, the mode to keep (of the file it replaces or copies), or
// nothing, and then the umask decides.
std::optional<mode_t> Modus(TDateiRechte ARechte, std::optional<mode_t> ABisher) {
    if (ARechte == TDateiRechte::Privat)
        return PrivaterModus;
    return ABisher;
}

// A new file with the given content and permissions, flushed to the disk. On failure it is gone.
bool NeueDateiSchreiben(const std::filesystem::path& APfad, std::string_view AInhalt,
                        std::optional<mode_t> AModus, std::string& AFehlerText) {
    // Created with the mode it ends with where that is narrower than the umask's, so that not
    // even the moment before fchmod lets anyone else in.
    const mode_t Anlegen = AModus ? (*AModus & 0666) : 0666;
    const int Datei = Gescheitert(TDateiSchritt::dsAnlegen)
                          ? -1
                          : ::open(APfad.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, Anlegen);
    if (Datei < 0) {
        AFehlerText = SystemgrundAusErrno(errno);
        return false;
    }
    // An explicit mode beats the umask (it is the one the file had, or the private one).
    if (AModus)
        ::fchmod(Datei, *AModus);
    bool OkS = !Gescheitert(TDateiSchritt::dsSchreiben) && AllesSchreiben(Datei, AInhalt);
    OkS = OkS && !Gescheitert(TDateiSchritt::dsLeeren) && ::fsync(Datei) == 0;
    int Grund = errno;
    if (::close(Datei) != 0 && OkS) {
        Grund = errno;
        OkS = false;
    }
    if (!OkS) {
        AFehlerText = SystemgrundAusErrno(Grund);
        ::unlink(APfad.c_str());
    }
    return OkS;
}

// Makes a rename in the folder of APfad durable. File systems that cannot sync a folder count as
// done; a real failure (errno set) is one.
bool OrdnerSichern(const std::filesystem::path& APfad) {
    if (Gescheitert(TDateiSchritt::dsOrdnerSichern))
        return false;
    const int Ordner = ::open(APfad.has_parent_path() ? APfad.parent_path().c_str() : ".",
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (Ordner < 0)
        return true;
    bool OkS = ::fsync(Ordner) == 0 || errno == EINVAL || errno == ENOTSUP;
    const int Grund = errno;
    ::close(Ordner);
    errno = Grund;
    return OkS;
}

} // namespace

bool DateiSicherErsetzen(const std::filesystem::path& AZielAngabe, std::string_view AInhalt,
                         std::string& AFehlerText, TDateiRechte ARechte) {
    // A link stays a link: the file it points to is the one replaced.
    std::error_code Fehler;
    std::filesystem::path AZiel = AZielAngabe;
    if (std::filesystem::is_symlink(AZielAngabe, Fehler)) {
        const std::filesystem::path Aufgeloest = std::filesystem::weakly_canonical(AZielAngabe, Fehler);
        if (!Fehler)
            AZiel = Aufgeloest;
    }
    SchreibresteEinmalEntfernen(AZiel);
    // The new file keeps the permissions of the one it replaces.
    struct stat Alt {};
    const bool AltVorhandenS = ::stat(AZiel.c_str(), &Alt) == 0;
    const std::filesystem::path Temporaer = TemporaererName(AZiel);
    const std::optional<mode_t> Bisher =
        AltVorhandenS ? std::optional<mode_t>(Alt.st_mode & 07777) : std::nullopt;
    if (!NeueDateiSchreiben(Temporaer, AInhalt, Modus(ARechte, Bisher), AFehlerText))
        return false;

    // Until the rename is on the disk, the old file stays reachable under a second name, so that
    // it can be put back.
    std::filesystem::path Zweitname = Temporaer;
    Zweitname += "-alt";
    const bool ZweitnameS = AltVorhandenS && ::link(AZiel.c_str(), Zweitname.c_str()) == 0;
    if (Gescheitert(TDateiSchritt::dsUmbenennen) || ::rename(Temporaer.c_str(), AZiel.c_str()) != 0) {
        AFehlerText = SystemgrundAusErrno(errno);
        ::unlink(Temporaer.c_str());
        if (ZweitnameS)
            ::unlink(Zweitname.c_str());
        return false;
    }
    if (!OrdnerSichern(AZiel)) {
        AFehlerText = SystemgrundAusErrno(errno);
        if (ZweitnameS)
            ::rename(Zweitname.c_str(), AZiel.c_str());
        else if (!AltVorhandenS)
            ::unlink(AZiel.c_str());
        return false;
    }
    if (ZweitnameS)
        ::unlink(Zweitname.c_str());
    return true;
}

bool DateiKopieren(const std::filesystem::path& AQuelle, const std::filesystem::path& AZiel,
                   std::string& AFehlerText, TDateiRechte ARechte) {
    std::string Inhalt;
    struct stat Quelle {};
    errno = 0;
    {
        std::ifstream Datei(AQuelle, std::ios::binary);
        if (!Datei || ::stat(AQuelle.c_str(), &Quelle) != 0) {
            AFehlerText = SystemgrundAusErrno(errno ? errno : ENOENT);
            return false;
        }
        Inhalt.assign(std::istreambuf_iterator<char>(Datei), std::istreambuf_iterator<char>());
        if (Datei.bad()) {
            AFehlerText = SystemgrundAusErrno(EIO);
            return false;
        }
    }
    SchreibresteEinmalEntfernen(AZiel);
    const std::filesystem::path Temporaer = TemporaererName(AZiel);
    if (!NeueDateiSchreiben(Temporaer, Inhalt, Modus(ARechte, Quelle.st_mode & 07777), AFehlerText))
        return false;
    // A link under the final name fails when that name exists: an existing file is never
    // replaced. File systems without links get a rename after a look that nothing is there.
    int Grund = 0;
    if (Gescheitert(TDateiSchritt::dsUmbenennen)) {
        Grund = errno;
    } else if (::link(Temporaer.c_str(), AZiel.c_str()) != 0) {
        struct stat Vorhanden {};
        if (errno == EEXIST || ::lstat(AZiel.c_str(), &Vorhanden) == 0)
            Grund = EEXIST;
        else if (::rename(Temporaer.c_str(), AZiel.c_str()) != 0)
            Grund = errno;
    }
    ::unlink(Temporaer.c_str());
    if (Grund != 0) {
        AFehlerText = SystemgrundAusErrno(Grund);
        return false;
    }
    if (!OrdnerSichern(AZiel)) {
        AFehlerText = SystemgrundAusErrno(errno);
        ::unlink(AZiel.c_str());
        return false;
    }
    return true;
}

bool OrdnerAnlegen(const std::filesystem::path& AOrdner, TDateiRechte ARechte, std::error_code& AFehler) {
    AFehler.clear();
    if (AOrdner.empty())
        return true;
    if (std::filesystem::is_directory(AOrdner, AFehler))
        return true;
    // The folders above first; each one made here gets the mode asked for.
    const std::filesystem::path Oben = AOrdner.parent_path();
    if (!Oben.empty() && Oben != AOrdner && !OrdnerAnlegen(Oben, ARechte, AFehler))
        return false;
    const mode_t Modus = ARechte == TDateiRechte::Privat ? 0700 : 0777;
    if (::mkdir(AOrdner.c_str(), Modus) != 0 && errno != EEXIST) {
        AFehler = std::error_code(errno, std::generic_category());
        return false;
    }
    // Something else in the folder's place (a file) is no folder: said as such, not as success.
    if (std::filesystem::is_directory(AOrdner, AFehler))
        return true;
    if (!AFehler)
        AFehler = std::make_error_code(std::errc::not_a_directory);
    return false;
}

void DateiPrivatMachen(const std::filesystem::path& ADatei) {
    ::chmod(ADatei.c_str(), PrivaterModus);
}

void OrdnerPrivatMachen(const std::filesystem::path& AOrdner) {
    ::chmod(AOrdner.c_str(), 0700);
}

bool DateiEntfernen(const std::filesystem::path& ADatei, std::string& AFehlerText) {
    if (::unlink(ADatei.c_str()) != 0 && errno != ENOENT) {
        AFehlerText = SystemgrundAusErrno(errno);
        return false;
    }
    if (!OrdnerSichern(ADatei)) {
        AFehlerText = SystemgrundAusErrno(errno);
        return false;
    }
    return true;
}

bool ProzessLaeuftS(unsigned long AProzess) {
    // Signal 0 only asks; a process of another user answers EPERM and still runs.
    const pid_t Id = static_cast<pid_t>(AProzess);
    if (Id <= 0 || static_cast<unsigned long>(Id) != AProzess)
        return false;
    return ::kill(Id, 0) == 0 || errno == EPERM;
}

void NachDateizugriffWarten() {}

} // namespace rundora

#endif

#ifndef _WIN32

#include "gui/accessibility/ScreenReaderDriverSpeechd.h"

#include <speech-dispatcher/libspeechd.h>

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <utility>

namespace rundora {

// The entry points of libspeechd, typed as its header declares them.
struct TScreenReaderDriverSpeechd::TFunktionen {
    decltype(&::spd_open2) Open2 = nullptr;
    decltype(&::spd_close) Close = nullptr;
    decltype(&::spd_say) Say = nullptr;
    decltype(&::spd_cancel_all) CancelAll = nullptr;
    decltype(&::spd_set_language) SetLanguage = nullptr;
    SPDConnection* Verbindung = nullptr;
};

namespace {

template <typename TFunktion> void Laden(void* ABibliothek, const char* AName, TFunktion& AZiel) {
    AZiel = reinterpret_cast<TFunktion>(dlsym(ABibliothek, AName));
}

// A failed connection is tried again only after a pause: the server may be starting, and every
// attempt may try to start it.
constexpr std::chrono::seconds Wartezeit{5};

bool IstOrca(const std::filesystem::path& AProzess) {
    std::ifstream Comm(AProzess / "comm");
    std::string Name;
    if (std::getline(Comm, Name) && Name == "orca") {
        return true;
    }
    // Started as "python3 /usr/bin/orca": the script is the first or second argument.
    std::ifstream Cmdline(AProzess / "cmdline", std::ios::binary);
    std::string Argument;
    for (int I = 0; I < 2 && std::getline(Cmdline, Argument, '\0'); ++I) {
        if (std::filesystem::path(Argument).filename() == "orca") {
            return true;
        }
    }
    return false;
}

std::map<std::string, std::string> Sitzungsmerkmale(const std::vector<std::string>& AUmgebung) {
    std::map<std::string, std::string> Merkmale;
    for (const std::string& Eintrag : AUmgebung) {
        const std::size_t Gleich = Eintrag.find('=');
        if (Gleich == std::string::npos) {
            continue;
        }
        const std::string Name = Eintrag.substr(0, Gleich);
        if (Name == "DBUS_SESSION_BUS_ADDRESS" || Name == "DISPLAY" || Name == "WAYLAND_DISPLAY") {
            Merkmale[Name] = Eintrag.substr(Gleich + 1);
        }
    }
    return Merkmale;
}

std::vector<std::string> Umgebung(const std::filesystem::path& AProzess) {
    std::ifstream Datei(AProzess / "environ", std::ios::binary);
    std::vector<std::string> Eintraege;
    std::string Eintrag;
    while (std::getline(Datei, Eintrag, '\0')) {
        Eintraege.push_back(Eintrag);
    }
    return Eintraege;
}

std::vector<std::string> EigeneUmgebung() {
    std::vector<std::string> Eintraege;
    for (const char* Name : {"DBUS_SESSION_BUS_ADDRESS", "DISPLAY", "WAYLAND_DISPLAY"}) {
        if (const char* Wert = std::getenv(Name); Wert != nullptr) {
            Eintraege.push_back(std::string(Name) + "=" + Wert);
        }
    }
    return Eintraege;
}

bool GehoertDemBenutzer(const std::filesystem::path& AProzess, uid_t ABenutzer) {
    struct stat Info {};
    return stat(AProzess.c_str(), &Info) == 0 && Info.st_uid == ABenutzer;
}

// A screen reader of this user in this session, or none.
std::optional<std::filesystem::path> ScreenReaderSuchen() {
    const uid_t Benutzer = getuid();
    const std::vector<std::string> Eigene = EigeneUmgebung();
    std::error_code Fehler;
    for (const auto& Eintrag : std::filesystem::directory_iterator("/proc", Fehler)) {
        const std::string Name = Eintrag.path().filename().string();
        if (Name.empty() || Name.find_first_not_of("0123456789") != std::string::npos) {
            continue;
        }
        if (GehoertDemBenutzer(Eintrag.path(), Benutzer) && IstOrca(Eintrag.path()) &&
            GleicheSitzung(Eigene, Umgebung(Eintrag.path()))) {
            return Eintrag.path();
        }
    }
    return std::nullopt;
}

// How long "no screen reader" stands before /proc is searched again.
constexpr std::chrono::seconds Suchpause{2};

} // namespace

bool GleicheSitzung(const std::vector<std::string>& AEigene, const std::vector<std::string>& AAndere) {
    const std::map<std::string, std::string> Eigene = Sitzungsmerkmale(AEigene);
    const std::map<std::string, std::string> Andere = Sitzungsmerkmale(AAndere);
    for (const auto& [Name, Wert] : Eigene) {
        if (const auto Dort = Andere.find(Name); Dort != Andere.end() && Dort->second != Wert) {
            return false;
        }
    }
    return true;
}

bool ScreenReaderLaeuft() {
    // Asked at every announcement: the reader found last is only checked to be still there, and
    // all processes are searched at most every two seconds.
    static std::optional<std::filesystem::path> Gefunden;
    static std::chrono::steady_clock::time_point NaechsteSuche{};
    if (Gefunden && IstOrca(*Gefunden) && GehoertDemBenutzer(*Gefunden, getuid())) {
        return true;
    }
    Gefunden.reset();
    const auto Jetzt = std::chrono::steady_clock::now();
    if (Jetzt < NaechsteSuche) {
        return false;
    }
    Gefunden = ScreenReaderSuchen();
    if (!Gefunden) {
        NaechsteSuche = Jetzt + Suchpause;
    }
    return Gefunden.has_value();
}

TScreenReaderDriverSpeechd::TScreenReaderDriverSpeechd(std::function<bool()> ALeserLaeuft,
                                                       std::string ASprache)
    : TScreenReaderDriver("speech-dispatcher", true, false), FLeserLaeuft(std::move(ALeserLaeuft)),
      FSprache(std::move(ASprache)) {
    FBibliothek = dlopen("libspeechd.so.2", RTLD_NOW | RTLD_LOCAL);
    if (FBibliothek == nullptr) {
        return;
    }
    auto F = std::make_unique<TFunktionen>();
    Laden(FBibliothek, "spd_open2", F->Open2);
    Laden(FBibliothek, "spd_close", F->Close);
    Laden(FBibliothek, "spd_say", F->Say);
    Laden(FBibliothek, "spd_cancel_all", F->CancelAll);
    Laden(FBibliothek, "spd_set_language", F->SetLanguage);
    if (F->Open2 == nullptr || F->Close == nullptr || F->Say == nullptr || F->CancelAll == nullptr) {
        dlclose(FBibliothek);
        FBibliothek = nullptr;
        return;
    }
    FFunktionen = std::move(F);
}

TScreenReaderDriverSpeechd::~TScreenReaderDriverSpeechd() {
    Trennen();
    if (FBibliothek != nullptr) {
        dlclose(FBibliothek);
    }
}

bool TScreenReaderDriverSpeechd::Verbinden() {
    if (FFunktionen == nullptr) {
        return false;
    }
    if (FFunktionen->Verbindung != nullptr) {
        return true;
    }
    if (std::chrono::steady_clock::now() < FNaechsterVersuch) {
        return false;
    }
    // The address comes from SPEECHD_ADDRESS or the user's default socket; the server is started
    // when it does not run yet.
    char* Fehler = nullptr;
    FFunktionen->Verbindung =
        FFunktionen->Open2("rundora", "main", nullptr, SPD_MODE_SINGLE, nullptr, 1, &Fehler);
    std::free(Fehler);
    if (FFunktionen->Verbindung == nullptr) {
        FNaechsterVersuch = std::chrono::steady_clock::now() + Wartezeit;
        return false;
    }
    if (!FSprache.empty() && FFunktionen->SetLanguage != nullptr) {
        FFunktionen->SetLanguage(FFunktionen->Verbindung, FSprache.c_str());
    }
    return true;
}

void TScreenReaderDriverSpeechd::Trennen() {
    if (FFunktionen != nullptr && FFunktionen->Verbindung != nullptr) {
        FFunktionen->Close(FFunktionen->Verbindung);
        FFunktionen->Verbindung = nullptr;
    }
}

bool TScreenReaderDriverSpeechd::IsActive() {
    return FBibliothek != nullptr && FLeserLaeuft && FLeserLaeuft();
}

bool TScreenReaderDriverSpeechd::Speak(const std::string& AText, bool AInterruptS) {
    if (!Verbinden()) {
        return false;
    }
    if (AInterruptS && FFunktionen->CancelAll(FFunktionen->Verbindung) != 0) {
        Trennen();
        return false;
    }
    // "Message" priority: queued after what the reader is saying, never cut off by it.
    if (FFunktionen->Say(FFunktionen->Verbindung, SPD_MESSAGE, AText.c_str()) < 0) {
        // A server that went away is looked for again with the next text.
        Trennen();
        return false;
    }
    return true;
}

bool TScreenReaderDriverSpeechd::Braille(const std::string&) {
    // speech-dispatcher has no braille; the reader shows the focused control on the display.
    return false;
}

bool TScreenReaderDriverSpeechd::Silence() {
    if (FFunktionen == nullptr || FFunktionen->Verbindung == nullptr) {
        return false;
    }
    return FFunktionen->CancelAll(FFunktionen->Verbindung) == 0;
}

bool TScreenReaderDriverSpeechd::Output(const std::string& AText, bool AInterruptS) {
    return SpeakAndBraille(AText, AInterruptS);
}

} // namespace rundora

#endif

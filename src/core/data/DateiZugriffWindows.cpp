#ifdef _WIN32

#include "data/DateiZugriff.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iterator>
#include <share.h>
#include <string>
#include <windows.h>

namespace rundora {

namespace {
std::string SystemFehlerText(DWORD ACode) {
    wchar_t* Puffer = nullptr;
    const DWORD Laenge = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                            FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, ACode, 0, reinterpret_cast<wchar_t*>(&Puffer), 0, nullptr);
    std::wstring Text = Laenge ? std::wstring(Puffer, Laenge) : std::wstring();
    LocalFree(Puffer);
    return PfadNachUtf8(std::filesystem::path(Text));
}
} // namespace

TDatei DateiZumLesenOeffnen(const std::filesystem::path& APfad, std::string& AFehlerText) {
    TDatei Datei(_wfsopen(APfad.c_str(), L"rb", _SH_DENYWR));
    if (!Datei)
        AFehlerText = SystemFehlerText(GetLastError());
    return Datei;
}

namespace {

// A step the test seam refuses fails like one the system refuses.
bool Gescheitert(TDateiSchritt ASchritt) {
    if (!DateiSchrittScheitert(ASchritt))
        return false;
    SetLastError(ERROR_WRITE_FAULT);
    return true;
}

std::filesystem::path TemporaererName(const std::filesystem::path& AZiel) {
    static std::atomic<unsigned> Zaehler{0};
    std::filesystem::path Temporaer = AZiel;
    Temporaer += L".~" + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(Zaehler++);
    return Temporaer;
}

// A new file with the given content, flushed to the disk. On failure it is gone.
bool NeueDateiSchreiben(const std::filesystem::path& APfad, std::string_view AInhalt,
                        std::string& AFehlerText) {
    HANDLE Datei = Gescheitert(TDateiSchritt::dsAnlegen)
                       ? INVALID_HANDLE_VALUE
                       : CreateFileW(APfad.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                     FILE_ATTRIBUTE_NORMAL, nullptr);
    if (Datei == INVALID_HANDLE_VALUE) {
        AFehlerText = SystemFehlerText(GetLastError());
        return false;
    }
    bool OkS = !Gescheitert(TDateiSchritt::dsSchreiben);
    while (OkS && !AInhalt.empty()) {
        DWORD Geschrieben = 0;
        const DWORD Teil = static_cast<DWORD>(std::min<std::size_t>(AInhalt.size(), 1 << 20));
        OkS = WriteFile(Datei, AInhalt.data(), Teil, &Geschrieben, nullptr) && Geschrieben == Teil;
        AInhalt.remove_prefix(Geschrieben);
    }
    OkS = OkS && !Gescheitert(TDateiSchritt::dsLeeren) && FlushFileBuffers(Datei);
    DWORD Grund = OkS ? 0 : GetLastError();
    if (!CloseHandle(Datei) && OkS) {
        Grund = GetLastError();
        OkS = false;
    }
    if (!OkS) {
        AFehlerText = SystemFehlerText(Grund);
        DeleteFileW(APfad.c_str());
    }
    return OkS;
}

} // namespace

// The rename is written through to the disk by MoveFileExW itself; there is no separate step for
// the folder.
// The user's profile, where the private files live, is the user's alone on Windows; the
// permissions asked for need nothing here.
bool DateiSicherErsetzen(const std::filesystem::path& AZiel, std::string_view AInhalt,
                         std::string& AFehlerText, TDateiRechte) {
    const std::filesystem::path Temporaer = TemporaererName(AZiel);
    if (!NeueDateiSchreiben(Temporaer, AInhalt, AFehlerText))
        return false;
    if (Gescheitert(TDateiSchritt::dsUmbenennen) ||
        !MoveFileExW(Temporaer.c_str(), AZiel.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        AFehlerText = SystemFehlerText(GetLastError());
        DeleteFileW(Temporaer.c_str());
        return false;
    }
    return true;
}

bool DateiKopieren(const std::filesystem::path& AQuelle, const std::filesystem::path& AZiel,
                   std::string& AFehlerText, TDateiRechte) {
    std::string Inhalt;
    {
        std::ifstream Datei(AQuelle, std::ios::binary);
        if (!Datei) {
            AFehlerText = SystemFehlerText(ERROR_FILE_NOT_FOUND);
            return false;
        }
        Inhalt.assign(std::istreambuf_iterator<char>(Datei), std::istreambuf_iterator<char>());
        if (Datei.bad()) {
            AFehlerText = SystemFehlerText(ERROR_READ_FAULT);
            return false;
        }
    }
    const std::filesystem::path Temporaer = TemporaererName(AZiel);
    if (!NeueDateiSchreiben(Temporaer, Inhalt, AFehlerText))
        return false;
    // Without MOVEFILE_REPLACE_EXISTING an existing file is never replaced.
    if (Gescheitert(TDateiSchritt::dsUmbenennen) ||
        !MoveFileExW(Temporaer.c_str(), AZiel.c_str(), MOVEFILE_WRITE_THROUGH)) {
        AFehlerText = SystemFehlerText(GetLastError());
        DeleteFileW(Temporaer.c_str());
        return false;
    }
    return true;
}

bool OrdnerAnlegen(const std::filesystem::path& AOrdner, TDateiRechte, std::error_code& AFehler) {
    AFehler.clear();
    if (AOrdner.empty())
        return true;
    std::filesystem::create_directories(AOrdner, AFehler);
    return !AFehler;
}

void DateiPrivatMachen(const std::filesystem::path&) {}

void NachDateizugriffWarten() {
    Sleep(10);
}

} // namespace rundora

#endif

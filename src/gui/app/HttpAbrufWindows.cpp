#ifdef _WIN32

#include "gui/app/Updater.h"

#include <windows.h>
#include <winhttp.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

namespace rundora {

namespace {

// How often the waiting caller looks at the stop test and the clock.
constexpr auto Abfrage = std::chrono::milliseconds(50);

struct THandleLoeschen {
    void operator()(HINTERNET A) const { WinHttpCloseHandle(A); }
};
using THandle = std::unique_ptr<void, THandleLoeschen>;

std::wstring Breit(const std::string& AText) {
    const int Laenge =
        MultiByteToWideChar(CP_UTF8, 0, AText.data(), static_cast<int>(AText.size()), nullptr, 0);
    std::wstring Ergebnis(static_cast<std::size_t>(std::max(Laenge, 0)), L'\0');
    if (Laenge > 0)
        MultiByteToWideChar(CP_UTF8, 0, AText.data(), static_cast<int>(AText.size()), Ergebnis.data(),
                            Laenge);
    return Ergebnis;
}

// What the request thread and the waiting caller share. Closing the session from the caller
// makes a blocked call of the request return at once.
struct TAuftrag {
    std::mutex Sperre;
    THandle Sitzung;
    std::optional<std::string> Antwort;
    std::atomic<bool> FertigS{false};
};

std::optional<std::string> Anfragen(HINTERNET ASitzung, const std::wstring& AAdresse,
                                    const THttpGrenzen& AGrenzen) {
    URL_COMPONENTS Teile{};
    Teile.dwStructSize = sizeof(Teile);
    Teile.dwHostNameLength = static_cast<DWORD>(-1);
    Teile.dwUrlPathLength = static_cast<DWORD>(-1);
    Teile.dwExtraInfoLength = static_cast<DWORD>(-1);
    if (!WinHttpCrackUrl(AAdresse.c_str(), 0, 0, &Teile))
        return std::nullopt;
    if (Teile.nScheme != INTERNET_SCHEME_HTTP && Teile.nScheme != INTERNET_SCHEME_HTTPS)
        return std::nullopt;
    const std::wstring Rechner(Teile.lpszHostName, Teile.dwHostNameLength);
    std::wstring Pfad(Teile.lpszUrlPath, Teile.dwUrlPathLength);
    Pfad.append(Teile.lpszExtraInfo, Teile.dwExtraInfoLength);
    if (Pfad.empty())
        Pfad = L"/";
    const THandle Verbindung(WinHttpConnect(ASitzung, Rechner.c_str(), Teile.nPort, 0));
    if (!Verbindung)
        return std::nullopt;
    const DWORD Sicher = Teile.nScheme == INTERNET_SCHEME_HTTPS ? WINHTTP_FLAG_SECURE : 0;
    const THandle Anfrage(WinHttpOpenRequest(Verbindung.get(), L"GET", Pfad.c_str(), nullptr,
                                             WINHTTP_NO_REFERER, WINHTTP_DEFAULT_ACCEPT_TYPES, Sicher));
    if (!Anfrage ||
        !WinHttpSendRequest(Anfrage.get(), WINHTTP_NO_ADDITIONAL_HEADERS, 0, WINHTTP_NO_REQUEST_DATA, 0, 0,
                            0) ||
        !WinHttpReceiveResponse(Anfrage.get(), nullptr))
        return std::nullopt;
    DWORD Status = 0;
    DWORD Groesse = sizeof(Status);
    if (!WinHttpQueryHeaders(Anfrage.get(), WINHTTP_QUERY_STATUS_CODE | WINHTTP_QUERY_FLAG_NUMBER,
                             WINHTTP_HEADER_NAME_BY_INDEX, &Status, &Groesse, WINHTTP_NO_HEADER_INDEX) ||
        Status >= 400)
        return std::nullopt;
    std::string Text;
    char Puffer[4096];
    for (;;) {
        DWORD Gelesen = 0;
        if (!WinHttpReadData(Anfrage.get(), Puffer, sizeof(Puffer), &Gelesen))
            return std::nullopt;
        if (Gelesen == 0)
            return Text;
        // A body beyond the limit is not an answer.
        if (Gelesen > AGrenzen.MaxBytes - Text.size())
            return std::nullopt;
        Text.append(Puffer, Gelesen);
    }
}

} // namespace

std::optional<std::string> HttpAbrufen(const std::string& AAdresse, const THttpGrenzen& AGrenzen,
                                       const std::function<bool()>& AAbbrechenS) {
    auto Auftrag = std::make_shared<TAuftrag>();
    Auftrag->Sitzung.reset(WinHttpOpen(Breit(UpdateUserAgent).c_str(), WINHTTP_ACCESS_TYPE_DEFAULT_PROXY,
                                       WINHTTP_NO_PROXY_NAME, WINHTTP_NO_PROXY_BYPASS, 0));
    if (!Auftrag->Sitzung)
        return std::nullopt;
    const int Verbindung = static_cast<int>(AGrenzen.Verbindung.count());
    const int Gesamt = static_cast<int>(AGrenzen.Gesamt.count());
    WinHttpSetTimeouts(Auftrag->Sitzung.get(), Verbindung, Verbindung, Gesamt, Gesamt);
    HINTERNET Sitzung = Auftrag->Sitzung.get();
    // The request runs on a thread of its own; this one waits, watching the stop test and the
    // total time, and on either closes the session, which ends the request at once.
    std::thread Anfrage([Auftrag, Sitzung, Adresse = Breit(AAdresse), AGrenzen] {
        std::optional<std::string> Antwort = Anfragen(Sitzung, Adresse, AGrenzen);
        const std::lock_guard Sperre(Auftrag->Sperre);
        Auftrag->Antwort = std::move(Antwort);
        Auftrag->FertigS = true;
    });
    const auto Ende = std::chrono::steady_clock::now() + AGrenzen.Gesamt;
    while (!Auftrag->FertigS) {
        if ((AAbbrechenS && AAbbrechenS()) || std::chrono::steady_clock::now() >= Ende)
            break;
        std::this_thread::sleep_for(Abfrage);
    }
    if (!Auftrag->FertigS) {
        // The handles the request still holds fail from now on; it ends on its own and the
        // shared state outlives it.
        const std::lock_guard Sperre(Auftrag->Sperre);
        Auftrag->Sitzung.reset();
        Anfrage.detach();
        return std::nullopt;
    }
    Anfrage.join();
    const std::lock_guard Sperre(Auftrag->Sperre);
    return Auftrag->Antwort;
}

} // namespace rundora

#endif

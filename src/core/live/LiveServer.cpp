#include "live/LiveServer.h"

#include "live/LiveNetz.h"
#include "texts/Format.h"
#include "texts/Sprache.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <microhttpd.h>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace rundora {

namespace {

// A phone in the hall sends well under a kilobyte of request line and headers; 16 KB bound what a
// client may make the server hold (the library keeps each header with some bookkeeping, so this
// also ends a flood of short headers), and a longer request is refused with 414 or 431.
constexpr size_t SpeicherJeVerbindung = 16 * 1024;
// Enough for every spectator of a large tournament; the load test opens a thousand from one address.
constexpr unsigned MaxVerbindungen = 2000;
// A client that sends nothing for this long is dropped; the others are served meanwhile.
constexpr unsigned ZeitlimitSekunden = 15;
// A few threads share the connections; each waits with epoll or poll and never for one client.
constexpr unsigned Threads = 4;

constexpr std::string_view NichtGefunden = "404 Nicht gefunden / Not found\n";
constexpr std::string_view NichtErlaubt = "405 Nur GET und HEAD / Only GET and HEAD\n";
constexpr std::string_view UngueltigeAnfrage = "400 Ungültige Anfrage / Bad request\n";

struct TNetzAdresse {
    sockaddr_storage Adresse{};
    socklen_t Laenge = 0;
    bool IPv6 = false;
};

// Only numeric addresses: a host name would need a lookup and could stand for several machines.
// IPv4 only in its full dotted form, as the dialog shows it: the C library would also take "10.1"
// or "1" as shorthands, which a typing slip produces more often than an intention.
std::optional<TNetzAdresse> NetzAdresseLesen(const std::string& AText, uint16_t APort) {
    TNetzAdresse Adresse;
    if (AText.find(':') == std::string::npos) {
        sockaddr_in IPv4{};
        IPv4.sin_family = AF_INET;
        IPv4.sin_port = htons(APort);
        if (inet_pton(AF_INET, AText.c_str(), &IPv4.sin_addr) != 1)
            return std::nullopt;
        std::memcpy(&Adresse.Adresse, &IPv4, sizeof IPv4);
        Adresse.Laenge = sizeof IPv4;
        return Adresse;
    }
    // IPv6 through getaddrinfo, which also reads a zone such as "fe80::1%eth0".
    addrinfo Wunsch{};
    Wunsch.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV | AI_PASSIVE;
    Wunsch.ai_family = AF_INET6;
    Wunsch.ai_socktype = SOCK_STREAM;
    addrinfo* Ergebnis = nullptr;
    const std::string Port = std::to_string(APort);
    if (getaddrinfo(AText.c_str(), Port.c_str(), &Wunsch, &Ergebnis) != 0)
        return std::nullopt;
    const bool Passt = Ergebnis != nullptr && Ergebnis->ai_addrlen <= sizeof Adresse.Adresse;
    if (Passt) {
        std::memcpy(&Adresse.Adresse, Ergebnis->ai_addr, Ergebnis->ai_addrlen);
        Adresse.Laenge = static_cast<socklen_t>(Ergebnis->ai_addrlen);
        Adresse.IPv6 = true;
    }
    freeaddrinfo(Ergebnis);
    return Passt ? std::optional(Adresse) : std::nullopt;
}

} // namespace

struct TLiveServerDaten {
    std::mutex Sperre;
    TLiveStandPtr Stand;
    MHD_Daemon* Daemon = nullptr;
    uint16_t Port = 0;

    TLiveStandPtr StandLesen() {
        const std::lock_guard Lock(Sperre);
        return Stand;
    }
};

namespace {

void SicherheitsKoepfeSetzen(MHD_Response* AAntwort, const char* ATyp) {
    MHD_add_response_header(AAntwort, MHD_HTTP_HEADER_CONTENT_TYPE, ATyp);
    MHD_add_response_header(AAntwort, MHD_HTTP_HEADER_CACHE_CONTROL, "no-cache");
    MHD_add_response_header(AAntwort, "X-Content-Type-Options", "nosniff");
    MHD_add_response_header(AAntwort, "Content-Security-Policy",
                            "default-src 'self'; script-src 'self'; style-src 'self'");
    MHD_add_response_header(AAntwort, "Referrer-Policy", "no-referrer");
}

MHD_Result AntwortSenden(MHD_Connection* AVerbindung, unsigned AStatus, MHD_Response* AAntwort) {
    if (AAntwort == nullptr)
        return MHD_NO;
    const MHD_Result Ergebnis = MHD_queue_response(AVerbindung, AStatus, AAntwort);
    MHD_destroy_response(AAntwort);
    return Ergebnis;
}

MHD_Result FehlerSenden(MHD_Connection* AVerbindung, unsigned AStatus, std::string_view AText) {
    // The texts are constants of this file, so the library may send them without a copy.
    MHD_Response* Antwort = MHD_create_response_from_buffer(AText.size(), const_cast<char*>(AText.data()),
                                                            MHD_RESPMEM_PERSISTENT);
    if (Antwort == nullptr)
        return MHD_NO;
    SicherheitsKoepfeSetzen(Antwort, "text/plain; charset=utf-8");
    if (AStatus == MHD_HTTP_METHOD_NOT_ALLOWED)
        MHD_add_response_header(Antwort, MHD_HTTP_HEADER_ALLOW, "GET, HEAD");
    return AntwortSenden(AVerbindung, AStatus, Antwort);
}

// The page's bytes are sent as they stand in the set; the response keeps the set alive until the
// last byte has gone out, even when the window has handed over a newer one meanwhile.
MHD_Result SeiteSenden(MHD_Connection* AVerbindung, TLiveStandPtr AStand, const TLiveSeite& ASeite) {
    auto* Halter = new TLiveStandPtr(std::move(AStand));
    MHD_Response* Antwort = MHD_create_response_from_buffer_with_free_callback_cls(
        ASeite.Inhalt.size(), const_cast<char*>(ASeite.Inhalt.data()),
        [](void* AHalter) { delete static_cast<TLiveStandPtr*>(AHalter); }, Halter);
    if (Antwort == nullptr) {
        delete Halter;
        return MHD_NO;
    }
    SicherheitsKoepfeSetzen(Antwort, ASeite.Typ.c_str());
    return AntwortSenden(AVerbindung, MHD_HTTP_OK, Antwort);
}

// The library hands the path over as a C string, so a zero byte a client sends inside it would
// quietly shorten it ("/index.html\0.txt" to "/index.html"). Before the library touches the request
// line, the path's length up to the first zero byte is kept as the request's data; the path as sent
// ends right before the HTTP version in that line, so a shorter string had a zero byte inside.
// The lowest bit of the same value marks that the request was seen once already (below).
void* RohenPfadMerken(void* /*ADaten*/, const char* AUri, MHD_Connection* /*AVerbindung*/) {
    return reinterpret_cast<void*>((static_cast<uintptr_t>(std::strlen(AUri)) + 1) << 1);
}

bool PfadOhneNullbyte(const char* APfad, const char* AVersion, void* AAnfrageDaten) {
    const uintptr_t Gemerkt = reinterpret_cast<uintptr_t>(AAnfrageDaten) >> 1;
    const uintptr_t Abstand = reinterpret_cast<uintptr_t>(AVersion) - reinterpret_cast<uintptr_t>(APfad);
    return Gemerkt != 0 && Abstand == Gemerkt;
}

// The library closes the connection after an answer queued at its first call for a request; the
// phones poll every second and a half, so the answer waits for the second call and the connection
// stays open for the next poll.
bool ErsterAufruf(void** AAnfrageDaten) {
    const uintptr_t Wert = reinterpret_cast<uintptr_t>(*AAnfrageDaten);
    if ((Wert & 1) != 0)
        return false;
    *AAnfrageDaten = reinterpret_cast<void*>(Wert | 1);
    return true;
}

MHD_Result Beantworten(void* ADaten, MHD_Connection* AVerbindung, const char* APfad, const char* AMethode,
                       const char* AVersion, const char* /*AHochgeladen*/, size_t* /*AHochgeladenLaenge*/,
                       void** AAnfrageDaten) {
    // HEAD is answered like GET; the library leaves the body out. Anything else is refused at
    // once, and its connection closed with it.
    if (std::strcmp(AMethode, MHD_HTTP_METHOD_GET) != 0 && std::strcmp(AMethode, MHD_HTTP_METHOD_HEAD) != 0)
        return FehlerSenden(AVerbindung, MHD_HTTP_METHOD_NOT_ALLOWED, NichtErlaubt);
    if (ErsterAufruf(AAnfrageDaten))
        return MHD_YES;
    if (!PfadOhneNullbyte(APfad, AVersion, *AAnfrageDaten))
        return FehlerSenden(AVerbindung, MHD_HTTP_BAD_REQUEST, UngueltigeAnfrage);
    TLiveStandPtr Stand = static_cast<TLiveServerDaten*>(ADaten)->StandLesen();
    const TLiveSeite* Seite = Stand ? Stand->Seite(APfad) : nullptr;
    if (Seite == nullptr)
        return FehlerSenden(AVerbindung, MHD_HTTP_NOT_FOUND, NichtGefunden);
    return SeiteSenden(AVerbindung, std::move(Stand), *Seite);
}

int HexWert(char AZeichen) {
    if (AZeichen >= '0' && AZeichen <= '9')
        return AZeichen - '0';
    if (AZeichen >= 'a' && AZeichen <= 'f')
        return AZeichen - 'a' + 10;
    if (AZeichen >= 'A' && AZeichen <= 'F')
        return AZeichen - 'A' + 10;
    return -1;
}

// Decodes "%HH" in the path in place, except "%00": the path reaches the lookup as a C string, and
// a zero byte would cut "/index.html%00.txt" down to a page that exists.
size_t PfadEntschluesseln(void* /*ADaten*/, MHD_Connection* /*AVerbindung*/, char* AText) {
    char* Ziel = AText;
    for (const char* Quelle = AText; *Quelle != '\0'; ++Quelle) {
        const int Hoch = Quelle[0] == '%' ? HexWert(Quelle[1]) : -1;
        const int Tief = Hoch >= 0 ? HexWert(Quelle[2]) : -1;
        if (Tief >= 0 && Hoch * 16 + Tief != 0) {
            *Ziel++ = static_cast<char>(Hoch * 16 + Tief);
            Quelle += 2;
        } else {
            *Ziel++ = *Quelle;
        }
    }
    *Ziel = '\0';
    return static_cast<size_t>(Ziel - AText);
}

MHD_Daemon* DaemonStarten(const TNetzAdresse& AAdresse, TLiveServerDaten& ADaten) {
    const unsigned Flags = MHD_USE_AUTO_INTERNAL_THREAD | (AAdresse.IPv6 ? MHD_USE_IPv6 : 0);
    std::vector<MHD_OptionItem> Optionen = {
        {MHD_OPTION_SOCK_ADDR, 0, const_cast<sockaddr_storage*>(&AAdresse.Adresse)},
        {MHD_OPTION_THREAD_POOL_SIZE, Threads, nullptr},
        {MHD_OPTION_CONNECTION_LIMIT, MaxVerbindungen, nullptr},
        {MHD_OPTION_CONNECTION_MEMORY_LIMIT, SpeicherJeVerbindung, nullptr},
        {MHD_OPTION_CONNECTION_TIMEOUT, ZeitlimitSekunden, nullptr},
        {MHD_OPTION_STRICT_FOR_CLIENT, 1, nullptr},
        {MHD_OPTION_UNESCAPE_CALLBACK, reinterpret_cast<intptr_t>(&PfadEntschluesseln), nullptr},
        {MHD_OPTION_URI_LOG_CALLBACK, reinterpret_cast<intptr_t>(&RohenPfadMerken), nullptr},
    };
#ifdef _WIN32
    // Without this Windows lets another program bind the same port and take over the requests.
    // Elsewhere the library's default stays: a restart may reuse a port still in TIME_WAIT.
    Optionen.push_back({MHD_OPTION_LISTENING_ADDRESS_REUSE, 0, nullptr});
#endif
    Optionen.push_back({MHD_OPTION_END, 0, nullptr});
    return MHD_start_daemon(Flags, 0, nullptr, nullptr, &Beantworten, &ADaten, MHD_OPTION_ARRAY,
                            Optionen.data(), MHD_OPTION_END);
}

std::string StartFehlerText(const TNetzAdresse& AAdresse, const std::string& AText, uint16_t APort) {
    const int64_t Port = APort;
    switch (LiveBindPruefen(reinterpret_cast<const sockaddr*>(&AAdresse.Adresse), AAdresse.Laenge)) {
    case TLiveBindFehler::PortBelegt:
        return Format(Translate("LiveServer", "PortTaken",
                                "Der Port %d ist schon belegt, vielleicht von einem anderen Programm. "
                                "Bitte einen anderen Port wählen."),
                      {Port});
    case TLiveBindFehler::AdresseFremd:
        return Format(Translate("LiveServer", "AddressForeign",
                                "Die Adresse %s gehört nicht zu diesem Rechner. Bitte eine der "
                                "angebotenen Adressen wählen."),
                      {AText});
    case TLiveBindFehler::KeineRechte:
        return Format(Translate("LiveServer", "PortPrivileged",
                                "Der Port %d darf nur mit Administratorrechten geöffnet werden. Bitte "
                                "einen Port ab 1024 wählen, zum Beispiel 8080."),
                      {Port});
    default:
        return Format(Translate("LiveServer", "StartFailed",
                                "Der Live-Server konnte auf der Adresse %s mit dem Port %d nicht "
                                "gestartet werden."),
                      {AText, Port});
    }
}

} // namespace

TLiveServer::TLiveServer(const std::string& AAdresse, uint16_t APort, TLiveStandPtr AStand)
    : FDaten(std::make_unique<TLiveServerDaten>()) {
    FDaten->Stand = std::move(AStand);
    LiveNetzVorbereiten();
    const std::optional<TNetzAdresse> Adresse = NetzAdresseLesen(AAdresse, APort);
    if (!Adresse)
        throw TLiveServerFehler(Format(Translate("LiveServer", "AddressInvalid",
                                                 "\"%s\" ist keine gültige IP-Adresse wie 192.168.1.20."),
                                       {AAdresse}));
    FDaten->Daemon = DaemonStarten(*Adresse, *FDaten);
    if (FDaten->Daemon == nullptr)
        throw TLiveServerFehler(StartFehlerText(*Adresse, AAdresse, APort));
    const MHD_DaemonInfo* Info = MHD_get_daemon_info(FDaten->Daemon, MHD_DAEMON_INFO_BIND_PORT);
    FDaten->Port = Info != nullptr && Info->port != 0 ? Info->port : APort;
}

TLiveServer::~TLiveServer() {
    // Closes the listening socket and every connection and joins the threads before it returns.
    MHD_stop_daemon(FDaten->Daemon);
}

void TLiveServer::StandSetzen(TLiveStandPtr AStand) {
    // The old set goes when its last response has been sent, not under the lock.
    TLiveStandPtr Alt;
    const std::lock_guard Lock(FDaten->Sperre);
    Alt = std::exchange(FDaten->Stand, std::move(AStand));
}

uint16_t TLiveServer::Port() const {
    return FDaten->Port;
}

std::vector<std::string> LiveServerAdressen() {
    LiveNetzVorbereiten();
    std::vector<TLiveSchnittstelle> Schnittstellen = LiveSchnittstellen();
    // Link-local IPv6 addresses need the interface's zone, which a phone cannot know.
    std::erase_if(Schnittstellen, [](const TLiveSchnittstelle& A) {
        return A.IPv6 && (A.Adresse.rfind("fe80:", 0) == 0 || A.Adresse.rfind("FE80:", 0) == 0);
    });
    // The addresses others can reach first, IPv4 before IPv6; the loopback ones, for a test on
    // this machine, last.
    const auto Rang = [](const TLiveSchnittstelle& A) { return (A.Loopback ? 2 : 0) + (A.IPv6 ? 1 : 0); };
    std::stable_sort(Schnittstellen.begin(), Schnittstellen.end(),
                     [&](const auto& A, const auto& B) { return Rang(A) < Rang(B); });
    std::vector<std::string> Adressen;
    for (const TLiveSchnittstelle& Schnittstelle : Schnittstellen) {
        if (std::find(Adressen.begin(), Adressen.end(), Schnittstelle.Adresse) == Adressen.end())
            Adressen.push_back(Schnittstelle.Adresse);
    }
    if (Adressen.empty())
        Adressen.push_back("127.0.0.1");
    return Adressen;
}

std::string LiveServerUrl(const std::string& AAdresse, uint16_t APort) {
    std::string Host = AAdresse;
    if (Host.find(':') != std::string::npos) {
        // An IPv6 address goes in brackets, and the "%" before a zone is itself escaped in a URL.
        std::string Maskiert;
        for (const char Zeichen : Host)
            Maskiert += Zeichen == '%' ? std::string("%25") : std::string(1, Zeichen);
        Host = "[" + Maskiert + "]";
    }
    return "http://" + Host + ":" + std::to_string(APort) + "/";
}

} // namespace rundora

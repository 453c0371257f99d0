#ifdef _WIN32

#include "live/LiveNetz.h"

#include <iphlpapi.h>
#include <mutex>

namespace rundora {

void LiveNetzVorbereiten() {
    // Started once and kept for the life of the program; the web server library starts it for
    // itself as well, the count of starts is Windows' business.
    static std::once_flag Gestartet;
    std::call_once(Gestartet, [] {
        WSADATA Daten;
        WSAStartup(MAKEWORD(2, 2), &Daten);
    });
}

TLiveBindFehler LiveBindPruefen(const sockaddr* AAdresse, socklen_t ALaenge) {
    const SOCKET Sockel = socket(AAdresse->sa_family, SOCK_STREAM, 0);
    if (Sockel == INVALID_SOCKET)
        return TLiveBindFehler::Anderer;
    const int Ergebnis = bind(Sockel, AAdresse, ALaenge);
    const int Fehler = WSAGetLastError();
    closesocket(Sockel);
    if (Ergebnis == 0)
        return TLiveBindFehler::Keiner;
    switch (Fehler) {
    // Windows answers "access denied" for a port another program holds exclusively and for the
    // ranges it keeps for itself: for the user both mean the port is taken.
    case WSAEADDRINUSE:
    case WSAEACCES:
        return TLiveBindFehler::PortBelegt;
    case WSAEADDRNOTAVAIL:
        return TLiveBindFehler::AdresseFremd;
    default:
        return TLiveBindFehler::Anderer;
    }
}

namespace {

void AdressenAnhaengen(const IP_ADAPTER_ADDRESSES& AAdapter, std::vector<TLiveSchnittstelle>& AListe) {
    const bool Loopback = AAdapter.IfType == IF_TYPE_SOFTWARE_LOOPBACK;
    for (auto* Eintrag = AAdapter.FirstUnicastAddress; Eintrag != nullptr; Eintrag = Eintrag->Next) {
        const SOCKET_ADDRESS& Adresse = Eintrag->Address;
        const int Familie = Adresse.lpSockaddr->sa_family;
        if (Familie != AF_INET && Familie != AF_INET6)
            continue;
        char Text[NI_MAXHOST];
        if (getnameinfo(Adresse.lpSockaddr, Adresse.iSockaddrLength, Text, sizeof Text, nullptr, 0,
                        NI_NUMERICHOST) != 0)
            continue;
        AListe.push_back({Text, Familie == AF_INET6, Loopback});
    }
}

} // namespace

std::vector<TLiveSchnittstelle> LiveSchnittstellen() {
    LiveNetzVorbereiten();
    std::vector<TLiveSchnittstelle> Liste;
    constexpr ULONG Flags = GAA_FLAG_SKIP_ANYCAST | GAA_FLAG_SKIP_MULTICAST | GAA_FLAG_SKIP_DNS_SERVER;
    // A buffer of 16 KB is enough on almost every machine; when not, Windows names the size needed.
    ULONG Groesse = 16 * 1024;
    std::vector<unsigned char> Puffer;
    ULONG Ergebnis = ERROR_BUFFER_OVERFLOW;
    for (int Versuch = 0; Versuch < 3 && Ergebnis == ERROR_BUFFER_OVERFLOW; ++Versuch) {
        Puffer.resize(Groesse);
        Ergebnis = GetAdaptersAddresses(AF_UNSPEC, Flags, nullptr,
                                        reinterpret_cast<IP_ADAPTER_ADDRESSES*>(Puffer.data()), &Groesse);
    }
    if (Ergebnis != NO_ERROR)
        return Liste;
    for (auto* Adapter = reinterpret_cast<const IP_ADAPTER_ADDRESSES*>(Puffer.data()); Adapter != nullptr;
         Adapter = Adapter->Next) {
        if (Adapter->OperStatus == IfOperStatusUp)
            AdressenAnhaengen(*Adapter, Liste);
    }
    return Liste;
}

} // namespace rundora

#endif

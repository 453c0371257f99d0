#ifndef _WIN32

#include "live/LiveNetz.h"

#include <algorithm>
#include <cerrno>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <unistd.h>

namespace rundora {

void LiveNetzVorbereiten() {
    // Debian starts programs with a soft limit of 1024 open files, fewer than the server's
    // connections; the hard limit is usually far higher and may be taken without rights.
    constexpr rlim_t Gewuenscht = 4096;
    rlimit Grenze{};
    if (getrlimit(RLIMIT_NOFILE, &Grenze) != 0 || Grenze.rlim_cur >= Gewuenscht)
        return;
    Grenze.rlim_cur = Grenze.rlim_max == RLIM_INFINITY ? Gewuenscht : std::min(Gewuenscht, Grenze.rlim_max);
    setrlimit(RLIMIT_NOFILE, &Grenze);
}

TLiveBindFehler LiveBindPruefen(const sockaddr* AAdresse, socklen_t ALaenge) {
    const int Sockel = socket(AAdresse->sa_family, SOCK_STREAM, 0);
    if (Sockel < 0)
        return TLiveBindFehler::Anderer;
    // As the server's own socket: a port left in TIME_WAIT by the last run counts as free.
    const int Ein = 1;
    setsockopt(Sockel, SOL_SOCKET, SO_REUSEADDR, &Ein, sizeof Ein);
    if (AAdresse->sa_family == AF_INET6)
        setsockopt(Sockel, IPPROTO_IPV6, IPV6_V6ONLY, &Ein, sizeof Ein);
    const int Ergebnis = bind(Sockel, AAdresse, ALaenge);
    const int Fehler = errno;
    close(Sockel);
    if (Ergebnis == 0)
        return TLiveBindFehler::Keiner;
    switch (Fehler) {
    case EADDRINUSE:
        return TLiveBindFehler::PortBelegt;
    case EADDRNOTAVAIL:
        return TLiveBindFehler::AdresseFremd;
    case EACCES:
        return TLiveBindFehler::KeineRechte;
    default:
        return TLiveBindFehler::Anderer;
    }
}

std::vector<TLiveSchnittstelle> LiveSchnittstellen() {
    std::vector<TLiveSchnittstelle> Liste;
    ifaddrs* Anfang = nullptr;
    if (getifaddrs(&Anfang) != 0)
        return Liste;
    for (const ifaddrs* Eintrag = Anfang; Eintrag != nullptr; Eintrag = Eintrag->ifa_next) {
        const sockaddr* Adresse = Eintrag->ifa_addr;
        if (Adresse == nullptr || (Eintrag->ifa_flags & IFF_UP) == 0 ||
            (Adresse->sa_family != AF_INET && Adresse->sa_family != AF_INET6))
            continue;
        const socklen_t Laenge = Adresse->sa_family == AF_INET ? sizeof(sockaddr_in) : sizeof(sockaddr_in6);
        char Text[NI_MAXHOST];
        if (getnameinfo(Adresse, Laenge, Text, sizeof Text, nullptr, 0, NI_NUMERICHOST) != 0)
            continue;
        Liste.push_back({Text, Adresse->sa_family == AF_INET6, (Eintrag->ifa_flags & IFF_LOOPBACK) != 0});
    }
    freeifaddrs(Anfang);
    return Liste;
}

} // namespace rundora

#endif

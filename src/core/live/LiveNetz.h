#pragma once

// The few socket matters of the live server that differ between Linux and Windows: preparing the
// process, telling why an address cannot be bound, and listing the machine's addresses.

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <winsock2.h>
#include <ws2tcpip.h>
#else
#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#endif

#include <string>
#include <vector>

namespace rundora {

// Once per process before the first socket call: Windows needs its socket library started; Linux
// raises the limit of open files so that the server can really hold its two thousand connections.
void LiveNetzVorbereiten();

enum class TLiveBindFehler { Keiner, PortBelegt, AdresseFremd, KeineRechte, Anderer };

// Binds a throw-away socket to AAdresse the way the server does, to name the reason why the
// server could not; Keiner when the bind works now.
TLiveBindFehler LiveBindPruefen(const sockaddr* AAdresse, socklen_t ALaenge);

struct TLiveSchnittstelle {
    std::string Adresse; // numeric, as getnameinfo writes it
    bool IPv6 = false;
    bool Loopback = false;
};

// The addresses of the network interfaces that are up, in the system's order.
std::vector<TLiveSchnittstelle> LiveSchnittstellen();

} // namespace rundora

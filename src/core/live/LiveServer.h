#pragma once

// The read-only web server for the live pages in the hall. Spectators open the pages on their own
// phones, a projector shows them on a screen. The server answers GET and HEAD for exactly the
// paths of the current set of pages and nothing else; it never reads a file.
//
//   TLiveServer Server("0.0.0.0", 8080, Stand);   // listens until destroyed
//   Server.StandSetzen(NeuerStand);               // after every change, from any thread
//   Meldung(LiveServerUrl("192.168.1.20", Server.Port()));

#include "live/LiveStand.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace rundora {

// The server's state, shared with its threads; the web server library stays out of this header.
struct TLiveServerDaten;

// Carries the translated message for the user (port taken, address not valid, start failed).
class TLiveServerFehler : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

class TLiveServer {
public:
    // Listens on AAdresse ("127.0.0.1", "0.0.0.0", "192.168.1.20", "::1", "::") and APort (0 = any
    // free port). Throws TLiveServerFehler when the port is taken, the address is not valid or not
    // this machine's, or the server cannot start for another reason.
    TLiveServer(const std::string& AAdresse, uint16_t APort, TLiveStandPtr AStand);
    // Stops listening, closes every connection and joins the server's threads.
    ~TLiveServer();
    TLiveServer(const TLiveServer&) = delete;
    TLiveServer& operator=(const TLiveServer&) = delete;

    // From any thread; the next request answers from the new set.
    void StandSetzen(TLiveStandPtr AStand);
    // The port actually bound (the chosen one when APort was 0).
    uint16_t Port() const;

private:
    std::unique_ptr<TLiveServerDaten> FDaten;
};

// This machine's addresses a user may offer for the server, IPv4 first and the loopback addresses
// last; link-local IPv6 addresses are left out, as a phone cannot open them without a zone.
std::vector<std::string> LiveServerAdressen();

// The address to type into a browser: "http://192.168.1.20:8080/", "http://[::1]:8080/".
std::string LiveServerUrl(const std::string& AAdresse, uint16_t APort);

} // namespace rundora

#pragma once

// A bare HTTP client for the tests of the live server and of `rundora-cli serve`.

#include <cctype>
#include <cstdint>
#include <string>
#include <string_view>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <winsock2.h>
#include <ws2tcpip.h>
#else
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>
#endif

namespace rundora::test {

#ifdef _WIN32
using TSockel = SOCKET;
#else
using TSockel = int;
#endif

// Windows needs its socket library started once per process.
inline void NetzStarten() {
#ifdef _WIN32
    static const bool Gestartet = [] {
        WSADATA Daten;
        return WSAStartup(MAKEWORD(2, 2), &Daten) == 0;
    }();
    (void)Gestartet;
#endif
}

inline void SockelSchliessen(TSockel ASockel) {
#ifdef _WIN32
    closesocket(ASockel);
#else
    close(ASockel);
#endif
}

// A bare client on plain sockets: the requests under test are ones no HTTP library would send.
class TKlient {
public:
    explicit TKlient(uint16_t APort, const char* AAdresse = "127.0.0.1") {
        NetzStarten();
        sockaddr_storage Ziel{};
        socklen_t Laenge = 0;
        if (std::string_view(AAdresse).find(':') == std::string_view::npos) {
            auto* IPv4 = reinterpret_cast<sockaddr_in*>(&Ziel);
            IPv4->sin_family = AF_INET;
            IPv4->sin_port = htons(APort);
            inet_pton(AF_INET, AAdresse, &IPv4->sin_addr);
            Laenge = sizeof(sockaddr_in);
        } else {
            auto* IPv6 = reinterpret_cast<sockaddr_in6*>(&Ziel);
            IPv6->sin6_family = AF_INET6;
            IPv6->sin6_port = htons(APort);
            inet_pton(AF_INET6, AAdresse, &IPv6->sin6_addr);
            Laenge = sizeof(sockaddr_in6);
        }
        FSockel = socket(Ziel.ss_family, SOCK_STREAM, 0);
        FVerbunden = connect(FSockel, reinterpret_cast<sockaddr*>(&Ziel), Laenge) == 0;
        // A server that neither answers nor closes fails the test instead of hanging it.
#ifdef _WIN32
        const DWORD Wartezeit = 3000;
#else
        const timeval Wartezeit{3, 0};
#endif
        setsockopt(FSockel, SOL_SOCKET, SO_RCVTIMEO, reinterpret_cast<const char*>(&Wartezeit),
                   sizeof Wartezeit);
    }
    ~TKlient() {
        SockelSchliessen(FSockel);
    }
    TKlient(const TKlient&) = delete;
    TKlient& operator=(const TKlient&) = delete;

    bool Verbunden() const {
        return FVerbunden;
    }

    // A server that closes early may refuse the rest; what it answered is still read.
    void Senden(std::string_view ADaten) {
#ifdef _WIN32
        constexpr int Flags = 0;
#else
        constexpr int Flags = MSG_NOSIGNAL;
#endif
        while (!ADaten.empty()) {
            const auto Gesendet = send(FSockel, ADaten.data(), static_cast<int>(ADaten.size()), Flags);
            if (Gesendet <= 0)
                return;
            ADaten.remove_prefix(static_cast<size_t>(Gesendet));
        }
    }

    // Everything until the server closes (or the wait runs out).
    std::string AllesLesen() {
        std::string Antwort;
        char Puffer[4096];
        for (;;) {
            const auto Gelesen = recv(FSockel, Puffer, sizeof Puffer, 0);
            if (Gelesen <= 0)
                return Antwort;
            Antwort.append(Puffer, static_cast<size_t>(Gelesen));
        }
    }

private:
    TSockel FSockel;
    bool FVerbunden = false;
};

struct TAntwort {
    int Status = 0;
    std::string Koepfe; // the status line and the headers, lower-cased
    std::string Inhalt;
};

inline TAntwort Zerlegen(const std::string& ARoh) {
    TAntwort Antwort;
    const size_t Ende = ARoh.find("\r\n\r\n");
    if (ARoh.rfind("HTTP/1.", 0) != 0 || ARoh.size() < 12 || Ende == std::string::npos)
        return Antwort;
    Antwort.Status = std::stoi(ARoh.substr(9, 3));
    Antwort.Koepfe = ARoh.substr(0, Ende + 2);
    for (char& Zeichen : Antwort.Koepfe)
        Zeichen = static_cast<char>(std::tolower(static_cast<unsigned char>(Zeichen)));
    Antwort.Inhalt = ARoh.substr(Ende + 4);
    return Antwort;
}

inline TAntwort Anfrage(uint16_t APort, const std::string& AMethode, const std::string& APfad,
                        const char* AAdresse = "127.0.0.1") {
    TKlient Klient(APort, AAdresse);
    Klient.Senden(AMethode + " " + APfad + " HTTP/1.1\r\nHost: halle\r\nConnection: close\r\n\r\n");
    return Zerlegen(Klient.AllesLesen());
}

// A port no one listens on right now: the system picks a free one for a throw-away socket.
inline uint16_t FreierPort() {
    NetzStarten();
    const TSockel Sockel = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in Adresse{};
    Adresse.sin_family = AF_INET;
    Adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t Laenge = sizeof Adresse;
    uint16_t Port = 0;
    if (bind(Sockel, reinterpret_cast<sockaddr*>(&Adresse), Laenge) == 0 &&
        getsockname(Sockel, reinterpret_cast<sockaddr*>(&Adresse), &Laenge) == 0) {
        Port = ntohs(Adresse.sin_port);
    }
    SockelSchliessen(Sockel);
    return Port;
}

} // namespace rundora::test

#pragma once

// A thousand phones in one thread: each keeps one keep-alive connection to the live server and
// does what the pages' script does. It loads its page once, then asks "/stand.json" at a fixed
// interval (a round is skipped while the previous one still runs) and, when the number there
// differs from its page's, fetches its page again. Non-blocking sockets under one epoll, so all
// connections are really open at the same time. Linux only.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace rundora {

using TLastUhr = std::chrono::steady_clock;

struct TTelefonAuftrag {
    uint16_t Port = 0;
    // One path per phone, the page it shows.
    std::vector<std::string> Seiten;
    std::chrono::milliseconds Abfrage{2000};
    // The phones start one after another over the first interval from here, as people arrive.
    TLastUhr::time_point Anfang;
    TLastUhr::time_point Ende;
    // A request unanswered this long counts as a timeout and its connection is dropped.
    std::chrono::milliseconds Zeitlimit{5000};
    // Set from outside (a signal) to end the run before Ende.
    const std::atomic<bool>* Stopp = nullptr;
};

struct TTelefonBilanz {
    // By phone and page set number: when the phone first saw that number (or a later one) in
    // "/stand.json", and when its page first showed it; a default time point for never.
    std::vector<std::vector<TLastUhr::time_point>> StandGesehen;
    std::vector<std::vector<TLastUhr::time_point>> SeiteErneuert;
    // From sending a request to its last byte, in milliseconds.
    std::vector<double> StandAntwortMs;
    std::vector<double> SeitenAntwortMs;
    uint64_t Anfragen = 0;
    uint64_t Bytes = 0;
    int NichtOk = 0;
    int Abbrueche = 0;
    int Zeitueberschreitungen = 0;
    int Unlesbar = 0;
    // Rounds the script would skip because the previous one had not finished.
    int Uebersprungen = 0;
    // Answers with "Connection: close": the server did not keep the connection for the next round.
    uint64_t VomServerGeschlossen = 0;
    int GleichzeitigOffen = 0;
    double CpuSekunden = 0;

    int Fehler() const { return NichtOk + Abbrueche + Zeitueberschreitungen + Unlesbar; }
};

// Runs the phones until AAuftrag.Ende and closes every connection; call it in a thread of its own.
TTelefonBilanz TelefoneLaufen(const TTelefonAuftrag& AAuftrag);

} // namespace rundora

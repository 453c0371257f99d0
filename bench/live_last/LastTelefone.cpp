/*
 * Simulates many phones polling a local HTTP server over loopback, all on one thread with epoll.
 * Each phone first loads its page; at each later round it asks "/stand.json", and when the
 * reported number differs from its page's number it loads the page again. The time each number was
 * first reported and first shown on the page is noted in the balance. Laufen repeats three steps:
 * it runs due appointments from a min-heap, checks timeouts about every 100 ms, and waits on epoll
 * to dispatch writes and reads. Answers are parsed as they arrive: the header up to its blank
 * line, then Content-Length body bytes, then Fertig.
 */
#include "LastTelefone.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <charconv>
#include <netinet/in.h>
#include <optional>
#include <queue>
#include <string_view>
#include <sys/epoll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>

namespace rundora {

namespace {

// What is kept of a body: enough for the number at the start of "/stand.json" and for the body
// tag of a page; the rest is only counted, so the phones add little to the memory measured.
constexpr size_t BehaltenBytes = 8 * 1024;
// A header that grows past this without its blank line counts as unreadable.
constexpr size_t KopfGrenze = 16 * 1024;

// Frei means no request is in flight, Seite that the page is awaited, Stand that "/stand.json" is
// awaited.
enum class TPhase { Frei, Seite, Stand };

struct TTelefon {
    std::string Pfad;
    // -1 means no connection is open; Schliessen sets it back to -1.
    int Sockel = -1;
    // Counts the connections, so that reading stops when an answer made the phone open another.
    uint64_t Verbindung = 0;
    // True from a non-blocking connect until the first writable event, when SO_ERROR tells whether
    // the connect succeeded.
    bool VerbindetS = false;
    TPhase Phase = TPhase::Frei;
    // As the script: gemeldetBis and seitenStand.
    uint64_t GemeldetBis = 0;
    // 0 means the page was never loaded, so TermineAbarbeiten asks for the page instead of running
    // a round.
    uint64_t SeitenStand = 0;
    // Set by Anfragen; used both for the answer time and for the timeout.
    TLastUhr::time_point Gesendet;
    std::string Ausgang;
    size_t AusgangFertig = 0;
    // The answer being read.
    std::string Kopf;
    bool KopfFertigS = false;
    int Status = 0;
    bool SchliesstS = false;
    // Laenge comes from Content-Length; Empfangen counts every body byte, though Koerper keeps at
    // most BehaltenBytes.
    size_t Laenge = 0;
    size_t Empfangen = 0;
    std::string Koerper;
};

// operator> with std::greater in the priority_queue puts the earliest time on top.
struct TTermin {
    TLastUhr::time_point Zeit;
    int Telefon;
    bool operator>(const TTermin& B) const { return Zeit > B.Zeit; }
};

// Parses the decimal number right after the first match of AVorspann, e.g. "http/1.1 200 ok" with
// "http/1.1 " gives 200; a prefix that is missing, not at position 0 when AAmAnfangS is set,
// followed by no digits, or followed by a number too large for uint64_t gives nullopt.
std::optional<uint64_t> ZahlNach(std::string_view AText, std::string_view AVorspann, bool AAmAnfangS) {
    const size_t Stelle = AText.find(AVorspann);
    if (Stelle == std::string_view::npos || (AAmAnfangS && Stelle != 0))
        return std::nullopt;
    uint64_t Zahl = 0;
    const char* Anfang = AText.data() + Stelle + AVorspann.size();
    const auto [Ende, Fehler] = std::from_chars(Anfang, AText.data() + AText.size(), Zahl);
    if (Fehler != std::errc() || Ende == Anfang)
        return std::nullopt;
    return Zahl;
}

// Notes ANow for every number after AVon up to ABis that has no time yet.
void Vermerken(std::vector<TLastUhr::time_point>& AZeiten, uint64_t AVon, uint64_t ABis,
               TLastUhr::time_point ANun) {
    if (AZeiten.size() <= ABis)
        AZeiten.resize(ABis + 1);
    // A default time_point means no time yet; e.g. AVon 3, ABis 5 fills entries 4 and 5, while
    // ABis <= AVon fills nothing.
    for (uint64_t n = AVon + 1; n <= ABis; ++n)
        if (AZeiten[n] == TLastUhr::time_point())
            AZeiten[n] = ANun;
}

// ASCII only, and the length is unchanged, so header names match in any case and offsets still
// line up with Kopf.
std::string Klein(std::string_view AText) {
    std::string Ergebnis(AText);
    for (char& Z : Ergebnis)
        Z = static_cast<char>(Z >= 'A' && Z <= 'Z' ? Z - 'A' + 'a' : Z);
    return Ergebnis;
}

class TTelefone {
public:
    explicit TTelefone(const TTelefonAuftrag& AAuftrag);
    ~TTelefone();
    TTelefonBilanz Laufen();

private:
    void Termin(int ATelefon, TLastUhr::time_point AZeit) { FTermine.push({AZeit, ATelefon}); }
    void TermineAbarbeiten(TLastUhr::time_point ANun);
    void Takt(int ATelefon);
    void Anfragen(int ATelefon, TPhase APhase);
    bool Verbinden(TTelefon& T, int ATelefon);
    void Schreiben(int ATelefon);
    void Lesen(int ATelefon);
    void Aufnehmen(int ATelefon, const char* ADaten, size_t ALaenge);
    bool KopfAuswerten(TTelefon& T);
    void Fertig(int ATelefon);
    void Schliessen(TTelefon& T);
    void Abbrechen(int ATelefon, int& AZaehler);
    void ZeitlimitPruefen(TLastUhr::time_point ANun);
    void Warten(TLastUhr::time_point ANun);

    // Held by reference, so the job must outlive this object.
    const TTelefonAuftrag& FAuftrag;
    int FEpoll = -1;
    // Currently open sockets; its peak goes into GleichzeitigOffen.
    int FOffen = 0;
    std::vector<TTelefon> FTelefone;
    // Each phone has exactly one pending appointment: the constructor pushes one, and every pop
    // pushes the next.
    std::priority_queue<TTermin, std::vector<TTermin>, std::greater<>> FTermine;
    TTelefonBilanz FBilanz;
};

TTelefone::TTelefone(const TTelefonAuftrag& AAuftrag) : FAuftrag(AAuftrag), FEpoll(epoll_create1(0)) {
    const auto Anzahl = static_cast<int>(AAuftrag.Seiten.size());
    FTelefone.resize(AAuftrag.Seiten.size());
    FBilanz.StandGesehen.resize(AAuftrag.Seiten.size());
    FBilanz.SeiteErneuert.resize(AAuftrag.Seiten.size());
    for (int i = 0; i < Anzahl; ++i) {
        FTelefone[i].Pfad = AAuftrag.Seiten[i];
        // Staggers first appointments over one interval, e.g. 4 phones with Abfrage 2 s start at
        // 0, 0.5, 1 and 1.5 s; with no pages the loop never divides.
        Termin(i, AAuftrag.Anfang + AAuftrag.Abfrage * i / Anzahl);
    }
}

TTelefone::~TTelefone() {
    for (TTelefon& T : FTelefone)
        Schliessen(T);
    close(FEpoll);
}

// The first appointment of a phone opens its page; every later one is a round of the script.
void TTelefone::TermineAbarbeiten(TLastUhr::time_point ANun) {
    while (!FTermine.empty() && FTermine.top().Zeit <= ANun) {
        const TTermin Faellig = FTermine.top();
        FTermine.pop();
        TTelefon& T = FTelefone[Faellig.Telefon];
        // Scheduled from the due time, not from now, and before the request, so a late loop or a
        // failed request keeps the spacing.
        Termin(Faellig.Telefon, Faellig.Zeit + FAuftrag.Abfrage);
        // A page load that failed leaves SeitenStand at 0, so the next appointment retries the
        // page; while a page is still in flight the socket is open and Takt skips the round.
        if (T.Sockel < 0 && T.SeitenStand == 0)
            Anfragen(Faellig.Telefon, TPhase::Seite);
        else
            Takt(Faellig.Telefon);
    }
}

void TTelefone::Takt(int ATelefon) {
    // As the script's "abfrageLaeuft": a round still running makes the next one wait.
    if (FTelefone[ATelefon].Phase != TPhase::Frei) {
        ++FBilanz.Uebersprungen;
        return;
    }
    Anfragen(ATelefon, TPhase::Stand);
}

void TTelefone::Anfragen(int ATelefon, TPhase APhase) {
    TTelefon& T = FTelefone[ATelefon];
    const std::string Pfad = APhase == TPhase::Stand ? std::string("/stand.json") : T.Pfad;
    T.Phase = APhase;
    T.Ausgang = "GET " + Pfad + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(FAuftrag.Port) +
                "\r\nAccept: */*\r\nCache-Control: no-store\r\n\r\n";
    T.AusgangFertig = 0;
    T.Kopf.clear();
    T.KopfFertigS = false;
    T.Empfangen = 0;
    T.Koerper.clear();
    T.Gesendet = TLastUhr::now();
    // An open connection is reused; a failed Verbinden has already counted the failure and freed
    // the phase.
    if (T.Sockel < 0 && !Verbinden(T, ATelefon))
        return;
    // While a connect is pending, sending waits for EPOLLOUT, which Warten turns into Schreiben.
    if (!T.VerbindetS)
        Schreiben(ATelefon);
}

bool TTelefone::Verbinden(TTelefon& T, int ATelefon) {
    T.Sockel = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    sockaddr_in Ziel{};
    Ziel.sin_family = AF_INET;
    Ziel.sin_port = htons(FAuftrag.Port);
    Ziel.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (T.Sockel < 0 ||
        (connect(T.Sockel, reinterpret_cast<sockaddr*>(&Ziel), sizeof Ziel) != 0 && errno != EINPROGRESS)) {
        if (T.Sockel >= 0)
            close(T.Sockel);
        T.Sockel = -1;
        T.Phase = TPhase::Frei;
        ++FBilanz.Abbrueche;
        return false;
    }
    T.VerbindetS = true;
    // A new connection number lets Lesen notice that Fertig reconnected while it was still
    // reading.
    ++T.Verbindung;
    epoll_event Ereignis{};
    Ereignis.events = EPOLLIN | EPOLLOUT;
    // The phone index travels in the event, so Warten can find the phone.
    Ereignis.data.u32 = static_cast<uint32_t>(ATelefon);
    epoll_ctl(FEpoll, EPOLL_CTL_ADD, T.Sockel, &Ereignis);
    FBilanz.GleichzeitigOffen = std::max(FBilanz.GleichzeitigOffen, ++FOffen);
    return true;
}

void TTelefone::Schreiben(int ATelefon) {
    TTelefon& T = FTelefone[ATelefon];
    if (T.VerbindetS) {
        int Fehler = 0;
        socklen_t Laenge = sizeof Fehler;
        if (getsockopt(T.Sockel, SOL_SOCKET, SO_ERROR, &Fehler, &Laenge) != 0 || Fehler != 0)
            return Abbrechen(ATelefon, FBilanz.Abbrueche);
        T.VerbindetS = false;
    }
    while (T.AusgangFertig < T.Ausgang.size()) {
        const ssize_t n = send(T.Sockel, T.Ausgang.data() + T.AusgangFertig,
                               T.Ausgang.size() - T.AusgangFertig, MSG_NOSIGNAL);
        // Socket buffer full: the rest goes out at the next EPOLLOUT.
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            break;
        if (n <= 0)
            return Abbrechen(ATelefon, FBilanz.Abbrueche);
        T.AusgangFertig += static_cast<size_t>(n);
    }
    epoll_event Ereignis{};
    // EPOLLOUT stays only while bytes remain; otherwise a writable socket would wake epoll_wait
    // all the time.
    Ereignis.events = EPOLLIN | (T.AusgangFertig < T.Ausgang.size() ? uint32_t{EPOLLOUT} : 0U);
    Ereignis.data.u32 = static_cast<uint32_t>(ATelefon);
    epoll_ctl(FEpoll, EPOLL_CTL_MOD, T.Sockel, &Ereignis);
}

void TTelefone::Lesen(int ATelefon) {
    // One shared buffer is enough because everything runs on one thread and Lesen is not
    // reentered.
    static char Puffer[256 * 1024];
    const uint64_t Verbindung = FTelefone[ATelefon].Verbindung;
    // Stops once Abbrechen or Fertig closed the socket, or once a new connection replaced the old
    // one, so leftover bytes never reach the new request.
    while (FTelefone[ATelefon].Sockel >= 0 && FTelefone[ATelefon].Verbindung == Verbindung) {
        const ssize_t n = recv(FTelefone[ATelefon].Sockel, Puffer, sizeof Puffer, 0);
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return;
        // The server closing a connection, even an idle one, is a fault here: no phone waits 15
        // seconds between two rounds.
        if (n <= 0)
            return Abbrechen(ATelefon, FBilanz.Abbrueche);
        FBilanz.Bytes += static_cast<uint64_t>(n);
        Aufnehmen(ATelefon, Puffer, static_cast<size_t>(n));
    }
}

void TTelefone::Aufnehmen(int ATelefon, const char* ADaten, size_t ALaenge) {
    TTelefon& T = FTelefone[ATelefon];
    // Bytes while no request is open cannot belong to any answer.
    if (T.Phase == TPhase::Frei)
        return Abbrechen(ATelefon, FBilanz.Unlesbar);
    if (!T.KopfFertigS) {
        const size_t Alt = T.Kopf.size();
        T.Kopf.append(ADaten, ALaenge);
        // Starts 3 bytes before the old end so a blank line split over two reads is found, e.g.
        // "\r\n\r" then "\n".
        const size_t Ende = T.Kopf.find("\r\n\r\n", Alt < 3 ? 0 : Alt - 3);
        if (Ende == std::string::npos) {
            if (T.Kopf.size() > KopfGrenze)
                Abbrechen(ATelefon, FBilanz.Unlesbar);
            return;
        }
        const size_t KoerperAnfang = Ende + 4;
        // Skips the part of this chunk that was header, e.g. Alt 100 and KoerperAnfang 124 means
        // its first 24 bytes.
        ADaten += KoerperAnfang - Alt;
        ALaenge -= KoerperAnfang - Alt;
        // Drops body bytes that were appended to Kopf above.
        T.Kopf.resize(KoerperAnfang);
        if (!KopfAuswerten(T))
            return Abbrechen(ATelefon, FBilanz.Unlesbar);
    }
    // More bytes than Content-Length, including a second answer on the same connection, count as
    // unreadable.
    if (T.Empfangen + ALaenge > T.Laenge)
        return Abbrechen(ATelefon, FBilanz.Unlesbar);
    // The inner min keeps the subtraction from going below zero once Koerper is full, e.g. 8000
    // kept plus a 500-byte chunk appends 192.
    T.Koerper.append(ADaten, std::min(ALaenge, BehaltenBytes - std::min(BehaltenBytes, T.Koerper.size())));
    T.Empfangen += ALaenge;
    // With Content-Length 0 this fires right after the header, since Empfangen and Laenge are both
    // 0.
    if (T.Empfangen == T.Laenge)
        Fertig(ATelefon);
}

bool TTelefone::KopfAuswerten(TTelefon& T) {
    T.KopfFertigS = true;
    const std::string Kopf = Klein(T.Kopf);
    // The status must open the header; content-length is searched after CRLF so only a line start
    // matches, and an answer without it counts as unreadable.
    const auto Status = ZahlNach(Kopf, "http/1.1 ", true);
    const auto Laenge = ZahlNach(Kopf, "\r\ncontent-length: ", false);
    if (!Status || !Laenge)
        return false;
    T.Status = static_cast<int>(*Status);
    T.Laenge = static_cast<size_t>(*Laenge);
    T.SchliesstS = Kopf.find("\r\nconnection: close\r\n") != std::string::npos;
    return true;
}

// One answer complete: the script's steps after "/stand.json" or after its page.
void TTelefone::Fertig(int ATelefon) {
    TTelefon& T = FTelefone[ATelefon];
    const auto Nun = TLastUhr::now();
    ++FBilanz.Anfragen;
    // As a browser: a connection the server ends with its answer is closed, and the next request
    // opens a new one.
    if (T.SchliesstS) {
        ++FBilanz.VomServerGeschlossen;
        Schliessen(T);
    }
    const double Ms = std::chrono::duration<double, std::milli>(Nun - T.Gesendet).count();
    (T.Phase == TPhase::Stand ? FBilanz.StandAntwortMs : FBilanz.SeitenAntwortMs).push_back(Ms);
    // The phase is freed first so the Anfragen below can start the page request at once.
    const TPhase Phase = std::exchange(T.Phase, TPhase::Frei);
    // No numbers are updated, and the next round asks again.
    if (T.Status != 200) {
        ++FBilanz.NichtOk;
        return;
    }
    if (Phase == TPhase::Seite) {
        // Only the first BehaltenBytes of the page are searched.
        const auto Stand = ZahlNach(T.Koerper, "data-stand=\"", false);
        if (!Stand)
            return Abbrechen(ATelefon, FBilanz.Unlesbar);
        // The first load passes SeitenStand 0, so every number from 1 to the page's number gets
        // this time.
        Vermerken(FBilanz.SeiteErneuert[ATelefon], T.SeitenStand, *Stand, Nun);
        // On the first load GemeldetBis starts at the page's number, so older numbers are not
        // counted as seen.
        if (T.SeitenStand == 0)
            T.GemeldetBis = *Stand;
        T.SeitenStand = *Stand;
        return;
    }
    const auto Stand = ZahlNach(T.Koerper, "{\"stand\":", true);
    if (!Stand)
        return Abbrechen(ATelefon, FBilanz.Unlesbar);
    if (*Stand > T.GemeldetBis)
        Vermerken(FBilanz.StandGesehen[ATelefon], T.GemeldetBis, *Stand, Nun);
    T.GemeldetBis = *Stand;
    // Reuses the connection unless the server closed it above.
    if (*Stand != T.SeitenStand)
        Anfragen(ATelefon, TPhase::Seite);
}

// Returns at once when nothing is open, so the destructor and Abbrechen can both call it and
// FOffen drops only for sockets that were open.
void TTelefone::Schliessen(TTelefon& T) {
    if (T.Sockel < 0)
        return;
    epoll_ctl(FEpoll, EPOLL_CTL_DEL, T.Sockel, nullptr);
    close(T.Sockel);
    T.Sockel = -1;
    T.VerbindetS = false;
    --FOffen;
}

// A failed fetch: the script catches it and asks again at its next round, on a new connection.
void TTelefone::Abbrechen(int ATelefon, int& AZaehler) {
    ++AZaehler;
    TTelefon& T = FTelefone[ATelefon];
    Schliessen(T);
    T.Phase = TPhase::Frei;
}

void TTelefone::ZeitlimitPruefen(TLastUhr::time_point ANun) {
    // Called at most about every 100 ms, so a timeout is noticed up to that much late.
    for (int i = 0; i < static_cast<int>(FTelefone.size()); ++i)
        if (FTelefone[i].Phase != TPhase::Frei && ANun - FTelefone[i].Gesendet > FAuftrag.Zeitlimit)
            Abbrechen(i, FBilanz.Zeitueberschreitungen);
}

void TTelefone::Warten(TLastUhr::time_point ANun) {
    // Waking at least every 50 ms lets Ende and Stopp be seen; ceil keeps the wait from ending
    // just before an appointment and spinning with a zero timeout.
    auto Bis = ANun + std::chrono::milliseconds(50);
    if (!FTermine.empty())
        Bis = std::min(Bis, FTermine.top().Zeit);
    const auto Ms = std::chrono::ceil<std::chrono::milliseconds>(Bis - ANun).count();
    epoll_event Ereignisse[256];
    // An overdue appointment gives timeout 0, so epoll_wait only polls.
    const int n = epoll_wait(FEpoll, Ereignisse, 256, static_cast<int>(std::max<int64_t>(Ms, 0)));
    for (int k = 0; k < n; ++k) {
        const auto i = static_cast<int>(Ereignisse[k].data.u32);
        // Each handler checks the socket again because an earlier one may have closed it; EPOLLERR
        // and EPOLLHUP go to Lesen, where a failing or empty recv ends in Abbrechen.
        if ((Ereignisse[k].events & EPOLLOUT) != 0 && FTelefone[i].Sockel >= 0)
            Schreiben(i);
        if ((Ereignisse[k].events & (EPOLLIN | EPOLLERR | EPOLLHUP)) != 0 && FTelefone[i].Sockel >= 0)
            Lesen(i);
    }
}

TTelefonBilanz TTelefone::Laufen() {
    auto Pruefung = TLastUhr::now();
    // Requests still open when the loop ends are neither answered nor counted.
    for (auto Nun = Pruefung; Nun < FAuftrag.Ende && !(FAuftrag.Stopp && *FAuftrag.Stopp);
         Nun = TLastUhr::now()) {
        TermineAbarbeiten(Nun);
        if (Nun - Pruefung > std::chrono::milliseconds(100)) {
            ZeitlimitPruefen(Nun);
            Pruefung = Nun;
        }
        Warten(Nun);
    }
    rusage Verbrauch{};
    getrusage(RUSAGE_THREAD, &Verbrauch);
    // Adds user and system time of this thread; microsecond sums over a million are handled by
    // dividing by 1e6.
    FBilanz.CpuSekunden = static_cast<double>(Verbrauch.ru_utime.tv_sec + Verbrauch.ru_stime.tv_sec) +
                          static_cast<double>(Verbrauch.ru_utime.tv_usec + Verbrauch.ru_stime.tv_usec) / 1e6;
    return std::move(FBilanz);
}

} // namespace

// Blocks the calling thread until Ende or Stopp.
TTelefonBilanz TelefoneLaufen(const TTelefonAuftrag& AAuftrag) {
    TTelefone Telefone(AAuftrag);
    return Telefone.Laufen();
}

} // namespace rundora

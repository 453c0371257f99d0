// How the live server holds up in a full hall: 1,000 phones on the local network follow the
// largest tournament while results come in. Each phone does what the pages' script does (see
// LastTelefone.h); meanwhile a result is entered about every second for twenty seconds, the pages
// are built again with LiveStandErstellen and handed to the running TLiveServer.
//
// Measured: for every phone and result, the time from the hand-over to the phone seeing the new
// number in "/stand.json" (and to its page showing it); the time to build the pages; requests per
// second; errors (an answer other than 200, a dropped connection, a timeout, an answer that cannot
// be read); the process's memory before, at its peak and after (the phones run in the same
// process and keep only a few kilobytes each); CPU time, the server's threads apart from the rest.
//
// Limits: every phone sees every result within 2 seconds of its hand-over (p99 and the slowest),
// no errors, all phones connected at the same time while the server keeps its connections, at most
// 300 MB resident at the peak. The poll interval is read from the script the server hands out, so
// the benchmark follows the pages; --abfrage-ms tries another one.
//   bench_live_last [--telefone 1000] [--ergebnisse 20] [--abfrage-ms MS]
// With --nur-telefone PORT the phones alone follow a server that runs elsewhere (the desktop
// program's, for the schedule window's benchmark under load) for --sekunden S (default 60), polling
// every --abfrage-ms (default 1500); the run fails on any error.
// Linux only.

#include "LastTelefone.h"
#include "LastTurnier.h"

#include "documents/HtmlGrundlagen.h"
#include "live/LiveSeiten.h"
#include "live/LiveServer.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <functional>
#include <future>
#include <malloc.h>
#include <stdexcept>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <thread>
#include <vector>

using namespace rundora;

namespace {

constexpr const char* Fall = "bench_live_last";
constexpr double GrenzeSichtbarMs = 2000;
constexpr double GrenzeSpeicherMb = 300;

struct TOptionen {
    int Telefone = 1000;
    int Ergebnisse = 20;
    // 0: as the script asks.
    int AbfrageMs = 0;
    // Another program's server on 127.0.0.1 (0: the benchmark's own).
    int NurTelefonePort = 0;
    int Sekunden = 60;
};

TOptionen OptionenLesen(int AAnzahl, char** AArgumente) {
    TOptionen O;
    for (int i = 1; i + 1 < AAnzahl; i += 2) {
        const std::string_view Name = AArgumente[i];
        const int Wert = std::atoi(AArgumente[i + 1]);
        if (Name == "--telefone")
            O.Telefone = Wert;
        else if (Name == "--ergebnisse")
            O.Ergebnisse = Wert;
        else if (Name == "--abfrage-ms")
            O.AbfrageMs = Wert;
        else if (Name == "--nur-telefone")
            O.NurTelefonePort = Wert;
        else if (Name == "--sekunden")
            O.Sekunden = Wert;
    }
    return O;
}

// VmRSS or VmHWM of this process in MB.
double SpeicherMb(std::string_view AFeld) {
    std::ifstream Status("/proc/self/status");
    std::string Zeile;
    while (std::getline(Status, Zeile))
        if (Zeile.rfind(AFeld, 0) == 0 && Zeile.size() > AFeld.size() && Zeile[AFeld.size()] == ':')
            return std::atof(Zeile.c_str() + AFeld.size() + 1) / 1024.0;
    return -1;
}

double CpuSekunden(int AWer) {
    rusage Verbrauch{};
    getrusage(AWer, &Verbrauch);
    return static_cast<double>(Verbrauch.ru_utime.tv_sec + Verbrauch.ru_stime.tv_sec) +
           static_cast<double>(Verbrauch.ru_utime.tv_usec + Verbrauch.ru_stime.tv_usec) / 1e6;
}

// The interval of the script's "setInterval(abfragen, 2000)".
int AbfrageDesSkripts(const TLiveStand& AStand) {
    const TLiveSeite* Skript = AStand.Seite("/live.js");
    constexpr std::string_view Aufruf = "setInterval(abfragen, ";
    const size_t Stelle = Skript ? Skript->Inhalt.find(Aufruf) : std::string::npos;
    return Stelle == std::string::npos ? 0 : std::atoi(Skript->Inhalt.c_str() + Stelle + Aufruf.size());
}

// What the phones show, per hundred: mostly the overview the address leads to, the schedule and
// the tables; a few the scorers, the teams, the final standings, one team, the projector.
std::vector<std::string> SeitenVerteilen(int ATelefone) {
    const std::vector<std::pair<int, std::string>> Anteile = {
        {30, "/"},
        {10, "/index.html"},
        {25, "/spielplan.html"},
        {20, "/tabellen.html"},
        {8, "/torschuetzen.html"},
        {3, "/mannschaften.html"},
        {2, "/endstand.html"},
        {1, "/mannschaft-0.html"},
        {1, "/projektor.html"},
    };
    std::vector<std::string> Seiten;
    for (int i = 0; i < ATelefone; ++i) {
        int Rest = i % 100;
        for (const auto& [Anteil, Pfad] : Anteile) {
            if (Rest < Anteil) {
                Seiten.push_back(Pfad);
                break;
            }
            Rest -= Anteil;
        }
    }
    return Seiten;
}

struct TUebergabe {
    uint64_t Nummer = 0;
    TLastUhr::time_point Zeit;
};

struct TEingabe {
    std::vector<TUebergabe> Uebergaben;
    std::vector<double> BauMs;
    double HoechsterRssMb = 0;
    double CpuSekunden = 0;
    std::string Fehler;
};

// The table's side: a result about every second, the pages built and handed over.
TEingabe ErgebnisseEingeben(TDaten& ADaten, TLiveStandPtr AStand, TLiveServer& AServer, int AAnzahl,
                            TLastUhr::time_point AAb) {
    TEingabe E;
    const double CpuVorher = CpuSekunden(RUSAGE_THREAD);
    const int Erstes = ADaten.Spielplan.Count() - AAnzahl;
    for (int k = 0; k < AAnzahl; ++k) {
        std::this_thread::sleep_until(AAb + std::chrono::seconds(k));
        E.HoechsterRssMb = std::max(E.HoechsterRssMb, SpeicherMb("VmRSS"));
        LastErgebnisEintragen(ADaten, Erstes + k);
        const auto Anfang = TLastUhr::now();
        TLiveStandPtr Neu = LiveStandErstellen(ADaten, AStand.get(), DokumentUmgebungJetzt());
        const auto Gebaut = TLastUhr::now();
        E.BauMs.push_back(std::chrono::duration<double, std::milli>(Gebaut - Anfang).count());
        if (Neu->Nummer != AStand->Nummer + 1)
            E.Fehler = "ein neues Ergebnis hat die Nummer der Seiten nicht erhöht";
        // Noted before the hand-over, so that the time StandSetzen takes counts against the server.
        E.Uebergaben.push_back({Neu->Nummer, TLastUhr::now()});
        AServer.StandSetzen(Neu);
        AStand = std::move(Neu);
        E.HoechsterRssMb = std::max(E.HoechsterRssMb, SpeicherMb("VmRSS"));
    }
    E.CpuSekunden = CpuSekunden(RUSAGE_THREAD) - CpuVorher;
    return E;
}

struct TVerteilung {
    double P50 = 0, P99 = 0, Max = 0;
    size_t Anzahl = 0;
};

TVerteilung Verteilung(std::vector<double> AWerte) {
    TVerteilung V;
    V.Anzahl = AWerte.size();
    if (AWerte.empty())
        return V;
    std::sort(AWerte.begin(), AWerte.end());
    const auto Rang = [&](double AAnteil) {
        const auto Stelle = static_cast<size_t>(std::ceil(AAnteil * static_cast<double>(AWerte.size())));
        return AWerte[std::clamp<size_t>(Stelle, 1, AWerte.size()) - 1];
    };
    V.P50 = Rang(0.5);
    V.P99 = Rang(0.99);
    V.Max = AWerte.back();
    return V;
}

// Per phone and result: from the hand-over to the time noted; AFehlend counts pairs never seen.
std::vector<double> Verzoegerungen(const std::vector<std::vector<TLastUhr::time_point>>& AZeiten,
                                   const std::vector<TUebergabe>& AUebergaben, int& AFehlend) {
    std::vector<double> Ms;
    for (const auto& Telefon : AZeiten) {
        for (const TUebergabe& U : AUebergaben) {
            if (U.Nummer >= Telefon.size() || Telefon[U.Nummer] == TLastUhr::time_point()) {
                ++AFehlend;
                continue;
            }
            Ms.push_back(std::chrono::duration<double, std::milli>(Telefon[U.Nummer] - U.Zeit).count());
        }
    }
    return Ms;
}

void VerteilungZeigen(const char* ATitel, const TVerteilung& V) {
    std::printf("  %-34s p50 %7.1f  p99 %7.1f  max %7.1f ms  (%zu Messungen)\n", ATitel, V.P50, V.P99, V.Max,
                V.Anzahl);
}

struct TLast {
    TOptionen Optionen;
    int AbfrageMs = 0;
    TLiveStandPtr Anfangsstand;
    TEingabe Eingabe;
    TTelefonBilanz Bilanz;
    double Sekunden = 0;
    double CpuSekunden = 0;
    double RssVorher = 0;
    double RssNachher = 0;
    double RssFreigegeben = 0;
    double Hwm = 0;
};

void SeitenPruefen(const TLiveStand& AStand, const std::vector<std::string>& ASeiten) {
    for (const std::string& Pfad : ASeiten)
        if (AStand.Seite(Pfad) == nullptr)
            throw std::runtime_error("die Seite " + Pfad + " fehlt");
}

// Both ends of every connection live in this process: two thousand sockets and more.
void DateiGrenzeHeben() {
    rlimit Grenze{};
    getrlimit(RLIMIT_NOFILE, &Grenze);
    Grenze.rlim_cur = Grenze.rlim_max;
    setrlimit(RLIMIT_NOFILE, &Grenze);
}

TLast LastLaufen(const TOptionen& AOptionen) {
    TLast L;
    L.Optionen = AOptionen;
    TDaten Daten = LastTurnierErstellen(AOptionen.Ergebnisse);
    L.Anfangsstand = LiveStandErstellen(Daten, nullptr, DokumentUmgebungJetzt());
    L.AbfrageMs = AOptionen.AbfrageMs > 0 ? AOptionen.AbfrageMs : AbfrageDesSkripts(*L.Anfangsstand);
    if (L.AbfrageMs <= 0)
        throw std::runtime_error("im Skript der Seiten steht kein setInterval(abfragen, …)");
    TTelefonAuftrag Auftrag;
    Auftrag.Seiten = SeitenVerteilen(AOptionen.Telefone);
    SeitenPruefen(*L.Anfangsstand, Auftrag.Seiten);
    TLiveServer Server("127.0.0.1", 0, L.Anfangsstand);
    Auftrag.Port = Server.Port();
    Auftrag.Abfrage = std::chrono::milliseconds(L.AbfrageMs);
    L.RssVorher = SpeicherMb("VmRSS");
    // The results start once every phone has had its page and a first round.
    Auftrag.Anfang = TLastUhr::now() + std::chrono::milliseconds(100);
    const auto ErsteEingabe = Auftrag.Anfang + 2 * Auftrag.Abfrage + std::chrono::milliseconds(500);
    Auftrag.Ende = ErsteEingabe + std::chrono::seconds(AOptionen.Ergebnisse - 1) + Auftrag.Abfrage +
                   std::chrono::milliseconds(1500);
    const double CpuVorher = CpuSekunden(RUSAGE_SELF);
    auto Telefone = std::async(std::launch::async, TelefoneLaufen, std::cref(Auftrag));
    L.Eingabe = ErgebnisseEingeben(Daten, L.Anfangsstand, Server, AOptionen.Ergebnisse, ErsteEingabe);
    L.Bilanz = Telefone.get();
    L.CpuSekunden = CpuSekunden(RUSAGE_SELF) - CpuVorher;
    L.Sekunden = std::chrono::duration<double>(TLastUhr::now() - Auftrag.Anfang).count();
    // The server lets go of the closed connections and of every older set of pages.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    L.RssNachher = SpeicherMb("VmRSS");
    // What the allocator merely keeps for later, apart from what is still in use.
    malloc_trim(0);
    L.RssFreigegeben = SpeicherMb("VmRSS");
    L.Hwm = SpeicherMb("VmHWM");
    return L;
}

void SeitengroessenZeigen(const TLiveStand& AStand) {
    std::printf("  Seitengrößen (KB):");
    for (const char* Pfad :
         {"/stand.json", "/", "/spielplan.html", "/tabellen.html", "/torschuetzen.html", "/mannschaften.html",
          "/endstand.html", "/mannschaft-0.html", "/projektor.html"}) {
        const TLiveSeite* Seite = AStand.Seite(Pfad);
        std::printf(" %s %.0f", Pfad, Seite ? static_cast<double>(Seite->Inhalt.size()) / 1024.0 : -1.0);
    }
    std::printf("\n");
}

// Prints every figure in one block and returns what missed its limit.
std::vector<std::string> Berichten(const TLast& L) {
    std::vector<std::string> Verfehlt;
    const TTelefonBilanz& B = L.Bilanz;
    int NichtGesehen = 0;
    int SeiteFehlt = 0;
    const TVerteilung Gesehen =
        Verteilung(Verzoegerungen(B.StandGesehen, L.Eingabe.Uebergaben, NichtGesehen));
    const TVerteilung Erneuert =
        Verteilung(Verzoegerungen(B.SeiteErneuert, L.Eingabe.Uebergaben, SeiteFehlt));
    std::printf("%s: %d Telefone, %d Spiele, %d Ergebnisse, Abfrage alle %d ms\n", Fall, L.Optionen.Telefone,
                LastSpieleErwartet, L.Optionen.Ergebnisse, L.AbfrageMs);
    VerteilungZeigen("Übergabe bis Stand gesehen", Gesehen);
    VerteilungZeigen("Übergabe bis Seite erneuert", Erneuert);
    VerteilungZeigen("Antwortzeit /stand.json", Verteilung(B.StandAntwortMs));
    VerteilungZeigen("Antwortzeit Seiten", Verteilung(B.SeitenAntwortMs));
    VerteilungZeigen("Seiten bauen (LiveStandErstellen)", Verteilung(L.Eingabe.BauMs));
    SeitengroessenZeigen(*L.Anfangsstand);
    std::printf(
        "  Anfragen: %llu in %.1f s = %.0f/s, %.1f MB/s; gleichzeitig offen: %d; Runden übersprungen: %d\n",
        static_cast<unsigned long long>(B.Anfragen), L.Sekunden, static_cast<double>(B.Anfragen) / L.Sekunden,
        static_cast<double>(B.Bytes) / 1048576.0 / L.Sekunden, B.GleichzeitigOffen, B.Uebersprungen);
    std::printf("  Keep-alive: %s (der Server schloss %llu Verbindungen mit seiner Antwort)\n",
                B.VomServerGeschlossen == 0 ? "ja" : "nein",
                static_cast<unsigned long long>(B.VomServerGeschlossen));
    std::printf("  Fehler: %d (nicht 200: %d, abgebrochen: %d, Zeitüberschreitung: %d, unlesbar: %d); "
                "nicht gesehen: %d, Seite nicht erneuert: %d\n",
                B.Fehler(), B.NichtOk, B.Abbrueche, B.Zeitueberschreitungen, B.Unlesbar, NichtGesehen,
                SeiteFehlt);
    std::printf("  Speicher (MB): VmRSS vorher %.1f, unter Last höchstens %.1f, nachher %.1f (%.1f nach "
                "malloc_trim); VmHWM %.1f "
                "(Grenze %.0f)\n",
                L.RssVorher, L.Eingabe.HoechsterRssMb, L.RssNachher, L.RssFreigegeben, L.Hwm,
                GrenzeSpeicherMb);
    std::printf(
        "  CPU (s) unter Last: Prozess %.2f = Server-Threads %.2f + Telefone %.2f + Seiten bauen %.2f\n",
        L.CpuSekunden, L.CpuSekunden - B.CpuSekunden - L.Eingabe.CpuSekunden, B.CpuSekunden,
        L.Eingabe.CpuSekunden);
    const auto Grenze = [&](bool AOkS, const std::string& AText) {
        if (!AOkS)
            Verfehlt.push_back(AText);
    };
    // A phone sees a result at its next round: up to one interval later, plus the answer's time.
    const std::string Warum = " (Abfrage alle " + std::to_string(L.AbfrageMs) + " ms, dazu die Antwortzeit)";
    Grenze(Gesehen.P99 <= GrenzeSichtbarMs,
           "p99 von der Übergabe bis zum gesehenen Stand über 2000 ms" + Warum);
    Grenze(Gesehen.Max <= GrenzeSichtbarMs,
           "das langsamste Telefon sah ein Ergebnis erst nach mehr als 2000 ms" + Warum);
    Grenze(B.Fehler() == 0 && NichtGesehen == 0 && SeiteFehlt == 0, "Fehler oder verpasste Ergebnisse");
    // Only a server that keeps its connections lets every phone stay connected; one that closes
    // them is reported above, and the phones then connect anew for each round, as browsers do.
    Grenze(B.VomServerGeschlossen > 0 || B.GleichzeitigOffen == L.Optionen.Telefone,
           "nicht alle Telefone gleichzeitig verbunden");
    Grenze(L.Hwm <= GrenzeSpeicherMb, "Speicher über der Grenze");
    Grenze(L.Eingabe.Fehler.empty(), L.Eingabe.Fehler);
    return Verfehlt;
}

} // namespace

std::atomic<bool> Angehalten{false};

// The phones alone, against a server of another program: the load under which that program is
// measured. Prints what the phones did; any error fails.
int NurTelefone(const TOptionen& AOptionen) {
    TTelefonAuftrag Auftrag;
    Auftrag.Port = static_cast<uint16_t>(AOptionen.NurTelefonePort);
    Auftrag.Seiten = SeitenVerteilen(AOptionen.Telefone);
    Auftrag.Abfrage = std::chrono::milliseconds(AOptionen.AbfrageMs > 0 ? AOptionen.AbfrageMs : 1500);
    Auftrag.Anfang = TLastUhr::now();
    Auftrag.Ende = Auftrag.Anfang + std::chrono::seconds(AOptionen.Sekunden);
    // Ctrl+C (the benchmark script's end of a run) ends the phones with their figures.
    Auftrag.Stopp = &Angehalten;
    std::signal(SIGINT, [](int) { Angehalten = true; });
    const TTelefonBilanz B = TelefoneLaufen(Auftrag);
    const double Sekunden = std::chrono::duration<double>(TLastUhr::now() - Auftrag.Anfang).count();
    std::printf(
        "%s: %d Telefone, %llu Anfragen in %.0f s (%.0f je Sekunde), höchstens %d gleichzeitig "
        "verbunden, %d Fehler (nicht 200: %d, Abbrüche: %d, Zeitüberschreitungen: %d, unlesbar: %d)\n",
        Fall, AOptionen.Telefone, static_cast<unsigned long long>(B.Anfragen), Sekunden,
        static_cast<double>(B.Anfragen) / Sekunden, B.GleichzeitigOffen, B.Fehler(), B.NichtOk, B.Abbrueche,
        B.Zeitueberschreitungen, B.Unlesbar);
    return B.Fehler() == 0 ? 0 : 1;
}

int main(int AAnzahl, char** AArgumente) {
    try {
        DateiGrenzeHeben();
        const TOptionen Optionen = OptionenLesen(AAnzahl, AArgumente);
        if (Optionen.NurTelefonePort > 0)
            return NurTelefone(Optionen);
        const std::vector<std::string> Verfehlt = Berichten(LastLaufen(Optionen));
        for (const std::string& Text : Verfehlt)
            std::fprintf(stderr, "FEHLER (%s): %s\n", Fall, Text.c_str());
        if (!Verfehlt.empty())
            return 1;
        std::printf("OK (%s)\n", Fall);
        return 0;
    } catch (const std::exception& AFehler) {
        std::fprintf(stderr, "FEHLER (%s): %s\n", Fall, AFehler.what());
        return 1;
    }
}

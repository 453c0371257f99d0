// Creating the schedule must feel instant, since users press "create" again and again while
// they try settings. Three tournaments at the upper end of what the program allows:
//   (a) 18 + 18 teams, home-and-away with 9 passes, 4 shared halls, 9 days 08:00-23:59, 5-minute
//       matches;
//   (b) 18 + 18 teams in two groups each, intermediate round, placement matches and semifinals,
//       2 halls, one day 07:00-23:59 (from 08:00 the day is too short for it), 10-minute matches;
//   (c) 12 + 12 teams, single round robin with semifinals, 2 halls, one day 08:00-23:59,
//       10-minute matches.
// Each is created with the fast placement of the program and, fewer times, with the plain
// placement that follows the rules step by step; for (a) the plain placement gets only the first
// of the nine passes, since all nine keep it busy for well over a quarter of an hour. (a) cannot be
// completed: a team has 17 matches a day there, but the search gives every team at most 8 a day while any
// later day has room, so the days fill up one after the other and the last day overflows. The run up to that
// failure is the work a user waits for all the same.

#include "data/Hallen.h"
#include "data/Mannschaften.h"
#include "data/Spielplan.h"
#include "data/Turniertage.h"
#include "data/Zufall.h"
#include "schedule/creation/Erstellung.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

using namespace rundora;

namespace {

struct TTurnier {
    THallen Hallen;
    TMannschaften Mannschaften;
    TSpielplan Plan;
};

TTurnier Turnier(int AHallen, int AMannschaftenJeKategorie,
                 const std::function<void(TSpielplan&)>& AEinstellen) {
    TTurnier T;
    for (int h = 0; h < AHallen; ++h)
        T.Hallen.Add(THalleRec{h, "Halle " + std::to_string(h + 1), THalleVerwendet::hvGemeinsam,
                               THalleFinale::hfKein});
    for (const bool DamenS : {false, true})
        for (int i = 0; i < AMannschaftenJeKategorie; ++i) {
            TMannschaftRec M;
            M.Id = T.Mannschaften.NewId();
            M.Name = std::string(DamenS ? "Damen " : "Herren ") + std::to_string(i + 1);
            M.DamenS = DamenS;
            M.Gruppe = i % 2 + 1;
            T.Mannschaften.Add(M);
        }
    AEinstellen(T.Plan);
    T.Plan.PlanEinstellungen = T.Plan.AktEinstellungen;
    return T;
}

TTurnier TurnierA(int ADurchgaenge) {
    return Turnier(4, 18, [=](TSpielplan& P) {
        P.TurniertageAnzahl = 9;
        for (TEinstellungen& E : P.AktEinstellungen) {
            E.Spieltyp = TSpieltyp::stHinRueck;
            E.HinRueckAnzahl = ADurchgaenge;
            E.Zeit = Uhrzeit(8, 0);
            E.Ende = Uhrzeit(23, 59);
            E.Minuten = 5;
        }
    });
}

TTurnier TurnierB() {
    return Turnier(2, 18, [](TSpielplan& P) {
        for (TEinstellungen& E : P.AktEinstellungen) {
            E.Spieltyp = TSpieltyp::stMeisterschaft;
            E.GruppenS = true;
            E.ZwischenrundeS = true;
            E.VorrundePlatzierungS = true;
            E.Finaltyp = TFinaltyp::ftHalbfinale;
            E.Zeit = Uhrzeit(7, 0);
            E.Ende = Uhrzeit(23, 59);
            E.Minuten = 10;
        }
    });
}

TTurnier TurnierC() {
    return Turnier(2, 12, [](TSpielplan& P) {
        for (TEinstellungen& E : P.AktEinstellungen) {
            E.Spieltyp = TSpieltyp::stEinfach;
            E.Finaltyp = TFinaltyp::ftHalbfinale;
            E.Zeit = Uhrzeit(8, 0);
            E.Ende = Uhrzeit(23, 59);
            E.Minuten = 10;
        }
    });
}

void Erstellen(benchmark::State& AState, const TTurnier& ATurnier, TPlatzierungsart AArt) {
    bool OkS = false;
    int Spiele = 0;
    uint64_t Saat = 1;
    for (auto _ : AState) {
        TSpielplan Plan(ATurnier.Plan);
        TStandardZufall Zufall(Saat++);
        const TErstellungsUmgebung Umgebung{ATurnier.Hallen, ATurnier.Mannschaften, Zufall, nullptr, AArt};
        OkS = Plan.ErstellenOk(-1, false, Umgebung);
        Spiele = Plan.Count();
        benchmark::DoNotOptimize(Plan);
    }
    AState.counters["erstellt"] = OkS ? 1 : 0;
    AState.counters["Spiele"] = Spiele;
}

const TTurnier& A() {
    static const TTurnier T = TurnierA(9);
    return T;
}
// (a) with a single pass: the plain placement of all nine passes takes longer than anyone waits.
const TTurnier& A1() {
    static const TTurnier T = TurnierA(1);
    return T;
}
const TTurnier& B() {
    static const TTurnier T = TurnierB();
    return T;
}
const TTurnier& C() {
    static const TTurnier T = TurnierC();
    return T;
}

void BM_A_HinRueck9_Schnell(benchmark::State& S) {
    Erstellen(S, A(), TPlatzierungsart::Schnell);
}
void BM_B_Gruppen_Schnell(benchmark::State& S) {
    Erstellen(S, B(), TPlatzierungsart::Schnell);
}
void BM_C_Einfach_Schnell(benchmark::State& S) {
    Erstellen(S, C(), TPlatzierungsart::Schnell);
}
void BM_A1_HinRueck1_Schnell(benchmark::State& S) {
    Erstellen(S, A1(), TPlatzierungsart::Schnell);
}
void BM_A1_HinRueck1_Referenz(benchmark::State& S) {
    Erstellen(S, A1(), TPlatzierungsart::Referenz);
}
void BM_B_Gruppen_Referenz(benchmark::State& S) {
    Erstellen(S, B(), TPlatzierungsart::Referenz);
}
void BM_C_Einfach_Referenz(benchmark::State& S) {
    Erstellen(S, C(), TPlatzierungsart::Referenz);
}

} // namespace

BENCHMARK(BM_A_HinRueck9_Schnell)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_B_Gruppen_Schnell)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_C_Einfach_Schnell)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_A1_HinRueck1_Schnell)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_A1_HinRueck1_Referenz)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_B_Gruppen_Referenz)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_C_Einfach_Referenz)->Unit(benchmark::kMillisecond)->Iterations(3);

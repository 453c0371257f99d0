// Every evaluation (0, 1, 2, 100, 200, the final standings 300 and the statistics 400 and 500)
// of both categories of a full tournament, 18 + 18 teams with every match played, as the
// ranking tab recomputes them: the snapshot, the evaluation list of each category, each
// evaluation with its status and whether it needs a decision, and the cells of every row.

#include "data/Daten.h"
#include "evaluation/Auswertungen.h"
#include "evaluation/Rangliste.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace rundora;

// A fixed sequence of small scores, so that ties (and head-to-head comparisons) occur as in a
// real tournament and every run measures the same work.
class TErgebnisse {
public:
    int32_t Tore() {
        FZustand = FZustand * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<int32_t>((FZustand >> 33) % 5);
    }

private:
    uint64_t FZustand = 20240601;
};

class TTurnierAufbau {
public:
    explicit TTurnierAufbau(bool AGruppenS) : FGruppenS(AGruppenS) {
        for (const bool DamenS : {false, true}) {
            Kategorie(DamenS);
        }
    }

    const TDaten& Daten() const { return FDaten; }

private:
    void Kategorie(bool ADamenS) {
        std::vector<int32_t> Teams;
        for (int i = 0; i < MaxMannschaftenKategorie; ++i) {
            TMannschaftRec M;
            M.Id = FDaten.Mannschaften.NewId();
            M.Name = std::string(ADamenS ? "Damen " : "Herren ") + (i < 9 ? "0" : "") + std::to_string(i + 1);
            M.DamenS = ADamenS;
            M.Gruppe = FGruppenS ? (i < 9 ? 1 : 2) : 0;
            FDaten.Mannschaften.Add(M);
            Teams.push_back(M.Id);
        }
        if (!FGruppenS) {
            JederGegenJeden(Teams, TRundentyp::rtPunkterunde);
            return;
        }
        const std::vector<int32_t> Gruppe1(Teams.begin(), Teams.begin() + 9);
        const std::vector<int32_t> Gruppe2(Teams.begin() + 9, Teams.end());
        JederGegenJeden(Gruppe1, TRundentyp::rtGruppenspiele);
        JederGegenJeden(Gruppe2, TRundentyp::rtGruppenspiele);
        // The first three of each group meet the other group's three.
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) {
                Spiel(Gruppe1[i], Gruppe2[j], TRundentyp::rtZwischenrunde);
            }
        }
        for (std::size_t i = 3; i < Gruppe1.size(); ++i) {
            Spiel(Gruppe1[i], Gruppe2[i], TRundentyp::rtPlatzierung);
        }
        Spiel(Gruppe1[0], Gruppe2[1], TRundentyp::rtHalbfinale);
        Spiel(Gruppe2[0], Gruppe1[1], TRundentyp::rtHalbfinale);
        Spiel(Gruppe1[0], Gruppe2[0], TRundentyp::rtFinale);
        Spiel(Gruppe2[1], Gruppe1[1], TRundentyp::rtPlatz3);
    }

    void JederGegenJeden(const std::vector<int32_t>& ATeams, TRundentyp ARunde) {
        for (std::size_t i = 0; i < ATeams.size(); ++i) {
            for (std::size_t j = i + 1; j < ATeams.size(); ++j) {
                Spiel(ATeams[i], ATeams[j], ARunde);
            }
        }
    }

    void Spiel(int32_t AM1, int32_t AM2, TRundentyp ARunde) {
        auto S = FDaten.Spielplan.NewSpielRec(AM1, AM2, 0);
        S.Runde = ARunde;
        S.SpielStatus = TSpielStatus::ssGespielt;
        S.Tore = {FErgebnisse.Tore(), FErgebnisse.Tore()};
        if (ARunde >= TRundentyp::rtPlatzierung && S.Tore[0] == S.Tore[1]) {
            S.VerlaengerungTore[0] = 1;
        }
        FDaten.Spielplan.Add(S);
    }

    bool FGruppenS;
    TErgebnisse FErgebnisse;
    TDaten FDaten;
};

void AlleTabellen(benchmark::State& AState, bool AGruppenS) {
    const TTurnierAufbau Aufbau(AGruppenS);
    const auto& Daten = Aufbau.Daten();
    int64_t Zeilen = 0;
    for (auto _ : AState) {
        const TAuswertungsbasis Basis(Daten);
        for (const bool DamenS : {false, true}) {
            benchmark::DoNotOptimize(AuswertungsListe(Basis, DamenS, false));
            for (const int32_t Auswahl : AuswertungsReihenfolge()) {
                const auto Tabelle = AuswertungBerechnen(Basis, DamenS, Auswahl, false);
                benchmark::DoNotOptimize(EntscheidungNoetig(Basis, Tabelle));
                benchmark::DoNotOptimize(AuswertungStatus(Basis, Tabelle, false));
                for (std::size_t i = 0; i < Tabelle.Zeilen.size(); ++i) {
                    benchmark::DoNotOptimize(AuswertungZellen(Basis, Tabelle, i));
                }
                Zeilen += static_cast<int64_t>(Tabelle.Zeilen.size());
            }
        }
    }
    AState.counters["Spiele"] = static_cast<double>(Daten.Spielplan.Count());
    AState.counters["Zeilen/Durchlauf"] =
        static_cast<double>(Zeilen) / static_cast<double>(AState.iterations());
}

BENCHMARK_CAPTURE(AlleTabellen, Punkterunde, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AlleTabellen, GruppenZwischenrundeFinals, true)->Unit(benchmark::kMillisecond);

} // namespace

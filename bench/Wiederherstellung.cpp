// The recovery snapshot is written on the user-interface thread after every confirmed change, so
// on the largest schedule (18 + 18 teams, 1,530 matches, every one played with its scorers) it
// must stay a small part of the 50 ms a stored result may take. Measured:
//   Inhalt     the tournament copied and turned into a tournament file's bytes
//   Schreiben  the whole snapshot: the bytes, the head, the temporary file flushed to the disk,
//              the rename and the folder synced (one match's goals change each time, so that
//              nothing is skipped as unchanged)
// Run on the disk the user's folder lives on; the folder is the system's temporary one here.

#include "app/Wiederherstellung.h"
#include "data/Daten.h"
#include "data/DatenDatei.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

using namespace rundora;

namespace {

// 36 teams with two players each, four halls, 1,530 played matches with scorers.
TDaten GrosserSpielplan() {
    TDaten D;
    D.Name = "Groß-Cup";
    for (int h = 0; h < 4; ++h)
        D.Hallen.Add(THalleRec{h, "Halle " + std::string(1, static_cast<char>('A' + h)),
                               THalleVerwendet::hvGemeinsam, THalleFinale::hfKein});
    for (int i = 0; i < 36; ++i) {
        TMannschaftRec M;
        M.Id = i;
        M.Name = (i < 18 ? "Herren " : "Damen ") + std::to_string(i % 18 + 1);
        M.DamenS = i >= 18;
        M.Gruppe = 1;
        for (int k = 0; k < 2; ++k)
            M.Spieler.push_back(
                TSpielerRec{2 * i + k, "Spieler", std::to_string(k + 1), std::to_string(k + 1), ""});
        D.Mannschaften.Add(M);
    }
    D.Spielplan.TurniertageAnzahl = 9;
    for (int Nr = 0; Nr < 1530; ++Nr) {
        const int Basis = Nr % 2 == 0 ? 0 : 18;
        const int M1 = Basis + Nr % 18, M2 = Basis + (Nr / 18 + 1 + Nr % 18) % 18;
        TSpielRec S;
        S.Id = Nr;
        S.SpielNr = Nr + 1;
        S.Zeit = Nr / 170 + (8.0 + (Nr % 170) * 5.0 / 60.0 / 4.0) / 24.0;
        S.IdM1 = M1;
        S.IdM2 = M2 == M1 ? (M1 + 1 - Basis) % 18 + Basis : M2;
        S.IdHalle = Nr % 4;
        S.SpielStatus = TSpielStatus::ssGespielt;
        S.Tore = {Nr * 7 % 5, Nr * 3 % 4};
        for (int Seite = 0; Seite < 2; ++Seite)
            if (S.Tore[Seite] > 0) {
                TSpielertoreRec T;
                T.Id = 2 * (Seite == 0 ? S.IdM1 : S.IdM2) + Nr % 2;
                T.Tore = S.Tore[Seite];
                S.Spielertore[Seite].push_back(T);
            }
        D.Spielplan.Add(S);
    }
    D.SpeichernS = true;
    return D;
}

void Inhalt(benchmark::State& AState) {
    const TDaten D = GrosserSpielplan();
    for (auto _ : AState) {
        TDaten Kopie;
        Kopie.Assign(D);
        benchmark::DoNotOptimize(DateiInhaltErzeugen(Kopie));
    }
    TDaten Kopie;
    Kopie.Assign(D);
    AState.counters["Bytes"] = static_cast<double>(DateiInhaltErzeugen(Kopie).size());
}
BENCHMARK(Inhalt)->Unit(benchmark::kMillisecond);

void Schreiben(benchmark::State& AState) {
    TDaten D = GrosserSpielplan();
    const std::filesystem::path Ordner =
        std::filesystem::temp_directory_path() / ("rundora-bench-" + std::to_string(std::random_device()()));
    TWiederherstellung W(Ordner);
    std::string Fehler;
    int Zaehler = 0;
    for (auto _ : AState) {
        TSpielRec S = D.Spielplan.Get(Zaehler % D.Spielplan.Count());
        S.Tore[0] = (S.Tore[0] + 1) % 10;
        S.Spielertore[0].clear();
        D.Spielplan.Put(Zaehler++ % D.Spielplan.Count(), S);
        if (!W.Schreiben(D, "/tmp/Groß-Cup.rdx", Fehler))
            AState.SkipWithError(Fehler.c_str());
    }
    W.Entfernen();
    std::error_code Egal;
    std::filesystem::remove_all(Ordner, Egal);
}
BENCHMARK(Schreiben)->Unit(benchmark::kMillisecond);

} // namespace

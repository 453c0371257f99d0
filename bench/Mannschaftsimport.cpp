// Importing a full registration list: 36 teams (18 per category) with six players each, 216 rows,
// from the bytes of a Windows-1252 semicolon file to the preview, which is all the teams dialog
// and `rundora-cli import-teams` wait for. The preview is worked out again whenever the user
// assigns columns, so it must stay well under 100 ms.

#include "app/MannschaftenImport.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace rundora;

std::string Anmeldeliste() {
    std::string Text = "Mannschaft;Verein;Damen;Gruppe;Vorname;Nachname;Nummer;Zus\xE4tzliche Daten\r\n";
    for (int m = 0; m < 36; ++m) {
        const bool DamenS = m >= 18;
        const std::string Team =
            std::string(DamenS ? "Damen " : "Herren ") + "M\xFCnster " + std::to_string(m % 18 + 1);
        for (int s = 1; s <= 6; ++s)
            Text += Team + ";\"TSV Nord; e.V.\";" + (DamenS ? "ja" : "nein") + ";" +
                    std::to_string(m % 2 + 1) + ";J\xF6rg " + std::to_string(s) +
                    ";Stra\xDF"
                    "er;" +
                    std::to_string(s) + ";\"Zeile 1\r\nZeile 2\"\r\n";
    }
    return Text;
}

void Importieren(benchmark::State& AZustand) {
    const std::string Text = Anmeldeliste();
    const TMannschaften Leer;
    for (auto _ : AZustand) {
        TImportErgebnis E = ImportAusText(Text, Leer, nullptr);
        if (!E.Vorschau || E.Vorschau->Fehlerzeilen != 0 || E.Vorschau->Spieler != 216)
            AZustand.SkipWithError("the list was not taken whole");
        benchmark::DoNotOptimize(E);
    }
    AZustand.counters["bytes"] = static_cast<double>(Text.size());
}
BENCHMARK(Importieren)->Unit(benchmark::kMillisecond);

// The same list into the teams it made: every team and player is found and compared.
void Wiederholen(benchmark::State& AZustand) {
    const std::string Text = Anmeldeliste();
    const TMannschaften Basis = ImportAusText(Text, TMannschaften{}, nullptr).Vorschau->Ergebnis;
    for (auto _ : AZustand) {
        TImportErgebnis E = ImportAusText(Text, Basis, nullptr);
        benchmark::DoNotOptimize(E);
    }
}
BENCHMARK(Wiederholen)->Unit(benchmark::kMillisecond);

} // namespace

// Reading the settings file, which happens at every start of the program: many keys in one
// section, many sections, and a 64 KB file of keys or of sections. The time per key must stay
// the same however many there are.

#include "app/Einstellungsdatei.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace rundora;

// AAnzahl keys "k<n>=" (empty values) in one section, or AAnzahl empty sections "[s<n>]".
std::string Datei(int64_t AAnzahl, bool ASektionenS) {
    std::string Text = ASektionenS ? "" : "[s]\n";
    for (int64_t n = 0; n < AAnzahl; ++n)
        Text += (ASektionenS ? "[s" : "k") + std::to_string(n) + (ASektionenS ? "]\n" : "=\n");
    return Text;
}

// As many entries as fit into 64 KB.
std::string Datei64K(bool ASektionenS) {
    std::string Text;
    for (int64_t Anzahl = 1024;; Anzahl += 256) {
        std::string Naechster = Datei(Anzahl, ASektionenS);
        if (Naechster.size() > 65536)
            return Text;
        Text = std::move(Naechster);
    }
}

void Lesen(benchmark::State& AZustand, const std::string& AText) {
    for (auto _ : AZustand) {
        TIniDatei Ini = TIniDatei::AusText(AText);
        benchmark::DoNotOptimize(Ini);
    }
    AZustand.counters["bytes"] = static_cast<double>(AText.size());
}

// Sizes doubling from 1,000 to 8,000 entries, so the fitted complexity shows the growth.
void Wachstumsreihe(benchmark::internal::Benchmark* ABenchmark) {
    ABenchmark->Arg(1000)->Arg(2000)->Arg(4000)->Arg(8000)->Complexity()->Unit(benchmark::kMillisecond);
}

void BM_Schluessel(benchmark::State& AZustand) {
    Lesen(AZustand, Datei(AZustand.range(0), false));
    AZustand.SetComplexityN(AZustand.range(0));
}
BENCHMARK(BM_Schluessel)->Apply(Wachstumsreihe);

void BM_Sektionen(benchmark::State& AZustand) {
    Lesen(AZustand, Datei(AZustand.range(0), true));
    AZustand.SetComplexityN(AZustand.range(0));
}
BENCHMARK(BM_Sektionen)->Apply(Wachstumsreihe);

void BM_Schluessel64K(benchmark::State& AZustand) {
    Lesen(AZustand, Datei64K(false));
}
BENCHMARK(BM_Schluessel64K)->Unit(benchmark::kMillisecond);

void BM_Sektionen64K(benchmark::State& AZustand) {
    Lesen(AZustand, Datei64K(true));
}
BENCHMARK(BM_Sektionen64K)->Unit(benchmark::kMillisecond);

} // namespace

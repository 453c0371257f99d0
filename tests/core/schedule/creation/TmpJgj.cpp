/*
 * Checks that JederGegenJedenPaare matches a local round-robin builder for 0 to 36 teams. Alt
 * lists every pair of teams 1..n with alternating home sides. It then calls AltDurchgang up to 150
 * times per window width and keeps the order whose PaarAbstaende gaps are most even. AltDurchgang
 * reorders the list in place, so each pass starts from the order the previous pass left.
 */
#include "schedule/creation/Spielliste.h"
#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
using namespace rundora;
namespace {
// Each pass walks the list once. When pair i shares a team with the pairs in the window before it,
// pair i is swapped with the first later pair that shares none. If no such pair exists, the window
// is shortened step by step down to 1, and if nothing fits even then, pair i stays where it is.
void AltDurchgang(TSpieleArr& APaare, int AAnzahl, int AFenster) {
    const int P = static_cast<int>(APaare.size());
    // Sized AAnzahl+1 so that team numbers up to AAnzahl can be used directly as indices.
    std::vector<int> ImFenster(static_cast<std::size_t>(AAnzahl) + 1, 0);
    std::vector<int> Kleiner(ImFenster.size(), 0);
    auto Zaehlen = [](std::vector<int>& Z, const TSpielPaar& Pa, int D) {
        Z[Pa.M1] += D;
        Z[Pa.M2] += D;
    };
    auto Trifft = [](const std::vector<int>& Z, const TSpielPaar& Pa) {
        return Z[Pa.M1] > 0 || Z[Pa.M2] > 0;
    };
    auto Erster = [&](const std::vector<int>& Z, int i) {
        for (int j = i + 1; j < P; ++j)
            if (!Trifft(Z, APaare[j]))
                return j;
        return -1;
    };
    if (P > 0)
        Zaehlen(ImFenster, APaare[0], 1);
    for (int i = 1; i < P; ++i) {
        if (Trifft(ImFenster, APaare[i])) {
            int j = Erster(ImFenster, i);
            // Example: with AFenster 4 and no later pair free of the full window, the check is
            // repeated against only the last 3, then 2, then 1 pairs before i.
            for (int F = AFenster - 1; j < 0 && F >= 1; --F) {
                std::fill(Kleiner.begin(), Kleiner.end(), 0);
                for (int k = std::max(0, i - F); k < i; ++k)
                    Zaehlen(Kleiner, APaare[k], 1);
                j = Erster(Kleiner, i);
            }
            if (j >= 0)
                std::swap(APaare[i], APaare[j]);
        }
        // Adding pair i and dropping the pair AFenster places back keeps ImFenster counting
        // exactly pairs i-AFenster+1 to i.
        Zaehlen(ImFenster, APaare[i], 1);
        if (i - AFenster >= 0)
            Zaehlen(ImFenster, APaare[i - AFenster], -1);
    }
}
TSpieleArr Alt(int n) {
    TSpieleArr Paare;
    for (int i = 1; i < n; ++i)
        for (int j = i + 1; j <= n; ++j)
            Paare.push_back((j - i) % 2 == 1 ? TSpielPaar{i, j} : TSpielPaar{j, i});
    // With fewer than 4 teams, the pairs come back in generated order with no passes run.
    if (n < 4)
        return Paare;
    std::optional<TSpieleArr> Beste;
    int BMin = 0, BMax = 0;
    // Up to 7 window widths starting at n/2+1; for example, n=10 tries widths 6 to 12.
    for (int V = 0; V < 7; ++V) {
        int w = n / 2 + 1 + V;
        for (int D = 0; D < 150; ++D) {
            AltDurchgang(Paare, n, w);
            auto A = PaarAbstaende(Paare, n);
            int mi = 1 << 30, ma = -1, mi2 = 1 << 30, ma2 = -1;
            for (auto& x : A) {
                mi = std::min(mi, x.Min);
                ma = std::max(ma, x.Min);
                mi2 = std::min(mi2, x.Max);
                ma2 = std::max(ma2, x.Max);
            }
            // MinS is the spread of the per-team minimum gaps and MaxS the spread of the maximum
            // gaps; 0 means every team has the same value.
            int MinS = ma - mi, MaxS = ma2 - mi2;
            // Fully even minimum gaps end the search at once.
            if (MinS == 0)
                return Paare;
            // Orders are ranked by MinS first, with MaxS breaking ties; the first pass always
            // fills Beste.
            if (!Beste || MinS < BMin || (MinS == BMin && MaxS < BMax)) {
                Beste = Paare;
                BMin = MinS;
                BMax = MaxS;
            }
        }
        // The limits grow with n; for example, n=20 gives g1=1 and g2=2+2+2=6.
        int g1 = 1 + (n >= 21) + (n >= 27) + (n >= 31),
            g2 = 2 + 2 * (n >= 16) + 2 * (n >= 18) + 2 * (n >= 29) + 2 * (n >= 31);
        if (BMin <= g1 && BMax <= g2)
            return Paare;
    }
    // Reached only for n>=4, where at least one pass has run, so Beste is set.
    return *Beste;
}
} // namespace
TEST(TmpJgj, Gleich) {
    for (int n = 0; n <= 36; ++n)
        EXPECT_EQ(Alt(n), JederGegenJedenPaare(n)) << n;
}

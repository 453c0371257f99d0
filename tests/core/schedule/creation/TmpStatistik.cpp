/*
 * Random-tournament runs that print statistics and compare the two placement kinds. Zeigen builds
 * 300 tournaments per size and reports the successful runs, average match counts and the failure
 * messages, counted by their first 40 characters. VieleVergleiche builds each seed twice and
 * counts the seeds where the Schnell and Referenz runs differ.
 */
#include "Zufallsturnier.h"
#include <gtest/gtest.h>
#include <iostream>
#include <map>
using namespace rundora;
using namespace rundora::test;
TEST(TmpStatistik, Zeigen) {
    // Each size gives the maximum teams per category and the maximum number of legs.
    for (auto G : {TZufallsgroesse{7, 2}, TZufallsgroesse{12, 3}}) {
        std::map<std::string, int> Texte;
        int Ok = 0;
        long Spiele = 0;
        int PlatzFehler = 0;
        long SpieleFehler = 0;
        for (int i = 0; i < 300; ++i) {
            // The same number seeds both the tournament and its creation, so each run can be
            // repeated.
            auto Z = ZufallsturnierErstellen(1000 + i, G);
            bool ok = Z.Turnier.Erstellen(Z.Kategorie, 1000 + i);
            if (ok) {
                ++Ok;
                Spiele += Z.Turnier.Plan.Count();
            } else {
                // Messages that share their first 40 characters are counted together.
                for (auto& t : Z.Turnier.Meldungen.Texte)
                    Texte[t.substr(0, 40)]++;
                // A failed run that still left matches in the plan is counted as a placement
                // failure.
                if (Z.Turnier.Plan.Count() > 0) {
                    ++PlatzFehler;
                    SpieleFehler += Z.Turnier.Plan.Count();
                }
            }
        }
        // Averages use integer division and print 0 when there is nothing to divide by.
        std::cout << "ok " << Ok << " avg matches " << (Ok ? Spiele / Ok : 0)
                  << " placement failures with matches " << PlatzFehler << " avg "
                  << (PlatzFehler ? SpieleFehler / PlatzFehler : 0) << "\n";
        for (auto& [t, n] : Texte)
            std::cout << n << "  " << t << "\n";
    }
}
TEST(TmpStatistik, VieleVergleiche) {
    int Fehler = 0;
    auto Lauf = [&](uint64_t s, TZufallsgroesse G) {
        // Two separately built tournaments from one seed, so the two runs share no state.
        auto A = ZufallsturnierErstellen(s, G);
        auto B = ZufallsturnierErstellen(s, G);
        bool a = A.Turnier.Erstellen(A.Kategorie, s, TPlatzierungsart::Schnell);
        bool b = B.Turnier.Erstellen(B.Kategorie, s, TPlatzierungsart::Referenz);
        // A difference in success, match list or message texts counts the seed once.
        if (a != b || A.Turnier.Plan.GetListe() != B.Turnier.Plan.GetListe() ||
            A.Turnier.Meldungen.Texte != B.Turnier.Meldungen.Texte) {
            ++Fehler;
            std::cout << "DIFF seed " << s << "\n";
        }
    };
    for (int i = 0; i < 4000; ++i)
        Lauf(100000 + i, TZufallsgroesse{7, 2});
    for (int i = 0; i < 600; ++i)
        Lauf(200000 + i, TZufallsgroesse{12, 3});
    // The largest size gets the fewest seeds.
    for (int i = 0; i < 60; ++i)
        Lauf(300000 + i, TZufallsgroesse{18, 2});
    EXPECT_EQ(Fehler, 0);
}

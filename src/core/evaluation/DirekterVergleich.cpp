/*
 * Breaks ties in two stages. TVergleich builds a mini table from the matches among a tied run,
 * reorders the run by it, and recurses into each sub-run that is still level, handing down only
 * the matches among the run. A run the mini table cannot split at all goes to the stored
 * decisions, which reorder it only if they are complete and consistent; otherwise its bounds are
 * recorded as open. EntscheidungSuchen picks which stored decision applies. TVergleich keeps
 * references to the result rows, the decision query and the open-run list, so it must not outlive
 * the result it fills.
 */
#include "evaluation/DirekterVergleich.h"

#include <algorithm>

namespace rundora {

namespace {

// Level in the mini table means points, difference and goals all agree. Names are not compared
// here, so teams equal on these three are left to recursion or decisions.
bool Gleichauf(const TDirektRec& A, const TDirektRec& B) {
    return A.Punkte == B.Punkte && A.Diff == B.Diff && A.Tore == B.Tore;
}

// A strict order for stable_sort: rows equal on all three keys compare false both ways, which is
// what lets them keep their current order.
bool KommtVor(const TDirektRec& A, const TDirektRec& B) {
    if (A.Punkte != B.Punkte) {
        return A.Punkte > B.Punkte;
    }
    if (A.Diff != B.Diff) {
        return A.Diff > B.Diff;
    }
    return A.Tore > B.Tore;
}

// A mark is kept once, at its first occurrence.
void Markieren(TVergleichsZeile& AZeile, TVergleichsMarke AMarke) {
    // A linear search over a row's few marks keeps each mark once and in its first order.
    if (std::find(AZeile.Marken.begin(), AZeile.Marken.end(), AMarke) == AZeile.Marken.end()) {
        AZeile.Marken.push_back(AMarke);
    }
}

// Works in place on the row vector of one result. Positions passed to its methods are absolute
// indices into that vector; mini-table indices are relative to the run's first row.
class TVergleich {
public:
    TVergleich(std::vector<TVergleichsZeile>& AZeilen, const TEntscheidungsAbfrage& AEntscheidung,
               std::vector<std::pair<int, int>>& AOffeneLaeufe)
        : FZeilen(AZeilen), FEntscheidung(AEntscheidung), FOffeneLaeufe(AOffeneLaeufe) {}

    // Orders the run FZeilen[AErste ... ALetzte] by the matches among its teams.
    void Vergleichen(int AErste, int ALetzte, const TDirektSpiele& ASpiele) {
        // Anzahl is at least 2: the top call needs two ids, and sub-runs are entered only when b >
        // a.
        const int Anzahl = ALetzte - AErste + 1;
        TDirektListe Mini(static_cast<std::size_t>(Anzahl));
        for (int i = 0; i < Anzahl; ++i) {
            // RangIndex remembers each team's position in the run, so the rows can be moved into
            // the mini table's order after sorting.
            Mini[static_cast<std::size_t>(i)].RangIndex = i;
        }
        // The matches among this run are all a sub-run can need, so they are handed down.
        TDirektSpiele Untereinander;
        for (const auto& Spiel : ASpiele) {
            // Position gives -1 for a team outside the run; P1 == P2 catches a match whose two
            // sides carry the same id. Both kinds are skipped.
            const int P1 = Position(AErste, ALetzte, Spiel.Id1);
            const int P2 = Position(AErste, ALetzte, Spiel.Id2);
            if (P1 < 0 || P2 < 0 || P1 == P2) {
                continue;
            }
            Untereinander.push_back(Spiel);
            auto& E1 = Mini[static_cast<std::size_t>(P1)];
            auto& E2 = Mini[static_cast<std::size_t>(P2)];
            // Each side books its own points and goals and the other side's goals against. With no
            // matches among the run, every entry stays zero and the run counts as level.
            E1.Punkte += Spiel.Punkte1;
            E1.Tore += Spiel.Tore1;
            E1.Gegen += Spiel.Tore2;
            E2.Punkte += Spiel.Punkte2;
            E2.Tore += Spiel.Tore2;
            E2.Gegen += Spiel.Tore1;
        }
        for (auto& E : Mini) {
            E.Diff = E.Tore - E.Gegen;
        }
        // Stable, so that teams the mini table cannot tell apart keep their order.
        std::stable_sort(Mini.begin(), Mini.end(), KommtVor);

        // Separated if any neighbouring pair differs. Example: sorted mini points 4, 2, 2 separate
        // the run even though the last two stay level.
        bool GetrenntS = false;
        for (std::size_t i = 1; i < Mini.size(); ++i) {
            GetrenntS = GetrenntS || !Gleichauf(Mini[i - 1], Mini[i]);
        }
        if (!GetrenntS) {
            // Reached only when nothing separated the run; a run that is split always yields
            // sub-runs strictly smaller than itself, so the recursion ends.
            if (!EntscheidungenAnwenden(AErste, ALetzte)) {
                FOffeneLaeufe.emplace_back(AErste, ALetzte);
            }
            return;
        }

        // Neu follows the mini order; RangIndex maps each entry back to its row in FZeilen. Every
        // team of a split run gets the Direkt mark, including those still level with another.
        std::vector<TVergleichsZeile> Neu;
        Neu.reserve(Mini.size());
        for (const auto& E : Mini) {
            Neu.push_back(std::move(FZeilen[static_cast<std::size_t>(AErste + E.RangIndex)]));
            Markieren(Neu.back(), TVergleichsMarke::Direkt);
        }
        // After this write-back, position i of the run holds Mini[i], so the indices scanned below
        // match the rows.
        std::move(Neu.begin(), Neu.end(), FZeilen.begin() + AErste);

        // Scans groups of consecutive level entries. Example: mini points 4, 2, 2 give a lone
        // first row and a sub-run at AErste+1 to AErste+2, whose mini table uses only
        // Untereinander.
        for (int a = 0; a < Anzahl;) {
            int b = a;
            while (b + 1 < Anzahl &&
                   Gleichauf(Mini[static_cast<std::size_t>(b)], Mini[static_cast<std::size_t>(b + 1)])) {
                ++b;
            }
            if (b > a) {
                Vergleichen(AErste + a, AErste + b, Untereinander);
            }
            a = b + 1;
        }
    }

private:
    // Relative index of the first row in the run that carries the id, or -1 if none.
    int Position(int AErste, int ALetzte, int32_t AId) const {
        for (int i = AErste; i <= ALetzte; ++i) {
            if (FZeilen[static_cast<std::size_t>(i)].Id == AId) {
                return i - AErste;
            }
        }
        return -1;
    }

    // Every pair of the run needs a stored decision, and together they must describe one order:
    // a winner stands above the loser, teams rated equal end with the same score. Only then is
    // the run reordered and marked; otherwise it stays as it was.
    bool EntscheidungenAnwenden(int AErste, int ALetzte) {
        const auto Anzahl = static_cast<std::size_t>(ALetzte - AErste + 1);
        const auto Id = [&](std::size_t i) { return FZeilen[static_cast<std::size_t>(AErste) + i].Id; };
        // The decision for each unordered pair, filled symmetrically; -2 stays only where no pair
        // was looked up.
        std::vector<std::vector<int32_t>> Entscheidung(Anzahl, std::vector<int32_t>(Anzahl, -2));
        std::vector<int64_t> Wertung(Anzahl, 0);
        for (std::size_t i = 0; i < Anzahl; ++i) {
            for (std::size_t j = i + 1; j < Anzahl; ++j) {
                // The query is made once per pair, with the team that stands higher in the current
                // order first.
                const int32_t Gewinner = FEntscheidung(Id(i), Id(j));
                // One missing decision aborts before any row is touched.
                if (Gewinner == -2) {
                    return false;
                }
                Entscheidung[i][j] = Entscheidung[j][i] = Gewinner;
                // Scores are built like points: 2 for a win, 1 each for equal. Example: A beats B,
                // A beats C, B equal C gives A 4, B 1, C 1.
                if (Gewinner == -1) {
                    ++Wertung[i];
                    ++Wertung[j];
                } else if (Gewinner == Id(i)) {
                    Wertung[i] += 2;
                } else if (Gewinner == Id(j)) {
                    Wertung[j] += 2;
                }
            }
        }
        std::vector<std::size_t> Reihe(Anzahl);
        for (std::size_t i = 0; i < Anzahl; ++i) {
            Reihe[i] = i;
        }
        // Stable, so teams with the same score keep their current relative order.
        std::stable_sort(Reihe.begin(), Reihe.end(),
                         [&](std::size_t A, std::size_t B) { return Wertung[A] > Wertung[B]; });

        // Rows are copied, not moved, so a failed check leaves FZeilen as it was.
        std::vector<TVergleichsZeile> Neu;
        for (const auto i : Reihe) {
            Neu.push_back(FZeilen[static_cast<std::size_t>(AErste) + i]);
        }
        // Every pair is checked in the new order. Example: a cycle A beats B, B beats C, C beats A
        // scores 2, 2, 2 and keeps the order A, B, C; the pair A, C has winner C, which is not the
        // upper row, so the run stays open.
        for (std::size_t Oben = 0; Oben < Anzahl; ++Oben) {
            for (std::size_t Unten = Oben + 1; Unten < Anzahl; ++Unten) {
                const int32_t Gewinner = Entscheidung[Reihe[Oben]][Reihe[Unten]];
                TVergleichsMarke Marke = TVergleichsMarke::Entscheidung;
                if (Gewinner == -1) {
                    if (Wertung[Reihe[Oben]] != Wertung[Reihe[Unten]]) {
                        return false;
                    }
                    Marke = TVergleichsMarke::Gleich;
                } else if (Gewinner != Neu[Oben].Id) {
                    return false;
                }
                // Marks go onto the copies, so they are dropped with them on failure.
                Markieren(Neu[Oben], Marke);
                Markieren(Neu[Unten], Marke);
            }
        }
        std::move(Neu.begin(), Neu.end(), FZeilen.begin() + AErste);
        return true;
    }

    std::vector<TVergleichsZeile>& FZeilen;
    const TEntscheidungsAbfrage& FEntscheidung;
    std::vector<std::pair<int, int>>& FOffeneLaeufe;
};

} // namespace

// Rows start in the order of AIds and without marks; with fewer than two ids the result is that
// order with no open runs.
TVergleichsErgebnis DirekterVergleich(const std::vector<int32_t>& AIds, const TDirektSpiele& ASpiele,
                                      const TEntscheidungsAbfrage& AEntscheidung) {
    TVergleichsErgebnis Ergebnis;
    for (const auto Id : AIds) {
        Ergebnis.Zeilen.push_back({Id, {}});
    }
    if (AIds.size() >= 2) {
        TVergleich Vergleich(Ergebnis.Zeilen, AEntscheidung, Ergebnis.OffeneLaeufe);
        Vergleich.Vergleichen(0, static_cast<int>(AIds.size()) - 1, ASpiele);
    }
    return Ergebnis;
}

// A decision stored for the requested selection always wins over any fallback. Each fallback is a
// single further lookup, so 300 and 0 never chain into one another; any other selection gets only
// its own stored decision or -2.
int32_t EntscheidungSuchen(const TAuswertungsbasis& ABasis, int32_t AAuswahl, bool ADamenS, int32_t AId1,
                           int32_t AId2, bool AEinfacherModusS) {
    const int32_t Gewinner = ABasis.GespeicherteEntscheidung(AAuswahl, ADamenS, AId1, AId2);
    if (Gewinner != -2) {
        return Gewinner;
    }
    if (AAuswahl == 300) {
        return ABasis.GespeicherteEntscheidung(0, ADamenS, AId1, AId2);
    }
    if (AAuswahl == 0 && AEinfacherModusS) {
        return ABasis.GespeicherteEntscheidung(300, ADamenS, AId1, AId2);
    }
    return -2;
}

} // namespace rundora

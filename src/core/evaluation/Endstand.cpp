/*
 * Computes the final standings, the two goal statistics and the place and Info cells of an
 * evaluation table. TEndstandRechner starts from the ranking for AuswahlEndstand with all places
 * cleared, then assigns places in a fixed order: final and third-place matches, intermediate
 * round, placement matches, a fill from the base order, and a clean-up of collisions. It then
 * sorts, drops guests in championship mode, books knock-out matches when no table match was
 * counted, and groups teams of undecided semifinals. A placement match's start place comes from
 * group codes on the match, from a template, or from the list that automatic creation would build,
 * which the snapshot caches per category. The remaining free functions turn a standings row into
 * its place range and Info text.
 */
#include "evaluation/Endstand.h"

#include <atomic>

#include "data/Mannschaften.h"
#include "data/Namen.h"
#include "data/Platzhalter.h"
#include "data/Spielliste.h"
#include "data/Zufall.h"
#include "evaluation/Spielausgang.h"
#include "evaluation/Struktur.h"
#include "texts/Format.h"
#include "texts/Sprache.h"

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <mutex>
#include <set>
#include <tuple>
#include <unordered_map>

namespace rundora {

namespace {

using enum TRundentyp;
using enum TSpielStatus;

// The rounds that place teams directly; the semifinal is not among them.
bool Finalrunde(TRundentyp ARunde) {
    return ARunde == rtFinale || ARunde == rtPlatz3 || ARunde == rtPlatzierung;
}

// The rounds whose matches make up ranking tables.
bool Tabellenrunde(TRundentyp ARunde) {
    return ARunde == rtPunkterunde || ARunde == rtHinRueck || ARunde == rtGruppenspiele ||
           ARunde == rtZwischenrunde;
}

// Only real team ids are looked up, so a placeholder never counts as withdrawn.
bool Ausgeschieden(const TAuswertungsbasis& ABasis, int32_t AId) {
    return IstMannschaftId(AId) && ABasis.Ausgeschieden(AId);
}

// An open match is never decided by a withdrawal; any other status with a withdrawn side is.
bool AusstiegEntscheidet(const TAuswertungsbasis& ABasis, const TSpielRec& ASpiel) {
    return ASpiel.SpielStatus != ssOffen &&
           (Ausgeschieden(ABasis, ASpiel.IdM1) || Ausgeschieden(ABasis, ASpiel.IdM2));
}

// Placeholders and ids without a team are never guests.
bool IstGast(const TAuswertungsbasis& ABasis, int32_t AId) {
    const auto* M = IstMannschaftId(AId) ? ABasis.Mannschaft(AId) : nullptr;
    return M != nullptr && M->GastS;
}

// The place of the first code of a group (kind 3) of the category, as (group, place).
std::optional<std::pair<int32_t, int32_t>> GruppenPlatz(int32_t AId, bool ADamenS) {
    // N packs group and place as group * 100 + place; for example, 203 gives group 2, place 3.
    const auto P = PlatzhalterDekodieren(AId);
    if (!P || P->Art != static_cast<int32_t>(TPlatzhalterArt::Gruppe) || P->DamenS != ADamenS) {
        return std::nullopt;
    }
    return std::pair{P->N / 100, P->N % 100};
}

// Start place from the two group codes on the sides: the p-th of two different groups decide
// places 2p - 1 and 2p.
int32_t StartAusGruppencodes(const TSpielRec& ASpiel, bool ADamenS) {
    const auto A = GruppenPlatz(ASpiel.IdM1, ADamenS);
    const auto B = GruppenPlatz(ASpiel.IdM2, ADamenS);
    // Example: place 2 of group 1 against place 2 of group 3 gives start 3 (places 3 and 4). The
    // same group on both sides, or place 0, gives 0.
    if (A && B && A->second == B->second && A->second >= 1 && A->first != B->first) {
        return 2 * A->second - 1;
    }
    return 0;
}

// The templates of the match edit dialog: "%d. Vorrunde" or "%d. Zwischenrunde" for two
// consecutive places of one table, the first odd.
int32_t StartAusVorlage(const TSpielRec& ASpiel, bool ADamenS) {
    const auto A = PlatzhalterDekodieren(ASpiel.IdM1);
    const auto B = PlatzhalterDekodieren(ASpiel.IdM2);
    if (!A || !B || A->DamenS != ADamenS || B->DamenS != ADamenS || A->Art != B->Art ||
        (A->Art != static_cast<int32_t>(TPlatzhalterArt::Vorrunde) &&
         A->Art != static_cast<int32_t>(TPlatzhalterArt::Zwischenrunde))) {
        return 0;
    }
    // Example: codes 5 and 6 give start 5; 6 and 7 give 0 because the smaller is even; 5 and 7
    // give 0 because they are not consecutive.
    const int32_t Klein = std::min(A->N, B->N);
    if (Klein >= 1 && std::max(A->N, B->N) == Klein + 1 && Klein % 2 == 1) {
        return Klein;
    }
    return 0;
}

// The start places (by group codes) of the placement matches the automatic creation would make
// for the category, in schedule order.
std::vector<int32_t> ErstellteStartPlaetze(const TAuswertungsbasis& ABasis, bool ADamenS);

// How often creation's placement matches were computed, for tests that check they are computed
// once per snapshot and category.
std::atomic<int64_t> StartPlatzBerechnungen{0};

// One row in the making: BasisPos is its position in the base ranking, FestS is set once a match
// has placed it, and VorlaeufigS is set when the fill or clean-up step gave it its place.
struct TArbeitszeile {
    TRangRec R;
    std::size_t BasisPos = 0;
    bool FestS = false;
    bool VorlaeufigS = false;
};

// Single use: Berechnen runs the steps once over the rows of one category and moves its result
// out.
class TEndstandRechner {
public:
    TEndstandRechner(const TAuswertungsbasis& ABasis, bool ADamenS, bool AGewaehltS)
        : FBasis(ABasis), FDamenS(ADamenS), FGewaehltS(AGewaehltS),
          FSpiele(ABasis.SpieleDerKategorie(ADamenS)) {}

    TRanglistenErgebnis Berechnen() {
        // FErgebnis starts as the base ranking; Platz 0 marks a row as unplaced for all the steps
        // that follow.
        FErgebnis = RanglisteBerechnen(FBasis, FDamenS, AuswahlEndstand, FGewaehltS);
        for (std::size_t i = 0; i < FErgebnis.Zeilen.size(); ++i) {
            TArbeitszeile Z;
            Z.R = FErgebnis.Zeilen[i];
            Z.R.Platz = 0;
            Z.BasisPos = i;
            FZeilen.push_back(std::move(Z));
        }
        // The order matters: finals place without overwriting, placement matches may overwrite,
        // and the fill and clean-up steps only touch rows still at 0 or in conflict.
        Finals();
        Zwischenrunde();
        Platzierungen();
        Auffuellen();
        Bereinigen();
        // Rows with the same place, such as teams sharing one, stay in base order.
        std::stable_sort(FZeilen.begin(), FZeilen.end(), [](const TArbeitszeile& A, const TArbeitszeile& B) {
            if (A.R.Platz != B.R.Platz) {
                return A.R.Platz < B.R.Platz;
            }
            return Basisreihenfolge(A.R, B.R);
        });
        // Copied before GaesteEntfernen replaces the counters, so the knock-out booking depends on
        // the count of the full ranking.
        const auto Zaehler = FErgebnis.Zaehler;
        if (FErgebnis.MeisterschaftS && !FErgebnis.EinfacherModusS) {
            GaesteEntfernen();
        }
        if (Zaehler.Gezaehlt == 0) {
            KoSpieleBuchen();
        }
        FErgebnis.Zeilen.clear();
        for (auto& Z : FZeilen) {
            FErgebnis.Zeilen.push_back(std::move(Z.R));
        }
        FErgebnis.Zaehler.OffeneFinalspiele = FOffeneFinalspiele;
        // Works on the finished rows in FErgebnis, after FZeilen has been moved into it.
        Halbfinalordnung();
        return std::move(FErgebnis);
    }

private:
    // Withdrawn teams last, then points, goal difference, goals and name.
    static bool Basisreihenfolge(const TRangRec& A, const TRangRec& B) {
        if (A.AusgeschiedenS != B.AusgeschiedenS) {
            return !A.AusgeschiedenS;
        }
        if (A.Punkte != B.Punkte) {
            return A.Punkte > B.Punkte;
        }
        if (A.Diff != B.Diff) {
            return A.Diff > B.Diff;
        }
        if (A.Tore != B.Tore) {
            return A.Tore > B.Tore;
        }
        return NamenVergleichen(A.Name, B.Name) < 0;
    }

    // A linear search; nullptr for an id with no row, such as a placeholder.
    TArbeitszeile* Zeile(int32_t AId) {
        for (auto& Z : FZeilen) {
            if (Z.R.Id == AId) {
                return &Z;
            }
        }
        return nullptr;
    }

    bool PlatzBelegt(int32_t APlatz) const {
        return std::any_of(FZeilen.begin(), FZeilen.end(),
                           [APlatz](const auto& Z) { return Z.R.Platz == APlatz; });
    }

    // The smallest unoccupied place not below AAb, and never below 1. Example: with places 1, 2, 3
    // and 5 taken, FreierPlatzAb(2) gives 4.
    int32_t FreierPlatzAb(int32_t AAb) const {
        int32_t p = std::max(AAb, 1);
        while (PlatzBelegt(p)) {
            ++p;
        }
        return p;
    }

    // Places a pair that no winner decides: the active team first, otherwise table-base order.
    void PaarSetzen(TArbeitszeile& A, TArbeitszeile& B, int32_t AStart, bool AUeberschreibenS) {
        // Without a withdrawal on one side, the row higher in the base ranking goes first.
        bool AZuerstS = A.BasisPos < B.BasisPos;
        if (A.R.AusgeschiedenS != B.R.AusgeschiedenS) {
            AZuerstS = !A.R.AusgeschiedenS;
        }
        auto& Erster = AZuerstS ? A : B;
        auto& Zweiter = AZuerstS ? B : A;
        Setzen(Erster, AStart, AUeberschreibenS);
        Setzen(Zweiter, AStart + 1, AUeberschreibenS);
    }

    // Without overwriting, a row keeps the better place: a row at 3 offered 4 stays at 3. FestS is
    // set even when the place does not change.
    static void Setzen(TArbeitszeile& AZeile, int32_t APlatz, bool AUeberschreibenS) {
        if (AUeberschreibenS || AZeile.R.Platz == 0 || APlatz < AZeile.R.Platz) {
            AZeile.R.Platz = APlatz;
        }
        AZeile.FestS = true;
    }

    // Handles a final-round match with its start place; false when it stays open.
    bool SpielSetzen(const TSpielRec& ASpiel, int32_t AStart, bool AUeberschreibenS) {
        auto* Z1 = Zeile(ASpiel.IdM1);
        auto* Z2 = Zeile(ASpiel.IdM2);
        // A decided winner places both sides even when one of them has no row; only the rows
        // present are set.
        if (const auto Ko = KoSiegerErmitteln(ASpiel, FBasis)) {
            auto* S = Zeile(Ko->SiegerId);
            auto* V = Zeile(Ko->VerliererId);
            if (S != nullptr) {
                Setzen(*S, AStart, AUeberschreibenS);
            }
            if (V != nullptr) {
                Setzen(*V, AStart + 1, AUeberschreibenS);
            }
            return true;
        }
        // From here on, both sides need a row.
        if (Z1 == nullptr || Z2 == nullptr) {
            return false;
        }
        // A match without rating still places its pair, in base order, and marks both rows.
        if (ASpiel.SpielStatus == ssOhneWertung) {
            HinweisCodeAnfuegen(Z1->R, HinweisCodeText(THinweisCode::OhneWertung));
            HinweisCodeAnfuegen(Z2->R, HinweisCodeText(THinweisCode::OhneWertung));
            bool AZuerstS = Z1->BasisPos < Z2->BasisPos;
            Setzen(AZuerstS ? *Z1 : *Z2, AStart, AUeberschreibenS);
            Setzen(AZuerstS ? *Z2 : *Z1, AStart + 1, AUeberschreibenS);
            return true;
        }
        if (AusstiegEntscheidet(FBasis, ASpiel)) {
            PaarSetzen(*Z1, *Z2, AStart, AUeberschreibenS);
            return true;
        }
        return false;
    }

    // Final gives 1 and 2, third-place match gives 3 and 4. Because nothing is overwritten here, a
    // team in both keeps the better place. Each match that stays open raises the open count.
    void Finals() {
        for (const auto* S : FSpiele) {
            if (S->Runde != rtFinale && S->Runde != rtPlatz3) {
                continue;
            }
            if (!SpielSetzen(*S, S->Runde == rtFinale ? 1 : 3, false)) {
                ++FOffeneFinalspiele;
            }
        }
    }

    // Only the first three of groups 1 and 2 enter the intermediate-round table. Each of its rows
    // takes over that table's figures but keeps its own place, name and group; a still unplaced
    // team gets the next free place from a moving cursor. Example: with 1 to 4 set by finals, the
    // first unplaced row gets 5 and the next 6.
    void Zwischenrunde() {
        if (std::none_of(FSpiele.begin(), FSpiele.end(),
                         [](const auto* S) { return S->Runde == rtZwischenrunde; })) {
            return;
        }
        std::vector<int32_t> Ids;
        for (const int32_t Gruppe : {AuswahlGruppe1, AuswahlGruppe2}) {
            const auto G = RanglisteBerechnen(FBasis, FDamenS, Gruppe, FGewaehltS);
            for (std::size_t i = 0; i < G.Zeilen.size() && i < 3; ++i) {
                Ids.push_back(G.Zeilen[i].Id);
            }
        }
        const auto Z = RanglisteBerechnen(FBasis, FDamenS, AuswahlZwischenrunde, FGewaehltS, Ids);
        int32_t Zuletzt = 1;
        for (const auto& R : Z.Zeilen) {
            auto* E = Zeile(R.Id);
            if (E == nullptr) {
                continue;
            }
            const int32_t Platz = E->R.Platz;
            const std::string Name = E->R.Name;
            const int32_t Gruppe = E->R.Gruppe;
            E->R = R;
            E->R.Platz = Platz;
            E->R.Name = Name;
            E->R.Gruppe = Gruppe;
            if (E->R.Platz == 0) {
                Zuletzt = FreierPlatzAb(Zuletzt);
                E->R.Platz = Zuletzt;
            }
        }
    }

    // The start of a placement match inside the final standings: what the match tells, else
    // the places of its teams in their group tables, else 7 unless another match takes 7.
    int32_t StartImEndstand(const TSpielRec& ASpiel, const std::set<int32_t>& AAndereStarts) {
        if (const int32_t Start = PlatzierungStartPlatz(FBasis, ASpiel); Start > 0) {
            return Start;
        }
        // For two real teams, the same place in two different groups gives 2p - 1, as with group
        // codes.
        if (IstMannschaftId(ASpiel.IdM1) && IstMannschaftId(ASpiel.IdM2)) {
            const auto PlatzInGruppe = [this](int32_t AId) -> std::pair<int32_t, int32_t> {
                const auto* M = FBasis.Mannschaft(AId);
                if (M == nullptr || M->Gruppe < 1) {
                    return {0, 0};
                }
                const auto& G = GruppenTabelle(M->Gruppe);
                for (std::size_t i = 0; i < G.Zeilen.size(); ++i) {
                    if (G.Zeilen[i].Id == AId) {
                        return {M->Gruppe, static_cast<int32_t>(i + 1)};
                    }
                }
                return {0, 0};
            };
            const auto A = PlatzInGruppe(ASpiel.IdM1);
            const auto B = PlatzInGruppe(ASpiel.IdM2);
            if (A.second >= 1 && A.second == B.second && A.first != B.first) {
                return 2 * A.second - 1;
            }
        }
        // Without any hint, places 7 and 8 are the first pair after the intermediate round; but
        // never for a second match, which would share them with the first.
        return AAndereStarts.contains(7) ? 0 : 7;
    }

    // Each group table is computed at most once per run and kept in FGruppen.
    const TRanglistenErgebnis& GruppenTabelle(int32_t AGruppe) {
        auto It = FGruppen.find(AGruppe);
        if (It == FGruppen.end()) {
            It = FGruppen.emplace(AGruppe, RanglisteBerechnen(FBasis, FDamenS, AGruppe, FGewaehltS)).first;
        }
        return It->second;
    }

    // Start places are fixed first, in schedule order, so only the first match without any hint
    // can take 7. Each pass then handles every undecided match at once and places one decided
    // match: the one with the lowest start, then match number, then time. Overwriting is on, so a
    // team in two decided placement matches ends with the place of the one handled later, which is
    // the higher start. Each pass marks at least one match as done, so the loop ends.
    void Platzierungen() {
        std::vector<const TSpielRec*> Offen;
        for (const auto* S : FSpiele) {
            if (S->Runde == rtPlatzierung) {
                Offen.push_back(S);
            }
        }
        std::vector<int32_t> Starts(Offen.size(), 0);
        std::set<int32_t> Vergeben;
        for (std::size_t i = 0; i < Offen.size(); ++i) {
            Starts[i] = StartImEndstand(*Offen[i], Vergeben);
            if (Starts[i] > 0) {
                Vergeben.insert(Starts[i]);
            }
        }
        std::vector<bool> ErledigtS(Offen.size(), false);
        for (;;) {
            std::optional<std::size_t> Bester;
            bool RestS = false;
            for (std::size_t i = 0; i < Offen.size(); ++i) {
                if (ErledigtS[i]) {
                    continue;
                }
                RestS = true;
                if (!KoSiegerErmitteln(*Offen[i], FBasis)) {
                    ErledigtS[i] = true;
                    // An undecided match places its pair only through no rating or a withdrawal;
                    // otherwise, or without a start, it counts as open unless it is decided or a
                    // withdrawal decides it.
                    if (Starts[i] == 0 || !SpielSetzen(*Offen[i], Starts[i], true)) {
                        if (!SpielEntschieden(*Offen[i], FBasis) && !AusstiegEntscheidet(FBasis, *Offen[i])) {
                            ++FOffeneFinalspiele;
                        }
                    }
                    continue;
                }
                if (!Bester || Starts[i] < Starts[*Bester] ||
                    (Starts[i] == Starts[*Bester] && (Offen[i]->SpielNr < Offen[*Bester]->SpielNr ||
                                                      (Offen[i]->SpielNr == Offen[*Bester]->SpielNr &&
                                                       Offen[i]->Zeit < Offen[*Bester]->Zeit)))) {
                    Bester = i;
                }
            }
            if (!RestS) {
                break;
            }
            if (Bester) {
                ErledigtS[*Bester] = true;
                // A decided match whose places cannot be told leaves its teams to the fill step.
                if (Starts[*Bester] > 0) {
                    SpielSetzen(*Offen[*Bester], Starts[*Bester], true);
                }
            }
        }
    }

    // Goes through the rows in base order and gives each unplaced row the next free place. A row
    // level with the row just filled, and rated equal by a stored decision, shares that row's
    // place while the counter still advances. Example: with 1 to 4 taken, X gets 5, Y rated equal
    // with X gets 5, and the next row gets 7.
    void Auffuellen() {
        std::vector<std::size_t> Reihenfolge(FZeilen.size());
        for (std::size_t i = 0; i < FZeilen.size(); ++i) {
            // Reihenfolge lists row indices by base position, so the loop follows the base ranking
            // whatever order FZeilen is in.
            Reihenfolge[FZeilen[i].BasisPos] = i;
        }
        int32_t Zaehler = 1;
        const TArbeitszeile* Vorige = nullptr;
        bool VorigeGefuelltS = false;
        for (const auto i : Reihenfolge) {
            auto& Z = FZeilen[i];
            bool GefuelltS = false;
            if (Z.R.Platz == 0) {
                // Sharing needs the previous row to have been filled in this same step, so a row
                // placed by a match never passes its place on.
                const bool TeilenS = Vorige != nullptr && VorigeGefuelltS && Vorige->R.Platz >= 1 &&
                                     Vorige->R.Punkte == Z.R.Punkte && Vorige->R.Diff == Z.R.Diff &&
                                     Vorige->R.Tore == Z.R.Tore &&
                                     EntscheidungSuchen(FBasis, AuswahlEndstand, FDamenS, Vorige->R.Id,
                                                        Z.R.Id, FErgebnis.EinfacherModusS) == -1;
                if (TeilenS) {
                    Z.R.Platz = Vorige->R.Platz;
                    ++Zaehler;
                } else {
                    Z.R.Platz = FreierPlatzAb(Zaehler);
                    Zaehler = Z.R.Platz + 1;
                }
                Z.VorlaeufigS = true;
                GefuelltS = true;
            }
            Vorige = &Z;
            VorigeGefuelltS = GefuelltS;
        }
    }

    // A row not fixed by a match loses its place when a fixed row holds the same one, as when a
    // placement match, with overwriting on, moves a team onto a place the intermediate round gave
    // another.
    void Bereinigen() {
        std::set<int32_t> Fest;
        for (const auto& Z : FZeilen) {
            if (Z.FestS) {
                Fest.insert(Z.R.Platz);
            }
        }
        for (auto& Z : FZeilen) {
            if (!Z.FestS && Fest.contains(Z.R.Platz)) {
                Z.R.Platz = 0;
                Z.VorlaeufigS = false;
            }
        }
        std::vector<std::size_t> Reihenfolge(FZeilen.size());
        for (std::size_t i = 0; i < FZeilen.size(); ++i) {
            Reihenfolge[FZeilen[i].BasisPos] = i;
        }
        // The freed rows take the lowest gaps, in base order.
        for (const auto i : Reihenfolge) {
            if (FZeilen[i].R.Platz == 0) {
                FZeilen[i].R.Platz = FreierPlatzAb(1);
                FZeilen[i].VorlaeufigS = true;
            }
        }
    }

    // Guests took part in the course of the tournament; the championship lists only the others,
    // with the places closed up and the statistics without matches against guests.
    void GaesteEntfernen() {
        // Places are renumbered 1 to n in the sorted order, so places shared before become
        // consecutive. The guest-free ranking is used only for the figures; the places stay.
        std::erase_if(FZeilen, [this](const auto& Z) { return IstGast(FBasis, Z.R.Id); });
        std::vector<int32_t> Ids;
        for (std::size_t i = 0; i < FZeilen.size(); ++i) {
            FZeilen[i].R.Platz = static_cast<int32_t>(i + 1);
            Ids.push_back(FZeilen[i].R.Id);
        }
        auto Neu = RanglisteBerechnen(FBasis, FDamenS, AuswahlEndstand, FGewaehltS, Ids);
        for (const auto& R : Neu.Zeilen) {
            if (auto* Z = Zeile(R.Id)) {
                Z->R.Sp = R.Sp;
                Z->R.S = R.S;
                Z->R.U = R.U;
                Z->R.N = R.N;
                Z->R.Tore = R.Tore;
                Z->R.Gegen = R.Gegen;
                Z->R.Diff = R.Diff;
                Z->R.Punkte = R.Punkte;
                Z->R.Strafe = R.Strafe;
            }
        }
        // Counters and head-to-head matches now describe the ranking without guests.
        FErgebnis.Zaehler = Neu.Zaehler;
        FErgebnis.DirektSpiele = std::move(Neu.DirektSpiele);
    }

    // A tournament of knock-out rounds only: the columns show what those matches gave.
    void KoSpieleBuchen() {
        // Table rounds and rounds that are not knock-out are skipped; so are matches with a
        // withdrawn team and, in championship mode, matches with a guest. A match where both sides
        // failed to appear is booked without a result.
        const bool GaesteAusS = FErgebnis.MeisterschaftS;
        for (const auto* S : FSpiele) {
            if (Tabellenrunde(S->Runde) || !KoRunde(S->Runde)) {
                continue;
            }
            if ((GaesteAusS && (IstGast(FBasis, S->IdM1) || IstGast(FBasis, S->IdM2))) ||
                Ausgeschieden(FBasis, S->IdM1) || Ausgeschieden(FBasis, S->IdM2)) {
                continue;
            }
            const auto W = SpielWertung(*S, FBasis);
            auto* Z1 = Zeile(S->IdM1);
            auto* Z2 = Zeile(S->IdM2);
            if (!W.Gewertet || Z1 == nullptr || Z2 == nullptr) {
                continue;
            }
            const bool ErgebnisS = S->SpielStatus != ssBeideNichtAngetreten;
            RangBuchen(Z1->R, W.Tore1, W.Tore2, W.Punkte1, W.Strafe1, ErgebnisS);
            RangBuchen(Z2->R, W.Tore2, W.Tore1, W.Punkte2, W.Strafe2, ErgebnisS);
        }
    }

    // Each team of an undecided semifinal sorts by its place range, and every other row by (place,
    // place). Example: (1, 4) sorts before (2, 2) and after (1, 2); equal keys go by name.
    void Halbfinalordnung() {
        std::unordered_map<int32_t, std::pair<int32_t, int32_t>> Bereiche;
        for (const auto& R : FErgebnis.Zeilen) {
            if (const auto B = HalbfinalBereich(FBasis, FDamenS, R.Id)) {
                Bereiche.emplace(R.Id, *B);
            }
        }
        if (Bereiche.empty()) {
            return;
        }
        auto Schluessel = [&Bereiche](const TRangRec& R) {
            const auto It = Bereiche.find(R.Id);
            return It != Bereiche.end() ? It->second : std::pair{R.Platz, R.Platz};
        };
        std::stable_sort(FErgebnis.Zeilen.begin(), FErgebnis.Zeilen.end(),
                         [&](const TRangRec& A, const TRangRec& B) {
                             const auto a = Schluessel(A);
                             const auto b = Schluessel(B);
                             if (a != b) {
                                 return a < b;
                             }
                             return NamenVergleichen(A.Name, B.Name) < 0;
                         });
    }

    const TAuswertungsbasis& FBasis;
    bool FDamenS;
    bool FGewaehltS;
    std::vector<const TSpielRec*> FSpiele;
    TRanglistenErgebnis FErgebnis;
    std::vector<TArbeitszeile> FZeilen;
    std::unordered_map<int32_t, TRanglistenErgebnis> FGruppen;
    int64_t FOffeneFinalspiele = 0;
};

// Goal sums of a file are unbounded 64-bit values; their cross products need more room.
#if defined(__SIZEOF_INT128__)
__extension__ using TProdukt = __int128;
#else
using TProdukt = long double;
#endif

// The average with two decimals.
std::string Durchschnitt(int64_t ASumme, int64_t AAnzahl) {
    // Used with a count above 0; %.2f follows the C locale's decimal separator. Example: 7 goals
    // in 3 matches gives 2.33.
    char Puffer[64];
    std::snprintf(Puffer, sizeof Puffer, "%.2f", static_cast<double>(ASumme) / static_cast<double>(AAnzahl));
    return Puffer;
}

bool SpielDesTeams(const TSpielRec& ASpiel, int32_t AId) {
    return ASpiel.IdM1 == AId || ASpiel.IdM2 == AId;
}

// In championship mode the statistics leave out every match with a guest team.
bool StatistikNimmtSpiel(const TAuswertungsbasis& ABasis, bool AMeisterschaftS, const TSpielRec& S) {
    return !AMeisterschaftS || (!IstGast(ABasis, S.IdM1) && !IstGast(ABasis, S.IdM2));
}

// One row per team of the category with a match the statistics take (no guest team in
// championship mode); the result maps a team to its row.
std::unordered_map<int32_t, std::size_t> StatistikZeilenAnlegen(const TAuswertungsbasis& ABasis, bool ADamenS,
                                                                const std::vector<const TSpielRec*>& ASpiele,
                                                                TRanglistenErgebnis& E) {
    // Placeholder ids may enter Beteiligt, but only real teams of the snapshot get rows.
    std::set<int32_t> Beteiligt;
    for (const auto* S : ASpiele) {
        if (StatistikNimmtSpiel(ABasis, E.MeisterschaftS, *S)) {
            Beteiligt.insert(S->IdM1);
            Beteiligt.insert(S->IdM2);
        }
    }
    std::unordered_map<int32_t, std::size_t> Index;
    for (const auto& M : ABasis.Mannschaften()) {
        if (M.DamenS != ADamenS || !Beteiligt.contains(M.Id) || (E.MeisterschaftS && M.GastS)) {
            continue;
        }
        TRangRec R;
        R.Id = M.Id;
        R.Name = MannschaftAnzeigeName(M, ABasis.NationS());
        // A team without a group is shown with group 0.
        R.Gruppe = std::max<int32_t>(M.Gruppe, 0);
        R.AusgeschiedenS = ABasis.Ausgeschieden(M.Id);
        // Index holds positions before sorting; it stays valid only until StatistikOrdnen.
        Index.emplace(M.Id, E.Zeilen.size());
        E.Zeilen.push_back(std::move(R));
    }
    return Index;
}

void StatistikBuchen(TRangRec& R, int64_t AFuer, int64_t AGegen) {
    ++R.Sp;
    R.Tore += AFuer;
    R.Gegen += AGegen;
    R.Diff = R.Tore - R.Gegen;
}

// Books the regular-time goals of every played, valid match between two listed teams that both
// stayed in the tournament; a match with a placeholder side is only counted as such.
void StatistikSpieleBuchen(const TAuswertungsbasis& ABasis, const std::vector<const TSpielRec*>& ASpiele,
                           const std::unordered_map<int32_t, std::size_t>& AIndex, TRanglistenErgebnis& E) {
    for (const auto* S : ASpiele) {
        if (!StatistikNimmtSpiel(ABasis, E.MeisterschaftS, *S)) {
            continue;
        }
        // A match with a placeholder side is counted even when it was never played.
        if (IstPlatzhalter(S->IdM1) || IstPlatzhalter(S->IdM2)) {
            ++E.Zaehler.Platzhalter;
            continue;
        }
        if (S->SpielStatus != ssGespielt || Ausgeschieden(ABasis, S->IdM1) ||
            Ausgeschieden(ABasis, S->IdM2) || !SpielGueltig(*S, ABasis)) {
            continue;
        }
        const auto I1 = AIndex.find(S->IdM1);
        const auto I2 = AIndex.find(S->IdM2);
        if (I1 == AIndex.end() || I2 == AIndex.end()) {
            continue;
        }
        // Only the regular-time goals are booked; extra-time goals stay out.
        StatistikBuchen(E.Zeilen[I1->second], S->Tore[0], S->Tore[1]);
        StatistikBuchen(E.Zeilen[I2->second], S->Tore[1], S->Tore[0]);
        ++E.Zaehler.Gezaehlt;
    }
}

// The average of goals scored (best attack) or conceded (best defence) per match, a team
// without matches last. <0: A before B, 0 equal, >0 after; by cross-multiplication, so no
// rounding decides.
int StatistikVergleich(bool AOffensiveS, const TRangRec& A, const TRangRec& B) {
    // A team without matches always comes after one with matches, and two such teams are equal.
    if ((A.Sp > 0) != (B.Sp > 0)) {
        return A.Sp > 0 ? -1 : 1;
    }
    if (A.Sp == 0) {
        return 0;
    }
    // Example: A with 7 goals in 3 matches and B with 5 in 2 give a = 14 and b = 15. For attack, B
    // (2.5) goes first; for defence, where fewer is better, A goes first.
    const TProdukt a = static_cast<TProdukt>(AOffensiveS ? A.Tore : A.Gegen) * B.Sp;
    const TProdukt b = static_cast<TProdukt>(AOffensiveS ? B.Tore : B.Gegen) * A.Sp;
    if (a == b) {
        return 0;
    }
    return (AOffensiveS ? a > b : a < b) ? -1 : 1;
}

// Orders the rows by their average, level ones by name, and gives level rows the same place.
void StatistikOrdnen(TRanglistenErgebnis& E, bool AOffensiveS) {
    std::stable_sort(E.Zeilen.begin(), E.Zeilen.end(), [&](const TRangRec& A, const TRangRec& B) {
        const int v = StatistikVergleich(AOffensiveS, A, B);
        return v != 0 ? v < 0 : NamenVergleichen(A.Name, B.Name) < 0;
    });
    for (std::size_t i = 0; i < E.Zeilen.size(); ++i) {
        // Rows with equal averages share the first row's place, so places run 1, 2, 2, 4.
        E.Zeilen[i].Platz = i > 0 && StatistikVergleich(AOffensiveS, E.Zeilen[i - 1], E.Zeilen[i]) == 0
                                ? E.Zeilen[i - 1].Platz
                                : static_cast<int32_t>(i + 1);
    }
}

} // namespace

TRanglistenErgebnis EndstandBerechnen(const TAuswertungsbasis& ABasis, bool ADamenS,
                                      bool AMeisterschaftGewaehltS) {
    return TEndstandRechner(ABasis, ADamenS, AMeisterschaftGewaehltS).Berechnen();
}

TRanglistenErgebnis StatistikBerechnen(const TAuswertungsbasis& ABasis, bool ADamenS, int32_t AAuswahl,
                                       bool AMeisterschaftGewaehltS) {
    TRanglistenErgebnis E;
    E.Auswahl = AAuswahl;
    E.DamenS = ADamenS;
    E.MeisterschaftS = MeisterschaftAktiv(ABasis, ADamenS, AMeisterschaftGewaehltS);
    E.EinfacherModusS = EinfacherModus(ABasis, ADamenS, E.MeisterschaftS);
    const auto Spiele = ABasis.SpieleDerKategorie(ADamenS);
    const auto Index = StatistikZeilenAnlegen(ABasis, ADamenS, Spiele, E);
    StatistikSpieleBuchen(ABasis, Spiele, Index, E);
    StatistikOrdnen(E, AAuswahl == AuswahlBesteOffensive);
    return E;
}

// Any other selection is a plain ranking table.
TRanglistenErgebnis AuswertungBerechnen(const TAuswertungsbasis& ABasis, bool ADamenS, int32_t AAuswahl,
                                        bool AMeisterschaftGewaehltS) {
    if (AAuswahl == AuswahlEndstand) {
        return EndstandBerechnen(ABasis, ADamenS, AMeisterschaftGewaehltS);
    }
    if (AAuswahl == AuswahlBesteOffensive || AAuswahl == AuswahlBesteDefensive) {
        return StatistikBerechnen(ABasis, ADamenS, AAuswahl, AMeisterschaftGewaehltS);
    }
    return RanglisteBerechnen(ABasis, ADamenS, AAuswahl, AMeisterschaftGewaehltS);
}

namespace {

// Builds the schedule that automatic creation would make from the snapshot's settings and the
// category's teams, and records a start from group codes for each of its placement matches, 0
// where the codes give none. The counter rises once per build.
std::vector<int32_t> ErstellteStartPlaetze(const TAuswertungsbasis& ABasis, bool ADamenS) {
    ++StartPlatzBerechnungen;
    TSpielplan Plan;
    Plan.PunkteSieg = ABasis.PunkteSieg();
    Plan.TurniertageAnzahl = ABasis.TurniertageAnzahl();
    Plan.PlanEinstellungen[KategorieIndex(ADamenS)] = ABasis.PlanEinstellungen(ADamenS);
    Plan.AktEinstellungen[KategorieIndex(ADamenS)] = ABasis.PlanEinstellungen(ADamenS);
    TMannschaften Mannschaften;
    for (const auto& M : ABasis.Mannschaften()) {
        if (M.DamenS == ADamenS) {
            Mannschaften.Add(M);
        }
    }
    // A fixed seed: the codes of placement matches do not depend on the shuffle.
    TStandardZufall Zufall(0);
    const auto Liste = SpiellisteErstellen(Plan, ADamenS, Mannschaften, Zufall);
    std::vector<int32_t> Werte;
    for (const auto& S : Liste.Spiele) {
        if (S.Runde == rtPlatzierung) {
            Werte.push_back(StartAusGruppencodes(S, ADamenS));
        }
    }
    return Werte;
}

// The position of the match among the category's placement matches in schedule order.
std::optional<std::size_t> PlatzierungsIndex(const TAuswertungsbasis& ABasis, const TSpielRec& ASpiel,
                                             bool ADamenS) {
    // k counts the category's placement matches in schedule order. The match is recognised by
    // address, then by an id no other match carries, then by equality, so an equal copy of a
    // schedule match is found too.
    std::size_t k = 0;
    for (const auto& S : ABasis.Spiele()) {
        if (S.Runde != rtPlatzierung || ABasis.Kategorie(S) != ADamenS) {
            continue;
        }
        if (&S == &ASpiel || (ABasis.SpielIdEindeutig(S.Id) && S.Id == ASpiel.Id) || S == ASpiel) {
            return k;
        }
        ++k;
    }
    return std::nullopt;
}

} // namespace

// 0 for any match that is not a placement match or has no category.
int32_t PlatzierungStartPlatz(const TAuswertungsbasis& ABasis, const TSpielRec& ASpiel) {
    if (ASpiel.Runde != rtPlatzierung) {
        return 0;
    }
    const auto Kategorie = ABasis.Kategorie(ASpiel);
    if (!Kategorie) {
        return 0;
    }
    if (const int32_t Start = StartAusGruppencodes(ASpiel, *Kategorie); Start > 0) {
        return Start;
    }
    // A hand-made template on the match itself tells more than what creation would have made.
    if (const int32_t Start = StartAusVorlage(ASpiel, *Kategorie); Start > 0) {
        return Start;
    }
    const auto k = PlatzierungsIndex(ABasis, ASpiel, *Kategorie);
    if (!k) {
        return 0;
    }
    // Creating a list for every placement match of every evaluation would be far too slow: the
    // snapshot keeps it.
    const auto& Werte = ABasis.ErstelltePlatzierungsStarts(
        *Kategorie, [&ABasis, DamenS = *Kategorie] { return ErstellteStartPlaetze(ABasis, DamenS); });
    // A placement match beyond those creation would make gets 0.
    return *k < Werte.size() ? Werte[*k] : 0;
}

int64_t PlatzierungStartPlatzBerechnungen() {
    return StartPlatzBerechnungen;
}

// None once any final-round match of the team is decided. Otherwise the first semifinal of the
// team in schedule order gives (1, 2) to its winner, (3, 4) to its loser, and (1, 4) while it is
// undecided.
std::optional<std::pair<int32_t, int32_t>> HalbfinalBereich(const TAuswertungsbasis& ABasis, bool ADamenS,
                                                            int32_t AMannschaftId) {
    if (!IstMannschaftId(AMannschaftId) || ABasis.Mannschaft(AMannschaftId) == nullptr) {
        return std::nullopt;
    }
    const auto Spiele = ABasis.SpieleDerKategorie(ADamenS);
    for (const auto* S : Spiele) {
        if (Finalrunde(S->Runde) && SpielDesTeams(*S, AMannschaftId) &&
            (KoSiegerErmitteln(*S, ABasis) || AusstiegEntscheidet(ABasis, *S))) {
            return std::nullopt;
        }
    }
    for (const auto* S : Spiele) {
        if (S->Runde == rtHalbfinale && SpielDesTeams(*S, AMannschaftId)) {
            if (const auto Ko = KoSiegerErmitteln(*S, ABasis)) {
                return Ko->SiegerId == AMannschaftId ? std::pair{1, 2} : std::pair{3, 4};
            }
            return std::pair{1, 4};
        }
    }
    return std::nullopt;
}

// Final gives start 1 and third-place match 3. A placement match keeps its computed start only
// when the category has table rounds or the match carries group codes; otherwise its start is 0.
std::vector<TFinalrundeStart> FinalrundenDesTeams(const TAuswertungsbasis& ABasis, bool ADamenS,
                                                  int32_t AId) {
    const auto Spiele = ABasis.SpieleDerKategorie(ADamenS);
    const bool TabellenS =
        std::any_of(Spiele.begin(), Spiele.end(), [](const auto* S) { return Tabellenrunde(S->Runde); });
    std::vector<TFinalrundeStart> Liste;
    for (const auto* S : Spiele) {
        if (!Finalrunde(S->Runde) || !SpielDesTeams(*S, AId)) {
            continue;
        }
        int32_t Start = S->Runde == rtFinale ? 1 : S->Runde == rtPlatz3 ? 3 : 0;
        if (S->Runde == rtPlatzierung) {
            const int32_t p = PlatzierungStartPlatz(ABasis, *S);
            if (p > 0 && (TabellenS || StartAusGruppencodes(*S, ADamenS) > 0)) {
                Start = p;
            }
        }
        Liste.push_back({S, Start});
    }
    return Liste;
}

// Whether a final-round match is the one that placed the row. For a placement match without a
// fitting start, it fits when the two teams' places in ATabelle form an odd-even pair above 6.
// Example: 7 and 8 fit, 5 and 6 do not; a team without a row counts as place 0.
bool FinalspielPasstZuPlatz(const TAuswertungsbasis& ABasis, const TRanglistenErgebnis& ATabelle,
                            const TRangRec& AZeile, const TSpielRec& ASpiel) {
    if (ASpiel.Runde == rtFinale) {
        return AZeile.Platz == 1 || AZeile.Platz == 2;
    }
    if (ASpiel.Runde == rtPlatz3) {
        return AZeile.Platz == 3 || AZeile.Platz == 4;
    }
    const int32_t Start = PlatzierungStartPlatz(ABasis, ASpiel);
    if (Start > 0 && (AZeile.Platz == Start || AZeile.Platz == Start + 1)) {
        return true;
    }
    const auto Platz = [&](int32_t AId) {
        for (const auto& Z : ATabelle.Zeilen) {
            if (Z.Id == AId) {
                return Z.Platz;
            }
        }
        return 0;
    };
    const int32_t a = std::min(Platz(ASpiel.IdM1), Platz(ASpiel.IdM2));
    const int32_t b = std::max(Platz(ASpiel.IdM1), Platz(ASpiel.IdM2));
    return b == a + 1 && a % 2 == 1 && a > 6;
}

bool FinalrundeDerKategorie(const TAuswertungsbasis& ABasis, bool ADamenS) {
    return std::any_of(ABasis.Spiele().begin(), ABasis.Spiele().end(), [&](const TSpielRec& S) {
        return Finalrunde(S.Runde) && ABasis.Kategorie(S) == ADamenS;
    });
}

bool ZwischenrundeGespielt(const TAuswertungsbasis& ABasis, bool ADamenS, int32_t AId) {
    return std::any_of(ABasis.Spiele().begin(), ABasis.Spiele().end(), [&](const TSpielRec& S) {
        return S.Runde == rtZwischenrunde && SpielDesTeams(S, AId) && ABasis.Kategorie(S) == ADamenS;
    });
}

bool AusstiegEntscheidetSpiel(const TAuswertungsbasis& ABasis, const TSpielRec& ASpiel) {
    return AusstiegEntscheidet(ABasis, ASpiel);
}

// Example: "1-4" for a team of an open semifinal, "5-6" for an open placement match with start 5,
// a single place once anything is decided or the structure is complete, and the "open" text
// otherwise.
std::string EndstandPlatzText(const TAuswertungsbasis& ABasis, const TRanglistenErgebnis& ATabelle,
                              std::size_t AZeile) {
    if (AZeile >= ATabelle.Zeilen.size()) {
        return {};
    }
    const auto& R = ATabelle.Zeilen[AZeile];
    if (const auto B = HalbfinalBereich(ABasis, ATabelle.DamenS, R.Id)) {
        return Format("%d-%d", {int64_t{B->first}, int64_t{B->second}});
    }
    const auto Finals = FinalrundenDesTeams(ABasis, ATabelle.DamenS, R.Id);
    bool EntschiedenS = false;
    for (const auto& F : Finals) {
        if (!SpielEntschieden(*F.Spiel, ABasis) && F.Start > 0) {
            return Format("%d-%d", {int64_t{F.Start}, int64_t{F.Start + 1}});
        }
        // Only decided matches with a start count towards showing the place.
        EntschiedenS = EntschiedenS || (F.Start > 0 && SpielEntschieden(*F.Spiel, ABasis));
    }
    if (EntschiedenS || Strukturstatus(ABasis, ATabelle.DamenS).Status == StrukturVollstaendig) {
        // Level teams still waiting for a decision stand on the places they share.
        if (const auto Lauf = OffeneReihung(ATabelle, AZeile)) {
            // A level run waiting for a decision, for example at places 5, 6 and 7, shows "5-7" on
            // each of its rows.
            const auto Erster = ATabelle.Zeilen[Lauf->first].Platz;
            const auto Letzter = ATabelle.Zeilen[Lauf->second].Platz;
            if (Erster != Letzter) {
                return Format("%d-%d",
                              {int64_t{std::min(Erster, Letzter)}, int64_t{std::max(Erster, Letzter)}});
            }
        }
        return std::to_string(R.Platz);
    }
    return Translate("ScheduleDirect", "PlaceOpenText", "offen");
}

namespace {

std::string Code(THinweisCode ACode) {
    return HinweisCodeText(ACode);
}

// The parts of an Info cell, "/"-separated.
std::string TeileText(const std::vector<std::string>& ATeile) {
    // Example: {"a", "b", "c"} gives "a/b/c"; an empty list gives an empty text.
    std::string T;
    for (const auto& t : ATeile) {
        T += (T.empty() ? "" : "/") + t;
    }
    return T;
}

// Called only for final-round matches, so every other round here is a placement match.
std::string RundenTeil(TRundentyp ARunde) {
    return ARunde == rtFinale ? "FIN" : ARunde == rtPlatz3 ? "P3" : "PL";
}

// The Info cell a final-round match of the team gives its row: the round, with a mark for an
// open match, one without rating, a withdrawal or a special result. Nothing when the match does
// not place the row, so the team's next one is looked at.
std::optional<std::string> InfoAusFinalspiel(const TAuswertungsbasis& ABasis,
                                             const TRanglistenErgebnis& ATabelle, const TRangRec& R,
                                             const TSpielRec& S) {
    // Whether the match's round fits the row's place (a match without rating places by table).
    const auto Passt = [&] { return FinalspielPasstZuPlatz(ABasis, ATabelle, R, S); };
    // An open match, or one neither side appeared for, always gives an unclear text, whatever
    // place the row has.
    if (S.SpielStatus == ssOffen || S.SpielStatus == ssBeideNichtAngetreten) {
        std::vector<std::string> Teile{RundenTeil(S.Runde)};
        if (S.SpielStatus == ssBeideNichtAngetreten) {
            Teile.push_back(Code(THinweisCode::NichtAngetreten));
        }
        Teile.push_back(Code(THinweisCode::Unklar));
        return TeileText(Teile);
    }
    // A match without rating, or decided by a withdrawal, speaks for the row only when it fits the
    // row's place; otherwise the next match of the team is tried.
    if (S.SpielStatus == ssOhneWertung && !AusstiegEntscheidet(ABasis, S)) {
        if (!Passt()) {
            return std::nullopt;
        }
        return TeileText({RundenTeil(S.Runde), Code(THinweisCode::OhneWertung)});
    }
    if (AusstiegEntscheidet(ABasis, S)) {
        if (!Passt()) {
            return std::nullopt;
        }
        return TeileText({RundenTeil(S.Runde), Code(THinweisCode::Ausstieg)});
    }
    if (SpielEntschieden(S, ABasis)) {
        std::vector<std::string> Teile{RundenTeil(S.Runde)};
        if (S.SpielStatus == ssM1NichtAngetreten || S.SpielStatus == ssM2NichtAngetreten) {
            Teile.push_back(Code(THinweisCode::NichtAngetreten));
        } else if (S.SpielStatus == ssM1Abgebrochen || S.SpielStatus == ssM2Abgebrochen) {
            Teile.push_back(Code(THinweisCode::Abbruch));
        } else if (S.Tore[0] + S.VerlaengerungTore[0] == S.Tore[1] + S.VerlaengerungTore[1]) {
            Teile.push_back(Code(THinweisCode::Freiwurf));
        }
        return TeileText(Teile);
    }
    return std::nullopt;
}

// The Info cell of a row placed by the ranking before the final round: that round ("ZR" or
// "VR"), the tie-break of the ranking that mattered most, and its special results.
std::string InfoAusRangliste(const TRangRec& R, const std::string& ARunde) {
    // Only the strongest tie-break is shown: unclear before equal before head-to-head and
    // Freiwurf; the special results follow in a fixed order.
    std::vector<std::string> Teile{ARunde};
    const auto Hat = [&R](THinweisCode C) { return HinweisEnthaelt(R.Hinweis, Code(C)); };
    if (Hat(THinweisCode::Unklar)) {
        Teile.push_back(Code(THinweisCode::Unklar));
    } else if (Hat(THinweisCode::Gleich)) {
        Teile.push_back(Code(THinweisCode::Gleich));
    } else if (Hat(THinweisCode::Direkt) && Hat(THinweisCode::Freiwurf)) {
        Teile.push_back(Code(THinweisCode::Direkt));
        Teile.push_back(Code(THinweisCode::Freiwurf));
    } else if (Hat(THinweisCode::Freiwurf)) {
        Teile.push_back(Code(THinweisCode::Freiwurf));
    } else if (Hat(THinweisCode::Direkt)) {
        Teile.push_back(Code(THinweisCode::Direkt));
    }
    for (auto C : {THinweisCode::NichtAngetreten, THinweisCode::Abbruch, THinweisCode::OhneWertung,
                   THinweisCode::Ausstieg}) {
        if (Hat(C)) {
            Teile.push_back(Code(C));
        }
    }
    return TeileText(Teile);
}

} // namespace

// The first match in the team's final-round list that gives a text decides the cell. Without one,
// the row shows its round, unclear while the structure is incomplete and nothing is decided; with
// final rounds, the condensed ranking text; otherwise the ranking's hint unchanged.
std::string EndstandInfoText(const TAuswertungsbasis& ABasis, const TRanglistenErgebnis& ATabelle,
                             std::size_t AZeile) {
    if (AZeile >= ATabelle.Zeilen.size()) {
        return {};
    }
    const auto& R = ATabelle.Zeilen[AZeile];
    if (HalbfinalBereich(ABasis, ATabelle.DamenS, R.Id)) {
        return "HF/" + Code(THinweisCode::Unklar);
    }
    const auto Finals = FinalrundenDesTeams(ABasis, ATabelle.DamenS, R.Id);
    for (const auto& F : Finals) {
        if (auto Info = InfoAusFinalspiel(ABasis, ATabelle, R, *F.Spiel)) {
            return std::move(*Info);
        }
    }
    const bool EntschiedenS = std::any_of(Finals.begin(), Finals.end(),
                                          [&](const auto& F) { return SpielEntschieden(*F.Spiel, ABasis); });
    const auto Spiele = ABasis.SpieleDerKategorie(ATabelle.DamenS);
    const bool ZrS = std::any_of(Spiele.begin(), Spiele.end(), [&](const auto* S) {
        return S->Runde == rtZwischenrunde && SpielDesTeams(*S, R.Id);
    });
    const std::string Runde = ZrS ? "ZR" : "VR";
    if (Strukturstatus(ABasis, ATabelle.DamenS).Status != StrukturVollstaendig && !EntschiedenS) {
        return Runde + "/" + Code(THinweisCode::Unklar);
    }
    if (std::any_of(Spiele.begin(), Spiele.end(), [](const auto* S) { return Finalrunde(S->Runde); })) {
        return InfoAusRangliste(R, Runde);
    }
    return R.Hinweis;
}

std::vector<std::string> AuswertungZellen(const TAuswertungsbasis& ABasis,
                                          const TRanglistenErgebnis& ATabelle, std::size_t AZeile) {
    if (AZeile >= ATabelle.Zeilen.size()) {
        return {};
    }
    // Statistic rows fill the same 12 columns, leaving empty the ones a statistic has no value
    // for; the average is "-" without matches.
    if (ATabelle.Auswahl == AuswahlBesteOffensive || ATabelle.Auswahl == AuswahlBesteDefensive) {
        const auto& R = ATabelle.Zeilen[AZeile];
        const bool OffensiveS = ATabelle.Auswahl == AuswahlBesteOffensive;
        return {std::to_string(R.Platz),
                R.Name,
                std::to_string(R.Sp),
                "",
                "",
                "",
                std::to_string(R.Tore),
                std::to_string(R.Gegen),
                R.Sp > 0 ? Durchschnitt(OffensiveS ? R.Tore : R.Gegen, R.Sp) : "-",
                "",
                "",
                Translate("ScheduleDirect", "StatusStatistics", "Statistik")};
    }
    auto Zellen = RangZellen(ABasis, ATabelle, AZeile);
    // The place and Info cells are replaced only when the ranking delivered all 12 cells.
    if (ATabelle.Auswahl == AuswahlEndstand && Zellen.size() == 12) {
        Zellen[0] = EndstandPlatzText(ABasis, ATabelle, AZeile);
        Zellen[11] = EndstandInfoText(ABasis, ATabelle, AZeile);
    }
    return Zellen;
}

} // namespace rundora

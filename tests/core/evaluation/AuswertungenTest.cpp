/*
 * Checks the list of evaluations, the default evaluation and the short status labels over small
 * `TTestTurnier` tournaments. `Texte` reduces list entries to their labels. `Einfach` builds
 * settings for one plain round robin with no groups, no intermediate round and no preliminary
 * placement, with only the final type chosen per test.
 */
#include "evaluation/Auswertungen.h"

#include "../TestTurnier.h"

#include <gtest/gtest.h>

using namespace rundora;
using rundora::test::TTestTurnier;

namespace {

using enum TRundentyp;
using TTexte = std::vector<std::string>;

TTexte Texte(const std::vector<TAuswertungsEintrag>& AListe) {
    TTexte T;
    for (const auto& E : AListe) {
        T.push_back(E.Text);
    }
    return T;
}

TEinstellungen Einfach(TFinaltyp AFinale) {
    TEinstellungen E;
    E.Spieltyp = TSpieltyp::stEinfach;
    E.Finaltyp = AFinale;
    E.GruppenS = false;
    E.ZwischenrundeS = false;
    E.VorrundePlatzierungS = false;
    return E;
}

} // namespace

// While one match is open, the evaluation list is expected to show the preliminary round as open,
// both groups and the intermediate round as unused, and the final standings as provisional. The
// statistics views always show their own label.
TEST(Auswertungen, ListOfARoundRobinWithOpenAndFinishedStates) {
    TTestTurnier B;
    B.Daten().Spielplan.PlanEinstellungen[0] = Einfach(TFinaltyp::ftKein);
    const auto A = B.Mannschaft("A"), Bb = B.Mannschaft("B"), C = B.Mannschaft("C");
    B.Spiel(A, Bb, 1, 0);
    B.Spiel(A, C, 1, 0);
    // The returned index lets the test later turn this open match into a played one.
    const int Offen = B.Offen(Bb, C);
    {
        const TAuswertungsbasis Basis(B.Daten());
        EXPECT_EQ(
            Texte(AuswertungsListe(Basis, false, false)),
            (TTexte{"Vorrunde/Gesamt (offen)", "Gruppe 1 (nicht verwendet)", "Gruppe 2 (nicht verwendet)",
                    "Zwischenrunde (nicht verwendet)", "Endstand (vorläufig)", "Gesamtstatistik (Statistik)",
                    "Beste Offensive (Statistik)", "Beste Defensive (Statistik)"}));
        EXPECT_EQ(StandardAuswertung(Basis, false, false), AuswahlVorrunde);
    }
    B.Aendern(Offen, [](TSpielRec& S) {
        S.SpielStatus = TSpielStatus::ssGespielt;
        S.Tore = {2, 1};
    });
    const TAuswertungsbasis Basis(B.Daten());
    EXPECT_EQ(KurzStatus(Basis, false, AuswahlVorrunde, false), "fertig");
    EXPECT_EQ(KurzStatus(Basis, false, AuswahlEndstand, false), "fertig");
    // Once every match is played, the default moves from the preliminary table to the final
    // standings.
    EXPECT_EQ(StandardAuswertung(Basis, false, false), AuswahlEndstand);
    const auto Tabelle = AuswertungBerechnen(Basis, false, AuswahlEndstand, false);
    EXPECT_EQ(AuswertungStatus(Basis, Tabelle, false), "fertig");
}

TEST(Auswertungen, DefaultEvaluationFollowsTheRoundsPresent) {
    struct TFall {
        const char* Name;
        std::vector<TRundentyp> Runden;
        int32_t Erwartet;
    };
    const std::vector<TFall> Faelle = {
        {"nothing scheduled: first entry in use", {}, AuswahlVorrunde},
        {"group matches: the first team's group", {rtGruppenspiele}, AuswahlGruppe2},
        {"intermediate round", {rtGruppenspiele, rtZwischenrunde}, AuswahlZwischenrunde},
        {"knock-out round", {rtGruppenspiele, rtHalbfinale}, AuswahlEndstand},
    };
    for (const auto& F : Faelle) {
        SCOPED_TRACE(F.Name);
        TTestTurnier B;
        B.Daten().Spielplan.PlanEinstellungen[0] = Einfach(TFinaltyp::ftHalbfinale);
        // Both teams are in group 2, which is why group matches make `AuswahlGruppe2` the default.
        // A later round present in the schedule takes precedence over the group.
        const auto A = B.Mannschaft("A", 2), Bb = B.Mannschaft("B", 2);
        for (const auto R : F.Runden) {
            B.Offen(A, Bb, R);
        }
        EXPECT_EQ(StandardAuswertung(TAuswertungsbasis(B.Daten()), false, false), F.Erwartet);
    }
}

TEST(Auswertungen, ChampionshipOfGuestsOnlyIsUnused) {
    TTestTurnier B;
    // Both teams are guests. The championship view leaves nothing to rank, so every evaluation in
    // the standard order reads "nicht verwendet".
    const auto A = B.Mannschaft("A", 0, true), Bb = B.Mannschaft("B", 0, true);
    B.Spiel(A, Bb, 1, 0);
    const TAuswertungsbasis Basis(B.Daten());
    for (const auto Auswahl : AuswertungsReihenfolge()) {
        EXPECT_EQ(KurzStatus(Basis, false, Auswahl, true), "nicht verwendet") << Auswahl;
    }
    // Outside the championship the statistics view keeps its normal label.
    EXPECT_EQ(KurzStatus(Basis, false, AuswahlBesteOffensive, false), "Statistik");
}

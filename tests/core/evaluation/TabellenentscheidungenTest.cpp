/*
 * Tests manual table decisions between teams tied in the preliminary table: which pairs are
 * offered, and how TTabellenentscheidungZustand turns an option into a stored decision or a
 * deletion. It also checks the texts sent to TSkriptRueckfragen and how stored decisions reorder
 * the ranking. After a save, a new basis and ranking must be built to see the effect.
 */
#include "evaluation/Tabellenentscheidungen.h"

#include "../TestTurnier.h"
#include "../texts/SkriptRueckfragen.h"

#include <gtest/gtest.h>

using namespace rundora;
using rundora::test::TTestTurnier;

namespace {

using TTexte = std::vector<std::string>;

TTexte Namen(const TRanglistenErgebnis& E) {
    TTexte N;
    for (const auto& R : E.Zeilen) {
        N.push_back(R.Name);
    }
    return N;
}

} // namespace

TEST(Tabellenentscheidungen, DrawnPairIsOfferedAndTheChoiceOrdersTheTable) {
    TTestTurnier B;
    const auto A = B.Mannschaft("A"), Bb = B.Mannschaft("B");
    B.Spiel(A, Bb, 1, 1);
    TSkriptRueckfragen Sprache;
    {
        const TAuswertungsbasis Basis(B.Daten());
        // The 1:1 draw leaves A and B tied, so a decision is possible.
        const auto E = RanglisteBerechnen(Basis, false, AuswahlVorrunde, false);
        ASSERT_TRUE(EntscheidungMoeglich(Basis, E));
        TTabellenentscheidungZustand D(Basis, E, Sprache);
        EXPECT_EQ(D.PaarTexte(), (TTexte{"A - B (offen)"}));
        EXPECT_EQ(D.Optionen(),
                  (TTexte{"A vor B", "B vor A", "Gleich werten", "Offen / noch nicht entschieden"}));
        // With nothing stored, the current option is 3, open.
        EXPECT_EQ(D.Option(), 3);
        // Option 1 is "B vor A"; Ok writes it into the schedule and announces the save.
        D.OptionWaehlen(1);
        EXPECT_TRUE(D.Ok(B.Daten().Spielplan));
        EXPECT_EQ(Sprache.Ansagen(), TTexte{"Tabellenentscheidung gespeichert."});
    }
    // The new basis picks up the stored decision: B ranks first with hint FW, and the pair is
    // listed as B - A. Option 0, now "B vor A", is preselected.
    const TAuswertungsbasis Basis(B.Daten());
    const auto E = RanglisteBerechnen(Basis, false, AuswahlVorrunde, false);
    EXPECT_EQ(Namen(E), (TTexte{"B", "A"}));
    EXPECT_EQ(E.Zeilen[0].Hinweis, "FW");
    TTabellenentscheidungZustand D(Basis, E, Sprache);
    EXPECT_EQ(D.PaarTexte(), (TTexte{"B - A (gespeichert: B vor)"}));
    EXPECT_EQ(D.Option(), 0);
}

TEST(Tabellenentscheidungen, OkWithoutChoiceAndDeletingNothing) {
    TTestTurnier B;
    const auto A = B.Mannschaft("A"), Bb = B.Mannschaft("B");
    B.Spiel(A, Bb, 1, 1);
    const TAuswertungsbasis Basis(B.Daten());
    const auto E = RanglisteBerechnen(Basis, false, AuswahlVorrunde, false);
    TSkriptRueckfragen Sprache;
    TTabellenentscheidungZustand D(Basis, E, Sprache);
    // -1 selects nothing, so Ok refuses and both shows and speaks the error.
    D.OptionWaehlen(-1);
    EXPECT_FALSE(D.Ok(B.Daten().Spielplan));
    const std::string Fehlt = "Bitte auswählen, welche Mannschaft vorgereiht wird, Gleich werten oder "
                              "Offen / noch nicht entschieden wählen.";
    EXPECT_EQ(Sprache.Texte(TRueckfrageArt::Fehler), TTexte{Fehlt});
    EXPECT_EQ(Sprache.Ansagen(), TTexte{Fehlt});
    D.OptionWaehlen(3);
    // Choosing open with nothing stored still succeeds and reports a deletion. Leeren clears the
    // earlier texts so only the new announcement is checked.
    Sprache.Leeren();
    EXPECT_TRUE(D.Ok(B.Daten().Spielplan));
    EXPECT_EQ(Sprache.Ansagen(), TTexte{"Tabellenentscheidung gelöscht."});
    EXPECT_EQ(B.Daten().Spielplan.TabellenEntscheidungenCount(), 0);
}

// Fault mended: after one team left, the teams that met it ("AUS" in their Info) can still be
// decided; only the team that left is never offered.
TEST(Tabellenentscheidungen, TeamsThatMetAWithdrawnTeamStayDecidable) {
    TTestTurnier B;
    const auto A = B.Mannschaft("A"), Bb = B.Mannschaft("B"), C = B.Mannschaft("C");
    B.Spiel(A, Bb, 1, 1);
    B.Spiel(A, C, 2, 0);
    B.Spiel(Bb, C, 2, 0);
    B.Offen(C, A);
    B.Ausstieg(C, Bb, 1);
    const TAuswertungsbasis Basis(B.Daten());
    const auto E = RanglisteBerechnen(Basis, false, AuswahlVorrunde, false);
    // A and B drew and both beat C, which left with its match against A open, so A-B is the only
    // pair. minmax compares it without regard to side order.
    const auto Paare = EntscheidungsPaareErmitteln(Basis, E);
    ASSERT_EQ(Paare.size(), 1U);
    EXPECT_EQ(std::minmax(Paare[0].Id1, Paare[0].Id2), std::minmax(A, Bb));
    EXPECT_TRUE(Paare[0].BenoetigtS);
}

TEST(Tabellenentscheidungen, FinalStandingsOfARoundRobinStoreUnderThePreliminaryTable) {
    TTestTurnier B;
    const auto A = B.Mannschaft("A"), Bb = B.Mannschaft("B");
    B.Spiel(A, Bb, 1, 1);
    const TAuswertungsbasis Basis(B.Daten());
    // A round-robin final standing must be stored under the preliminary key: reading that key
    // gives back -1, while the Endstand key gives -2.
    TabellenEntscheidungSpeichern(B.Daten().Spielplan, Basis, AuswahlEndstand, false, true, A, Bb, -1);
    EXPECT_EQ(B.Daten().Spielplan.GetTabellenEntscheidung(AuswahlVorrunde, false, A, Bb), -1);
    EXPECT_EQ(B.Daten().Spielplan.GetTabellenEntscheidung(AuswahlEndstand, false, A, Bb), -2);
}

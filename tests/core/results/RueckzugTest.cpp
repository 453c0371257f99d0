#include "results/Rueckzug.h"

#include "evaluation/Auswertungsbasis.h"
#include "evaluation/Rangliste.h"

#include "../TestTurnier.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace rundora {
namespace {

using test::TTestTurnier;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using enum TSpielStatus;

// Adler, Biber, Dachse, Elche: Dachse has played one match and has two open ones; one match
// without Dachse is open too.
struct TRunde {
    TTestTurnier T;
    TSkriptRueckfragen R;
    std::vector<int32_t> Ids;

    TRunde() {
        T.Halle();
        Ids = T.Mannschaftsreihe(4);
        T.Spiel(Ids[2], Ids[0], 3, 1);
        T.Offen(Ids[1], Ids[2]);
        T.Offen(Ids[2], Ids[3]);
        T.Offen(Ids[0], Ids[1]);
    }
    TSpielplan& Plan() { return T.Daten().Spielplan; }
    const TRangRec Zeile(const std::string& AName) {
        const TAuswertungsbasis Basis(T.Daten());
        const TRanglistenErgebnis E = RanglisteBerechnen(Basis, false, AuswahlVorrunde, false);
        return *std::find_if(E.Zeilen.begin(), E.Zeilen.end(),
                             [&](const TRangRec& Z) { return Z.Name == AName; });
    }
};

TEST(Rueckzug, EveryOpenMatchOfTheTeamGetsTheSpecialCaseForItsSide) {
    struct TFall {
        TRueckzugArt Art;
        TSpielStatus Status1, Status2; // the two open matches, Dachse on side 2 and on side 1
        TSpielverlauf Verlauf;
    };
    for (const TFall& F :
         {TFall{TRueckzugArt::NichtAngetreten, ssM2NichtAngetreten, ssM1NichtAngetreten,
                TSpielverlauf::svNormal},
          TFall{TRueckzugArt::TurnierVerlassen, ssOhneWertung, ssOhneWertung, TSpielverlauf::svAbwesend}}) {
        SCOPED_TRACE(static_cast<int>(F.Art));
        TRunde W;
        const TSpielRec Gespielt = W.Plan().Get(0), Fremd = W.Plan().Get(3);
        EXPECT_THAT(OffeneSpieleDerMannschaft(W.Plan(), W.Ids[2]), ElementsAre(1, 2));

        EXPECT_EQ(RueckzugEintragen(W.Plan(), W.Ids[2], F.Art), 2);

        EXPECT_EQ(W.Plan().Get(1).SpielStatus, F.Status1);
        EXPECT_EQ(W.Plan().Get(2).SpielStatus, F.Status2);
        EXPECT_EQ(W.Plan().Get(1).Spielverlauf, F.Verlauf);
        if (F.Art == TRueckzugArt::NichtAngetreten) {
            EXPECT_EQ(W.Plan().Get(1).Tore, (std::array<int32_t, 2>{5, 0}));
            EXPECT_EQ(W.Plan().Get(2).Tore, (std::array<int32_t, 2>{0, 5}));
        } else {
            EXPECT_EQ(W.Plan().Get(1).AbnormaleMannschaft, 2);
            EXPECT_EQ(W.Plan().Get(2).AbnormaleMannschaft, 1);
        }
        EXPECT_EQ(W.Plan().Get(0), Gespielt);
        EXPECT_EQ(W.Plan().Get(3), Fremd);
        EXPECT_TRUE(OffeneSpieleDerMannschaft(W.Plan(), W.Ids[2]).empty());
        EXPECT_EQ(RueckzugEintragen(W.Plan(), W.Ids[2], F.Art), 0);
    }
}

// What the two cases do to the table: lost by default with penalty points, or out of the
// tournament with every match against the team counting for the opponent.
TEST(Rueckzug, TheTwoCasesDifferInTheTable) {
    TRunde Nicht;
    RueckzugEintragen(Nicht.Plan(), Nicht.Ids[2], TRueckzugArt::NichtAngetreten);
    const TRangRec Dachse = Nicht.Zeile("Herren Dachse");
    EXPECT_FALSE(Dachse.AusgeschiedenS);
    EXPECT_EQ(Dachse.Sp, 3);
    EXPECT_EQ(Dachse.Punkte, 2 - 2 * 2);

    TRunde Weg;
    RueckzugEintragen(Weg.Plan(), Weg.Ids[2], TRueckzugArt::TurnierVerlassen);
    EXPECT_TRUE(Weg.Zeile("Herren Dachse").AusgeschiedenS);
    // Adler lost to Dachse 1:3, yet gets the points of a win for that match.
    EXPECT_EQ(Weg.Zeile("Herren Adler").Punkte, 2);
}

TEST(Rueckzug, TheDialogAsksOnceAndSaysHowManyMatchesChanged) {
    TRunde W;
    TRueckzugZustand Z(W.T.Daten().Mannschaften, W.Plan(), W.R);
    EXPECT_THAT(Z.MannschaftenListe(),
                ElementsAre("Herren Adler (1 offenes Spiel)", "Herren Biber (2 offene Spiele)",
                            "Herren Dachse (2 offene Spiele)", "Herren Elche (1 offenes Spiel)"));
    Z.SetMannschaftId(W.Ids[2]);
    Z.SetArt(TRueckzugArt::TurnierVerlassen);
    EXPECT_THAT(Z.Erklaerung(), HasSubstr("AUS"));

    // Declined: nothing changes.
    const TSpielplan Vorher = W.Plan();
    W.R.Antworten(false);
    EXPECT_FALSE(Z.Uebernehmen());
    EXPECT_TRUE(W.Plan() == Vorher);

    W.R.Antworten(true);
    EXPECT_TRUE(Z.Uebernehmen());
    EXPECT_EQ(Z.Ansage(), "Herren Dachse: 2 Spiele als \"Hat Turnier verlassen\" eingetragen.");
    EXPECT_THAT(W.R.Texte(TRueckfrageArt::JaNein)[1],
                HasSubstr("Herren Dachse: 2 offene Spiele als \"Hat Turnier verlassen\" eintragen?"));

    // Nothing left to enter: said, not asked.
    EXPECT_FALSE(Z.Uebernehmen());
    EXPECT_THAT(W.R.Texte(TRueckfrageArt::Information),
                ElementsAre("Herren Dachse hat keine offenen Spiele mehr; es gibt nichts einzutragen."));
    W.R.SkriptErledigt();
}

} // namespace
} // namespace rundora

/*
 * Tests FolgerundenPruefen and PunkteSiegAendern. These check whether a change to a played match,
 * or to the points per win, alters results that feed a later round which is already filled in.
 * When it does, they ask through one button dialog whether to reset, keep or cancel.
 * TGespieltesFinale builds that situation: a two-team group whose played final and stored
 * end-standing decision make up the later state. TSkriptRueckfragen queues the button presses
 * beforehand and records every text shown. Each case builds a fresh fixture, because the reset
 * answer changes the schedule it checks.
 */
#include "evaluation/Folgerunden.h"

#include "../TestTurnier.h"
#include "evaluation/Rangliste.h"

#include "../texts/SkriptRueckfragen.h"

#include <gtest/gtest.h>

using namespace rundora;
using rundora::test::TTestTurnier;

namespace {

using enum TRundentyp;

// A group of two decided a final that is already played.
struct TGespieltesFinale {
    TTestTurnier B;
    int32_t A = B.Mannschaft("A", 1), Bb = B.Mannschaft("B", 1);
    int Gruppe = B.Spiel(A, Bb, 2, 1, rtGruppenspiele);
    int Finale = B.Spiel(A, Bb, 3, 0, rtFinale);
    // The stored end-standing decision is part of what a reset must clear; the cases read it back
    // as -2, meaning no decision stored.
    TGespieltesFinale() { B.Entscheidung(AuswahlEndstand, A, Bb, A); }

    // Builds the creator callback that FolgerundenPruefen uses to get a scratch schedule with
    // placeholder codes. With AGelingtS false it yields std::nullopt, and the reset then leaves
    // the final open but without codes.
    TSchmierErstellung Schmier(bool AGelingtS) const {
        return [AGelingtS](bool ADamenS) -> std::optional<TSpielplan> {
            if (!AGelingtS) {
                return std::nullopt;
            }
            TSpielplan P;
            // Codes 101 and 102 of kind 3 name places 1 and 2 of group 1, so a successful reset
            // can put these placeholders back into the real final.
            auto S = P.NewSpielRec(PlatzhalterCode(ADamenS, 3, 101), PlatzhalterCode(ADamenS, 3, 102), 0);
            S.Runde = rtFinale;
            P.Add(S);
            return P;
        };
    }
    bool Pruefen(TSkriptRueckfragen& AAntwort, bool AGelingtS) {
        auto Neu = B.Daten().Spielplan.Get(Gruppe);
        // Turning the group result from 2:1 into 1:2 swaps the group winner, so the final fed by
        // that group counts as affected.
        Neu.Tore = {1, 2};
        return FolgerundenPruefen(B.Daten().Spielplan, B.Daten().Mannschaften,
                                  B.Daten().Spielplan.Get(Gruppe), Neu, AAntwort, Schmier(AGelingtS));
    }
};

} // namespace

TEST(Folgerunden, AnswersResetKeepOrCancel) {
    struct TFall {
        const char* Name;
        TZuruecksetzenAntwort Antwort;
        bool GelingtS;
        bool Erlaubt;
        bool ZurueckgesetztS;
        bool CodesS;
        std::size_t Hinweise;
    };
    const std::vector<TFall> Faelle = {
        {"keep", TZuruecksetzenAntwort::Behalten, true, true, false, false, 0},
        {"cancel", TZuruecksetzenAntwort::Abbrechen, true, false, false, false, 0},
        {"reset", TZuruecksetzenAntwort::Zuruecksetzen, true, true, true, true, 0},
        {"reset without a scratch schedule", TZuruecksetzenAntwort::Zuruecksetzen, false, true, true, false,
         1},
    };
    for (const auto& F : Faelle) {
        SCOPED_TRACE(F.Name);
        TGespieltesFinale T;
        TSkriptRueckfragen Antwort;
        // The enum value serves as the index of the button pressed in the single dialog the check
        // is expected to show.
        Antwort.KnopfDruecken(static_cast<int>(F.Antwort));
        EXPECT_EQ(T.Pruefen(Antwort, F.GelingtS), F.Erlaubt);
        ASSERT_EQ(Antwort.Texte(TRueckfrageArt::Knopfdialog).size(), 1U);
        EXPECT_NE(Antwort.Texte(TRueckfrageArt::Knopfdialog)[0].find("Betroffen sind:\r\n- Finale\r\n"),
                  std::string::npos)
            << Antwort.Texte(TRueckfrageArt::Knopfdialog)[0];
        const auto Finale = T.B.Daten().Spielplan.Get(T.Finale);
        // Only a reset reopens the final; keeping and cancelling leave it played.
        EXPECT_EQ(Finale.SpielStatus == TSpielStatus::ssOffen, F.ZurueckgesetztS);
        EXPECT_EQ(IstPlatzhalter(Finale.IdM1), F.CodesS);
        EXPECT_EQ(T.B.Daten().Spielplan.GetTabellenEntscheidung(AuswahlEndstand, false, T.A, T.Bb) == -2,
                  F.ZurueckgesetztS);
        // Only the reset without a scratch schedule adds an information message; the other three
        // cases add none.
        EXPECT_EQ(Antwort.Texte(TRueckfrageArt::Information).size(), F.Hinweise);
    }
}

TEST(Folgerunden, NoQuestionWhenNothingThatCountsChanges) {
    TGespieltesFinale T;
    TSkriptRueckfragen Antwort;
    const auto Alt = T.B.Daten().Spielplan.Get(T.Gruppe);
    auto Neu = Alt;
    // A change of time alone moves no result, so no later round is affected and no dialog may
    // appear.
    Neu.Zeit += 0.5;
    EXPECT_TRUE(FolgerundenPruefen(T.B.Daten().Spielplan, T.B.Daten().Mannschaften, Alt, Neu, Antwort, {}));
    // A change of the final itself affects no later round.
    const auto Finale = T.B.Daten().Spielplan.Get(T.Finale);
    // std::nullopt stands for the new state of the final here; with no round after it, nothing is
    // asked.
    EXPECT_TRUE(FolgerundenPruefen(T.B.Daten().Spielplan, T.B.Daten().Mannschaften, Finale, std::nullopt,
                                   Antwort, {}));
    EXPECT_TRUE(Antwort.Texte(TRueckfrageArt::Knopfdialog).empty());
}

TEST(Folgerunden, PointsPerWinChangeAsksOnlyWhenLaterRoundsAreFilled) {
    for (const auto Antwort : {TZuruecksetzenAntwort::Abbrechen, TZuruecksetzenAntwort::Behalten}) {
        TGespieltesFinale T;
        TSkriptRueckfragen Frage;
        Frage.KnopfDruecken(static_cast<int>(Antwort));
        // Cancelling rejects the change, so the points per win stay at the fixture's 2; keeping
        // stores 3.
        const bool ErlaubtS = Antwort != TZuruecksetzenAntwort::Abbrechen;
        EXPECT_EQ(PunkteSiegAendern(T.B.Daten().Spielplan, T.B.Daten().Mannschaften, 3, Frage, {}), ErlaubtS);
        EXPECT_EQ(T.B.Daten().Spielplan.PunkteSieg, ErlaubtS ? 3 : 2);
        ASSERT_EQ(Frage.Texte(TRueckfrageArt::Knopfdialog).size(), 1U);
        EXPECT_NE(Frage.Texte(TRueckfrageArt::Knopfdialog)[0].find("Betroffen sind:\r\n- Finale"),
                  std::string::npos);
    }
    // A tournament whose only match feeds no later round: the new points per win are stored
    // without a dialog.
    TTestTurnier B;
    B.Spiel(B.Mannschaft("A"), B.Mannschaft("B"), 1, 0);
    TSkriptRueckfragen Frage;
    EXPECT_TRUE(PunkteSiegAendern(B.Daten().Spielplan, B.Daten().Mannschaften, 3, Frage, {}));
    EXPECT_TRUE(Frage.Texte(TRueckfrageArt::Knopfdialog).empty());
    EXPECT_EQ(B.Daten().Spielplan.PunkteSieg, 3);
}

/*
 * Tests the structure check of a category: whether the schedule's rounds fit the settings for play
 * type, final mode, groups and intermediate round, and which finding texts result. Each test fills
 * a TTestTurnier, sets PlanEinstellungen[0] through the Einstellungen helper and builds a
 * TAuswertungsbasis. It then reads Strukturstatus, Rundenstrukturpruefung or the target and actual
 * structure texts. Expected texts are compared whole or searched with Enthaelt.
 */
#include "evaluation/Struktur.h"

#include "../TestTurnier.h"

#include <gtest/gtest.h>

using namespace rundora;
using rundora::test::TTestTurnier;

namespace {

using enum TRundentyp;

// Only type, final mode and the two switches vary; VorrundePlatzierungS is cleared in every test.
TEinstellungen Einstellungen(TSpieltyp ATyp, TFinaltyp AFinale, bool AGruppenS = false,
                             bool AZwischenS = false) {
    TEinstellungen E;
    E.Spieltyp = ATyp;
    E.Finaltyp = AFinale;
    E.GruppenS = AGruppenS;
    E.ZwischenrundeS = AZwischenS;
    E.VorrundePlatzierungS = false;
    return E;
}

// A plain round robin of four teams, all played.
struct TRunde {
    TTestTurnier B;
    std::vector<int32_t> T;
    // Four teams give six pairings, each played once and won 2:1 by the first-named team.
    explicit TRunde(TFinaltyp AFinale) {
        B.Daten().Spielplan.PlanEinstellungen[0] = Einstellungen(TSpieltyp::stEinfach, AFinale);
        for (int i = 0; i < 4; ++i) {
            T.push_back(B.Mannschaft("T" + std::to_string(i + 1)));
        }
        for (int i = 0; i < 4; ++i) {
            for (int j = i + 1; j < 4; ++j) {
                B.Spiel(T[i], T[j], 2, 1);
            }
        }
    }
    // A won knock-out match at the given hour.
    void Ko(int32_t AM1, int32_t AM2, TRundentyp ARunde, int AStunde) {
        // Zeit is a fraction of a day, so hour 2 is stored as 2/24.
        const int i = B.Spiel(AM1, AM2, 2, 0, ARunde);
        B.Aendern(i, [AStunde](TSpielRec& S) { S.Zeit = AStunde / 24.0; });
    }
    // A new basis is built on each call, so matches added by Ko after an earlier call are seen.
    TStrukturstatus Status() { return Strukturstatus(TAuswertungsbasis(B.Daten()), false); }
};

bool Enthaelt(const std::string& AText, const std::string& ATeil) {
    return AText.find(ATeil) != std::string::npos;
}

} // namespace

TEST(Struktur, CategoryWithoutTeamsIsOpenWithOneFinding) {
    TTestTurnier B;
    B.Mannschaft("Damen", 0, false, true);
    B.Spiel(0, 0, 1, 0);
    const auto S = Strukturstatus(TAuswertungsbasis(B.Daten()), false);
    // Lacking teams is reported as something still required, not as a deviation, so Abweichung
    // stays empty.
    EXPECT_EQ(S.Status, StrukturOffen);
    EXPECT_EQ(S.NochErforderlich, "Für diese Kategorie sind noch keine Mannschaften vorhanden.");
    EXPECT_EQ(S.Abweichung, "");
}

TEST(Struktur, FinalModeAgainstRounds) {
    {
        SCOPED_TRACE("semifinals and finals asked for, none there");
        TRunde R(TFinaltyp::ftHalbfinale);
        const auto S = R.Status();
        EXPECT_EQ(S.Status, StrukturUnvollstaendig);
        // Semifinal mode asks for two semifinals, one final and one third-place match. Each
        // missing round is listed with its count, in that order.
        EXPECT_EQ(
            S.NochErforderlich,
            "Laut Einstellungen werden 2 Halbfinalspiele benötigt; vorhanden: 0. Laut Einstellungen wird "
            "genau 1 Finale benötigt; vorhanden: 0. Laut Einstellungen wird genau 1 Spiel um Platz 3 "
            "benötigt; vorhanden: 0.");
    }
    {
        SCOPED_TRACE("no final");
        // With no final mode, the played round robin alone is complete.
        TRunde R(TFinaltyp::ftKein);
        const auto S = R.Status();
        EXPECT_EQ(S.NochErforderlich, "");
        EXPECT_EQ(S.Status, StrukturVollstaendig);
    }
    {
        SCOPED_TRACE("correct semifinals, final and third-place match");
        TRunde R(TFinaltyp::ftHalbfinale);
        // Semifinals at hour 1, then the winners T[0] and T[1] in the final and the losers T[2]
        // and T[3] in the third-place match at hour 2.
        R.Ko(R.T[0], R.T[3], rtHalbfinale, 1);
        R.Ko(R.T[1], R.T[2], rtHalbfinale, 1);
        R.Ko(R.T[0], R.T[1], rtFinale, 2);
        R.Ko(R.T[2], R.T[3], rtPlatz3, 2);
        EXPECT_EQ(R.Status().Status, StrukturVollstaendig);
        SCOPED_TRACE("wrong finalists");
        // A second final with semifinal loser T[2] makes two finals, which the text reports as
        // "Finalspiele vorhanden: 2;". The earlier trace also stays active.
        R.Ko(R.T[0], R.T[2], rtFinale, 2);
        const auto S = R.Status();
        EXPECT_EQ(S.Status, StrukturUnvollstaendig);
        EXPECT_TRUE(Enthaelt(S.NochErforderlich, "Finalspiele vorhanden: 2;")) << S.NochErforderlich;
    }
}

TEST(Struktur, IntermediateRoundCountAndGroups) {
    TTestTurnier B;
    B.Daten().Spielplan.PlanEinstellungen[0] =
        Einstellungen(TSpieltyp::stMeisterschaft, TFinaltyp::ftKein, true, true);
    for (int i = 0; i < 3; ++i) {
        B.Mannschaft("A" + std::to_string(i), 1);
    }
    for (int i = 0; i < 2; ++i) {
        B.Mannschaft("B" + std::to_string(i), 2);
    }
    // Groups of 3 and 2 expect 3 x 3 = 9 matches; two placeholder matches connect no groups.
    B.Offen(PlatzhalterCode(false, 3, 101), PlatzhalterCode(false, 3, 201), rtZwischenrunde);
    B.Offen(PlatzhalterCode(false, 3, 102), PlatzhalterCode(false, 3, 202), rtZwischenrunde);
    // Findings are joined in order: first the count mismatch, then the matches that do not link
    // two valid teams of different groups.
    const auto P = Rundenstrukturpruefung(TAuswertungsbasis(B.Daten()), false, 100);
    EXPECT_FALSE(P.OkS);
    EXPECT_EQ(P.Befunde,
              "Zwischenrunde: 2 Spiele sind angelegt; laut Einstellungen werden 9 erwartet. "
              "Zwischenrunde: 2 Spiele verbinden nicht zwei gültige Mannschaften aus unterschiedlichen "
              "Gruppen.");
}

TEST(Struktur, PreliminaryRoundMissingAndSurplusFixtures) {
    TTestTurnier B;
    const auto A = B.Mannschaft("A"), Bb = B.Mannschaft("B"), C = B.Mannschaft("C");
    // A, B and C need three pairings. A-B twice and nothing else leaves A-C and B-C missing and
    // A-B surplus.
    B.Spiel(A, Bb, 1, 0);
    B.Spiel(Bb, A, 1, 0);
    const auto P = Rundenstrukturpruefung(TAuswertungsbasis(B.Daten()), false, 0);
    EXPECT_FALSE(P.OkS);
    EXPECT_EQ(P.Befunde, "Vorrunde/Punkterunde: 2 vorgesehene Begegnungen fehlen. Bei 1 Paarung sind "
                         "zusätzliche oder mehrfach angelegte Begegnungen vorhanden.");
    (void)C;
}

TEST(Struktur, SemifinalBeforeGroupEndIsARoundOrderFinding) {
    TTestTurnier B;
    B.Daten().Spielplan.PlanEinstellungen[0] =
        Einstellungen(TSpieltyp::stMeisterschaft, TFinaltyp::ftHalbfinale, true, false);
    const auto A = B.Mannschaft("A", 1), Bb = B.Mannschaft("B", 1), C = B.Mannschaft("C", 2),
               D = B.Mannschaft("D", 2);
    const int g = B.Offen(A, Bb, rtGruppenspiele);
    // The open group match A-B starts at 10:00 and the semifinal five minutes later, at 10:05. The
    // expected text puts the group end at 10:20, so the semifinal comes too early.
    B.Aendern(g, [](TSpielRec& S) { S.Zeit = 10.0 / 24; });
    B.Spiel(C, D, 1, 0, rtGruppenspiele);
    const int h = B.Offen(PlatzhalterCode(false, 3, 101), PlatzhalterCode(false, 3, 202), rtHalbfinale);
    B.Aendern(h, [](TSpielRec& S) { S.Zeit = 10.0 / 24 + 5.0 / 1440; });
    const auto S = Strukturstatus(TAuswertungsbasis(B.Daten()), false);
    EXPECT_TRUE(Enthaelt(S.NochErforderlich,
                         "Halbfinale beginnt um 10:05, obwohl Gruppenspiele erst um 10:20 "
                         "beendet ist."))
        << S.NochErforderlich;
    EXPECT_EQ(S.Status, StrukturUnvollstaendig);
}

TEST(Struktur, TwoGroupsWithoutLaterRoundsStayIncomplete) {
    TTestTurnier B;
    B.Daten().Spielplan.PlanEinstellungen[0] =
        Einstellungen(TSpieltyp::stMeisterschaft, TFinaltyp::ftKein, true);
    const auto A = B.Mannschaft("A", 1), Bb = B.Mannschaft("B", 1), C = B.Mannschaft("C", 2),
               D = B.Mannschaft("D", 2);
    B.Spiel(A, Bb, 1, 0, rtGruppenspiele);
    B.Spiel(C, D, 1, 0, rtGruppenspiele);
    const TAuswertungsbasis Basis(B.Daten());
    // Both group matches are played, but with no intermediate, final or placement rounds the two
    // group tables give no joint standing.
    const auto S = Strukturstatus(Basis, false);
    EXPECT_EQ(S.Status, StrukturUnvollstaendig);
    EXPECT_EQ(S.NochErforderlich, "Mehrere getrennte Gruppen bestimmen ohne Zwischen-, Final- oder "
                                  "Platzierungsspiele noch keinen eindeutigen gemeinsamen Endstand.");
    // The target text names play type, groups and final mode; the actual text counts matches per
    // round.
    EXPECT_EQ(SollStrukturText(Basis, false), "Meisterschaft mit Gruppenspielen; Finale: Kein");
    EXPECT_EQ(IstStrukturText(Basis, false), "Gruppenspiele: 2");
}

/*
 * Tests placeholder codes: how they read as text, how open matches that carry them get real teams,
 * and the dialogs that offer and report this. Codes are resolved once the table or match they name
 * is complete. G builds group-place codes, and Aufloesen runs the resolution on the fixture's
 * schedule and teams. A probe run counts the changes without storing them. Each report gives
 * Geaendert, the number of match sides changed, and NeuAufgeloest, the matches that now hold two
 * real teams. The cases cover open matches that block a table, teams that left, ties that need a
 * decision, and a whole championship filled round by round.
 */
#include "evaluation/PlatzhalterAufloesung.h"

#include "../TestTurnier.h"
#include "evaluation/Auswertungen.h"

#include "../texts/SkriptRueckfragen.h"

#include <gtest/gtest.h>

using namespace rundora;
using rundora::test::TTestTurnier;

namespace {

using enum TRundentyp;
using enum TSpielStatus;

// Kind 3 with group times 100 plus place: G(2, 4) gives value 204, which the Texts case shows as
// "4. Gruppe 2".
int32_t G(int32_t AGruppe, int32_t APlatz) {
    return PlatzhalterCode(false, 3, AGruppe * 100 + APlatz);
}

// With AProbeS true the report counts changes but the schedule keeps its codes, as checked after
// the probe below.
TAufloesungsBericht Aufloesen(TTestTurnier& B, bool AProbeS = false) {
    return PlatzhalterAufloesen(B.Daten().Spielplan, B.Daten().Mannschaften, AProbeS);
}

} // namespace

TEST(PlatzhalterAufloesung, Texts) {
    EXPECT_EQ(PlatzhalterText(PlatzhalterCode(false, 1, 3)), "3. Vorrunde");
    EXPECT_EQ(PlatzhalterText(PlatzhalterCode(true, 2, 1)), "1. Zwischenrunde");
    EXPECT_EQ(PlatzhalterText(G(2, 4)), "4. Gruppe 2");
    EXPECT_EQ(PlatzhalterText(PlatzhalterCode(false, 4, 1)), "Sieger Halbfinale 1");
    EXPECT_EQ(PlatzhalterText(PlatzhalterCode(false, 5, 2)), "Verlierer Halbfinale 2");
    EXPECT_EQ(PlatzhalterText(PlatzhalterCode(false, 7, 2)), "Offen");
    // Both a plain number such as 5 and a code of kind 7 read as "Offen".
    EXPECT_EQ(PlatzhalterText(5), "Offen");
}

TEST(PlatzhalterAufloesung, GroupWithOneOpenMatchResolvesNothingUntilPlayed) {
    TTestTurnier B;
    const auto A = B.Mannschaft("A", 1), Bb = B.Mannschaft("B", 1), C = B.Mannschaft("C", 1);
    B.Spiel(A, Bb, 2, 0, rtGruppenspiele);
    B.Spiel(A, C, 2, 0, rtGruppenspiele);
    // While this group match is open the group table is incomplete, so neither place of group 1
    // resolves and Geaendert stays 0.
    const int Offen = B.Offen(Bb, C, rtGruppenspiele);
    const int Finale = B.Offen(G(1, 1), G(1, 2), rtFinale);
    EXPECT_EQ(Aufloesen(B).Geaendert, 0);
    EXPECT_EQ(B.Daten().Spielplan.Get(Finale).IdM1, G(1, 1));
    B.Aendern(Offen, [](TSpielRec& S) {
        S.SpielStatus = ssGespielt;
        S.Tore = {3, 1};
    });
    // Geaendert counts sides, so the one final with both sides filled gives 2, while NeuAufgeloest
    // below counts it once.
    EXPECT_EQ(Aufloesen(B, true).Geaendert, 2);
    EXPECT_EQ(B.Daten().Spielplan.Get(Finale).IdM1, G(1, 1)) << "a probe stores nothing";
    const auto Bericht = Aufloesen(B);
    EXPECT_EQ(Bericht.Geaendert, 2);
    EXPECT_EQ(Bericht.NeuAufgeloest, 1);
    const auto F = B.Daten().Spielplan.Get(Finale);
    EXPECT_EQ((std::array<int32_t, 2>{F.IdM1, F.IdM2}), (std::array<int32_t, 2>{A, Bb}));
    // The match sheet and both team schedules of the resolved final are due anew.
    EXPECT_TRUE(F.TischprotokollNeuS);
    EXPECT_EQ(F.MannschaftsplanNeuS, (std::array<bool, 2>{true, true}));
}

TEST(PlatzhalterAufloesung, SemifinalWinnerAndLoserIncludingFreeThrows) {
    TTestTurnier B;
    const auto A = B.Mannschaft("A"), Bb = B.Mannschaft("B"), C = B.Mannschaft("C"), D = B.Mannschaft("D");
    // Semifinal 1 ends 1:2, so B wins and A loses.
    B.Spiel(A, Bb, 1, 2, rtHalbfinale);
    const int h2 = B.Spiel(C, D, 2, 2, rtHalbfinale);
    // Semifinal 2 ends 2:2. With free-throw hits {2, 3} and side 2 preferred, D counts as winner
    // and C as loser.
    B.Aendern(h2, [](TSpielRec& S) {
        S.FreiwurfTreffer = {2, 3};
        S.BevorzugteMannschaft = 2;
    });
    const int Finale = B.Offen(PlatzhalterCode(false, 4, 1), PlatzhalterCode(false, 4, 2), rtFinale);
    const int Platz3 = B.Offen(PlatzhalterCode(false, 5, 1), PlatzhalterCode(false, 5, 2), rtPlatz3);
    // Four sides are filled: the final gets B and D, the third-place match A and C.
    EXPECT_EQ(Aufloesen(B).Geaendert, 4);
    const auto F = B.Daten().Spielplan.Get(Finale);
    const auto P = B.Daten().Spielplan.Get(Platz3);
    EXPECT_EQ((std::array<int32_t, 4>{F.IdM1, F.IdM2, P.IdM1, P.IdM2}),
              (std::array<int32_t, 4>{Bb, D, A, C}));
}

// Fault mended: a team that left is out of the qualification table too.
TEST(PlatzhalterAufloesung, WithdrawnTeamIsNeverPlacedAndItsOpenFixtureDoesNotBlock) {
    TTestTurnier B;
    const auto A = B.Mannschaft("A", 1), Bb = B.Mannschaft("B", 1), C = B.Mannschaft("C", 1);
    B.Spiel(C, A, 5, 0, rtGruppenspiele);
    // C leaves, so the open C–A match does not block the table and C is never placed. A's 2:1 over
    // B then makes A first and B second.
    B.Ausstieg(C, Bb, 1, rtGruppenspiele); // C leaves
    B.Offen(C, A, rtGruppenspiele);        // never to be played
    B.Spiel(A, Bb, 2, 1, rtGruppenspiele);
    const int Finale = B.Offen(G(1, 1), G(1, 2), rtFinale);
    EXPECT_EQ(Aufloesen(B).Geaendert, 2);
    const auto F = B.Daten().Spielplan.Get(Finale);
    EXPECT_EQ((std::array<int32_t, 2>{F.IdM1, F.IdM2}), (std::array<int32_t, 2>{A, Bb}));
}

// Fault mended: one group holding every team, codes of the preliminary round.
TEST(PlatzhalterAufloesung, PreliminaryTableCountsGroupMatches) {
    TTestTurnier B;
    const auto A = B.Mannschaft("A", 1), Bb = B.Mannschaft("B", 1);
    // A code of kind 1 reads the preliminary table, which here counts the group match: B won 2:1
    // and is place 1.
    B.Spiel(Bb, A, 2, 1, rtGruppenspiele);
    const int Finale = B.Offen(PlatzhalterCode(false, 1, 1), PlatzhalterCode(false, 1, 2), rtFinale);
    EXPECT_EQ(Aufloesen(B).Geaendert, 2);
    EXPECT_EQ(B.Daten().Spielplan.Get(Finale).IdM1, Bb);
}

TEST(PlatzhalterAufloesung, TiesNeedHeadToHeadOrAWinnerDecision) {
    struct TFall {
        const char* Name;
        int32_t Gewinner; // -2 none stored, -1 equal, else index of the winner
        int Geaendert;
    };
    // After a 1:1 draw, neither an open tie nor a tie rated equal resolves a place. A stored
    // winner, B, fills both sides.
    for (const auto& F :
         std::vector<TFall>{{"open tie", -2, 0}, {"rated equal", -1, 0}, {"winner stored", 1, 2}}) {
        SCOPED_TRACE(F.Name);
        TTestTurnier B;
        const auto A = B.Mannschaft("A", 1), Bb = B.Mannschaft("B", 1);
        B.Spiel(A, Bb, 1, 1, rtGruppenspiele);
        B.Offen(G(1, 1), G(1, 2), rtFinale);
        if (F.Gewinner != -2) {
            // The "winner stored" case shows that a decision under evaluation 1 is the one the
            // group-1 codes read.
            B.Entscheidung(1, A, Bb, F.Gewinner == -1 ? -1 : Bb);
        }
        EXPECT_EQ(Aufloesen(B).Geaendert, F.Geaendert);
    }
}

TEST(PlatzhalterAufloesung, OfferAndReportGoThroughTheScriptAndTheSpeech) {
    TTestTurnier B;
    const auto A = B.Mannschaft("A", 1), Bb = B.Mannschaft("B", 1);
    B.Spiel(A, Bb, 3, 1, rtGruppenspiele);
    B.Offen(G(1, 1), G(1, 2), rtFinale);
    TSkriptRueckfragen Skript;
    // With the answer "Nicht jetzt" the offer returns false, stores nothing and makes no
    // announcement.
    Skript.KnopfDruecken(1); // "Nicht jetzt"
    EXPECT_FALSE(PlatzhalterAusfuellenAnbieten(B.Daten().Spielplan, B.Daten().Mannschaften, Skript));
    ASSERT_EQ(Skript.Protokoll().size(), 1U);
    EXPECT_EQ(Skript.Protokoll()[0].Knoepfe,
              (std::vector<std::string>{"&Platzhalter ausfüllen", "&Nicht jetzt"}));
    EXPECT_TRUE(Skript.Ansagen().empty());

    int UnterlagenGewuenscht = 0;
    Skript.Leeren();
    // The first press accepts the offer and the second answers the report dialog. That second
    // answer is what calls the callback that asks for the documents, once.
    Skript.KnopfDruecken(0).KnopfDruecken(0); // fill, then ask for the documents
    EXPECT_TRUE(PlatzhalterAusfuellenAnbieten(B.Daten().Spielplan, B.Daten().Mannschaften, Skript,
                                              [&UnterlagenGewuenscht] { ++UnterlagenGewuenscht; }));
    Skript.SkriptErledigt();
    const auto Dialoge = Skript.Texte(TRueckfrageArt::Knopfdialog);
    ASSERT_EQ(Dialoge.size(), 2U);
    // The report lists the changed entries (2), the newly resolved matches (1), and each resolved
    // match with its real teams.
    EXPECT_EQ(Dialoge[1], "Platzhalter aktualisiert.\r\nGeänderte Einträge: 2\r\nNeu aufgelöste Spiele: "
                          "1\r\n\r\nFür diese Spiele können jetzt Tischprotokolle und aktualisierte "
                          "Mannschaftsspielpläne erstellt werden.\r\n\r\nSpiel 2: A – B");
    EXPECT_EQ(UnterlagenGewuenscht, 1);
    EXPECT_EQ(Skript.Ansagen(), std::vector<std::string>{"Platzhalter aktualisiert. 2 Einträge geändert."});
    // Nothing left to fill: no offer at all; an explicit run says so.
    Skript.Leeren();
    // Once nothing is left to resolve the offer shows no dialog at all, while the explicit run
    // with message still reports this as information.
    EXPECT_FALSE(PlatzhalterAusfuellenAnbieten(B.Daten().Spielplan, B.Daten().Mannschaften, Skript));
    EXPECT_TRUE(Skript.Protokoll().empty());
    PlatzhalterAufloesenMitMeldung(B.Daten().Spielplan, B.Daten().Mannschaften, Skript);
    EXPECT_EQ(Skript.Texte(TRueckfrageArt::Information),
              std::vector<std::string>{"Keine Platzhalter konnten aktualisiert werden."});
}

// A whole championship: two groups of four, an intermediate round of the first three, a
// placement match of the fourths, semifinals, final and third-place match, all from codes and
// filled round by round.
TEST(PlatzhalterAufloesung, WholeChampionshipToFinishedFinalStandings) {
    TTestTurnier B;
    // The settings turn on groups, an intermediate round, placement matches of the preliminary
    // round and semifinals, which the final standings and their status rely on.
    auto& Einst = B.Daten().Spielplan.PlanEinstellungen[0];
    Einst.Spieltyp = TSpieltyp::stMeisterschaft;
    Einst.GruppenS = true;
    Einst.ZwischenrundeS = true;
    Einst.VorrundePlatzierungS = true;
    Einst.Finaltyp = TFinaltyp::ftHalbfinale;
    std::vector<int32_t> G1, G2;
    for (int i = 0; i < 4; ++i) {
        G1.push_back(B.Mannschaft("A" + std::to_string(i + 1), 1));
        G2.push_back(B.Mannschaft("B" + std::to_string(i + 1), 2));
    }
    double Stunde = 8;
    // Each match gets the time of the current Stunde block, so every round lies after the round
    // that feeds it.
    const auto Spiel = [&](int32_t AM1, int32_t AM2, TRundentyp ARunde) {
        const int i = B.Offen(AM1, AM2, ARunde);
        B.Aendern(i, [&](TSpielRec& S) { S.Zeit = Stunde / 24; });
        return i;
    };
    std::vector<int> Gruppe, Zwischen, Halb, Letzte;
    for (const auto* Gr : {&G1, &G2}) {
        for (int i = 0; i < 4; ++i) {
            for (int j = i + 1; j < 4; ++j) {
                Gruppe.push_back(Spiel((*Gr)[i], (*Gr)[j], rtGruppenspiele));
            }
        }
    }
    Stunde = 10;
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 3; ++j) {
            // Nine intermediate matches pair each of places 1–3 of group 1 with each of places 1–3
            // of group 2.
            Zwischen.push_back(Spiel(G(1, i), G(2, j), rtZwischenrunde));
        }
    }
    Stunde = 12;
    Letzte.push_back(Spiel(G(1, 4), G(2, 4), rtPlatzierung));
    // Kind 2 codes read the intermediate table: places 1 and 4 meet in one semifinal, 2 and 3 in
    // the other.
    Halb.push_back(Spiel(PlatzhalterCode(false, 2, 1), PlatzhalterCode(false, 2, 4), rtHalbfinale));
    Halb.push_back(Spiel(PlatzhalterCode(false, 2, 2), PlatzhalterCode(false, 2, 3), rtHalbfinale));
    Stunde = 14;
    Letzte.push_back(Spiel(PlatzhalterCode(false, 4, 1), PlatzhalterCode(false, 4, 2), rtFinale));
    Letzte.push_back(Spiel(PlatzhalterCode(false, 5, 1), PlatzhalterCode(false, 5, 2), rtPlatz3));
    // Side 1 always wins, by a margin that keeps every table free of ties.
    const auto Spielen = [&](const std::vector<int>& AIndizes) {
        int k = 0;
        for (const int i : AIndizes) {
            B.Aendern(i, [&](TSpielRec& S) {
                S.SpielStatus = ssGespielt;
                // Goals run 3:1, 4:1, 5:1, 6:1 and then repeat, so side 1 always wins by a margin
                // of 2 to 5.
                S.Tore = {3 + k % 4, 1};
            });
            ++k;
        }
    };
    Spielen(Gruppe);
    // Ten matches resolve: nine intermediate matches and the placement match of the fourths, all
    // fed by the group tables.
    EXPECT_EQ(Aufloesen(B).NeuAufgeloest, 10); // nine intermediate matches and the placement match
    Spielen(Zwischen);
    Spielen({Letzte[0]});
    // With the intermediate round and the placement match played, only the two semifinals resolve.
    EXPECT_EQ(Aufloesen(B).NeuAufgeloest, 2);
    Spielen(Halb);
    // The played semifinals resolve the final and the third-place match through their winner and
    // loser codes.
    EXPECT_EQ(Aufloesen(B).NeuAufgeloest, 2);
    Spielen({Letzte[1], Letzte[2]});
    // Every code is already filled, so the last run changes nothing.
    EXPECT_EQ(Aufloesen(B).Geaendert, 0);

    const TAuswertungsbasis Basis(B.Daten());
    const auto E = AuswertungBerechnen(Basis, false, AuswahlEndstand, false);
    ASSERT_EQ(E.Zeilen.size(), 8U);
    for (std::size_t i = 0; i < E.Zeilen.size(); ++i) {
        EXPECT_EQ(E.Zeilen[i].Platz, static_cast<int32_t>(i + 1)) << E.Zeilen[i].Name;
        EXPECT_EQ(AuswertungZellen(Basis, E, i)[0], std::to_string(i + 1));
    }
    // A4, the fourth of group 1, sits on side 1 of the placement match; side 1 always wins, so A4
    // takes place 7.
    EXPECT_EQ(E.Zeilen[6].Name, "A4");
    EXPECT_EQ(AuswertungStatus(Basis, E, false), "fertig");
    EXPECT_EQ(KurzStatus(Basis, false, AuswahlEndstand, false), "fertig");
    EXPECT_EQ(StandardAuswertung(Basis, false, false), AuswahlEndstand);
}

// Fault mended: two codes naming the same team leave the match as it is.
TEST(PlatzhalterAufloesung, NeverOneTeamOnBothSides) {
    TTestTurnier B;
    const auto A = B.Mannschaft("A", 1), Bb = B.Mannschaft("B", 1);
    B.Spiel(A, Bb, 2, 0, rtGruppenspiele);
    // With one group, place 1 of the preliminary round and place 1 of group 1 both name A. The
    // match therefore keeps its codes and Geaendert stays 0.
    const int i = B.Offen(PlatzhalterCode(false, 1, 1), G(1, 1), rtPlatzierung);
    EXPECT_EQ(Aufloesen(B).Geaendert, 0);
    EXPECT_EQ(B.Daten().Spielplan.Get(i).IdM1, PlatzhalterCode(false, 1, 1));
}

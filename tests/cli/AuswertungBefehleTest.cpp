/*
 * Writes a small tournament to t.rdx in SetUp and checks the text and JSON output of the resolve,
 * ranking, evaluations and structure commands against that one file. Each test starts the program
 * on the file, or on a copy written by resolve -o.
 */
#include "CliLauf.h"

#include "data/Daten.h"
#include "data/Platzhalter.h"

#include <nlohmann/json.hpp>

namespace rundora::test {
namespace {

// Men: A, B, C in group 1 played everything; the final between the first two is still codes.
class AuswertungBefehle : public CliTest {
protected:
    // Only the men's settings (index 0) are changed here; the women's keep their defaults, as the
    // structure test shows.
    void SetUp() override {
        CliTest::SetUp();
        TDaten Daten;
        auto& E = Daten.Spielplan.PlanEinstellungen[0];
        E.Spieltyp = TSpieltyp::stMeisterschaft;
        E.GruppenS = true;
        E.ZwischenrundeS = false;
        E.VorrundePlatzierungS = false;
        E.Finaltyp = TFinaltyp::ftFinale;
        // Teams 0, 1 and 2 are named A, B and C and all play in group 1. They stay in the default
        // category, which the output lists as men.
        for (int32_t Id = 0; Id < 3; ++Id) {
            TMannschaftRec M;
            M.Id = Id;
            M.Name = std::string(1, static_cast<char>('A' + Id));
            M.Gruppe = 1;
            Daten.Mannschaften.Add(M);
        }
        // SpielNr follows the order of adding (1 to 4), and Zeit grows by 1/24 for each match
        // already in the plan.
        const auto Spiel = [&](int32_t AM1, int32_t AM2, TRundentyp ARunde, std::array<int32_t, 2> ATore,
                               TSpielStatus AStatus) {
            auto S = Daten.Spielplan.NewSpielRec(AM1, AM2, 0);
            S.Runde = ARunde;
            S.SpielStatus = AStatus;
            S.Tore = ATore;
            S.SpielNr = Daten.Spielplan.Count() + 1;
            S.Zeit = Daten.Spielplan.Count() / 24.0;
            Daten.Spielplan.Add(S);
        };
        using enum TRundentyp;
        // A beats B 2:1 and C 3:0, and B beats C 1:0. That gives A 4 points with goals 5:1, B 2
        // points with 2:2, and C no points with 0:4, as the ranking test expects.
        Spiel(0, 1, rtGruppenspiele, {2, 1}, TSpielStatus::ssGespielt);
        Spiel(0, 2, rtGruppenspiele, {3, 0}, TSpielStatus::ssGespielt);
        Spiel(1, 2, rtGruppenspiele, {1, 0}, TSpielStatus::ssGespielt);
        // The final's two teams are placeholder codes, which resolve reports as places 1 and 2 of
        // the preliminary round.
        Spiel(PlatzhalterCode(false, 1, 1), PlatzhalterCode(false, 1, 2), rtFinale, {0, 0},
              TSpielStatus::ssOffen);
        ASSERT_TRUE(Daten.SaveToFile(Pfad("t.rdx")));
    }
};

TEST_F(AuswertungBefehle, ResolveFillsTheFinalAndSavesOnlyWithOutput) {
    const auto Probe = Starten({"resolve", "t.rdx"});
    ASSERT_EQ(Probe.Status, 0) << Probe.Fehler;
    // Without -o the command only prints. There is one line per filled slot (match number, slot,
    // source, team), then the newly resolved match, then the counts.
    EXPECT_EQ(Probe.Ausgabe, "4\t1\t1. Vorrunde\tA\n"
                             "4\t2\t2. Vorrunde\tB\n"
                             "Neu aufgelöst: Spiel 4: A - B\n"
                             "Geänderte Einträge: 2, neu aufgelöste Spiele: 1\n");
    const auto Lauf = Starten({"resolve", "t.rdx", "-o", "neu.rdx"});
    ASSERT_EQ(Lauf.Status, 0) << Lauf.Fehler;
    // Resolving the saved copy again finds nothing to change, so the file written with -o holds
    // the filled final.
    const auto Nochmal = Starten({"resolve", "neu.rdx"});
    EXPECT_EQ(Nochmal.Ausgabe, "Geänderte Einträge: 0, neu aufgelöste Spiele: 0\n");
}

TEST_F(AuswertungBefehle, FinalStandingsWithStatusAndTheEvaluationList) {
    const auto Lauf = Starten({"ranking", "t.rdx", "--category", "men", "--evaluation", "300"});
    ASSERT_EQ(Lauf.Status, 0) << Lauf.Fehler;
    // Every place reads "offen" and the status is provisional because the final is still open,
    // even though all group matches are played.
    EXPECT_EQ(Lauf.Ausgabe, "Pl\tMannschaft\tSp\tS\tU\tN\tT\tGT\tD\tPkt\tStr\tInfo\n"
                            "offen\tA\t2\t2\t0\t0\t5\t1\t4\t4\t0\tVR/!\n"
                            "offen\tB\t2\t1\t0\t1\t2\t2\t0\t2\t0\tVR/!\n"
                            "offen\tC\t2\t0\t0\t2\t0\t4\t-4\t0\t0\tVR/!\n"
                            "Status: vorläufig\n");
    const auto Liste = Starten({"evaluations", "t.rdx", "--category", "men"});
    ASSERT_EQ(Liste.Status, 0) << Liste.Fehler;
    // Group 2 and the intermediate round are not used by these settings, and the default
    // evaluation is 300, the final standings.
    EXPECT_EQ(Liste.Ausgabe, "0\tVorrunde/Gesamt (Übersicht)\n"
                             "1\tGruppe 1 (fertig)\n"
                             "2\tGruppe 2 (nicht verwendet)\n"
                             "100\tZwischenrunde (nicht verwendet)\n"
                             "300\tEndstand (vorläufig)\n"
                             "200\tGesamtstatistik (Statistik)\n"
                             "400\tBeste Offensive (Statistik)\n"
                             "500\tBeste Defensive (Statistik)\n"
                             "Standard: 300 (Endstand)\n");
    const auto Json = Starten({"ranking", "t.rdx", "--category", "men", "--evaluation", "400", "--json"});
    ASSERT_EQ(Json.Status, 0) << Json.Fehler;
    const auto J = nlohmann::json::parse(Json.Ausgabe);
    EXPECT_EQ(J["Status"], "Statistik");
    // 2.50 matches the leader A's 5 goals in 2 matches, printed as text with two decimals.
    EXPECT_EQ(J["Zeilen"][0]["D"], "2.50");
}

TEST_F(AuswertungBefehle, StructurePerCategory) {
    const auto Lauf = Starten({"structure", "t.rdx"});
    ASSERT_EQ(Lauf.Status, 0) << Lauf.Fehler;
    // The structure text demands at least two groups with teams, since all three teams share group
    // 1. It counts the open final as 1 of 4 matches.
    EXPECT_EQ(Lauf.Ausgabe,
              "Herren:\n"
              "  Soll laut Einstellungen: Meisterschaft mit Gruppenspielen; Finale: Finale\n"
              "  Ist im Spielplan: Gruppenspiele: 3, Finale: 1\n"
              "  Aktueller Strukturstand: vorläufig\n"
              "  Noch erforderlich: Für Gruppenspiele müssen mindestens 2 Gruppen mit Mannschaften vorhanden "
              "sein. 1 von 4 angelegten Spielen ist noch offen, enthält Platzhalter oder liefert noch keine "
              "Entscheidung.\n"
              "Damen:\n"
              "  Soll laut Einstellungen: Einfache Punkterunde; Finale: Halbfinale+Finale\n"
              "  Ist im Spielplan: noch keine Spiele\n"
              "  Aktueller Strukturstand: offen\n"
              "  Noch erforderlich: Für diese Kategorie sind noch keine Mannschaften vorhanden.\n");
}

} // namespace
} // namespace rundora::test

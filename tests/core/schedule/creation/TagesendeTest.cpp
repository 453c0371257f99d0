/*
 * Creation with a day-end question: if one day is too short, the user is asked through scripted
 * answers whether to take over later day ends. Yes applies them to both settings sets and keeps
 * the new schedule; No leaves the plan unchanged. With several days, or an obstacle that no day
 * end can fix, only an information message appears. The prerequisite check is tested here too:
 * which obstacle it reports first, which categories it lists as guest-only, whether a schedule
 * exists, and its texts.
 */
#include "../../TestTurnier.h"

#include "schedule/creation/Tagesende.h"
#include "schedule/creation/Voraussetzungen.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace rundora;
using namespace rundora::test;

namespace {

// The user of the day-end question: answers Yes or No, and what was asked and taken over is kept.
struct TAntworten {
    // JaS is the scripted answer to every question; Fragen receives the yes/no texts asked, and
    // Zeilen the day-end lines that ErstellenMitTagesende writes.
    explicit TAntworten(bool AJaS) : JaS(AJaS) {}
    bool JaS;
    std::vector<std::string> Fragen;
    std::vector<std::string> Zeilen;
};

// One day 08:00 - 12:00 with 20-minute matches: 28 matches of 8 men's teams in one hall need far
// more than four hours.
TTestTurnier ZuKurzerTag() {
    TTestTurnier T;
    T.Halle();
    T.Mannschaftsreihe(8, false);
    T.EinstellenBeide([](TEinstellungen& E) {
        E.Finaltyp = TFinaltyp::ftKein;
        E.Ende = Uhrzeit(12, 0);
    });
    return T;
}

// Replaces Meldungen before each run, so only this run's questions and messages are read
// afterwards.
bool MitTagesende(TTestTurnier& T, TAntworten& AAntworten, uint64_t ASaat = 1) {
    TStandardZufall Zufall(ASaat);
    T.Meldungen = TSkriptRueckfragen();
    T.Meldungen.Antworten(AAntworten.JaS);
    const bool OkS = ErstellenMitTagesende(
        T.Daten().Spielplan,
        TErstellungsUmgebung{T.Daten().Hallen, T.Daten().Mannschaften, Zufall, &T.Meldungen},
        &AAntworten.Zeilen);
    AAntworten.Fragen = T.Meldungen.Texte(TRueckfrageArt::JaNein);
    return OkS;
}

// The latest end over all matches in minutes of the day, given one fixed match length; an empty
// plan gives 0.
int64_t LetztesEnde(const TSpielplan& APlan, int64_t ADauer) {
    int64_t Ende = 0;
    for (const TSpielRec& S : APlan.GetListe())
        Ende = std::max(Ende, TageszeitMinuten(S.Zeit) + ADauer);
    return Ende;
}

} // namespace

TEST(Tagesende, YesTakesOverTheScheduleAndTheLaterDayEnd) {
    TTestTurnier T = ZuKurzerTag();
    TAntworten Ja(true);
    ASSERT_TRUE(MitTagesende(T, Ja));
    // Eight teams give 8 × 7 / 2 = 28 round-robin matches.
    ASSERT_EQ(T.Daten().Spielplan.Count(), 28);
    const int64_t Ende = LetztesEnde(T.Daten().Spielplan, 20);
    EXPECT_GT(Ende, 12 * 60);
    // Ende is divided by 1440 to turn minutes into a fraction of a day for UhrzeitText.
    const std::string Neu = UhrzeitText(Ende / 1440.0);
    ASSERT_EQ(Ja.Zeilen, std::vector<std::string>{"Herren: von 12:00 auf " + Neu});
    EXPECT_EQ(Ja.Fragen,
              std::vector<std::string>{"Der Spielplan kann mit den eingestellten Tagesenden nicht "
                                       "vollständig erstellt werden.\r\n\r\nHerren: von 12:00 auf " +
                                       Neu +
                                       "\r\n\r\nSollen die genannten Tagesenden übernommen und der "
                                       "Spielplan erstellt werden?"});
    // The new day end equals the end of the last match exactly, in both settings sets.
    EXPECT_EQ(TageszeitMinuten(T.Daten().Spielplan.AktEinstellungen[0].Ende), Ende);
    EXPECT_EQ(TageszeitMinuten(T.Daten().Spielplan.PlanEinstellungen[0].Ende), Ende);
    // The women have no teams and keep their day end.
    EXPECT_EQ(TageszeitMinuten(T.Daten().Spielplan.PlanEinstellungen[1].Ende), 12 * 60);
    EXPECT_TRUE(T.Meldungen.Texte(TRueckfrageArt::Information).empty());
}

// A second hall and eight women's teams ending at 11:30. The men's line must come before the
// women's, and 28 + 28 = 56 matches are created.
TEST(Tagesende, BothCategoriesGetALineMenFirst) {
    TTestTurnier T = ZuKurzerTag();
    T.Halle();
    T.Mannschaftsreihe(8, true);
    T.Einstellen(true, [](TEinstellungen& E) { E.Ende = Uhrzeit(11, 30); });
    TAntworten Ja(true);
    ASSERT_TRUE(MitTagesende(T, Ja));
    ASSERT_EQ(Ja.Zeilen.size(), 2u);
    EXPECT_TRUE(Ja.Zeilen[0].starts_with("Herren: von 12:00 auf ")) << Ja.Zeilen[0];
    EXPECT_TRUE(Ja.Zeilen[1].starts_with("Damen: von 11:30 auf ")) << Ja.Zeilen[1];
    EXPECT_EQ(T.Daten().Spielplan.Count(), 56);
}

TEST(Tagesende, NoLeavesTheWorkingCopyAsItWas) {
    TTestTurnier T = ZuKurzerTag();
    // An existing match and table decision make it possible to see whether the working copy is
    // restored exactly.
    T.Daten().Spielplan.Add(T.Daten().Spielplan.NewSpielRec(0, 1, 0));
    T.Daten().Spielplan.SetTabellenEntscheidung(0, false, 0, 1, 0);
    const TSpielplan Vorher = T.Daten().Spielplan;
    TAntworten Nein(false);
    EXPECT_FALSE(MitTagesende(T, Nein));
    EXPECT_EQ(Nein.Fragen.size(), 1u);
    EXPECT_TRUE(T.Daten().Spielplan == Vorher);
    EXPECT_TRUE(T.Meldungen.Texte(TRueckfrageArt::Information).empty());
}

// With two days no question is asked; the plan stays as it was and only the reason is reported.
TEST(Tagesende, SeveralDaysOnlyTellWhy) {
    TTestTurnier T = ZuKurzerTag();
    T.Daten().Spielplan.TurniertageAnzahl = 2;
    const TSpielplan Vorher = T.Daten().Spielplan;
    TAntworten Ja(true);
    EXPECT_FALSE(MitTagesende(T, Ja));
    EXPECT_TRUE(Ja.Fragen.empty());
    EXPECT_TRUE(T.Daten().Spielplan == Vorher);
    EXPECT_EQ(
        T.Meldungen.Texte(TRueckfrageArt::Information),
        std::vector<std::string>{"Der Spielplan kann innerhalb von 2 Turniertagen nicht vollständig erstellt "
                                 "werden.\r\nVerlängere die Tageszeiten, erhöhe die Anzahl der Turniertage "
                                 "oder verwende weitere Hallen."});
}

TEST(Tagesende, WhenNoDayEndHelpsTheReasonOfTheFailedRunIsShownOnce) {
    // The women have no hall at all; no day end can change that.
    TTestTurnier T = ZuKurzerTag();
    // Only a men's hall is left, so the women's matches cannot be placed on any day.
    T.Daten().Hallen.Clear();
    T.Halle(THalleVerwendet::hvHerren);
    T.Mannschaftsreihe(4, true);
    TAntworten Ja(true);
    EXPECT_FALSE(MitTagesende(T, Ja));
    EXPECT_TRUE(Ja.Fragen.empty());
    EXPECT_EQ(T.Meldungen.Texte(TRueckfrageArt::Information),
              std::vector<std::string>{"Für die Damen-Spiele ist keine passende Halle vorhanden!"});
    // Nothing of the failed run remains in the plan.
    EXPECT_EQ(T.Daten().Spielplan.Count(), 0);
}

// Four teams fit in the default day, so the first run succeeds without a question and replaces the
// existing match and table decision.
TEST(Tagesende, ASuccessfulFirstRunReplacesMatchesAndDecisions) {
    TTestTurnier T;
    T.Halle();
    T.Mannschaftsreihe(4, false);
    T.Daten().Spielplan.Add(T.Daten().Spielplan.NewSpielRec(0, 1, 0));
    T.Daten().Spielplan.SetTabellenEntscheidung(0, false, 0, 1, 0);
    TAntworten Ja(true);
    ASSERT_TRUE(MitTagesende(T, Ja));
    EXPECT_TRUE(Ja.Fragen.empty());
    EXPECT_EQ(T.Daten().Spielplan.Count(), 10); // 6 round-robin matches, 2 semifinals, 3rd place, final
    EXPECT_EQ(T.Daten().Spielplan.TabellenEntscheidungenCount(), 0);
}

// Halls are checked before teams: no hall gives Hallen whatever the teams. A category with 1 or 2
// teams blocks creation, but an empty category (0 men beside 3 women) does not.
TEST(Erstellungsvoraussetzungen, TheFirstObstacleDecides) {
    struct TFall {
        const char* Name;
        int Hallen;
        int Herren;
        int Damen;
        TErstellungsHindernis Hindernis;
    };
    const std::vector<TFall> Faelle = {
        {"no hall, whatever the teams", 0, 0, 0, TErstellungsHindernis::Hallen},
        {"no hall with teams", 0, 4, 4, TErstellungsHindernis::Hallen},
        {"no team", 1, 0, 0, TErstellungsHindernis::Mannschaften},
        {"two men's teams beside ten women's", 1, 2, 10, TErstellungsHindernis::Mannschaften},
        {"one women's team", 2, 5, 1, TErstellungsHindernis::Mannschaften},
        {"one category empty", 1, 0, 3, TErstellungsHindernis::Keins},
        {"both categories with three", 1, 3, 3, TErstellungsHindernis::Keins},
    };
    for (const TFall& Fall : Faelle) {
        SCOPED_TRACE(Fall.Name);
        TTestTurnier T;
        for (int i = 0; i < Fall.Hallen; ++i)
            T.Halle();
        T.Mannschaftsreihe(Fall.Herren, false);
        T.Mannschaftsreihe(Fall.Damen, true);
        EXPECT_EQ(
            ErstellungsVoraussetzungenPruefen(T.Daten().Hallen, T.Daten().Mannschaften, T.Daten().Spielplan)
                .Hindernis,
            Fall.Hindernis);
    }
}

TEST(Erstellungsvoraussetzungen, GuestOnlyCategoriesAndAnExistingSchedule) {
    TTestTurnier T;
    T.Halle();
    T.Mannschaftsreihe(4, false);
    for (int i = 0; i < 3; ++i)
        T.Mannschaft("Gast " + std::to_string(i), 1, true, true);
    TErstellungsVoraussetzungen V =
        ErstellungsVoraussetzungenPruefen(T.Daten().Hallen, T.Daten().Mannschaften, T.Daten().Spielplan);
    EXPECT_EQ(V.Hindernis, TErstellungsHindernis::Keins);
    EXPECT_EQ(V.NurGastKategorien, std::vector<std::string>{"- Damen"});
    EXPECT_FALSE(V.SpielplanVorhandenS);
    EXPECT_TRUE(
        NurGastmannschaftenFrage(V.NurGastKategorien)
            .starts_with("In folgenden Kategorien sind ausschließlich Gastmannschaften vorhanden:\r\n- Damen"
                         "\r\n\r\nDas Turnier kann vollständig gespielt werden."));

    // A single match in the plan is enough for SpielplanVorhandenS to become true.
    T.Daten().Spielplan.Add(T.Daten().Spielplan.NewSpielRec(0, 1, 0));
    V = ErstellungsVoraussetzungenPruefen(T.Daten().Hallen, T.Daten().Mannschaften, T.Daten().Spielplan);
    EXPECT_TRUE(V.SpielplanVorhandenS);
}

// Both texts state their minimum: 1 hall, and 3 men's teams once men's teams exist.
TEST(Erstellungsvoraussetzungen, TextsCarryTheirMinimums) {
    EXPECT_EQ(HallenErforderlichText(),
              "Es muss mindestens 1 Halle vorhanden sein.\r\n\r\nOhne Halle kann kein "
              "Spielplan erstellt werden.\r\nSollen jetzt Hallen bearbeitet werden?");
    EXPECT_TRUE(MannschaftenErforderlichText().starts_with(
        "Wenn Herrenmannschaften erstellt wurden, müssen mindestens 3 Herrenmannschaften vorhanden sein."));
}

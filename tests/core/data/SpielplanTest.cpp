/*
 * Tests for TSpielplan: the defaults after Clear, id and match-number allocation in Add, NewId and
 * NewSpielNr, the renewal flags set by Put, renumbering, the repair of day settings in
 * TurniertageNormalisieren, the storage of table decisions, and the deep copy made by Assign.
 * Times are TDateTime values, whole days plus a fraction of a day, read back through
 * TageszeitMinuten.
 */
#include "data/Spielplan.h"
#include "data/Platzhalter.h"
#include "data/Turniertage.h"

#include <gtest/gtest.h>

using namespace rundora;

namespace {
// Builds a match record; the default sides 0 and 1 make it a match between two teams.
TSpielRec Spiel(int32_t AId, TDateTime AZeit, int32_t AHalle, int32_t AM1 = 0, int32_t AM2 = 1) {
    TSpielRec S;
    S.Id = AId;
    S.Zeit = AZeit;
    S.IdHalle = AHalle;
    S.IdM1 = AM1;
    S.IdM2 = AM2;
    return S;
}
} // namespace

// Clear must reset the match list, the points, the number of days and each settings slot checked
// below.
TEST(Spielplan, ClearGivesTheDefaults) {
    TSpielplan P;
    P.PunkteSieg = 3;
    P.TurniertageAnzahl = 4;
    P.Add(Spiel(0, 0, 0));
    P.Clear();
    EXPECT_EQ(P.Count(), 0);
    EXPECT_EQ(P.PunkteSieg, 2);
    EXPECT_EQ(P.TurniertageAnzahl, 1);
    for (const auto& E : {P.AktEinstellungen[0], P.AktEinstellungen[1], P.PlanEinstellungen[1]}) {
        EXPECT_EQ(E.Spieltyp, TSpieltyp::stEinfach);
        EXPECT_EQ(TageszeitMinuten(E.Zeit), 8 * 60);
        EXPECT_EQ(TageszeitMinuten(E.Ende), 18 * 60);
        EXPECT_EQ(E.Minuten, 20);
        EXPECT_EQ(E.Finaltyp, TFinaltyp::ftHalbfinale);
        EXPECT_EQ(E.HinRueckAnzahl, 1);
        EXPECT_TRUE(E.GruppenS && E.ZwischenrundeS && E.VorrundePlatzierungS && E.GastFolgerundenS);
    }
}

// Match 7 is kept and the unnumbered id 2 gets 7 + 1 = 8. NewId returns 1, the lowest id not in
// use. Delete takes a list index: removing index 1 drops number 8, so the next number is again 8,
// and an empty plan starts at 1. Unknown ids and out-of-range indexes give -1 and an empty record.
TEST(Spielplan, AddNumbersUnnumberedMatchesAndNewIdsReuseGaps) {
    TSpielplan P;
    auto S = Spiel(0, 0, 0);
    S.SpielNr = 7;
    P.Add(S);
    P.Add(Spiel(2, 0, 0));
    EXPECT_EQ(P.Get(1).SpielNr, 8);
    EXPECT_EQ(P.NewId(), 1);
    P.Delete(1);
    EXPECT_EQ(P.NewSpielNr(), 8);
    P.Delete(0);
    EXPECT_EQ(P.NewSpielNr(), 1);
    EXPECT_EQ(P.FindIndex(-1), -1);
    EXPECT_EQ(P.Get(3), TSpielRec{});
}

// The cases set out the rule: flags are set when a placeholder side turns into a team on an open
// match, cleared when the new side is still a placeholder or negative or the match has a result,
// and otherwise kept as given.
TEST(Spielplan, PutAdjustsTheRenewalFlags) {
    const int32_t Code = PlatzhalterCode(false, 4, 1);
    struct TFall {
        const char* Name;
        int32_t AltM1;
        int32_t NeuM1;
        TSpielStatus Status;
        bool FlagsNeu;
        bool Erwartet;
    };
    const std::vector<TFall> Faelle = {
        {"placeholder resolved into a team sets all flags", Code, 5, TSpielStatus::ssOffen, false, true},
        {"still a placeholder clears them", Code, Code, TSpielStatus::ssOffen, true, false},
        {"no team clears them", 3, -1, TSpielStatus::ssOffen, true, false},
        {"a result clears them", Code, 5, TSpielStatus::ssGespielt, true, false},
        {"otherwise the new value's flags stay", 3, 5, TSpielStatus::ssOffen, true, true},
        {"otherwise the new value's flags stay (cleared)", 3, 5, TSpielStatus::ssOffen, false, false},
    };
    for (const auto& Fall : Faelle) {
        TSpielplan P;
        P.Add(Spiel(0, 0, 0, Fall.AltM1, 2));
        auto Neu = P.Get(0);
        Neu.IdM1 = Fall.NeuM1;
        Neu.SpielStatus = Fall.Status;
        Neu.TischprotokollNeuS = Fall.FlagsNeu;
        Neu.MannschaftsplanNeuS = {Fall.FlagsNeu, Fall.FlagsNeu};
        P.Put(0, Neu);
        const auto Ergebnis = P.Get(0);
        EXPECT_EQ(Ergebnis.TischprotokollNeuS, Fall.Erwartet) << Fall.Name;
        EXPECT_EQ(Ergebnis.MannschaftsplanNeuS[0], Fall.Erwartet) << Fall.Name;
        EXPECT_EQ(Ergebnis.MannschaftsplanNeuS[1], Fall.Erwartet) << Fall.Name;
    }
}

// Order is time first, then hall, then id: at 0.4, id 3 in hall 1 comes before id 1 in hall 2
// (numbers 1 and 2), and at 0.5 in hall 1, ids 2 and 5 take 3 and 4.
TEST(Spielplan, SpielnummernNeuVergebenOrdersByTimeHallAndId) {
    TSpielplan P;
    P.Add(Spiel(5, 0.5, 1));
    P.Add(Spiel(1, 0.4, 2));
    P.Add(Spiel(3, 0.4, 1));
    P.Add(Spiel(2, 0.5, 1));
    P.SpielnummernNeuVergeben();
    EXPECT_EQ(P.Get(P.FindIndex(3)).SpielNr, 1);
    EXPECT_EQ(P.Get(P.FindIndex(1)).SpielNr, 2);
    EXPECT_EQ(P.Get(P.FindIndex(2)).SpielNr, 3);
    EXPECT_EQ(P.Get(P.FindIndex(5)).SpielNr, 4);
}

TEST(Spielplan, TurniertageNormalisierenRepairsEverySetting) {
    TSpielplan P;
    P.TurniertageAnzahl = 12;
    auto& Akt = P.AktEinstellungen[1];
    auto& Plan = P.PlanEinstellungen[1];
    Akt.Zeit = 2.0;  // no time of day left -> 08:00
    Akt.Ende = 3.25; // 06:00, before the start -> 18:00
    Akt.Minuten = 0; // -> 20
    Akt.HinRueckAnzahl = 2000000000;
    Plan.Zeit = -0.75;         // 06:00
    Plan.Ende = Uhrzeit(5, 0); // before the start -> the current day end
    Plan.Minuten = 45;         // -> 30
    Plan.HinRueckAnzahl = -3;
    P.TurniertageNormalisieren();
    // Twelve days are cut to 9 and a negative count is raised to 1; HinRueckAnzahl is held to the
    // same range of 1 to 9.
    EXPECT_EQ(P.TurniertageAnzahl, 9);
    EXPECT_EQ(TageszeitMinuten(Akt.Zeit), 8 * 60);
    EXPECT_EQ(TageszeitMinuten(Akt.Ende), 18 * 60);
    EXPECT_EQ(Akt.Minuten, 20);
    EXPECT_EQ(Akt.HinRueckAnzahl, 9);
    EXPECT_EQ(TageszeitMinuten(Plan.Zeit), 6 * 60);
    EXPECT_EQ(TageszeitMinuten(Plan.Ende), 18 * 60);
    EXPECT_EQ(Plan.Minuten, 30);
    EXPECT_EQ(Plan.HinRueckAnzahl, 1);
    P.TurniertageAnzahl = -5;
    P.TurniertageNormalisieren();
    EXPECT_EQ(P.TurniertageAnzahl, 1);
}

// The true argument reads the settings in slot 1. Day 3 lies two whole days after the base day,
// while day 0 gets no day offset.
TEST(Spielplan, TagesBeginnAndEndeUseThePlanSettings) {
    TSpielplan P;
    P.PlanEinstellungen[1].Zeit = Uhrzeit(9, 30);
    P.PlanEinstellungen[1].Ende = Uhrzeit(17, 0);
    EXPECT_DOUBLE_EQ(P.TagesBeginn(true, 3), 2 + Uhrzeit(9, 30));
    EXPECT_DOUBLE_EQ(P.TagesEnde(true, 0), Uhrzeit(17, 0));
}

// Decisions are keyed by evaluation, category and an unordered pair of team ids; the value is the
// preferred team, or -1 for equal rank.
TEST(Spielplan, TabellenEntscheidungen) {
    TSpielplan P;
    P.SetTabellenEntscheidung(0, false, 5, 7, 7);
    EXPECT_EQ(P.GetTabellenEntscheidung(0, false, 7, 5), 7) << "pairs are unordered";
    EXPECT_EQ(P.GetTabellenEntscheidung(0, true, 5, 7), -2) << "other category";
    EXPECT_EQ(P.GetTabellenEntscheidung(1, false, 5, 7), -2) << "other evaluation";

    P.SetTabellenEntscheidung(0, false, 7, 5, -1);
    EXPECT_EQ(P.TabellenEntscheidungenCount(), 1) << "overwritten, not appended";
    EXPECT_EQ(P.GetTabellenEntscheidung(0, false, 5, 7), -1) << "rated equal";

    P.SetTabellenEntscheidung(0, false, 5, 7, 9);
    EXPECT_EQ(P.TabellenEntscheidungenCount(), 0) << "a third team's id deletes";
    P.SetTabellenEntscheidung(0, false, 5, 7, 5);
    P.SetTabellenEntscheidung(0, false, 5, 7, -2);
    EXPECT_EQ(P.TabellenEntscheidungenCount(), 0) << "-2 deletes";

    P.SetTabellenEntscheidung(0, false, 5, 5, 5);
    P.SetTabellenEntscheidung(0, false, -1, 5, 5);
    EXPECT_EQ(P.TabellenEntscheidungenCount(), 0) << "equal or negative ids do nothing";

    P.SetTabellenEntscheidung(0, false, 1, 2, 1);
    P.SetTabellenEntscheidung(0, true, 1, 2, 1);
    P.SetTabellenEntscheidung(100, false, 1, 2, 2);
    P.ClearTabellenEntscheidungen(0, false);
    EXPECT_EQ(P.TabellenEntscheidungenCount(), 2);
    // An index past the stored decisions gives an empty record.
    EXPECT_EQ(P.TabellenEntscheidung(5), TTabellenEntscheidungRec{});
}

// After Assign, changing A's decisions must not reach B, so B holds its own copies and the match
// with its Spielertore entry compares equal only until then.
TEST(Spielplan, AssignCopiesDeeply) {
    TSpielplan A;
    A.PunkteSieg = 3;
    A.TurniertageAnzahl = 2;
    auto S = Spiel(0, 1.5, 0);
    S.Spielertore[1].push_back({4, 2, 0, 1, 0, 0});
    A.Add(S);
    A.SetTabellenEntscheidung(0, true, 1, 2, 2);
    TSpielplan B;
    B.Assign(A);
    EXPECT_EQ(A, B);
    A.SetTabellenEntscheidung(0, true, 1, 2, 1);
    EXPECT_NE(A, B);
}

// Each case must leave a start and an end inside one day, with the end after the start; when no
// such window is left, the 08:00 to 18:00 defaults are used.
TEST(Spielplan, TurniertageNormalisierenAlwaysLeavesADayWindow) {
    struct TFall {
        const char* Name;
        TDateTime Zeit, Ende;
        int64_t ErwartetZeit, ErwartetEnde;
    };
    const std::vector<TFall> Faelle = {
        {"start after 18:00 runs to the last minute", Uhrzeit(19, 0), Uhrzeit(10, 0), 19 * 60, 23 * 60 + 59},
        {"start in the last minute takes the defaults", Uhrzeit(23, 59), Uhrzeit(1, 0), 8 * 60, 18 * 60},
        {"a fraction just below a whole day is midnight", -1e-17, Uhrzeit(18, 0), 8 * 60, 18 * 60},
        {"an end just below midnight is the last minute", Uhrzeit(9, 0), 0.99999999999999, 9 * 60, 23 * 60 + 59},
        {"same minute is no window", Uhrzeit(9, 0), Uhrzeit(9, 0) + 1e-9, 9 * 60, 18 * 60},
    };
    for (const auto& Fall : Faelle) {
        TSpielplan P;
        P.AktEinstellungen[0].Zeit = Fall.Zeit;
        P.AktEinstellungen[0].Ende = Fall.Ende;
        P.PlanEinstellungen[0] = P.AktEinstellungen[0];
        P.TurniertageNormalisieren();
        for (const auto& E : {P.AktEinstellungen[0], P.PlanEinstellungen[0]}) {
            EXPECT_EQ(TageszeitMinuten(E.Zeit), Fall.ErwartetZeit) << Fall.Name;
            EXPECT_EQ(TageszeitMinuten(E.Ende), Fall.ErwartetEnde) << Fall.Name;
            // Both values stay fractions in [0, 1), so the -1e-17 start becomes midnight and is
            // not kept as a negative time.
            EXPECT_TRUE(E.Zeit >= 0 && E.Zeit < 1 && E.Ende >= 0 && E.Ende < 1) << Fall.Name;
        }
    }
}

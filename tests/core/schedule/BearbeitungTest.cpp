/*
 * Exercises the schedule-editing layer. TSpielplanBearbeitung is built from a tournament's TDaten
 * and holds a working copy of its schedule. Shifts, pauses, new, changed and deleted matches,
 * renumbering and settings changes are made on that copy, which reaches the tournament through
 * AenderungenUebernehmen or a confirmed close. Each test builds a fresh two-day tournament with
 * TTurnier, calls the editing methods and compares start times as "Tag n, hh:mm" text. A
 * TSkriptRueckfragen gets its answers before the call, and Gefragt reads back what was asked, so a
 * test can check both what the answer did and whether a question appeared at all.
 */
#include "schedule/Bearbeitung.h"

#include "data/Turniertage.h"

#include "../texts/SkriptRueckfragen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace rundora;

namespace {

using enum TSpielStatus;

// What was asked, in order: the text of a Yes/No question, the title of a memo-button dialog.
std::vector<std::string> Gefragt(const TSkriptRueckfragen& ASkript) {
    std::vector<std::string> Fragen;
    for (const auto& R : ASkript.Protokoll()) {
        // Both Yes/No kinds are recorded by their text, while a button dialog is recorded by its
        // title, so expected strings such as "Spielplan löschen" are dialog titles; any other kind
        // of entry is skipped.
        if (R.Art == TRueckfrageArt::JaNein || R.Art == TRueckfrageArt::JaNeinAbbrechen) {
            Fragen.push_back(R.Text);
        } else if (R.Art == TRueckfrageArt::Knopfdialog) {
            Fragen.push_back(R.Titel);
        }
    }
    return Fragen;
}

// Button indices passed to KnopfDruecken. Index 0 confirms the structure, day, clear and delete
// dialogs; the tests press 1 in those dialogs to decline.
constexpr int Bestaetigt = 0;
// In the subsequent-rounds dialog of ErgebnisSpeichern, index 1 still lets the result be saved.
constexpr int Behalten = 1;
// Index 2 cancels that dialog, and then nothing is saved.
constexpr int FolgerundenAbbrechen = 2;

// Two days from 08:00 to 18:00 with 20-minute matches (latest start 17:40); women play 09:00 to
// 12:00. Halls: 0 men, 1 shared, 2 women. Teams: four men, two women.
struct TTurnier {
    // The tournament handed to every TSpielplanBearbeitung in the tests; its schedule must stay
    // untouched until changes are applied.
    TDaten D;
    // Ids of the four men's teams in creation order, used as M[0] to M[3].
    std::vector<int32_t> M;
    // Ids of the two women's teams in creation order.
    std::vector<int32_t> W;

    TTurnier() {
        // Each hall id equals its insertion position, so the tests can use the same number as a
        // hall id in Spiel and as the argument of Hallen.Get.
        D.Hallen.Add({0, "Halle A", THalleVerwendet::hvHerren, THalleFinale::hfKein});
        D.Hallen.Add({1, "Halle B", THalleVerwendet::hvGemeinsam, THalleFinale::hfKein});
        D.Hallen.Add({2, "Halle C", THalleVerwendet::hvDamen, THalleFinale::hfKein});
        // Teams 0 to 3 become men's teams and 4 and 5 women's teams; the id from NewId is taken
        // before Add and filed under M or W by the same flag.
        for (int i = 0; i < 6; ++i) {
            TMannschaftRec T;
            T.Id = D.Mannschaften.NewId();
            T.Name = "T" + std::to_string(i);
            T.DamenS = i >= 4;
            D.Mannschaften.Add(T);
            (T.DamenS ? W : M).push_back(T.Id);
        }
        auto& P = D.Spielplan;
        // The men's settings at index 0 are left as constructed; only index 1, the women, gets its
        // own 09:00 to 12:00 window, written into both the plan and the current settings.
        P.TurniertageAnzahl = 2;
        P.AktEinstellungen[1].Zeit = P.PlanEinstellungen[1].Zeit = Uhrzeit(9, 0);
        P.AktEinstellungen[1].Ende = P.PlanEinstellungen[1].Ende = Uhrzeit(12, 0);
    }

    // Adds a match at day and time; returns its index.
    int Spiel(int32_t ATag, int AStunde, int AMinute, int32_t AHalle, int32_t AM1, int32_t AM2) {
        // NewSpielRec takes the two team ids and the hall; the start time is set afterwards from a
        // day number and a time of day.
        auto S = D.Spielplan.NewSpielRec(AM1, AM2, AHalle);
        S.Zeit = ZeitAmSpieltag(ATag, Uhrzeit(AStunde, AMinute));
        D.Spielplan.Add(S);
        // Add appends, so the new match is at the last position; tests use this index both for Get
        // and for the editing calls that take an index.
        return D.Spielplan.Count() - 1;
    }
};

// Renders a time as "Tag n, hh:mm", the form every expected time string uses.
std::string Zeit(TDateTime t) {
    return SpieltagZeitText(true, t);
}

std::vector<std::string> Zeiten(const TSpielplan& P) {
    std::vector<std::string> Liste;
    // Collects start times in the order GetListe returns the matches, so expectations list them in
    // insertion order.
    for (const auto& S : P.GetListe()) {
        Liste.push_back(Zeit(S.Zeit));
    }
    return Liste;
}

} // namespace

TEST(Bearbeitung, PauseLastsOneMatchOfTheSelectedMatchCategory) {
    struct TFall {
        int32_t Minuten; // plan setting of the women
        std::string Ansage;
        std::string Zeit;
    };
    // A women's setting of 0 falls back to a 20-minute pause and 12 is used as is, while the third
    // case shows that a 45-minute setting yields a 30-minute pause.
    for (const auto& F : std::vector<TFall>{{0, "Pause mit 20 Minuten eingefügt.", "Tag 1, 10:20"},
                                            {12, "Pause mit 12 Minuten eingefügt.", "Tag 1, 10:12"},
                                            {45, "Pause mit 30 Minuten eingefügt.", "Tag 1, 10:30"}}) {
        SCOPED_TRACE(F.Minuten);
        TTurnier T;
        T.D.Spielplan.PlanEinstellungen[1].Minuten = F.Minuten;
        // The women's match in hall 2 is the selected one; its category decides the pause length.
        const int Damen = T.Spiel(1, 10, 0, 2, T.W[0], T.W[1]);
        T.Spiel(1, 10, 0, 0, T.M[0], T.M[1]);
        // Built from T.D, the editor works on its own copy; later checks read B.Spielplan(), not
        // the tournament.
        TSpielplanBearbeitung B(T.D);
        EXPECT_EQ(B.PauseEinfuegen(Damen).Ansage, F.Ansage);
        // The men's match at the same time moves by the women's duration too.
        EXPECT_EQ(Zeiten(B.Spielplan()), (std::vector<std::string>{F.Zeit, F.Zeit}));
    }
}

TEST(Bearbeitung, ShiftedStartWalksAcrossDayWindows) {
    struct TFall {
        const char* Name;
        bool DamenS;
        int32_t Tag;
        int Stunde;
        int Minute;
        int32_t Minuten;
        std::string Erwartet; // empty: refused
    };
    // Men's window 08:00 to 18:00 with 20-minute matches, so the latest start is 17:40. 17:30 plus
    // 30 uses 10 minutes up to 17:40, and the remaining 20 count from 08:00 on day 2, giving
    // 08:20. A start at 17:50 is already past the latest start, so all 10 minutes count from
    // 08:00. Backwards, 08:10 minus 30 uses 10 minutes down to 08:00 and 20 more from 17:40,
    // giving 17:20. For the women, 11:30 plus 20 uses 10 minutes up to 11:40, and 10 more from
    // 09:00 give 09:10.
    const std::vector<TFall> Faelle = {
        {"inside the day", false, 1, 10, 0, 30, "Tag 1, 10:30"},
        {"exactly to the latest start", false, 1, 17, 10, 30, "Tag 1, 17:40"},
        {"rest continues next morning", false, 1, 17, 30, 30, "Tag 2, 08:20"},
        {"start after the latest start", false, 1, 17, 50, 10, "Tag 2, 08:10"},
        {"past the last day", false, 2, 17, 30, 30, ""},
        {"earlier inside the day", false, 2, 10, 0, -30, "Tag 2, 09:30"},
        {"earlier back into the previous evening", false, 2, 8, 10, -30, "Tag 1, 17:20"},
        {"earlier before the first day", false, 1, 8, 10, -30, ""},
        {"earlier from after the day end", false, 1, 18, 30, -10, "Tag 1, 17:30"},
        {"women use their own window", true, 1, 11, 30, 20, "Tag 2, 09:10"},
    };
    // One fixture serves every case; each record is built for its case and never added to the
    // schedule.
    TTurnier T;
    for (const auto& F : Faelle) {
        SCOPED_TRACE(F.Name);
        // Hall 1 is shared, so the teams alone decide whether the men's or the women's window
        // applies.
        auto S = T.D.Spielplan.NewSpielRec(F.DamenS ? T.W[0] : T.M[0], F.DamenS ? T.W[1] : T.M[1], 1);
        S.Zeit = ZeitAmSpieltag(F.Tag, Uhrzeit(F.Stunde, F.Minute));
        // An empty optional means the shift is refused; it is compared as empty text against the
        // empty expectation.
        const auto Neu = VerschobeneStartzeit(T.D.Spielplan, T.D.Mannschaften, S, F.Minuten);
        EXPECT_EQ(Neu ? Zeit(*Neu) : "", F.Erwartet);
    }
}

TEST(Bearbeitung, ShiftIsRefusedWhenTheDayWindowIsTooShortForOneMatch) {
    TTurnier T;
    // A day end of 08:10 leaves the men's window shorter than one 20-minute match, so even a
    // 5-minute shift has no valid start to land on.
    T.D.Spielplan.PlanEinstellungen[0].Ende = Uhrzeit(8, 10);
    const int i = T.Spiel(1, 8, 0, 0, T.M[0], T.M[1]);
    EXPECT_FALSE(VerschobeneStartzeit(T.D.Spielplan, T.D.Mannschaften, T.D.Spielplan.Get(i), 5));
    TSpielplanBearbeitung B(T.D);
    // A later shift names the match whose window is too short and changes nothing.
    EXPECT_EQ(B.AbHierVerschieben(i, 5, false).Information,
              "Die Spiele können nicht verschoben werden: Das Tagesfenster von Spiel 1 ist zu kurz für ein "
              "Spiel. Es wurde nichts verschoben.");
    // Every refused earlier shift gets the one sentence for it.
    EXPECT_EQ(B.AbHierVerschieben(i, -5, false).Information,
              "Die Spiele können nicht weiter nach vorne verschoben werden.");
}

TEST(Bearbeitung, ShiftMovesEverythingFromTheSelectedTimeOn) {
    TTurnier T;
    T.Spiel(1, 9, 0, 0, T.M[0], T.M[1]);  // before: stays
    T.Spiel(1, 10, 0, 0, T.M[2], T.M[3]); // selected
    T.Spiel(1, 10, 0, 2, T.W[0], T.W[1]); // other hall and category, same time
    T.Spiel(2, 9, 0, 1, T.M[0], T.M[2]);  // later day
    TSpielplanBearbeitung B(T.D);
    // Index 1 is the 10:00 match; everything at or after 10:00 moves, whatever its hall or
    // category, while the 09:00 match stays.
    const auto E = B.AbHierVerschieben(1, 15, false);
    EXPECT_TRUE(E.GeaendertS);
    EXPECT_EQ(E.Ansage, "Spiele um 15 Minuten später gesetzt.");
    // The result carries the id and day of the selected match.
    EXPECT_EQ(E.SpielId, T.D.Spielplan.Get(1).Id);
    EXPECT_EQ(E.Spieltag, 1);
    EXPECT_EQ(Zeiten(B.Spielplan()),
              (std::vector<std::string>{"Tag 1, 09:00", "Tag 1, 10:15", "Tag 1, 10:15", "Tag 2, 09:15"}));
    EXPECT_TRUE(B.SpielplanGeaendertS());
    // The tournament keeps its schedule until the changes are applied.
    EXPECT_EQ(Zeit(T.D.Spielplan.Get(1).Zeit), "Tag 1, 10:00");

    // Shifting back by the same 15 minutes restores every time, so the copy equals the untouched
    // tournament again.
    const auto Frueher = B.AbHierVerschieben(1, -15, false);
    EXPECT_EQ(Frueher.Ansage, "Spiele um 15 Minuten früher gesetzt.");
    EXPECT_EQ(Zeiten(B.Spielplan()), Zeiten(T.D.Spielplan));
}

TEST(Bearbeitung, ShiftIsAllOrNothing) {
    struct TFall {
        const char* Name;
        int32_t Minuten;
        std::string Meldung; // empty: the shift is taken
    };
    // Hall 0: match 1 at 10:00 stays; match 2 at 10:30 is shifted. Match 3 on day 2 at 17:30
    // moves along and is the one that may leave the last day.
    const std::vector<TFall> Faelle = {
        {"touching the staying match is fine", -10, ""},
        {"overlap in the same hall", -11, "Die Spiele können nicht weiter nach vorne verschoben werden."},
        {"beyond the first day", -200, "Die Spiele können nicht weiter nach vorne verschoben werden."},
        {"beyond the last day", 11,
         "Die Spiele können nicht verschoben werden: Spiel 3 läge nach dem letzten Turniertag. Es wurde "
         "nichts verschoben."},
        {"last day exactly filled", 10, ""},
    };
    // -10 moves 10:30 to 10:20, exactly when the staying 10:00 match ends; -11 gives 10:19, while
    // it still runs. Match 3 at 17:30 on day 2 reaches the latest start 17:40 with +10, and +11
    // would need a day that does not exist.
    for (const auto& F : Faelle) {
        SCOPED_TRACE(F.Name);
        TTurnier T;
        T.Spiel(1, 10, 0, 0, T.M[0], T.M[1]);
        const int Ausgewaehlt = T.Spiel(1, 10, 30, 0, T.M[2], T.M[3]);
        T.Spiel(2, 17, 30, 0, T.M[0], T.M[3]);
        TSpielplanBearbeitung B(T.D);
        const auto E = B.AbHierVerschieben(Ausgewaehlt, F.Minuten, false);
        EXPECT_EQ(E.Information, F.Meldung);
        EXPECT_EQ(E.GeaendertS, F.Meldung.empty());
        EXPECT_EQ(B.SpielplanGeaendertS(), F.Meldung.empty());
        // A refused shift must leave the copy equal to the tournament's schedule, so no match is
        // shifted partly.
        if (!F.Meldung.empty()) {
            EXPECT_EQ(B.Spielplan(), T.D.Spielplan);
        }
    }
}

TEST(Bearbeitung, ShiftIsRefusedWhenATeamWouldPlayTwiceAtOnce) {
    TTurnier T;
    T.Spiel(1, 10, 0, 1, T.M[0], T.M[1]);                // stays, in the shared hall
    const int i = T.Spiel(1, 10, 30, 0, T.M[0], T.M[2]); // same team M[0], men's hall
    T.Spiel(1, 10, 30, 2, T.W[0], T.W[1]);               // moves along, no conflict
    TSpielplanBearbeitung B(T.D);
    // -20 would put M[0]'s hall-0 match at 10:10 while its shared-hall match runs 10:00 to 10:20;
    // -10 starts it at 10:20 and is accepted. The women's match moving along shares no team and
    // raises no conflict.
    EXPECT_EQ(B.AbHierVerschieben(i, -20, false).Information,
              "Die Spiele können nicht weiter nach vorne verschoben werden.");
    EXPECT_EQ(B.Spielplan(), T.D.Spielplan);
    EXPECT_TRUE(B.AbHierVerschieben(i, -10, false).GeaendertS);
}

// A later shift carries the rest of a day into the next morning, where moved matches can meet.
TEST(Bearbeitung, ShiftIsRefusedWhenTheNextMorningSqueezesMovedMatchesTogether) {
    struct TFall {
        const char* Name;
        int32_t Halle; // of the match on day 2
        bool TeamS;    // it shares a team with the selected match
        std::string Meldung;
    };
    const std::vector<TFall> Faelle = {
        {"same hall", 0, false,
         "Die Spiele können nicht verschoben werden: Spiel 1 würde sich in derselben Halle mit Spiel 2 "
         "überschneiden. Es wurde nichts verschoben."},
        {"same team", 1, true,
         "Die Spiele können nicht verschoben werden: Spiel 1 würde sich mit Spiel 2 derselben Mannschaft "
         "überschneiden. Es wurde nichts verschoben."},
    };
    for (const auto& F : Faelle) {
        SCOPED_TRACE(F.Name);
        TTurnier T;
        const int i = T.Spiel(1, 17, 30, 0, T.M[0], T.M[1]);          // 10 minutes left today, 20 go to day 2
        T.Spiel(2, 8, 0, F.Halle, F.TeamS ? T.M[0] : T.M[2], T.M[3]); // moves to 08:30, the first to 08:20
        TSpielplanBearbeitung B(T.D);
        // With +30 both matches are moved, to 08:20 and 08:30 on day 2, and it is this collision
        // between two moved matches that refuses the shift.
        EXPECT_EQ(B.AbHierVerschieben(i, 30, false).Information, F.Meldung);
        EXPECT_EQ(B.Spielplan(), T.D.Spielplan);
        // While the first match still fits into its day, both keep their distance.
        const auto E = B.AbHierVerschieben(i, 10, false);
        EXPECT_TRUE(E.GeaendertS);
        EXPECT_EQ(E.Spieltag, 1);
        // With +10 the first match stays on day 1 at 17:40 and only the second moves, to 08:10.
        EXPECT_EQ(Zeiten(B.Spielplan()), (std::vector<std::string>{"Tag 1, 17:40", "Tag 2, 08:10"}));
    }
}

TEST(Bearbeitung, OverlapsThatExistedBeforeDoNotBlockAShiftUnlessItMakesThemSimultaneous) {
    TTurnier T;
    const int i = T.Spiel(1, 10, 0, 0, T.M[0], T.M[1]);
    T.Spiel(1, 10, 0, 0, T.M[2], T.M[3]); // a manual schedule with two matches in one slot
    TSpielplanBearbeitung B(T.D);
    // Both 10:00 matches start at the selected time, so both move to 10:10 and keep the overlap
    // they already had, which does not refuse the shift.
    EXPECT_TRUE(B.AbHierVerschieben(i, 10, false).GeaendertS);

    TTurnier U;
    U.Spiel(1, 10, 0, 0, U.M[0], U.M[1]);
    const int j = U.Spiel(1, 10, 5, 0, U.M[2], U.M[3]); // overlaps the staying match already
    TSpielplanBearbeitung C(U.D);
    // The 10:05 match already overlaps the staying 10:00 match; -5 would make them start together
    // and is refused, while -4 (10:01) is accepted.
    EXPECT_EQ(C.AbHierVerschieben(j, -5, false).Information,
              "Die Spiele können nicht weiter nach vorne verschoben werden.");
    EXPECT_EQ(C.Spielplan(), U.D.Spielplan);
    EXPECT_TRUE(C.AbHierVerschieben(j, -4, false).GeaendertS);
}

TEST(Bearbeitung, PauseInsertsOneMatchDurationAndInvalidCallsDoNothing) {
    TTurnier T;
    const int i = T.Spiel(1, 10, 0, 0, T.M[0], T.M[1]);
    TSpielplanBearbeitung B(T.D);
    // An index below zero, an index past the end and a zero shift are all rejected, and none of
    // them marks the copy as changed.
    EXPECT_FALSE(B.AbHierVerschieben(-1, 10, false).GeaendertS);
    EXPECT_FALSE(B.AbHierVerschieben(5, 10, false).GeaendertS);
    EXPECT_FALSE(B.AbHierVerschieben(i, 0, false).GeaendertS);
    EXPECT_FALSE(B.SpielplanGeaendertS());
    // With the men's default of 20 minutes, the pause moves the selected match itself from 10:00
    // to 10:20.
    const auto E = B.PauseEinfuegen(i);
    EXPECT_EQ(E.Ansage, "Pause mit 20 Minuten eingefügt.");
    EXPECT_EQ(Zeit(B.Spielplan().Get(i).Zeit), "Tag 1, 10:20");
}

TEST(Bearbeitung, MinutesMustBeAWholeNumberFrom1To99) {
    // Surrounding spaces are accepted; empty text, 0, 100, "-5", "1a" and inner spaces as in "2 0"
    // give no value.
    const std::vector<std::pair<std::string, std::optional<int32_t>>> Faelle = {{"1", 1},
                                                                                {" 99 ", 99},
                                                                                {"20", 20},
                                                                                {"0", std::nullopt},
                                                                                {"100", std::nullopt},
                                                                                {"", std::nullopt},
                                                                                {"-5", std::nullopt},
                                                                                {"1a", std::nullopt},
                                                                                {"2 0", std::nullopt}};
    for (const auto& [Text, Erwartet] : Faelle) {
        EXPECT_EQ(MinutenLesen(Text), Erwartet) << "\"" << Text << "\"";
    }
    EXPECT_EQ(MinutenUngueltigText(), "Bitte eine Minutenanzahl von 1 bis 99 eingeben.");
}

TEST(Bearbeitung, RenumberingOrdersByTimeThenHall) {
    TTurnier T;
    // In list order the matches are 11:00 hall 0, 10:00 hall 1 and 10:00 hall 0; ordered by time,
    // then hall, they get numbers 3, 2 and 1.
    T.Spiel(1, 11, 0, 0, T.M[0], T.M[1]);
    T.Spiel(1, 10, 0, 1, T.M[2], T.M[3]);
    T.Spiel(1, 10, 0, 0, T.M[0], T.M[2]);
    TSpielplanBearbeitung B(T.D);
    TSkriptRueckfragen Nein;
    Nein.Antworten(false);
    // Declining the question leaves the numbers unchanged, so the first match keeps number 1.
    EXPECT_FALSE(B.SpielnummernNeu(Nein).GeaendertS);
    EXPECT_EQ(Gefragt(Nein),
              (std::vector<std::string>{"Sollen die Spielnummern nach Zeit und Halle neu vergeben werden?"}));
    EXPECT_EQ(B.Spielplan().Get(0).SpielNr, 1);

    TSkriptRueckfragen Ja;
    Ja.Antworten(true);
    EXPECT_EQ(B.SpielnummernNeu(Ja).Ansage, "Spielnummern neu vergeben.");
    std::vector<int32_t> Nummern;
    for (const auto& S : B.Spielplan().GetListe()) {
        Nummern.push_back(S.SpielNr);
    }
    EXPECT_EQ(Nummern, (std::vector<int32_t>{3, 2, 1}));

    TTurnier Leer;
    // An empty schedule reports no change.
    TSpielplanBearbeitung L(Leer.D);
    EXPECT_FALSE(L.SpielnummernNeu(Ja).GeaendertS);
}

TEST(Bearbeitung, FirstManualMatchTakesTheTabAsPlanAndShowsTheGuideOnce) {
    TTurnier T;
    TSpielplanBearbeitung B(T.D);
    // The tab holds the settings loaded from the working copy, which the test then edits.
    auto Tab = B.EinstellungsTabLaden();
    Tab.Einstellungen.Zeit = Uhrzeit(9, 30);
    Tab.Einstellungen.Minuten = 25;
    // With no matches yet, preparing a match starts manual planning: the tab's settings become
    // both plan and current settings, and the match gets the tab's 09:30 start on day 1.
    const auto Erstes = B.NeuesSpielVorbereiten(T.D.Hallen.Get(1), std::nullopt, Tab);
    EXPECT_TRUE(Erstes.ManuellerStartS);
    EXPECT_EQ(B.Spielplan().PlanEinstellungen, B.Spielplan().AktEinstellungen);
    EXPECT_EQ(B.Spielplan().PlanEinstellungen[0].Minuten, 25);
    // A shared hall without a selected match takes a men's match with the first two men's teams.
    EXPECT_FALSE(Erstes.DamenS);
    EXPECT_EQ(Erstes.Spiel.IdM1, T.M[0]);
    EXPECT_EQ(Erstes.Spiel.IdM2, T.M[1]);
    EXPECT_EQ(Erstes.Spiel.IdHalle, 1);
    EXPECT_EQ(Zeit(Erstes.Spiel.Zeit), "Tag 1, 09:30");
    // The prepared match has no number until it is added; adding gives it 1.
    EXPECT_EQ(Erstes.Spiel.SpielNr, 0);

    const auto E = B.SpielHinzufuegen(Erstes.Spiel);
    EXPECT_EQ(E.Ansage, "Spiel hinzugefügt.");
    EXPECT_EQ(E.Spieltag, 1);
    EXPECT_TRUE(E.PlatzhalterAngebotS);
    EXPECT_EQ(B.Spielplan().Get(0).SpielNr, 1);

    // The second call is no manual start anymore; hall 2 is the women's hall, so it takes the
    // first women's teams and the women's 09:00 start, with a new id.
    auto Zweites = B.NeuesSpielVorbereiten(T.D.Hallen.Get(2), std::nullopt, Tab);
    EXPECT_FALSE(Zweites.ManuellerStartS);
    EXPECT_TRUE(Zweites.DamenS);
    EXPECT_EQ(Zweites.Spiel.IdM1, T.W[0]);
    EXPECT_EQ(Zeit(Zweites.Spiel.Zeit), "Tag 1, 09:00");
    EXPECT_NE(Zweites.Spiel.Id, Erstes.Spiel.Id);
}

TEST(Bearbeitung, NewMatchAfterTheSelectedOneMovesToTheNextDayOnlyBeforeTheLastDay) {
    struct TFall {
        int32_t Tag;
        int Stunde;
        int Minute;
        std::string Erwartet;
    };
    // The women's settings are copied from the men's (08:00 to 18:00, 20 minutes), so a new match
    // goes one duration after the selected one: 10:00 gives 10:20 and 17:20 gives 17:40. 17:30
    // gives 17:50, past the latest start, so on day 1 it moves to 08:00 on day 2; on day 2, the
    // last day, it stays at 17:50.
    for (const auto& F : std::vector<TFall>{{1, 10, 0, "Tag 1, 10:20"},
                                            {1, 17, 20, "Tag 1, 17:40"},
                                            {1, 17, 30, "Tag 2, 08:00"},
                                            {2, 17, 30, "Tag 2, 17:50"}}) {
        SCOPED_TRACE(F.Erwartet);
        TTurnier T;
        const int i = T.Spiel(F.Tag, F.Stunde, F.Minute, 2, T.W[0], T.W[1]);
        // The selected women's match decides the category, even in the men's hall.
        T.D.Spielplan.PlanEinstellungen[1] = T.D.Spielplan.PlanEinstellungen[0];
        TSpielplanBearbeitung B(T.D);
        const auto N =
            B.NeuesSpielVorbereiten(T.D.Hallen.Get(0), T.D.Spielplan.Get(i).Id, B.EinstellungsTabLaden());
        EXPECT_TRUE(N.DamenS);
        EXPECT_EQ(Zeit(N.Spiel.Zeit), F.Erwartet);
    }
}

TEST(Bearbeitung, ChangedMatchesAreCommittedUnlessTheSubsequentRoundsQuestionIsCancelled) {
    TTurnier T;
    const int Vorrunde = T.Spiel(2, 10, 0, 0, T.M[0], T.M[1]);
    const int Halbfinale = T.Spiel(2, 12, 0, 0, T.M[0], T.M[2]); // already filled from the table
    auto S = T.D.Spielplan.Get(Halbfinale);
    // With a later match in round rtHalbfinale, saving a result for the earlier match asks the
    // subsequent-rounds question.
    S.Runde = TRundentyp::rtHalbfinale;
    T.D.Spielplan.Put(Halbfinale, S);
    auto Neu = T.D.Spielplan.Get(Vorrunde);
    Neu.SpielStatus = ssGespielt;
    Neu.Tore = {3, 1};

    TSpielplanBearbeitung B(T.D);
    TSkriptRueckfragen Abbrechen;
    Abbrechen.KnopfDruecken(FolgerundenAbbrechen);
    // Cancelling that question saves nothing and leaves the copy equal to the tournament.
    EXPECT_FALSE(B.ErgebnisSpeichern(Neu, Abbrechen).GeaendertS);
    EXPECT_EQ(Gefragt(Abbrechen).size(), 1u);
    EXPECT_EQ(B.Spielplan(), T.D.Spielplan);
    EXPECT_FALSE(B.SpielplanGeaendertS());

    TSkriptRueckfragen Behalten_;
    Behalten_.KnopfDruecken(Behalten);
    // Keeping lets the new goals reach the copy.
    const auto E = B.ErgebnisSpeichern(Neu, Behalten_);
    Behalten_.SkriptErledigt();
    EXPECT_EQ(E.Ansage, "Ergebnis gespeichert.");
    EXPECT_EQ(E.Spieltag, std::nullopt);
    EXPECT_TRUE(E.PlatzhalterAngebotS);
    EXPECT_EQ(B.Spielplan().Get(Vorrunde).Tore, Neu.Tore);

    // Moving the match is no result change: no question, and the window follows it to its day.
    Neu.Zeit = ZeitAmSpieltag(1, Uhrzeit(9, 0));
    TSkriptRueckfragen Still;
    const auto Bearbeitet = B.SpielAendern(Neu, Still);
    EXPECT_TRUE(Gefragt(Still).empty());
    EXPECT_EQ(Bearbeitet.Ansage, "");
    EXPECT_EQ(Bearbeitet.Spieltag, 1);
    EXPECT_EQ(Bearbeitet.SpielId, Neu.Id);
}

TEST(Bearbeitung, DeletingAsksFirstAndResultEntryNeedsRealTeams) {
    TTurnier T;
    const int i = T.Spiel(1, 10, 0, 0, T.M[0], T.M[1]);
    // Team id -1 makes this second match one with a placeholder, which blocks result entry.
    T.Spiel(1, 11, 0, 0, -1, T.M[1]);
    TSpielplanBearbeitung B(T.D);
    const int32_t Id = T.D.Spielplan.Get(i).Id;

    // No id and an id not in the schedule are both treated as no selection; nullopt means entry is
    // allowed.
    EXPECT_EQ(B.ErgebnisEingabeSperre(std::nullopt), "Kein Spiel ausgewählt.");
    EXPECT_EQ(B.ErgebnisEingabeSperre(99), "Kein Spiel ausgewählt.");
    EXPECT_EQ(
        B.ErgebnisEingabeSperre(T.D.Spielplan.Get(1).Id),
        "Für dieses Spiel kann noch kein Ergebnis eingegeben werden, weil mindestens eine Mannschaft noch "
        "ein Platzhalter ist.");
    EXPECT_EQ(B.ErgebnisEingabeSperre(Id), std::nullopt);

    TSkriptRueckfragen Nein;
    Nein.Antworten(false);
    // Declining the delete question keeps both matches.
    EXPECT_FALSE(B.SpielLoeschen(Id, Nein).GeaendertS);
    EXPECT_EQ(Gefragt(Nein), (std::vector<std::string>{"Soll dieses Spiel wirklich gelöscht werden?"}));
    EXPECT_EQ(B.Spielplan().Count(), 2);

    TSkriptRueckfragen Ja;
    Ja.Antworten(true);
    EXPECT_EQ(B.SpielLoeschen(Id, Ja).Ansage, "Spiel gelöscht.");
    EXPECT_EQ(B.Spielplan().FindIndex(Id), -1);
    EXPECT_TRUE(B.SpielplanGeaendertS());
}

TEST(Bearbeitung, SwappingSidesTakesTheSideBoundResultAlong) {
    struct TFall {
        TSpielStatus Vorher;
        TSpielStatus Nachher;
    };
    // Statuses tied to one side swap along with it; ssGespielt and ssBeideNichtAngetreten stay as
    // they are.
    for (const auto& F : std::vector<TFall>{{ssM1NichtAngetreten, ssM2NichtAngetreten},
                                            {ssM2NichtAngetreten, ssM1NichtAngetreten},
                                            {ssM1Abgebrochen, ssM2Abgebrochen},
                                            {ssM2Abgebrochen, ssM1Abgebrochen},
                                            {ssGespielt, ssGespielt},
                                            {ssBeideNichtAngetreten, ssBeideNichtAngetreten}}) {
        SCOPED_TRACE(EnumName(F.Vorher));
        TSpielRec S;
        S.IdM1 = 3;
        S.IdM2 = 7;
        S.SpielStatus = F.Vorher;
        S.Tore = {5, 0};
        S.VerlaengerungTore = {1, 2};
        S.FreiwurfTreffer = {3, 4};
        // These two fields hold side numbers, so a swap exchanges 1 and 2; team ids, goals,
        // overtime goals, free throws, player goals and the per-side flags also trade places.
        S.BevorzugteMannschaft = 1;
        S.AbnormaleMannschaft = 2;
        S.Spielertore[0] = {{11, 5, 0, 0, 0, 0}};
        S.MannschaftsplanNeuS = {true, false};
        SeitenTauschen(S);
        EXPECT_EQ(S.SpielStatus, F.Nachher);
        EXPECT_EQ(S.IdM1, 7);
        EXPECT_EQ(S.IdM2, 3);
        EXPECT_EQ(S.Tore, (std::array<int32_t, 2>{0, 5}));
        EXPECT_EQ(S.VerlaengerungTore, (std::array<int32_t, 2>{2, 1}));
        EXPECT_EQ(S.FreiwurfTreffer, (std::array<int32_t, 2>{4, 3}));
        EXPECT_EQ(S.BevorzugteMannschaft, 2);
        EXPECT_EQ(S.AbnormaleMannschaft, 1);
        EXPECT_TRUE(S.Spielertore[0].empty());
        EXPECT_EQ(S.Spielertore[1].size(), 1u);
        EXPECT_EQ(S.MannschaftsplanNeuS, (std::array<bool, 2>{false, true}));
    }
}

TEST(Bearbeitung, SettingsTypedIntoTheTabAreNeverDroppedOnApply) {
    struct TFall {
        const char* Name;
        void (*Aendern)(TEinstellungsTab&);
    };
    const std::vector<TFall> Faelle = {
        {"duration", [](TEinstellungsTab& A) { A.Einstellungen.Minuten = 15; }},
        {"start time", [](TEinstellungsTab& A) { A.Einstellungen.Zeit = Uhrzeit(9, 0); }},
        {"day end", [](TEinstellungsTab& A) { A.Einstellungen.Ende = Uhrzeit(17, 0); }},
        {"passes",
         [](TEinstellungsTab& A) {
             A.Einstellungen.Spieltyp = TSpieltyp::stHinRueck;
             A.Einstellungen.HinRueckAnzahl = 3;
         }},
        {"points per win", [](TEinstellungsTab& A) { A.DreiPunkteS = true; }},
        {"tournament days", [](TEinstellungsTab& A) { A.Turniertage = 3; }},
    };
    // Each case changes one tab field in a fresh fixture; the tab must count as unsaved,
    // AenderungenUebernehmen must take it into the tournament and set SpeichernS, and afterwards
    // copy and tournament must be equal again.
    for (const auto& F : Faelle) {
        SCOPED_TRACE(F.Name);
        TTurnier T;
        TSpielplanBearbeitung B(T.D);
        auto Tab = B.EinstellungsTabLaden();
        EXPECT_FALSE(B.UngespeicherteAenderungenS(Tab));
        F.Aendern(Tab);
        EXPECT_TRUE(B.UngespeicherteAenderungenS(Tab));
        EXPECT_TRUE(B.SpeichernSchalterAktivS(Tab));
        B.AenderungenUebernehmen(Tab);
        EXPECT_TRUE(T.D.SpeichernS);
        EXPECT_TRUE(B.UebernehmenS());
        EXPECT_EQ(T.D.Spielplan, B.Spielplan());
        EXPECT_FALSE(B.UngespeicherteAenderungenS(Tab));
    }
}

TEST(Bearbeitung, ApplyingWithoutChangesLeavesTheTournamentUntouched) {
    TTurnier T;
    T.Spiel(1, 10, 0, 0, T.M[0], T.M[1]);
    TSpielplanBearbeitung B(T.D);
    const auto Tab = B.EinstellungsTabLaden();
    // Applying an unchanged tab neither sets SpeichernS nor counts as applied, and closing needs
    // no question.
    B.AenderungenUebernehmen(Tab);
    EXPECT_FALSE(T.D.SpeichernS);
    EXPECT_FALSE(B.UebernehmenS());
    EXPECT_FALSE(B.SpeichernSchalterAktivS(Tab));
    TSkriptRueckfragen Frage;
    EXPECT_TRUE(B.SchliessenErlaubt(Tab, Frage));
    EXPECT_TRUE(Gefragt(Frage).empty());
}

TEST(Bearbeitung, ClosingWithUnappliedChangesAsks) {
    struct TFall {
        TJaNeinAbbrechen Antwort;
        bool SchliessenS;
        bool UebernommenS;
    };
    // Ja applies and closes, Nein closes without applying, and Abbrechen keeps the window open;
    // the same question is asked in all three cases.
    for (const auto& F : std::vector<TFall>{{TJaNeinAbbrechen::Ja, true, true},
                                            {TJaNeinAbbrechen::Nein, true, false},
                                            {TJaNeinAbbrechen::Abbrechen, false, false}}) {
        SCOPED_TRACE(static_cast<int>(F.Antwort));
        TTurnier T;
        TSpielplanBearbeitung B(T.D);
        auto Tab = B.EinstellungsTabLaden();
        Tab.Einstellungen.Minuten = 25;
        TSkriptRueckfragen Frage;
        Frage.Antworten(F.Antwort);
        EXPECT_EQ(B.SchliessenErlaubt(Tab, Frage), F.SchliessenS);
        EXPECT_EQ(Gefragt(Frage),
                  (std::vector<std::string>{"Die Änderungen in diesem Fenster wurden noch nicht "
                                            "übernommen. Sollen sie jetzt übernommen werden?"}));
        // The tab's 25 minutes reach the tournament only when Ja applied them.
        EXPECT_EQ(T.D.Spielplan.AktEinstellungen[0].Minuten == 25, F.UebernommenS);
        EXPECT_EQ(T.D.SpeichernS, F.UebernommenS);
    }
}

TEST(Bearbeitung, StructureChangesAskOnlyWhileAScheduleExists) {
    TTurnier T;
    TSpielplanBearbeitung Leer(T.D);
    auto Tab = Leer.EinstellungsTabLaden();
    Tab.Einstellungen.Spieltyp = TSpieltyp::stMeisterschaft;
    TSkriptRueckfragen Frage;
    // Without matches the structure change is taken with no question.
    EXPECT_TRUE(Leer.StrukturAendern(Tab, Frage));
    EXPECT_TRUE(Gefragt(Frage).empty());
    // Taken without a schedule, the change still counts as a change of the working copy.
    EXPECT_TRUE(Leer.SpielplanGeaendertS());
    EXPECT_EQ(Leer.Spielplan().PlanEinstellungen[0].Spieltyp, TSpieltyp::stMeisterschaft);

    T.Spiel(1, 10, 0, 0, T.M[0], T.M[1]);
    TSpielplanBearbeitung B(T.D);
    TSkriptRueckfragen Nein;
    // Pressing button 1 declines, and the copy stays equal to the tournament.
    Nein.KnopfDruecken(1);
    EXPECT_FALSE(B.StrukturAendern(Tab, Nein));
    EXPECT_EQ(Gefragt(Nein), (std::vector<std::string>{"Einstellung ändern"}));
    EXPECT_EQ(B.Spielplan(), T.D.Spielplan);
    EXPECT_FALSE(B.SpielplanGeaendertS());

    // The number of passes alone is no structure change: no question.
    auto Durchgaenge = B.EinstellungsTabLaden();
    Durchgaenge.Einstellungen.HinRueckAnzahl = 2;
    TSkriptRueckfragen Still;
    EXPECT_TRUE(B.StrukturAendern(Durchgaenge, Still));
    EXPECT_TRUE(Gefragt(Still).empty());

    TSkriptRueckfragen Ja;
    Ja.KnopfDruecken(Bestaetigt);
    // Confirming takes the new game type into the plan settings of the copy.
    EXPECT_TRUE(B.StrukturAendern(Tab, Ja));
    EXPECT_EQ(B.Spielplan().PlanEinstellungen[0].Spieltyp, TSpieltyp::stMeisterschaft);
    EXPECT_TRUE(B.SpielplanGeaendertS());
}

TEST(Bearbeitung, DaysAndDayEndAreTakenIntoBothSettingsAfterTheQuestion) {
    TTurnier T;
    T.Spiel(2, 10, 0, 0, T.M[0], T.M[1]);
    TSpielplanBearbeitung B(T.D);
    // The active day is 2; confirming a drop to one day pulls it back to 1.
    B.SetAktiverSpieltag(2);
    auto Tab = B.EinstellungsTabLaden();
    Tab.Turniertage = 1;
    Tab.Einstellungen.Ende = Uhrzeit(16, 0);
    TSkriptRueckfragen Nein;
    Nein.KnopfDruecken(1);
    // Declining keeps both days.
    EXPECT_FALSE(B.TageOderEndeAendern(Tab, Nein));
    EXPECT_EQ(B.Spielplan().TurniertageAnzahl, 2);

    TSkriptRueckfragen Ja;
    Ja.KnopfDruecken(Bestaetigt);
    EXPECT_TRUE(B.TageOderEndeAendern(Tab, Ja));
    EXPECT_EQ(B.Spielplan().TurniertageAnzahl, 1);
    EXPECT_EQ(B.AktiverSpieltag(), 1);
    EXPECT_EQ(UhrzeitText(B.Spielplan().PlanEinstellungen[0].Ende), "16:00");
    EXPECT_EQ(UhrzeitText(B.Spielplan().AktEinstellungen[0].Ende), "16:00");
    EXPECT_TRUE(B.SpielplanGeaendertS());
}

TEST(Bearbeitung, ClearingScheduleDataKeepsTheMatchesAndDropsResultsAndDecisions) {
    TTurnier T;
    const int i = T.Spiel(1, 10, 0, 1, T.M[0], T.M[1]);
    auto S = T.D.Spielplan.Get(i);
    S.Runde = TRundentyp::rtGruppenspiele;
    S.SpielStatus = ssM1Abgebrochen;
    S.Tore = {0, 5};
    S.BevorzugteMannschaft = 2;
    S.Spielertore[1] = {{1, 5, 0, 0, 0, 0}};
    T.D.Spielplan.Put(i, S);
    // Two table decisions are stored; clearing must remove all of them.
    T.D.Spielplan.SetTabellenEntscheidung(0, false, T.M[0], T.M[1], T.M[0]);
    T.D.Spielplan.SetTabellenEntscheidung(300, true, T.W[0], T.W[1], -1);

    TSpielplanBearbeitung B(T.D);
    TSkriptRueckfragen Nein;
    Nein.KnopfDruecken(1);
    EXPECT_FALSE(B.SpielplandatenLeeren(B.EinstellungsTabLaden(), Nein).GeaendertS);
    EXPECT_EQ(Gefragt(Nein), (std::vector<std::string>{"Spielplandaten leeren"}));
    EXPECT_EQ(B.Spielplan(), T.D.Spielplan);

    TSkriptRueckfragen Ja;
    Ja.KnopfDruecken(Bestaetigt);
    // Clearing resets status, goals, preferred side and player goals, but keeps id, number, time,
    // hall, round and teams.
    EXPECT_EQ(B.SpielplandatenLeeren(B.EinstellungsTabLaden(), Ja).Ansage, "Spielplandaten geleert.");
    const auto N = B.Spielplan().Get(0);
    EXPECT_EQ(N.SpielStatus, ssOffen);
    EXPECT_EQ(N.Tore, (std::array<int32_t, 2>{0, 0}));
    EXPECT_EQ(N.BevorzugteMannschaft, 0);
    EXPECT_TRUE(N.Spielertore[1].empty());
    EXPECT_EQ(N.Id, S.Id);
    EXPECT_EQ(N.SpielNr, S.SpielNr);
    EXPECT_EQ(N.Zeit, S.Zeit);
    EXPECT_EQ(N.IdHalle, S.IdHalle);
    EXPECT_EQ(N.Runde, S.Runde);
    EXPECT_EQ(N.IdM1, S.IdM1);
    EXPECT_EQ(N.IdM2, S.IdM2);
    EXPECT_EQ(B.Spielplan().TabellenEntscheidungenCount(), 0);
}

TEST(Bearbeitung, DeletingTheScheduleKeepsSettingsAndDays) {
    TTurnier T;
    T.Spiel(1, 10, 0, 0, T.M[0], T.M[1]);
    T.D.Spielplan.FinalspieleZusammenhaltenS = true;
    TSpielplanBearbeitung B(T.D);
    auto Tab = B.EinstellungsTabLaden();
    Tab.Einstellungen.Minuten = 12;
    Tab.Turniertage = 3;
    TSkriptRueckfragen Ja;
    Ja.KnopfDruecken(Bestaetigt);
    // Deleting removes every match but takes the tab's 12 minutes into both settings arrays and
    // its three days; FinalspieleZusammenhaltenS and the women's 09:00 start survive.
    EXPECT_EQ(B.SpielplanLoeschen(Tab, Ja).Ansage, "Spielplan gelöscht.");
    EXPECT_EQ(Gefragt(Ja), (std::vector<std::string>{"Spielplan löschen"}));
    const auto& P = B.Spielplan();
    EXPECT_EQ(P.Count(), 0);
    EXPECT_EQ(P.TurniertageAnzahl, 3);
    EXPECT_TRUE(P.FinalspieleZusammenhaltenS);
    EXPECT_EQ(P.AktEinstellungen[0].Minuten, 12);
    EXPECT_EQ(P.PlanEinstellungen[0].Minuten, 12);
    EXPECT_EQ(UhrzeitText(P.PlanEinstellungen[1].Zeit), "09:00");

    // Nothing left to delete: no question.
    TSkriptRueckfragen Zweimal;
    // With no matches left, deleting again reports no change and asks nothing.
    EXPECT_FALSE(B.SpielplanLoeschen(Tab, Zweimal).GeaendertS);
    EXPECT_TRUE(Gefragt(Zweimal).empty());
}

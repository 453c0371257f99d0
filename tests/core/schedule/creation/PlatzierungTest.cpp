// The rules of hall and time assignment, each checked with both searches: the program's fast one
// and the plain one it is measured against.

#include "../../TestTurnier.h"

#include "data/Daten.h"
#include "data/Platzhalter.h"
#include "data/Spielliste.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using namespace rundora;
using namespace rundora::test;

namespace {

// Every test loops over both searches and names the current one in SCOPED_TRACE, so a failure
// shows which search broke the rule.
const std::vector<std::pair<const char*, TPlatzierungsart>> Arten = {{"fast", TPlatzierungsart::Schnell},
                                                                     {"plain", TPlatzierungsart::Referenz}};

// Turns finals off, so that only the round-robin matches are created.
void OhneFinals(TEinstellungen& E) {
    E.Finaltyp = TFinaltyp::ftKein;
}

// The matches in the order they were placed (ids are given in placement order).
TSpieleListe InPlatzierungsreihenfolge(const TSpielplan& APlan) {
    TSpieleListe Spiele = APlan.GetListe();
    std::sort(Spiele.begin(), Spiele.end(),
              [](const TSpielRec& A, const TSpielRec& B) { return A.Id < B.Id; });
    return Spiele;
}

// Sorts by match number, which follows time and then hall, as the last test checks.
TSpieleListe InZeitfolge(const TSpielplan& APlan) {
    TSpieleListe Spiele = APlan.GetListe();
    std::sort(Spiele.begin(), Spiele.end(),
              [](const TSpielRec& A, const TSpielRec& B) { return A.SpielNr < B.SpielNr; });
    return Spiele;
}

// True if the team plays on either side.
bool Spielt(const TSpielRec& S, int32_t AId) {
    return S.IdM1 == AId || S.IdM2 == AId;
}

} // namespace

TEST(Platzierung, SharedHallAlternatesCategoriesAndRestsEveryTeam) {
    for (const auto& [Name, Art] : Arten) {
        SCOPED_TRACE(Name);
        TTestTurnier T;
        T.Halle();
        T.Mannschaftsreihe(3, false);
        T.Mannschaftsreihe(3, true);
        T.EinstellenBeide(OhneFinals);
        // Kategorie -1 creates both categories with seed 1.
        ASSERT_TRUE(T.Erstellen(-1, 1, Art));
        const TSpieleListe Spiele = InZeitfolge(T.Daten().Spielplan);
        ASSERT_EQ(Spiele.size(), 6u);
        // Every men's match shares a team with the other two, so the women fill the pauses:
        // 08:00 men, 08:20 women, 08:40 men, ...
        for (std::size_t i = 0; i < Spiele.size(); ++i) {
            // Expected starts: i = 0 at minute 480, i = 1 at 500, i = 5 at 580.
            EXPECT_EQ(Minute(Spiele[i].Zeit), 8 * 60 + 20 * static_cast<int64_t>(i));
            EXPECT_EQ(KategorieVonSpiel(Spiele[i], T.Daten().Mannschaften), i % 2 == 1);
            EXPECT_EQ(Spiele[i].SpielNr, static_cast<int32_t>(i) + 1);
        }
    }
}

// Two halls and five men's teams with finals left on give four round classes, as the later comment
// lists.
TEST(Platzierung, LaterRoundsWaitOneMatchLengthAfterTheRoundsBefore) {
    for (const auto& [Name, Art] : Arten) {
        SCOPED_TRACE(Name);
        TTestTurnier T;
        T.Halle();
        T.Halle();
        T.Mannschaftsreihe(5, false);
        ASSERT_TRUE(T.Erstellen(0, 4, Art));
        std::map<int, int64_t> Beginn;
        std::map<int, int64_t> Ende;
        for (const TSpielRec& S : T.Daten().Spielplan.GetListe()) {
            const int Stufe = RundenStufe(S.Runde);
            // The first match of a class sets its start; later ones can only lower it. Ende uses
            // map default 0 before taking the maximum.
            Beginn[Stufe] = Beginn.count(Stufe) ? std::min(Beginn[Stufe], Minute(S.Zeit)) : Minute(S.Zeit);
            Ende[Stufe] = std::max(Ende[Stufe], Minute(S.Zeit) + 20);
        }
        // Round robin, semifinals, 3rd place, final: each starts one match length (20 minutes)
        // after the end of the one before, at the earliest.
        ASSERT_EQ(Beginn.size(), 4u);
        // Walks the classes in ascending round-class order and compares each only with the one
        // before it.
        for (auto Stufe = std::next(Beginn.begin()); Stufe != Beginn.end(); ++Stufe)
            EXPECT_GE(Stufe->second, Ende[std::prev(Stufe)->first] + 20) << "round class " << Stufe->first;
    }
}

// One hall and four teams over three days: the round robin fits on day 1, yet the finals must go
// to day 3 and day 2 stays empty.
TEST(Platzierung, FinalsAreOnTheLastDayEvenWhenTheFirstHasRoom) {
    for (const auto& [Name, Art] : Arten) {
        SCOPED_TRACE(Name);
        TTestTurnier T;
        T.Halle();
        T.Mannschaftsreihe(4, false);
        T.Daten().Spielplan.TurniertageAnzahl = 3;
        ASSERT_TRUE(T.Erstellen(-1, 1, Art));
        for (const TSpielRec& S : T.Daten().Spielplan.GetListe()) {
            const int32_t Tag = SpieltagVonZeit(S.Zeit);
            if (IstFinaltypRunde(S.Runde))
                EXPECT_EQ(Tag, 3) << EnumName(S.Runde);
            else
                EXPECT_EQ(Tag, 1) << EnumName(S.Runde);
        }
    }
}

// All three halls are open to both categories; they differ only in the finals they may host.
TEST(Platzierung, FinalRoundsGoToTheCategorysFinalHalls) {
    for (const auto& [Name, Art] : Arten) {
        SCOPED_TRACE(Name);
        TTestTurnier T;
        const int32_t HerrenFinale = T.Halle(THalleVerwendet::hvGemeinsam, THalleFinale::hfHerren);
        const int32_t Gemeinsam = T.Halle(THalleVerwendet::hvGemeinsam, THalleFinale::hfGemeinsam);
        const int32_t Keine = T.Halle(THalleVerwendet::hvGemeinsam, THalleFinale::hfKein);
        T.Mannschaftsreihe(5, false);
        T.Mannschaftsreihe(5, true);
        // A day end of 23:00 keeps capacity from deciding where matches go.
        T.EinstellenBeide([](TEinstellungen& E) { E.Ende = Uhrzeit(23, 0); });
        ASSERT_TRUE(T.Erstellen(-1, 1, Art));
        std::set<int32_t> HallenHerren;
        std::set<int32_t> HallenDamen;
        std::set<int32_t> HallenVorrunde;
        // KategorieVonSpiel returns true for women's matches, so the final-hall rounds are sorted
        // into women's and men's sets.
        for (const TSpielRec& S : T.Daten().Spielplan.GetListe()) {
            if (!IstFinalhallenRunde(S.Runde))
                HallenVorrunde.insert(S.IdHalle);
            else if (KategorieVonSpiel(S, T.Daten().Mannschaften))
                HallenDamen.insert(S.IdHalle);
            else
                HallenHerren.insert(S.IdHalle);
        }
        // The men's own final hall costs the shared one 500000 points; the women may only use
        // the shared final hall. The hall without finals only sees the round robins.
        EXPECT_EQ(HallenHerren, std::set<int32_t>{HerrenFinale});
        EXPECT_EQ(HallenDamen, std::set<int32_t>{Gemeinsam});
        // Only requires that the hall without finals is used in the round robin, not that it is
        // the only one.
        EXPECT_TRUE(HallenVorrunde.count(Keine));
    }
}

// Every case must fail and leave exactly one information message with the given text.
TEST(Platzierung, NoUsableHallOrNoCapacity) {
    struct TFall {
        const char* Name;
        int32_t Tage;
        THalleVerwendet Verwendet;
        TDateTime Ende;
        std::string Text;
    };
    const std::vector<TFall> Faelle = {
        {"no hall for the women, one day", 1, THalleVerwendet::hvHerren, Uhrzeit(18, 0),
         "Für die Damen-Spiele ist keine passende Halle vorhanden!"},
        {"no hall for the men, one day", 1, THalleVerwendet::hvDamen, Uhrzeit(18, 0),
         "Für die Herren-Spiele ist keine passende Halle vorhanden!"},
        {"no hall for the women, three days", 3, THalleVerwendet::hvHerren, Uhrzeit(18, 0),
         "Der Spielplan kann innerhalb von 3 Turniertagen nicht vollständig erstellt werden.\r\nVerlängere "
         "die "
         "Tageszeiten, erhöhe die Anzahl der Turniertage oder verwende weitere Hallen."},
        {"days too short", 2, THalleVerwendet::hvGemeinsam, Uhrzeit(9, 0),
         "Der Spielplan kann innerhalb von 2 Turniertagen nicht vollständig erstellt werden.\r\nVerlängere "
         "die "
         "Tageszeiten, erhöhe die Anzahl der Turniertage oder verwende weitere Hallen."},
    };
    for (const TFall& Fall : Faelle)
        for (const auto& [Name, Art] : Arten) {
            SCOPED_TRACE(std::string(Fall.Name) + ", " + Name);
            TTestTurnier T;
            // A single hall open to one category only. On one day this gives the no-hall message;
            // over three days the same setup reports instead that the schedule does not fit in the
            // days.
            T.Halle(Fall.Verwendet);
            T.Mannschaftsreihe(4, false);
            T.Mannschaftsreihe(4, true);
            T.Daten().Spielplan.TurniertageAnzahl = Fall.Tage;
            T.EinstellenBeide([&](TEinstellungen& E) {
                OhneFinals(E);
                E.Ende = Fall.Ende;
            });
            EXPECT_FALSE(T.Erstellen(-1, 1, Art));
            EXPECT_EQ(T.Meldungen.Texte(TRueckfrageArt::Information), std::vector<std::string>{Fall.Text});
        }
}

// Two halls, six men's and four women's teams, with the finals of both categories kept together.
TEST(Platzierung, KeptTogetherFinalsComeAfterEverythingElse) {
    for (const auto& [Name, Art] : Arten) {
        SCOPED_TRACE(Name);
        TTestTurnier T;
        T.Halle();
        T.Halle();
        T.Mannschaftsreihe(6, false);
        T.Mannschaftsreihe(4, true);
        T.Daten().Spielplan.FinalspieleZusammenhaltenS = true;
        T.EinstellenBeide([](TEinstellungen& E) { E.Ende = Uhrzeit(23, 0); });
        // The women are done with their round robin long before the men.
        T.Einstellen(true, [](TEinstellungen& E) { E.Minuten = 10; });
        ASSERT_TRUE(T.Erstellen(-1, 1, Art));
        const TSpieleListe Reihenfolge = InPlatzierungsreihenfolge(T.Daten().Spielplan);
        int64_t EndeNichtFinal = 0;
        int64_t BeginnFinaltyp = INT64_MAX;
        for (const TSpielRec& S : Reihenfolge) {
            // The match length depends on the category: 10 minutes for women (set above), 20 for
            // men.
            const int64_t Dauer = KategorieVonSpiel(S, T.Daten().Mannschaften) ? 10 : 20;
            if (IstFinaltypRunde(S.Runde))
                BeginnFinaltyp = std::min(BeginnFinaltyp, Minute(S.Zeit));
            else
                EndeNichtFinal = std::max(EndeNichtFinal, Minute(S.Zeit) + Dauer);
        }
        EXPECT_GE(BeginnFinaltyp, EndeNichtFinal);
        // Placed last: both 3rd-place matches, then both finals.
        std::vector<TRundentyp> Letzte;
        // The last four matches in placement order (by id); with both categories' matches there
        // are always more than four.
        for (std::size_t i = Reihenfolge.size() - 4; i < Reihenfolge.size(); ++i)
            Letzte.push_back(Reihenfolge[i].Runde);
        EXPECT_EQ(Letzte, (std::vector<TRundentyp>{TRundentyp::rtPlatz3, TRundentyp::rtPlatz3,
                                                   TRundentyp::rtFinale, TRundentyp::rtFinale}));
    }
}

// For each of five seeds, the match with the lowest number must be the two Nordhafen teams against
// each other.
TEST(Platzierung, TeamsOfOneClubMeetInTheFirstSlotThatSuitsThem) {
    for (const auto& [Name, Art] : Arten)
        for (uint64_t Saat = 1; Saat <= 5; ++Saat) {
            SCOPED_TRACE(std::string(Name) + ", seed " + std::to_string(Saat));
            TTestTurnier T;
            T.Halle();
            T.Mannschaftsreihe(4, false);
            const int32_t A = T.Mannschaft("Nordhafen 1", 1);
            const int32_t B = T.Mannschaft("Nordhafen 2", 1);
            T.EinstellenBeide(OhneFinals);
            ASSERT_TRUE(T.Erstellen(0, Saat, Art));
            const TSpielRec Erstes = InZeitfolge(T.Daten().Spielplan).front();
            EXPECT_TRUE(Spielt(Erstes, A) && Spielt(Erstes, B));
        }
}

// Three teams in a home-and-away schedule with HinRueckAnzahl 9 give 3 pairs × 9 = 27 matches, so
// each team plays in 2 × 9 = 18 of them.
TEST(Platzierung, DailyLimitSpreadsTheMatchesOverTheDays) {
    for (const auto& [Name, Art] : Arten) {
        SCOPED_TRACE(Name);
        TTestTurnier T;
        T.Halle();
        const std::vector<int32_t> Ids = T.Mannschaftsreihe(3, false);
        T.Daten().Spielplan.TurniertageAnzahl = 2;
        T.Einstellen(false, [](TEinstellungen& E) {
            OhneFinals(E);
            E.Spieltyp = TSpieltyp::stHinRueck;
            E.HinRueckAnzahl = 9;
            E.Minuten = 5;
            E.Ende = Uhrzeit(23, 59);
        });
        ASSERT_TRUE(T.Erstellen(0, 1, Art));
        ASSERT_EQ(T.Daten().Spielplan.Count(), 27);
        // Each team has 18 matches: 8 on day 1 (the daily limit), the rest on day 2, where the
        // limit gives way once no slot is left under it.
        const TSpieleListe Spiele = T.Daten().Spielplan.GetListe();
        for (const int32_t Id : Ids) {
            const auto Tag1 = std::count_if(Spiele.begin(), Spiele.end(), [&](const TSpielRec& S) {
                return Spielt(S, Id) && SpieltagVonZeit(S.Zeit) == 1;
            });
            EXPECT_EQ(Tag1, 8);
        }
    }
}

// Times are whole minutes: a day that holds the matches exactly loses no slot, and no match
// runs past the day end, however the times of day fall.
TEST(Platzierung, DayWindowsAreCountedInWholeMinutes) {
    // Starts are minutes of the day in time order, for one hall and three teams.
    struct TFall {
        const char* Name;
        TDateTime Beginn;
        TDateTime Ende;
        int32_t Minuten;
        std::vector<int64_t> Starts; // minutes of the day, in time order
    };
    // Case one: 07:53 is minute 473; 7-minute matches with a pause of one match length give 473,
    // 487 and 501, ending at 508, which is 08:28. With the day ending at 08:27, 508 would run past
    // the end, so the third match starts at 494, right after the second. Case three: 980, 1020 and
    // 1060, the last ending at minute 1080, which is 18:00.
    const std::vector<TFall> Faelle = {
        // Three teams, each match shares a team with the others: a pause after each.
        {"the last match ends exactly at the day end", Uhrzeit(7, 53), Uhrzeit(8, 28), 7, {473, 487, 501}},
        {"one minute less: the last match skips its pause",
         Uhrzeit(7, 53),
         Uhrzeit(8, 27),
         7,
         {473, 487, 494}},
        {"twenty-minute matches up to 18:00", Uhrzeit(16, 20), Uhrzeit(18, 0), 20, {980, 1020, 1060}},
    };
    for (const TFall& Fall : Faelle)
        for (const auto& [Name, Art] : Arten) {
            SCOPED_TRACE(std::string(Fall.Name) + ", " + Name);
            TTestTurnier T;
            T.Halle();
            T.Mannschaftsreihe(3, false);
            T.Einstellen(false, [&](TEinstellungen& E) {
                OhneFinals(E);
                E.Zeit = Fall.Beginn;
                E.Ende = Fall.Ende;
                E.Minuten = Fall.Minuten;
            });
            ASSERT_TRUE(T.Erstellen(0, 1, Art));
            std::vector<int64_t> Starts;
            for (const TSpielRec& S : InZeitfolge(T.Daten().Spielplan))
                Starts.push_back(Minute(S.Zeit));
            EXPECT_EQ(Starts, Fall.Starts);
        }
}

// Two halls and eight men's teams, created through Erstellen's default search only.
TEST(Platzierung, NumbersFollowTimeThenHallAndIdsArePlacementOrder) {
    TTestTurnier T;
    T.Halle();
    T.Halle();
    T.Mannschaftsreihe(8, false);
    T.EinstellenBeide(OhneFinals);
    ASSERT_TRUE(T.Erstellen(0));
    const TSpieleListe Spiele = InZeitfolge(T.Daten().Spielplan);
    std::vector<int32_t> Ids;
    for (std::size_t i = 0; i < Spiele.size(); ++i) {
        EXPECT_EQ(Spiele[i].SpielNr, static_cast<int32_t>(i) + 1);
        // Matches at the same time must be numbered in ascending hall id.
        if (i > 0) {
            const bool RichtigS =
                Spiele[i - 1].Zeit < Spiele[i].Zeit ||
                (Spiele[i - 1].Zeit == Spiele[i].Zeit && Spiele[i - 1].IdHalle < Spiele[i].IdHalle);
            EXPECT_TRUE(RichtigS) << i;
        }
        Ids.push_back(Spiele[i].Id);
    }
    // Ids, once sorted, must run from 0 to n - 1 without gaps.
    std::sort(Ids.begin(), Ids.end());
    for (std::size_t i = 0; i < Ids.size(); ++i)
        EXPECT_EQ(Ids[i], static_cast<int32_t>(i));
}

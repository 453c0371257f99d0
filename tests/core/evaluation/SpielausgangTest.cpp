/*
 * Tests how single matches are rated: points and fixed scores per status, which statuses count,
 * validity checks, knock-out decisions and winners, result texts and 64-bit goal sums. Most tests
 * build a standalone record with TZweiTeams::Spiel and pass it with a TAuswertungsbasis built from
 * the test tournament's data. Table-driven tests loop over case structs and tag each failure with
 * the case name.
 */
#include "evaluation/Spielausgang.h"

#include "../TestTurnier.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <utility>
#include <vector>

using namespace rundora;
using rundora::test::TTestTurnier;

namespace {

using enum TSpielStatus;
using enum TRundentyp;

// Two teams, 0 and 1, and an empty schedule.
struct TZweiTeams {
    TTestTurnier Bauer;
    int32_t A = Bauer.Mannschaft("A");
    int32_t B = Bauer.Mannschaft("B");

    // Builds a record between A and B that is only returned, never added to the schedule.
    // ABevorzugt is 1 or 2 for the side the tests treat as winning on free throws, and 0 for none.
    TSpielRec Spiel(TSpielStatus AStatus, std::array<int32_t, 2> ATore,
                    std::array<int32_t, 2> AVerlaengerung = {}, TRundentyp ARunde = rtPunkterunde,
                    int32_t ABevorzugt = 0) const {
        TSpielRec S;
        S.Id = 7;
        S.IdM1 = A;
        S.IdM2 = B;
        S.Runde = ARunde;
        S.SpielStatus = AStatus;
        S.Tore = ATore;
        S.VerlaengerungTore = AVerlaengerung;
        S.BevorzugteMannschaft = ABevorzugt;
        return S;
    }
};

} // namespace

TEST(Spielausgang, WertungByStatus) {
    struct TFall {
        const char* Name;
        TSpielStatus Status;
        std::array<int32_t, 2> Tore;
        int32_t PunkteSieg;
        TSpielWertung Erwartet;
    };
    // Expected values are, in order: Gewertet, goals of sides 1 and 2, points of sides 1 and 2,
    // then two more per-side values that are nonzero only where a side did not turn up. Worked
    // case: side 1 absent with 3 per win forces 0:5, gives side 2 its 3 points and side 1 -3, plus
    // -3 in the trailing pair. A draw gives 1 point each whatever PunkteSieg is. Abandoned matches
    // keep the winner's points but no negatives.
    const std::vector<TFall> Faelle = {
        {"a win gives the points per win", ssGespielt, {3, 1}, 2, {true, 3, 1, 2, 0, 0, 0}},
        {"2:2 gives one point each also with 3 per win", ssGespielt, {2, 2}, 3, {true, 2, 2, 1, 1, 0, 0}},
        {"side 1 absent: 0:5 and a penalty of one win",
         ssM1NichtAngetreten,
         {0, 5},
         3,
         {true, 0, 5, -3, 3, -3, 0}},
        {"side 2 absent", ssM2NichtAngetreten, {5, 0}, 2, {true, 5, 0, 2, -2, 0, -2}},
        {"the fixed score replaces stored goals", ssM2NichtAngetreten, {1, 7}, 2, {true, 5, 0, 2, -2, 0, -2}},
        {"both absent: 0:0, both penalised, no draw point",
         ssBeideNichtAngetreten,
         {0, 0},
         2,
         {true, 0, 0, -2, -2, -2, -2}},
        {"abandoned by side 2: 5:0 without penalty", ssM2Abgebrochen, {5, 0}, 2, {true, 5, 0, 2, 0, 0, 0}},
        {"abandoned by side 1", ssM1Abgebrochen, {0, 5}, 3, {true, 0, 5, 0, 3, 0, 0}},
        {"open matches do not count", ssOffen, {0, 0}, 2, {}},
        {"matches without rating do not count", ssOhneWertung, {0, 0}, 2, {}},
    };
    TZweiTeams T;
    for (const auto& Fall : Faelle) {
        // The basis is rebuilt after each PunkteSieg change, so every case is rated with its own
        // points per win while T is shared.
        T.Bauer.Daten().Spielplan.PunkteSieg = Fall.PunkteSieg;
        const TAuswertungsbasis Basis(T.Bauer.Daten());
        EXPECT_EQ(SpielWertung(T.Spiel(Fall.Status, Fall.Tore), Basis), Fall.Erwartet) << Fall.Name;
    }
}

TEST(Spielausgang, OnlyOpenAndUnratedMatchesDoNotCount) {
    const std::vector<std::pair<TSpielStatus, bool>> Faelle = {
        {ssOffen, false},
        {ssGespielt, true},
        {ssM1NichtAngetreten, true},
        {ssM2NichtAngetreten, true},
        {ssBeideNichtAngetreten, true},
        {ssOhneWertung, false},
        {ssM1Abgebrochen, true},
        {ssM2Abgebrochen, true},
    };
    for (const auto& [Status, Zaehlt] : Faelle) {
        // The status is streamed as its number, so a failing line names the enum value.
        EXPECT_EQ(StatusZaehlt(Status), Zaehlt) << static_cast<int>(Status);
    }
}

TEST(Spielausgang, ValidityOfAMatch) {
    struct TFall {
        const char* Name;
        std::function<void(TSpielRec&)> Aenderung;
        bool Erwartet;
    };
    // Each change is applied to a fresh played 1:0 match. A placeholder or -1 on side 2 is
    // accepted only while the match is open. The last three cases require a placeholder to refer
    // to something that exists, as their names state.
    const std::vector<TFall> Faelle = {
        {"a played match between two teams", [](TSpielRec&) {}, true},
        {"an unknown team", [](TSpielRec& S) { S.IdM2 = 99; }, false},
        {"the same team on both sides", [](TSpielRec& S) { S.IdM2 = S.IdM1; }, false},
        {"a negative id", [](TSpielRec& S) { S.Id = -1; }, false},
        {"a negative goal count", [](TSpielRec& S) { S.FreiwurfTreffer[1] = -1; }, false},
        {"played while side 2 is still a placeholder",
         [](TSpielRec& S) { S.IdM2 = PlatzhalterCode(false, 3, 101); }, false},
        {"open with a group placeholder",
         [](TSpielRec& S) {
             S.SpielStatus = ssOffen;
             S.IdM2 = PlatzhalterCode(false, 3, 101);
         },
         true},
        {"open without a team on side 2",
         [](TSpielRec& S) {
             S.SpielStatus = ssOffen;
             S.IdM2 = -1;
         },
         true},
        {"a group placeholder without a group",
         [](TSpielRec& S) {
             S.SpielStatus = ssOffen;
             S.IdM2 = PlatzhalterCode(false, 3, 1);
         },
         false},
        {"semifinal 3 does not exist",
         [](TSpielRec& S) {
             S.SpielStatus = ssOffen;
             S.IdM2 = PlatzhalterCode(true, 4, 3);
         },
         false},
        {"an unknown placeholder kind",
         [](TSpielRec& S) {
             S.SpielStatus = ssOffen;
             S.IdM2 = PlatzhalterCode(false, 9, 1);
         },
         false},
    };
    TZweiTeams T;
    const TAuswertungsbasis Basis(T.Bauer.Daten());
    for (const auto& Fall : Faelle) {
        // A new record per case keeps one case's change out of the next.
        auto S = T.Spiel(ssGespielt, {1, 0});
        Fall.Aenderung(S);
        EXPECT_EQ(SpielGueltig(S, Basis), Fall.Erwartet) << Fall.Name;
        // Whatever fails validation must also be left unrated by SpielWertung.
        if (!Fall.Erwartet) {
            EXPECT_FALSE(SpielWertung(S, Basis).Gewertet) << Fall.Name;
        }
    }
}

TEST(Spielausgang, ADuplicatedIdMakesBothMatchesInvalid) {
    TZweiTeams T;
    T.Bauer.Spiel(T.A, T.B, 1, 0);
    T.Bauer.Spiel(T.B, T.A, 1, 0);
    // Index 1 is the second match. Setting its Id to 0 is expected to make the two Ids clash, and
    // both matches, not just the later one, must then be invalid.
    T.Bauer.Aendern(1, [](TSpielRec& S) { S.Id = 0; });
    const TAuswertungsbasis Basis(T.Bauer.Daten());
    EXPECT_FALSE(SpielGueltig(Basis.Spiele()[0], Basis));
    EXPECT_FALSE(SpielGueltig(Basis.Spiele()[1], Basis));
    // The overload taking teams and schedule directly must reach the same verdict as the basis.
    EXPECT_FALSE(SpielGueltig(Basis.Spiele()[0], T.Bauer.Daten().Mannschaften, T.Bauer.Daten().Spielplan));
}

TEST(Spielausgang, DecisionWinnerAndResultText) {
    struct TFall {
        const char* Name;
        TSpielRec Spiel;
        bool Entschieden;
        std::optional<int> SiegerSeite;
        const char* Text;
        // The text of lists read aloud, when it names more than Text.
        const char* MitSieger = nullptr;
    };
    TZweiTeams T;
    // ErgebnisText adds regular and extra-time goals: 1:1 plus 1:1 prints "2:2 n.V.", and 2:3 plus
    // 1:0 prints "3:3 n.V.". With no preferred side, that semifinal stays undecided. Only
    // free-throw decisions get ", Sieger …" appended in the spoken text; elsewhere it equals Text.
    // A table-round draw counts as decided yet has no knock-out winner.
    const std::vector<TFall> Faelle = {
        {"final 1:1 and 1:1 after extra time, won on free throws",
         T.Spiel(ssGespielt, {1, 1}, {1, 1}, rtFinale, 2), true, 2, "2:2 n.V. n.FW.",
         "2:2 n.V. n.FW., Sieger B"},
        {"semifinal 0:0 won on free throws by side 1", T.Spiel(ssGespielt, {0, 0}, {}, rtHalbfinale, 1), true,
         1, "0:0 n.FW.", "0:0 n.FW., Sieger A"},
        {"2:3 and 1:0 in extra time without a free-throw winner",
         T.Spiel(ssGespielt, {2, 3}, {1, 0}, rtHalbfinale), false, std::nullopt, "3:3 n.V."},
        {"won in regular time", T.Spiel(ssGespielt, {3, 2}, {}, rtPlatz3), true, 1, "3:2"},
        {"won in extra time", T.Spiel(ssGespielt, {1, 1}, {0, 2}, rtPlatzierung), true, 2, "1:3 n.V."},
        {"knock-out, both absent", T.Spiel(ssBeideNichtAngetreten, {0, 0}, {}, rtFinale), false, std::nullopt,
         "0:0 n.a."},
        {"knock-out, side 1 absent", T.Spiel(ssM1NichtAngetreten, {0, 5}, {}, rtFinale), true, 2, "0:5 n.a."},
        {"knock-out, side 2 abandoned", T.Spiel(ssM2Abgebrochen, {5, 0}, {}, rtFinale), true, 1, "5:0 abbr."},
        {"knock-out without rating", T.Spiel(ssOhneWertung, {0, 0}, {}, rtFinale), false, std::nullopt,
         "Ohne Wertung"},
        {"open table-round match", T.Spiel(ssOffen, {0, 0}), false, std::nullopt, "Offen"},
        {"a table-round draw is decided but has no winner", T.Spiel(ssGespielt, {2, 2}), true, std::nullopt,
         "2:2"},
    };
    const TAuswertungsbasis Basis(T.Bauer.Daten());
    for (const auto& Fall : Faelle) {
        SCOPED_TRACE(Fall.Name);
        EXPECT_EQ(SpielEntschieden(Fall.Spiel, Basis), Fall.Entschieden);
        const auto Sieger = KoSiegerErmitteln(Fall.Spiel, Basis);
        if (Fall.SiegerSeite) {
            ASSERT_TRUE(Sieger.has_value());
            EXPECT_EQ(Sieger->SiegerId, *Fall.SiegerSeite == 1 ? T.A : T.B);
            EXPECT_EQ(Sieger->VerliererId, *Fall.SiegerSeite == 1 ? T.B : T.A);
        } else {
            EXPECT_FALSE(Sieger.has_value());
        }
        EXPECT_EQ(ErgebnisText(Fall.Spiel), Fall.Text);
        // Maps ids to display names for the spoken text; every id here is A or B.
        const auto Name = [&](int32_t AId) { return AId == T.A ? std::string("A") : std::string("B"); };
        EXPECT_EQ(ErgebnisTextMitSieger(Fall.Spiel, Name), Fall.MitSieger ? Fall.MitSieger : Fall.Text);
    }
}

TEST(Spielausgang, NoKnockOutWinnerWhenATeamLeftOrASideIsNoTeam) {
    TZweiTeams T;
    const int32_t C = T.Bauer.Mannschaft("C");
    // The test requires C to count as having left once this is recorded.
    T.Bauer.Ausstieg(T.B, C, 2);
    const TAuswertungsbasis Basis(T.Bauer.Daten());
    EXPECT_TRUE(Basis.Ausgeschieden(C));
    auto Finale = T.Spiel(ssGespielt, {3, 0}, {}, rtFinale);
    // Even a clear 3:0 gives no knock-out winner while side 2 has left; with B back on that side a
    // winner exists.
    Finale.IdM2 = C;
    EXPECT_FALSE(KoSiegerErmitteln(Finale, Basis).has_value());
    Finale.IdM2 = T.B;
    EXPECT_TRUE(KoSiegerErmitteln(Finale, Basis).has_value());
    Finale.SpielStatus = ssOffen;
    // An open final with a placeholder on side 2 has neither a winner nor a decision.
    Finale.IdM2 = PlatzhalterCode(false, 4, 1);
    EXPECT_FALSE(KoSiegerErmitteln(Finale, Basis).has_value());
    EXPECT_FALSE(SpielEntschieden(Finale, Basis));
}

TEST(Spielausgang, HugeGoalCountsFromAFileDoNotOverflow) {
    constexpr int32_t Max = std::numeric_limits<int32_t>::max();
    TZweiTeams T;
    const TAuswertungsbasis Basis(T.Bauer.Daten());
    // Side 1's regular Max plus extra-time Max sums to 4294967294, beyond int32_t, so the totals
    // must be held in 64 bits. Side 1 still wins the final and gets 2 points.
    const auto S = T.Spiel(ssGespielt, {Max, Max}, {Max, 0}, rtFinale);
    const auto W = SpielWertung(S, Basis);
    EXPECT_EQ(W.Tore1, 2 * int64_t{Max});
    EXPECT_EQ(W.Tore2, int64_t{Max});
    EXPECT_EQ(W.Punkte1, 2);
    EXPECT_EQ(ErgebnisText(S), "4294967294:2147483647 n.V.");
    EXPECT_EQ(KoSiegerErmitteln(S, Basis)->SiegerId, T.A);
}

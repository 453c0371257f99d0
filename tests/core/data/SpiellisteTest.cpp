/*
 * Tests for building match lists: the round-robin pairing order from JederGegenJedenPaare, the
 * per-category list from SpiellisteErstellen in each tournament mode, and the refusal texts. The
 * helpers Paare, Seite, Beschreibung and Aufbau turn a result into plain comparable values:
 * matches between two teams are counted until the first match with a placeholder side, and every
 * later match becomes a "round side-side" string. Most tests set up a TTestTurnier, change the
 * settings through Einstellen, and pass a TStandardZufall built from a fixed number before calling
 * SpiellisteErstellen.
 */
#include "../TestTurnier.h"

#include "data/Platzhalter.h"
#include "data/Spielliste.h"

#include <gtest/gtest.h>

#include <set>

using namespace rundora;
using namespace rundora::test;

namespace {

using TPaare = std::vector<std::pair<int, int>>;

// Flattens the TSpielPaar records into (M1, M2) pairs of team numbers so that whole orders can be
// compared with TPaare literals.
TPaare Paare(int AAnzahl) {
    TPaare Ergebnis;
    for (const TSpielPaar& P : JederGegenJedenPaare(AAnzahl))
        Ergebnis.emplace_back(P.M1, P.M2);
    return Ergebnis;
}

// A side as the tests name it: "T" for a team, else the placeholder in the notation V1, Z2,
// G1.3 (place 3 of group 1), S1, L2.
std::string Seite(int32_t AId) {
    // Ids that do not decode as a placeholder are teams when non-negative and "?" when negative.
    const auto Code = PlatzhalterDekodieren(AId);
    if (!Code)
        return AId >= 0 ? "T" : "?";
    switch (Code->Art) {
    case 1:
        return "V" + std::to_string(Code->N);
    case 2:
        return "Z" + std::to_string(Code->N);
    case 3:
        // N packs the group and the place as group * 100 + place, so N = 203 prints as "G2.3".
        return "G" + std::to_string(Code->N / 100) + "." + std::to_string(Code->N % 100);
    case 4:
        return "S" + std::to_string(Code->N);
    case 5:
        return "L" + std::to_string(Code->N);
    }
    return "?";
}

// Gives strings such as "rtHalbfinale V1-V4": the enum name of the round, then both sides.
std::string Beschreibung(const TSpielRec& S) {
    return std::string(EnumName(S.Runde)) + " " + Seite(S.IdM1) + "-" + Seite(S.IdM2);
}

// The later rounds of a list (everything after the matches between teams), and how many
// matches between teams came before them.
struct TAufbau {
    int Mannschaftsspiele = 0;
    std::vector<std::string> Folgerunden;
};

// Counting stops at the first match with a negative side; because of the Folgerunden.empty()
// check, a later match between two teams is listed as "T-T" in Folgerunden instead of being
// counted.
TAufbau Aufbau(const TSpieleListe& ASpiele) {
    TAufbau A;
    for (const TSpielRec& S : ASpiele) {
        if (S.IdM1 >= 0 && S.IdM2 >= 0 && A.Folgerunden.empty())
            ++A.Mannschaftsspiele;
        else
            A.Folgerunden.push_back(Beschreibung(S));
    }
    return A;
}

} // namespace

TEST(JederGegenJeden, ExactOrdersOfSmallRoundRobins) {
    EXPECT_EQ(Paare(0), TPaare{});
    EXPECT_EQ(Paare(1), TPaare{});
    EXPECT_EQ(Paare(2), (TPaare{{1, 2}}));
    // No reordering below four teams.
    EXPECT_EQ(Paare(3), (TPaare{{1, 2}, {3, 1}, {2, 3}}));
    // The first pass of the first attempt moves (3,4) forward; the result is not balanced
    // (team 2 plays twice in a row) but close enough to be used.
    EXPECT_EQ(Paare(4), (TPaare{{1, 2}, {3, 4}, {1, 4}, {2, 3}, {4, 2}, {3, 1}}));
    // Index i holds team i + 1, and Min is the fewest matches between two of its appearances: team
    // 1 plays at positions 0, 2 and 5 (Min 1), team 2 at 0, 3 and 4 (Min 0).
    const TMinMaxArr Abstaende = PaarAbstaende(JederGegenJedenPaare(4), 4);
    EXPECT_EQ(Abstaende[1].Min, 0);
    EXPECT_EQ(Abstaende[0].Min, 1);
}

// Every team must have the same smallest gap, and since it is at least 1, no team plays two
// matches in a row.
TEST(JederGegenJeden, SixTeamsEndBalanced) {
    const TMinMaxArr Abstaende = PaarAbstaende(JederGegenJedenPaare(6), 6);
    for (const TMinMax& A : Abstaende)
        EXPECT_EQ(A.Min, Abstaende[0].Min);
    EXPECT_GE(Abstaende[0].Min, 1);
}

TEST(JederGegenJeden, EveryPairingOnceForEveryCategorySize) {
    // Checks every list size up to the category limit: no team plays itself, numbers stay in 1..n,
    // and the set of unordered pairs reaches n * (n - 1) / 2, for example 10 for n = 5.
    for (int n = 2; n <= MaxMannschaftenKategorie; ++n) {
        SCOPED_TRACE(n);
        std::set<std::pair<int, int>> Gesehen;
        for (const auto& [a, b] : Paare(n)) {
            ASSERT_NE(a, b);
            ASSERT_TRUE(a >= 1 && a <= n && b >= 1 && b <= n);
            // The pair is normalised to (min, max), so a later (2,1) after (1,2) also counts as a
            // repeat.
            EXPECT_TRUE(Gesehen.insert({std::min(a, b), std::max(a, b)}).second);
        }
        EXPECT_EQ(static_cast<int>(Gesehen.size()), n * (n - 1) / 2);
    }
}

// The pair numbers 1..n index into the team list: the order (1,2), (3,1), (2,3) for three teams
// with ids 7, 3 and 9 becomes (7,3), (9,7), (3,9).
TEST(JederGegenJeden, RecordsCarryTheTeamIdsAndNoHall) {
    TSpielplan Plan;
    TMannschaftenListe M(3);
    M[0].Id = 7;
    M[1].Id = 3;
    M[2].Id = 9;
    const TSpieleListe Spiele = Plan.CreateJederGegenJeden(M);
    ASSERT_EQ(Spiele.size(), 3u);
    const std::vector<std::pair<int32_t, int32_t>> Erwartet = {{7, 3}, {9, 7}, {3, 9}};
    for (std::size_t i = 0; i < Spiele.size(); ++i) {
        EXPECT_EQ(std::make_pair(Spiele[i].IdM1, Spiele[i].IdM2), Erwartet[i]);
        EXPECT_EQ(Spiele[i].IdHalle, -1);
        EXPECT_EQ(Spiele[i].Runde, TRundentyp::rtPunkterunde);
        EXPECT_EQ(Spiele[i].SpielStatus, TSpielStatus::ssOffen);
    }
    // One team has nobody to play, so the list is empty.
    EXPECT_TRUE(Plan.CreateJederGegenJeden(TMannschaftenListe(1)).empty());
}

TEST(Spielliste, MatchesAndPlaceholdersOfEveryMode) {
    struct TFall {
        const char* Name;
        std::vector<int> Gruppen; // one entry per team: its group
        std::function<void(TEinstellungen&)> Einstellen;
        int Mannschaftsspiele;
        std::vector<std::string> Folgerunden;
    };
    // Returns a settings function for a championship with groups, choosing the intermediate round,
    // the placement matches and the final type.
    const auto Meisterschaft = [](bool AZwischenrundeS, bool APlatzierungS, TFinaltyp AFinaltyp) {
        return [=](TEinstellungen& E) {
            E.Spieltyp = TSpieltyp::stMeisterschaft;
            E.GruppenS = true;
            E.ZwischenrundeS = AZwischenrundeS;
            E.VorrundePlatzierungS = APlatzierungS;
            E.Finaltyp = AFinaltyp;
        };
    };
    // The place-3 match and the final refer to the semifinals through the L and S placeholders,
    // not to teams.
    const std::vector<std::string> Halbfinale = {"rtHalbfinale V1-V4", "rtHalbfinale V2-V3", "rtPlatz3 L1-L2",
                                                 "rtFinale S1-S2"};
    // The top three of group 1 meet the top three of group 2 in three passes of three matches;
    // place i meets place i, then place i + 1, then place i + 2 of the other group, counted modulo
    // 3.
    const std::vector<std::string> Zwischenrunde = {
        "rtZwischenrunde G1.1-G2.1", "rtZwischenrunde G1.2-G2.2", "rtZwischenrunde G1.3-G2.3",
        "rtZwischenrunde G1.1-G2.2", "rtZwischenrunde G1.2-G2.3", "rtZwischenrunde G1.3-G2.1",
        "rtZwischenrunde G1.1-G2.3", "rtZwischenrunde G1.2-G2.1", "rtZwischenrunde G1.3-G2.2"};
    // Returns a copy of A with B appended, so the shared lists above stay unchanged.
    const auto Verbunden = [](std::vector<std::string> A, const std::vector<std::string>& B) {
        A.insert(A.end(), B.begin(), B.end());
        return A;
    };
    // The expected team-match counts follow from the group sizes: one group of five gives 10, two
    // groups of four give 2 * 6 = 12, two of five give 20, and two of three give 6.
    const std::vector<TFall> Faelle = {
        {"single round robin with semifinals", {1, 1, 1, 1, 1}, [](TEinstellungen&) {}, 10, Halbfinale},
        {"single round robin without finals",
         {1, 1, 1},
         [](TEinstellungen& E) { E.Finaltyp = TFinaltyp::ftKein; },
         3,
         {}},
        {"single round robin with a final only",
         {1, 1, 1},
         [](TEinstellungen& E) { E.Finaltyp = TFinaltyp::ftFinale; },
         3,
         {"rtFinale V1-V2"}},
        {"championship without groups is one round robin",
         {1, 2, 1, 2},
         [](TEinstellungen& E) {
             E.Spieltyp = TSpieltyp::stMeisterschaft;
             E.GruppenS = false;
         },
         6,
         Halbfinale},
        {"two groups of four with intermediate round and placement",
         {1, 1, 1, 1, 2, 2, 2, 2},
         Meisterschaft(true, true, TFinaltyp::ftHalbfinale),
         12,
         Verbunden(Verbunden(Zwischenrunde, {"rtPlatzierung G1.4-G2.4"}),
                   {"rtHalbfinale Z1-Z4", "rtHalbfinale Z2-Z3", "rtPlatz3 L1-L2", "rtFinale S1-S2"})},
        {"two groups of five, intermediate round, placement, no finals",
         {1, 1, 1, 1, 1, 2, 2, 2, 2, 2},
         Meisterschaft(true, true, TFinaltyp::ftKein),
         20,
         Verbunden(Zwischenrunde, {"rtPlatzierung G1.4-G2.4", "rtPlatzierung G1.5-G2.5"})},
        {"intermediate round without placement matches",
         {1, 1, 1, 1, 2, 2, 2, 2},
         Meisterschaft(true, false, TFinaltyp::ftFinale),
         12,
         Verbunden(Zwischenrunde, {"rtFinale Z1-Z2"})},
        {"two groups without intermediate round: crossed semifinals, no placement",
         {1, 1, 1, 1, 2, 2, 2, 2},
         Meisterschaft(false, true, TFinaltyp::ftHalbfinale),
         12,
         {"rtHalbfinale G1.1-G2.2", "rtHalbfinale G2.1-G1.2", "rtPlatz3 L1-L2", "rtFinale S1-S2"}},
        {"two groups with a final only",
         {1, 1, 1, 2, 2, 2},
         Meisterschaft(false, false, TFinaltyp::ftFinale),
         6,
         {"rtFinale G1.1-G2.1"}},
        {"two groups without finals",
         {1, 1, 1, 2, 2, 2},
         Meisterschaft(false, true, TFinaltyp::ftKein),
         6,
         {}},
        // A single group is numbered 1 and its finals take the places of the preliminary round.
        {"all teams in group 2 form one group",
         {2, 2, 2, 2},
         Meisterschaft(true, true, TFinaltyp::ftHalbfinale),
         6,
         Halbfinale},
    };
    for (const TFall& Fall : Faelle) {
        SCOPED_TRACE(Fall.Name);
        // Each case is built once for men and once for women and must give the same structure;
        // only the DamenS flag inside the placeholders differs.
        for (const bool DamenS : {false, true}) {
            TTestTurnier T;
            for (std::size_t i = 0; i < Fall.Gruppen.size(); ++i)
                T.Mannschaft("M" + std::to_string(i), Fall.Gruppen[i], false, DamenS);
            T.Einstellen(DamenS, Fall.Einstellen);
            // A fixed seed keeps the random order the same on each run, so the exact sequence in
            // Folgerunden can be compared.
            TStandardZufall Zufall(3);
            const TSpiellisteErgebnis Liste =
                SpiellisteErstellen(T.Daten().Spielplan, DamenS, T.Daten().Mannschaften, Zufall);
            // ASSERT returns from the whole test, so an error text in one case also skips every
            // later case.
            ASSERT_EQ(Liste.Fehler, "");
            const TAufbau A = Aufbau(Liste.Spiele);
            EXPECT_EQ(A.Mannschaftsspiele, Fall.Mannschaftsspiele);
            EXPECT_EQ(A.Folgerunden, Fall.Folgerunden);
            for (const TSpielRec& S : Liste.Spiele) {
                EXPECT_EQ(S.IdHalle, -1);
                for (const int32_t Id : {S.IdM1, S.IdM2}) {
                    // Ids that are plain teams decode to nothing and are skipped; each placeholder
                    // must carry the category it was built for.
                    if (const auto Code = PlatzhalterDekodieren(Id)) {
                        EXPECT_EQ(Code->DamenS, DamenS);
                    }
                }
            }
        }
    }
}

// The round type of the round-robin matches depends on the mode: home and away gets rtHinRueck,
// and a championship gets rtGruppenspiele only when GruppenS is set.
TEST(Spielliste, RoundsOfTheRoundRobins) {
    struct TFall {
        const char* Name;
        TSpieltyp Spieltyp;
        bool GruppenS;
        TRundentyp Runde;
    };
    for (const TFall& Fall : std::vector<TFall>{
             {"single round robin", TSpieltyp::stEinfach, true, TRundentyp::rtPunkterunde},
             {"home and away", TSpieltyp::stHinRueck, true, TRundentyp::rtHinRueck},
             {"championship with groups", TSpieltyp::stMeisterschaft, true, TRundentyp::rtGruppenspiele},
             {"championship without groups", TSpieltyp::stMeisterschaft, false, TRundentyp::rtPunkterunde},
         }) {
        SCOPED_TRACE(Fall.Name);
        TTestTurnier T;
        T.Mannschaftsreihe(4);
        T.Einstellen(false, [&](TEinstellungen& E) {
            E.Spieltyp = Fall.Spieltyp;
            E.GruppenS = Fall.GruppenS;
            E.Finaltyp = TFinaltyp::ftKein;
        });
        TStandardZufall Zufall(1);
        const TSpiellisteErgebnis Liste =
            SpiellisteErstellen(T.Daten().Spielplan, false, T.Daten().Mannschaften, Zufall);
        // Four teams give 4 * 3 / 2 = 6 matches; ftKein adds no later rounds.
        ASSERT_EQ(Liste.Spiele.size(), 6u);
        for (const TSpielRec& S : Liste.Spiele)
            EXPECT_EQ(S.Runde, Fall.Runde);
    }
}

// With three passes and four teams the list has 3 * 6 = 18 matches: matches 6..11 are the first
// pass with the sides swapped, and 12..17 repeat the first pass exactly.
TEST(Spielliste, HomeAndAwayPassesRepeatTheFirstAndSwapSidesInEvenPasses) {
    TTestTurnier T;
    T.Mannschaftsreihe(4);
    T.Einstellen(false, [](TEinstellungen& E) {
        E.Spieltyp = TSpieltyp::stHinRueck;
        E.HinRueckAnzahl = 3;
        E.Finaltyp = TFinaltyp::ftKein;
    });
    TStandardZufall Zufall(5);
    const TSpieleListe Spiele =
        SpiellisteErstellen(T.Daten().Spielplan, false, T.Daten().Mannschaften, Zufall).Spiele;
    ASSERT_EQ(Spiele.size(), 18u);
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(Spiele[i + 6].IdM1, Spiele[i].IdM2);
        EXPECT_EQ(Spiele[i + 6].IdM2, Spiele[i].IdM1);
        EXPECT_EQ(Spiele[i + 12], Spiele[i]);
    }
}

// Groups of three and four teams have 3 and 6 matches; the groups alternate while both have
// matches left, then the rest of group 2 follows.
TEST(Spielliste, GroupsTakeTurnsAndKeepToTheirTeams) {
    TTestTurnier T;
    std::set<int32_t> Gruppe1;
    for (int i = 0; i < 3; ++i)
        Gruppe1.insert(T.Mannschaft("Eins " + std::to_string(i), 1, false, true));
    for (int i = 0; i < 4; ++i)
        T.Mannschaft("Zwei " + std::to_string(i), 2, false, true);
    // Group 0 here, next to real groups, gets no matches, so it adds nothing to the expected
    // sequence.
    T.Mannschaft("Ohne Gruppe", 0, false, true);
    T.Einstellen(true, [](TEinstellungen& E) {
        E.Spieltyp = TSpieltyp::stMeisterschaft;
        E.ZwischenrundeS = false;
        E.Finaltyp = TFinaltyp::ftKein;
    });
    TStandardZufall Zufall(9);
    const TSpieleListe Spiele =
        SpiellisteErstellen(T.Daten().Spielplan, true, T.Daten().Mannschaften, Zufall).Spiele;
    // Group 1 has 3 matches, group 2 six: 1, 2, 1, 2, 1, 2, 2, 2, 2. The team without a group
    // plays nothing.
    const std::vector<int> Erwartet = {1, 2, 1, 2, 1, 2, 2, 2, 2};
    ASSERT_EQ(Spiele.size(), Erwartet.size());
    for (std::size_t i = 0; i < Spiele.size(); ++i) {
        // The group of a match is taken from its first side, and the second side must lie in the
        // same group.
        const bool ErsteS = Gruppe1.count(Spiele[i].IdM1) > 0;
        EXPECT_EQ(ErsteS ? 1 : 2, Erwartet[i]) << i;
        EXPECT_EQ(Gruppe1.count(Spiele[i].IdM2) > 0, ErsteS) << i;
        EXPECT_EQ(Spiele[i].Runde, TRundentyp::rtGruppenspiele);
    }
}

TEST(Spielliste, FailureTexts) {
    struct TFall {
        const char* Name;
        bool DamenS;
        // Each entry is a team: its group number and whether it is a guest.
        std::vector<std::pair<int, bool>> Mannschaften; // group and guest
        std::function<void(TEinstellungen&)> Einstellen;
        std::string Text;
    };
    // AGastS fills GastFolgerundenS; passing false leaves guests out of the count of qualifying
    // teams.
    const auto Gruppen = [](bool AZwischenrundeS, TFinaltyp AFinaltyp, bool AGastS = true) {
        return [=](TEinstellungen& E) {
            E.Spieltyp = TSpieltyp::stMeisterschaft;
            E.ZwischenrundeS = AZwischenrundeS;
            E.Finaltyp = AFinaltyp;
            E.GastFolgerundenS = AGastS;
        };
    };
    // The qualifying minimum per group depends on the later round: three for an intermediate
    // round, two for crossed semifinals, one for a final of the group winners. Without groups, a
    // final needs two teams and semifinals need four.
    const std::vector<TFall> Faelle = {
        {"a group of two",
         false,
         {{1, false}, {1, false}, {1, false}, {2, false}, {2, false}},
         Gruppen(false, TFinaltyp::ftKein),
         "Es müssen mindestens 3 Herrenmannschaften in Gruppe 2 vorhanden sein!"},
        {"no team in any group counts as group 1",
         true,
         {{0, false}, {0, false}, {3, false}},
         Gruppen(false, TFinaltyp::ftKein),
         "Es müssen mindestens 3 Damenmannschaften in Gruppe 1 vorhanden sein!"},
        {"intermediate round needs three qualifying teams per group",
         true,
         {{1, false}, {1, false}, {1, true}, {2, false}, {2, false}, {2, false}},
         Gruppen(true, TFinaltyp::ftHalbfinale, false),
         "Für diese Folge- oder Finalrunde müssen in Gruppe 1 mindestens 3 qualifikationsberechtigte "
         "Damenmannschaften vorhanden sein."},
        {"crossed semifinals need two per group",
         false,
         {{1, false}, {1, false}, {1, false}, {2, false}, {2, true}, {2, true}},
         Gruppen(false, TFinaltyp::ftHalbfinale, false),
         "Für diese Folge- oder Finalrunde müssen in Gruppe 2 mindestens 2 qualifikationsberechtigte "
         "Herrenmannschaften vorhanden sein."},
        {"a final of the group winners needs one per group",
         false,
         {{1, true}, {1, true}, {1, true}, {2, false}, {2, false}, {2, false}},
         Gruppen(false, TFinaltyp::ftFinale, false),
         "Für diese Folge- oder Finalrunde müssen in Gruppe 1 mindestens 1 qualifikationsberechtigte "
         "Herrenmannschaften vorhanden sein."},
        {"a final needs two qualifying teams",
         true,
         {{1, false}, {1, true}, {1, true}},
         [](TEinstellungen& E) {
             E.Finaltyp = TFinaltyp::ftFinale;
             E.GastFolgerundenS = false;
         },
         "Für ein Damen-Finale müssen mindestens 2 qualifikationsberechtigte Damenmannschaften vorhanden "
         "sein!"},
        {"semifinals need four teams",
         false,
         {{1, false}, {1, false}, {1, false}},
         [](TEinstellungen&) {},
         "Für Halbfinale+Finale müssen mindestens 4 qualifikationsberechtigte Herrenmannschaften vorhanden "
         "sein!"},
        {"guests do not count without GastFolgerundenS",
         false,
         {{1, false}, {1, false}, {1, false}, {1, true}, {1, true}},
         [](TEinstellungen& E) { E.GastFolgerundenS = false; },
         "Für Halbfinale+Finale müssen mindestens 4 qualifikationsberechtigte Herrenmannschaften vorhanden "
         "sein!"},
        {"a single group gets the finals of the whole category",
         true,
         {{1, false}, {1, false}, {1, false}},
         Gruppen(true, TFinaltyp::ftHalbfinale),
         "Für Halbfinale+Finale müssen mindestens 4 qualifikationsberechtigte Damenmannschaften vorhanden "
         "sein!"},
    };
    for (const TFall& Fall : Faelle) {
        SCOPED_TRACE(Fall.Name);
        TTestTurnier T;
        for (std::size_t i = 0; i < Fall.Mannschaften.size(); ++i)
            T.Mannschaft("M" + std::to_string(i), Fall.Mannschaften[i].first, Fall.Mannschaften[i].second,
                         Fall.DamenS);
        T.Einstellen(Fall.DamenS, Fall.Einstellen);
        TStandardZufall Zufall(2);
        const TSpiellisteErgebnis Liste =
            SpiellisteErstellen(T.Daten().Spielplan, Fall.DamenS, T.Daten().Mannschaften, Zufall);
        // A refusal must give both the exact text and an empty match list.
        EXPECT_EQ(Liste.Fehler, Fall.Text);
        EXPECT_TRUE(Liste.Spiele.empty());
    }
}

TEST(Spielliste, CreationStopsAtTheFirstFailingCategory) {
    TTestTurnier T;
    T.Halle();
    // Three teams per category are fewer than the four the semifinals need with the default final
    // type.
    T.Mannschaftsreihe(3, false);
    T.Mannschaftsreihe(3, true);
    EXPECT_FALSE(T.Erstellen());
    // The men fail first; the women's list is not even built.
    EXPECT_EQ(T.Meldungen.Texte(TRueckfrageArt::Information),
              std::vector<std::string>{"Für Halbfinale+Finale müssen mindestens 4 "
                                       "qualifikationsberechtigte Herrenmannschaften vorhanden "
                                       "sein!"});
    // Creating the women alone reports theirs.
    EXPECT_FALSE(T.Erstellen(1));
    EXPECT_EQ(T.Meldungen.Texte(TRueckfrageArt::Information),
              std::vector<std::string>{"Für Halbfinale+Finale müssen mindestens 4 "
                                       "qualifikationsberechtigte Damenmannschaften vorhanden "
                                       "sein!"});
}

// 19 teams are one more than the 18 the message allows for men.
TEST(Spielliste, TooManyTeamsAreRefusedBeforeAnythingElse) {
    TTestTurnier T;
    T.Halle();
    T.Mannschaftsreihe(19, false);
    EXPECT_FALSE(T.Erstellen());
    EXPECT_EQ(T.Meldungen.Texte(TRueckfrageArt::Information),
              std::vector<std::string>{"Für Herren sind höchstens 18 Mannschaften zulässig!"});
    // Without messages the refusal is silent.
    TStandardZufall Zufall(1);
    TSkriptRueckfragen Protokoll;
    // Calls ErstellenOk directly with a TErstellungsUmgebung built from the halls, the teams, the
    // random source and a TSkriptRueckfragen, so every message would land in its protocol.
    EXPECT_FALSE(T.Daten().Spielplan.ErstellenOk(
        -1, false, TErstellungsUmgebung{T.Daten().Hallen, T.Daten().Mannschaften, Zufall, &Protokoll}));
    EXPECT_TRUE(Protokoll.Protokoll().empty());
}

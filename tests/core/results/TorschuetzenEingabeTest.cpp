/*
 * Tests how goal scorers are entered for one played match. TorsummeJePhase adds up goals per side
 * and phase. TSpielTorschuetzenZustand works on a copy of the match: Init trims and normalizes the
 * copy, then the setters for row, team, kind and count text edit it. InfoZeilen compares the
 * entered scorers with the result, and Uebernehmen either writes the copy back or reports an error
 * through the scripted prompts. Each case builds its own TAufbau, so no tournament, prompt log or
 * state carries over between cases, and Init is always called before the state is queried.
 */
#include "results/TorschuetzenEingabe.h"

#include "../TestTurnier.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace rundora;
using namespace rundora::test;

namespace {

using enum TRundentyp;
using enum TTorart;

// Expected last line of the information box. Every case of the comparison test checks it, and in
// the free-throw test the own-goal hint takes its place once an own-goal kind is chosen.
const std::string Hinweis =
    "Hinweis: Strafwürfe während der regulären Spielzeit werden als normale Tore unter T "
    "eingetragen. FW meint nur Freiwurftreffer zur Entscheidung. VL und FW zählen nicht "
    "für Beste Offensive/Beste Defensive.";

// The arguments follow the field order of TSpielertoreRec: id, regular goals, extra-time goals,
// free-throw hits, own goals, extra-time own goals. Trailing counts default to 0, so Eintrag(30,
// 2) means two regular goals and nothing else.
TSpielertoreRec Eintrag(int32_t AId, int32_t ATore, int32_t AVerlaengerung = 0, int32_t AFreiwurf = 0,
                        int32_t AEigentore = 0, int32_t AVerlaengerungEigentore = 0) {
    return {AId, ATore, AVerlaengerung, AFreiwurf, AEigentore, AVerlaengerungEigentore};
}

// Adler (players 10 "7 Anna Alt", 11 without any name, 40) against Biber (20 "9 Bernd Berg",
// 40); Chaos (30 "Cara Chor") plays elsewhere. Id 40 is carried by two players.
struct TAufbau {
    // Declared before A, B and C, because their initializers call T.Mannschaft and members are
    // initialized in declaration order.
    TTestTurnier T;
    TSkriptRueckfragen R;
    int32_t A = T.Mannschaft("Adler");
    int32_t B = T.Mannschaft("Biber");
    int32_t C = T.Mannschaft("Chaos");

    // Player 11 has empty names and id 40 is registered for both Adler and Biber, so the lookup by
    // id is ambiguous for it.
    TAufbau() {
        T.Spieler(A, 10, "Anna", "Alt", "7");
        T.Spieler(A, 11, "", "");
        T.Spieler(A, 40, "Doppel", "A");
        T.Spieler(B, 20, "Bernd", "Berg", "9");
        T.Spieler(B, 40, "Doppel", "B");
        T.Spieler(C, 30, "Cara", "Chor");
    }

    // These teams are passed to both TorsummeJePhase and the state, so both resolve player ids
    // against the same data.
    const TMannschaften& Mannschaften() { return T.Daten().Mannschaften; }

    // A played match Adler - Biber, number 7.
    TSpielRec Spiel(TRundentyp ARunde, int32_t ATore1, int32_t ATore2, TSpielertoreListe AListe1 = {},
                    TSpielertoreListe AListe2 = {}) {
        // The record is copied out of the schedule, so the edits below touch only this copy.
        // SpielNr 7 is what the info box shows as "Spiel: 7". Index 0 of Spielertore is the list
        // entered under team 1.
        auto S = T.Daten().Spielplan.Get(T.Spiel(A, B, ATore1, ATore2, ARunde));
        S.SpielNr = 7;
        S.Spielertore = {std::move(AListe1), std::move(AListe2)};
        return S;
    }

    // The state is given R, whose recorded errors, announcements and log the later tests inspect.
    TSpielTorschuetzenZustand Zustand() { return TSpielTorschuetzenZustand(Mannschaften(), R); }
};

// Collects the kinds the state offers, in its order, so a whole list can be compared at once.
std::vector<TTorart> Arten(const TSpielTorschuetzenZustand& Z) {
    std::vector<TTorart> Ergebnis;
    for (const auto& E : Z.Torarten()) {
        Ergebnis.push_back(E.Art);
    }
    return Ergebnis;
}

// Collects the display text of each row in the current team's player list.
std::vector<std::string> Texte(const TSpielTorschuetzenZustand& Z) {
    std::vector<std::string> Ergebnis;
    for (const auto& Zeile : Z.Spielerliste()) {
        Ergebnis.push_back(Zeile.Text);
    }
    return Ergebnis;
}

// The lines of the information box that compare the scorers with the result.
std::vector<std::string> TorschuetzenZeilen(const TSpielTorschuetzenZustand& Z) {
    // The filter keeps every line starting with "Torschützen", including the general lines that
    // have no phase.
    std::vector<std::string> Ergebnis;
    for (const auto& Zeile : Z.InfoZeilen()) {
        if (Zeile.starts_with("Torschützen")) {
            Ergebnis.push_back(Zeile);
        }
    }
    return Ergebnis;
}

std::size_t ZeileVon(const TSpielTorschuetzenZustand& Z, int32_t AId) {
    const auto& Liste = Z.Spielerliste();
    const auto Treffer = std::find_if(Liste.begin(), Liste.end(),
                                      [AId](const TTorschuetzenZeile& A) { return A.SpielerId == AId; });
    // EXPECT_NE does not stop the test, so on a miss the returned index equals the list size.
    EXPECT_NE(Treffer, Liste.end()) << "no row for player " << AId;
    return static_cast<std::size_t>(Treffer - Liste.begin());
}

// A goal counts for the team its player belongs to, and an own goal for the other team. The side a
// list is entered under matters only when the id is unknown, shared or from a third team. Case 2
// traced: player 20 under team 1 with 1 goal, 2 free throws, 2 own goals and 1 extra-time own goal
// gives regular 2:1, extra time 1:0, free throws 0:2.
TEST(TorschuetzenEingabe, TorsummeJePhaseZaehltJedenEintragFuerDieMannschaftSeinesSpielers) {
    struct TFall {
        std::string Name;
        TSpielertoreListe Liste1, Liste2;
        // Rows are indexed by the phase cast to an integer, so their order must match tpRegulaer,
        // tpVerlaengerung and tpFreiwurf as 0, 1 and 2.
        std::array<std::array<int64_t, 2>, 3> Summen; // regular, extra time, free throws; side 1, 2
    };
    const std::vector<TFall> Faelle = {
        {"goals for the own side, own goals for the other",
         {Eintrag(10, 2, 1, 3, 1, 1)},
         {},
         {{{2, 1}, {1, 1}, {3, 0}}}},
        {"a player of team 2 under team 1 counts for team 2, his own goals for team 1",
         {Eintrag(20, 1, 0, 2, 2, 1)},
         {},
         {{{2, 1}, {1, 0}, {0, 2}}}},
        {"the unknown player counts for the side he was entered under",
         {},
         {Eintrag(-1, 3, 0, 0, 0, 1)},
         {{{0, 3}, {1, 0}, {0, 0}}}},
        {"an id of two players counts for the side it was entered under",
         {},
         {Eintrag(40, 1, 0, 0, 1)},
         {{{1, 1}, {0, 0}, {0, 0}}}},
        {"a player of neither team counts for the side he was entered under",
         {Eintrag(30, 2)},
         {Eintrag(10, 1)},
         {{{3, 0}, {0, 0}, {0, 0}}}},
    };
    for (const auto& Fall : Faelle) {
        SCOPED_TRACE(Fall.Name);
        TAufbau U;
        const auto Spiel = U.Spiel(rtFinale, 0, 0, Fall.Liste1, Fall.Liste2);
        for (const auto Phase : {TTorphase::tpRegulaer, TTorphase::tpVerlaengerung, TTorphase::tpFreiwurf}) {
            SCOPED_TRACE(static_cast<int>(Phase));
            const auto& Erwartet = Fall.Summen[static_cast<std::size_t>(Phase)];
            EXPECT_EQ(TorsummeJePhase(Spiel, 1, Phase, U.Mannschaften()), Erwartet[0]);
            EXPECT_EQ(TorsummeJePhase(Spiel, 2, Phase, U.Mannschaften()), Erwartet[1]);
        }
    }
}

// Init drops whatever the round cannot have. A group match loses extra time, free throws and the
// winner. A knock-out match that is not drawn, or is drawn with winner 0, keeps the extra-time
// kinds but loses the free throws. Only the drawn third-place match with winner 2 keeps all five
// kinds and every count.
TEST(TorschuetzenEingabe, OeffnenRaeumtAufWasDieRundeNichtKennt) {
    struct TFall {
        std::string Name;
        TRundentyp Runde;
        std::array<int32_t, 2> Tore, Verlaengerung, Freiwurf;
        int32_t Sieger;
        std::vector<TTorart> Arten;
        std::array<int32_t, 2> VerlaengerungDanach, FreiwurfDanach;
        int32_t SiegerDanach;
        TSpielertoreListe Liste1, Liste2;
    };
    const auto Alle =
        std::vector{taRegulaer, taVerlaengerung, taFreiwurf, taEigentor, taEigentorVerlaengerung};
    const std::vector<TFall> Faelle = {
        {"group match: no extra time, no free throws",
         rtGruppenspiele,
         {1, 0},
         {1, 0},
         {2, 1},
         1,
         {taRegulaer, taEigentor},
         {0, 0},
         {0, 0},
         0,
         {Eintrag(10, 1, 0, 0, 1)},
         {}},
        {"final 3:1 with free-throw hits entered earlier",
         rtFinale,
         {3, 1},
         {0, 0},
         {4, 3},
         1,
         {taRegulaer, taVerlaengerung, taEigentor, taEigentorVerlaengerung},
         {0, 0},
         {0, 0},
         0,
         {Eintrag(10, 1, 1, 0, 1, 1)},
         {Eintrag(20, 0, 2)}},
        {"knock-out draw without a winner",
         rtHalbfinale,
         {1, 1},
         {0, 0},
         {4, 3},
         0,
         {taRegulaer, taVerlaengerung, taEigentor, taEigentorVerlaengerung},
         {0, 0},
         {0, 0},
         0,
         {Eintrag(10, 1, 1, 0, 1, 1)},
         {Eintrag(20, 0, 2)}},
        {"knock-out draw decided by free throws keeps everything",
         rtPlatz3,
         {1, 1},
         {1, 1},
         {4, 3},
         2,
         Alle,
         {1, 1},
         {4, 3},
         2,
         {Eintrag(10, 1, 1, 1, 1, 1)},
         {Eintrag(20, 0, 2)}},
    };
    for (const auto& Fall : Faelle) {
        SCOPED_TRACE(Fall.Name);
        TAufbau U;
        // The same entries go in for every case. Fall.Liste1 and Fall.Liste2 are the lists
        // expected after trimming, for example Eintrag(10, 1, 0, 0, 1) in the group match.
        auto Spiel = U.Spiel(Fall.Runde, Fall.Tore[0], Fall.Tore[1], {Eintrag(10, 1, 1, 1, 1, 1)},
                             {Eintrag(20, 0, 2)});
        Spiel.VerlaengerungTore = Fall.Verlaengerung;
        Spiel.FreiwurfTreffer = Fall.Freiwurf;
        Spiel.BevorzugteMannschaft = Fall.Sieger;
        auto Z = U.Zustand();
        Z.Init(Spiel);
        EXPECT_EQ(Arten(Z), Fall.Arten);
        EXPECT_EQ(Z.Spiel().VerlaengerungTore, Fall.VerlaengerungDanach);
        EXPECT_EQ(Z.Spiel().FreiwurfTreffer, Fall.FreiwurfDanach);
        EXPECT_EQ(Z.Spiel().BevorzugteMannschaft, Fall.SiegerDanach);
        EXPECT_EQ(Z.Spiel().Spielertore[0], Fall.Liste1);
        EXPECT_EQ(Z.Spiel().Spielertore[1], Fall.Liste2);
        // A kind the list does not offer cannot be chosen.
        const bool FreiwurfS = std::ranges::find(Fall.Arten, taFreiwurf) != Fall.Arten.end();
        Z.SetTorart(taFreiwurf);
        EXPECT_EQ(Z.Torart(), FreiwurfS ? taFreiwurf : taRegulaer);
    }
}

TEST(TorschuetzenEingabe, OeffnenSortiertEintraegeZuIhrerMannschaftUndBegrenztDieAnzahlen) {
    TAufbau U;
    // Traced: Bernd's 60 goals and 1 own goal under team 1 move to team 2 and merge with his 50
    // there. The 110 goals are capped at 99, and the merged entry takes the place of his team-2
    // entry. The two unknown entries 1 and 2 merge into 3 at the first one's position, 150 becomes
    // 99, and -3 becomes 0.
    auto Spiel = U.Spiel(rtFinale, 0, 0,
                         {Eintrag(20, 60, 0, 0, 1), Eintrag(-1, 1), Eintrag(30, 150), Eintrag(-1, 2),
                          Eintrag(40, 1), Eintrag(11, -3, 1)},
                         {Eintrag(20, 50), Eintrag(40, 2)});
    auto Z = U.Zustand();
    Z.Init(Spiel);
    // Bernd's two entries become one at most 99; the unknown player's add up; the third team's
    // player and the shared id stay where they were entered; a negative count becomes 0.
    EXPECT_EQ(Z.Spiel().Spielertore[0],
              (TSpielertoreListe{Eintrag(-1, 3), Eintrag(30, 99), Eintrag(40, 1), Eintrag(11, 0, 1)}));
    EXPECT_EQ(Z.Spiel().Spielertore[1], (TSpielertoreListe{Eintrag(20, 99, 0, 0, 1), Eintrag(40, 2)}));
}

TEST(TorschuetzenEingabe, SpielerlisteZeigtKaderUnbekanntenUndWeitereEintraege) {
    TAufbau U;
    // Anna's 1 goal and 1 extra-time own goal show as Anzahlen {1, 0, 0, 0, 1}, one count per kind
    // in the order of the kinds.
    auto Spiel = U.Spiel(rtFinale, 2, 1, {Eintrag(10, 1, 0, 0, 0, 1), Eintrag(30, 1)}, {Eintrag(-1, 1)});
    auto Z = U.Zustand();
    Z.Init(Spiel);
    EXPECT_EQ(Z.MannschaftNamen(), (std::array<std::string, 2>{"Adler", "Biber"}));
    // The roster in its order (by surname), the unknown player, then a player of another team.
    EXPECT_EQ(Texte(Z),
              (std::vector<std::string>{"11", "40", "7 Anna Alt", "Unbekannter Spieler", "Cara Chor"}));
    EXPECT_EQ(Z.Spielerliste()[2].Anzahlen, (std::array<int32_t, 5>{1, 0, 0, 0, 1}));
    EXPECT_EQ(Z.Spielerliste()[4].Anzahlen, (std::array<int32_t, 5>{1, 0, 0, 0, 0}));
    // The first row, player 11 without an entry, is selected after Init and shows count 0.
    EXPECT_EQ(Z.Auswahl(), 0u);
    EXPECT_EQ(Z.AnzahlText(), "0");
    Z.SetAuswahl(2);
    EXPECT_EQ(Z.AnzahlText(), "1");

    // An edit keeps the chosen row; another team starts at its first row.
    Z.SetAuswahl(3);
    EXPECT_EQ(Z.AnzahlText(), "0");
    // The count is stored for the unknown player's row, yet row 3 stays selected.
    Z.SetAnzahlText("2");
    EXPECT_EQ(Z.Auswahl(), 3u);
    // Switching to Biber rebuilds the list without the third-team row and resets the selection to
    // row 0. Its unknown player shows the 1 entered under team 2.
    Z.SetMannschaft(2);
    EXPECT_EQ(Texte(Z), (std::vector<std::string>{"40", "9 Bernd Berg", "Unbekannter Spieler"}));
    EXPECT_EQ(Z.Auswahl(), 0u);
    Z.SetAuswahl(2);
    EXPECT_EQ(Z.AnzahlText(), "1");
}

TEST(TorschuetzenEingabe, AnzahlfeldSpeichertGueltigeWerteSofort) {
    TAufbau U;
    auto Spiel = U.Spiel(rtGruppenspiele, 3, 0, {Eintrag(30, 1)});
    auto Z = U.Zustand();
    Z.Init(Spiel);

    // Three regular goals of the unknown player of team 1 count for team 1 and keep id -1.
    Z.SetAuswahl(ZeileVon(Z, -1));
    Z.SetAnzahlText(" 3 ");
    EXPECT_EQ(Z.Spiel().Spielertore[0], (TSpielertoreListe{Eintrag(30, 1), Eintrag(-1, 3)}));
    EXPECT_EQ(TorsummeJePhase(Z.Spiel(), 1, TTorphase::tpRegulaer, U.Mannschaften()), 4);

    // Each kind has its own count; text that is no count 0-99 changes nothing.
    Z.SetTorart(taEigentor);
    EXPECT_EQ(Z.AnzahlText(), "0");
    // Each rejected text stays in the field but changes nothing stored. The empty text, a value
    // over 99, a sign and trailing letters are all rejected, while the surrounding spaces of " 3 "
    // above were accepted.
    for (const auto* Text : {"", "100", "-1", "1a", "+1"}) {
        SCOPED_TRACE(Text);
        Z.SetAnzahlText(Text);
        EXPECT_EQ(Z.AnzahlText(), Text);
        EXPECT_EQ(Z.Spiel().Spielertore[0], (TSpielertoreListe{Eintrag(30, 1), Eintrag(-1, 3)}));
    }
    Z.SetAnzahlText("1");
    Z.SetTorart(taRegulaer);
    EXPECT_EQ(Z.AnzahlText(), "3");
    // Setting the regular count to 0 keeps the entry, because the own goal set to 1 above is still
    // nonzero.
    Z.SetAnzahlText("0");
    EXPECT_EQ(Z.Spiel().Spielertore[0], (TSpielertoreListe{Eintrag(30, 1), Eintrag(-1, 0, 0, 0, 1)}));

    // Clearing the last count removes the entry; the unknown player's row stays.
    Z.SetTorart(taEigentor);
    ASSERT_TRUE(Z.TorwertLoeschenMoeglichS());
    // Removing the last nonzero count removes the whole entry, yet the unknown player's row stays
    // listed.
    Z.TorwertLoeschen();
    EXPECT_EQ(Z.AnzahlText(), "0");
    EXPECT_EQ(Z.Spiel().Spielertore[0], (TSpielertoreListe{Eintrag(30, 1)}));

    // Typing 0 for the only count of a player outside the team removes his entry and his row.
    Z.SetTorart(taRegulaer);
    Z.SetAuswahl(ZeileVon(Z, 30));
    // Cara is not in Adler's roster, so her row exists only through her entry. Once the entry
    // goes, her row goes too and the selection falls back to row 0.
    Z.SetAnzahlText("0");
    EXPECT_TRUE(Z.Spiel().Spielertore[0].empty());
    EXPECT_EQ(Texte(Z), (std::vector<std::string>{"11", "40", "7 Anna Alt", "Unbekannter Spieler"}));
    EXPECT_EQ(Z.Auswahl(), 0u);

    // Without a chosen row there is nothing to set.
    Z.SetAuswahl(std::nullopt);
    EXPECT_FALSE(Z.TorwertLoeschenMoeglichS());
    // With no row selected, the count text stores nothing.
    Z.SetAnzahlText("5");
    EXPECT_TRUE(Z.Spiel().Spielertore[0].empty());
}

TEST(TorschuetzenEingabe, InfoFinaleNachFreiwuerfenOhneErfassteTreffer) {
    TAufbau U;
    // A 1:1 final decided for Adler with no free-throw hits recorded. The info box states this and
    // says the free-throw winner still decides the match.
    auto Spiel = U.Spiel(rtFinale, 1, 1, {Eintrag(10, 1)}, {Eintrag(20, 1)});
    Spiel.BevorzugteMannschaft = 1;
    auto Z = U.Zustand();
    Z.Init(Spiel);
    EXPECT_EQ(
        Z.InfoZeilen(),
        (std::vector<std::string>{
            "Spiel: 7 (Finale)", "Adler - Biber", "Reguläre Tore: 1:1", "Verlängerungstore: 0:0",
            "FW-Treffer: nicht erfasst.", "Adler gewinnt nach Freiwürfen",
            "Torschützen Reguläre Tore: passt, eingetragen 1:1.",
            "Torschützen Verlängerungstore: passt, eingetragen 0:0.",
            "Torschützen FW: keine FW-Treffer erfasst. Der FW-Sieger kann trotzdem das Spiel entscheiden.",
            Hinweis}));

    // A free-throw hit of a scorer brings the comparison; an own-goal kind adds its hint.
    Z.SetTorart(taFreiwurf);
    Z.SetAnzahlText("2");
    Z.SetTorart(taEigentorVerlaengerung);
    const auto Zeilen = Z.InfoZeilen();
    EXPECT_EQ(Zeilen[4], "FW-Treffer: nicht erfasst.");
    EXPECT_EQ(Zeilen[8], "Torschützen FW: Abweichung, eingetragen 2:0, erwartet 0:0.");
    EXPECT_EQ(Zeilen.back(),
              "Eigentor-Hinweis: Eigentore zählen im Ergebnis für den Gegner, werden aber beim "
              "verursachenden Spieler als ET geführt.");
    // InfoText joins the same lines with CRLF, starting with the match line.
    EXPECT_EQ(Z.InfoText().find("Spiel: 7 (Finale)\r\nAdler - Biber\r\n"), 0u);
}

TEST(TorschuetzenEingabe, InfoVergleichtTorschuetzenMitDemErgebnis) {
    struct TFall {
        std::string Name;
        TRundentyp Runde;
        std::array<int32_t, 2> Tore;
        TSpielertoreListe Liste1, Liste2;
        std::vector<std::string> Zeilen;
    };
    // In the third case Anna's own goal counts for Biber, so 2 goals plus her own goal plus
    // Bernd's 1 make 2:2. The semifinal case adds an extra-time comparison, and a third-team id
    // adds a warning before the comparisons.
    const std::vector<TFall> Faelle = {
        {"nothing entered", rtGruppenspiele, {2, 2}, {}, {}, {"Torschützen: noch nichts eingetragen."}},
        {"scorers 2:1 for a result 2:2",
         rtGruppenspiele,
         {2, 2},
         {Eintrag(10, 2)},
         {Eintrag(20, 1)},
         {"Torschützen Reguläre Tore: Abweichung, eingetragen 2:1, erwartet 2:2."}},
        {"an own goal completes the result",
         rtGruppenspiele,
         {2, 2},
         {Eintrag(10, 2, 0, 0, 1)},
         {Eintrag(20, 1)},
         {"Torschützen Reguläre Tore: passt, eingetragen 2:2."}},
        {"a player of another team",
         rtHalbfinale,
         {1, 0},
         {Eintrag(30, 1)},
         {},
         {"Torschützen: Mindestens ein Eintrag gehört nicht zu den aktuellen Mannschaften.",
          "Torschützen Reguläre Tore: passt, eingetragen 1:0.",
          "Torschützen Verlängerungstore: passt, eingetragen 0:0."}},
    };
    for (const auto& Fall : Faelle) {
        SCOPED_TRACE(Fall.Name);
        TAufbau U;
        auto Spiel = U.Spiel(Fall.Runde, Fall.Tore[0], Fall.Tore[1], Fall.Liste1, Fall.Liste2);
        auto Z = U.Zustand();
        Z.Init(Spiel);
        EXPECT_EQ(TorschuetzenZeilen(Z), Fall.Zeilen);
        EXPECT_EQ(Z.InfoZeilen().back(), Hinweis);
    }
}

TEST(TorschuetzenEingabe, OkSchreibtDieKopieZurueck) {
    TAufbau U;
    // Bernd of team 2 under team 1 with an own goal: it counts for team 1 and moves to team 2.
    auto Spiel = U.Spiel(rtGruppenspiele, 1, 0, {Eintrag(20, 0, 0, 0, 1)});
    Spiel.VerlaengerungTore = {2, 0};
    auto Z = U.Zustand();
    Z.Init(Spiel);
    EXPECT_EQ(TorschuetzenZeilen(Z),
              (std::vector<std::string>{"Torschützen Reguläre Tore: passt, eingetragen 1:0."}));
    Z.SetAuswahl(ZeileVon(Z, 10));
    Z.SetAnzahlText("2");
    // Uebernehmen writes the trimmed copy back. Bernd's entry lands in team 2's list, and the
    // extra-time goals set on this group match become 0:0. No prompt is recorded.
    ASSERT_TRUE(Z.Uebernehmen());
    EXPECT_EQ(Spiel.Spielertore[0], (TSpielertoreListe{Eintrag(10, 2)}));
    EXPECT_EQ(Spiel.Spielertore[1], (TSpielertoreListe{Eintrag(20, 0, 0, 0, 1)}));
    EXPECT_EQ(Spiel.VerlaengerungTore, (std::array<int32_t, 2>{0, 0}));
    EXPECT_TRUE(U.R.Protokoll().empty());
}

TEST(TorschuetzenEingabe, UngueltigeAnzahlOderSchliessenLassenDenDatensatzUnveraendert) {
    TAufbau U;
    auto Spiel = U.Spiel(rtFinale, 2, 0, {Eintrag(20, 1)});
    const auto Vorher = Spiel;
    {
        auto Z = U.Zustand();
        Z.Init(Spiel);
        // The 2 is stored in the copy, then the empty text is rejected but stays in the field.
        // Uebernehmen fails on it, with one error and one matching announcement.
        Z.SetAnzahlText("2");
        Z.SetAnzahlText("");
        EXPECT_FALSE(Z.Uebernehmen());
        EXPECT_EQ(U.R.Texte(TRueckfrageArt::Fehler),
                  (std::vector<std::string>{"Bitte gültige Tore eingeben."}));
        EXPECT_EQ(U.R.Ansagen(), (std::vector<std::string>{"Bitte gültige Tore eingeben."}));
        // The copy holds the stored 2, but the caller's record is untouched, both after the
        // failure and after the state is destroyed without Uebernehmen.
        EXPECT_EQ(Spiel, Vorher);
        // Closed without OK.
    }
    EXPECT_EQ(Spiel, Vorher);
}

} // namespace

/*
 * Checks the German explanation texts of evaluations: count words and signed differences, the
 * legend and fixed notes, evaluation notes, table-row explanations, neighbour reasons, code lines,
 * final-standings places and statistics rows. The TDreierRunde and TFinalTurnier fixtures build
 * tournaments through TTestTurnier. TAuswertung computes the evaluation and its notes once, then
 * finds rows by name and passes them to ZeilenErklaerung. Assertions compare whole strings or
 * substrings, and the expected texts use CRLF line breaks.
 */
#include "evaluation/Erklaerungen.h"

#include "evaluation/Endstand.h"

#include "../TestTurnier.h"

#include <gtest/gtest.h>

#include <functional>

using namespace rundora;
using rundora::test::TTestTurnier;

namespace {

using enum TSpielStatus;
using enum TRundentyp;

// Substring test used by most assertions below. An empty part is always found.
bool Enthaelt(const std::string& AText, const std::string& ATeil) {
    return AText.find(ATeil) != std::string::npos;
}

// Member order matters: Basis is built before E and E before Notizen, because each initializer
// reads the members before it.
struct TAuswertung {
    TAuswertungsbasis Basis;
    TRanglistenErgebnis E;
    std::string Notizen;

    explicit TAuswertung(const TDaten& ADaten, int32_t AAuswahl = AuswahlVorrunde)
        : Basis(ADaten), E(AuswertungBerechnen(Basis, false, AAuswahl, false)),
          Notizen(AuswertungsNotizen(Basis, E, false)) {}

    // Linear search by team name. If the name is missing, it records a non-fatal failure and falls
    // back to row 0, so the test goes on and reports the wrong text as well.
    std::size_t Zeile(const std::string& AName) const {
        for (std::size_t i = 0; i < E.Zeilen.size(); ++i) {
            if (E.Zeilen[i].Name == AName) {
                return i;
            }
        }
        ADD_FAILURE() << "no row " << AName;
        return 0;
    }
    // ANotizen is passed on as the general notes; with the empty default the explanation gets no
    // general-notes section, as the checks on row A show.
    std::string Erklaerung(const std::string& AName, const std::string& ANotizen = {}) const {
        return ZeilenErklaerung(Basis, E, Zeile(AName), ANotizen);
    }
};

// A > B > C in a round robin, each win by one goal.
struct TDreierRunde {
    TTestTurnier B;
    // Default member initializers run before the constructor body, so all three teams exist before
    // the matches are added.
    int32_t A = B.Mannschaft("A"), Bb = B.Mannschaft("B"), C = B.Mannschaft("C");
    TDreierRunde() {
        // Totals: A wins 2:1 and 3:2 for 5:3 and 4 points; B goes 2:2 with 2 points; C scores 2
        // and concedes 4 for 0 points.
        B.Spiel(A, Bb, 2, 1);
        B.Spiel(A, C, 3, 2);
        B.Spiel(Bb, C, 1, 0);
        // Without a final type, the final standings explain rows by neighbours, as
        // FinalStandingsWithoutFinalRoundsExplainByNeighbours shows.
        B.Daten().Spielplan.PlanEinstellungen[0].Finaltyp = TFinaltyp::ftKein;
    }
};

} // namespace

TEST(Erklaerungen, CountWordsAndSignedDifferences) {
    struct TFall {
        int64_t Anzahl;
        TZaehlwort Wort;
        std::string Erwartet;
    };
    // A count of 1 or -1 takes the singular and other counts take the plural; Unentschieden stays
    // the same in both, and Tor becomes "erzielte Tore".
    for (const auto& F : std::vector<TFall>{{1, TZaehlwort::Spiel, "1 Spiel"},
                                            {0, TZaehlwort::Spiel, "0 Spiele"},
                                            {-1, TZaehlwort::Niederlage, "-1 Niederlage"},
                                            {2, TZaehlwort::Unentschieden, "2 Unentschieden"},
                                            {1, TZaehlwort::GezaehltesSpiel, "1 gezähltes Spiel"},
                                            {5, TZaehlwort::Tor, "5 erzielte Tore"},
                                            {1, TZaehlwort::Gegentor, "1 Gegentor"},
                                            {3, TZaehlwort::Begegnung, "3 Begegnungen"}}) {
        EXPECT_EQ(Zaehlwort(F.Anzahl, F.Wort), F.Erwartet);
    }
    // Only positive differences get a plus sign; zero and negatives print as plain numbers.
    EXPECT_EQ(DifferenzText(3), "+3");
    EXPECT_EQ(DifferenzText(0), "0");
    EXPECT_EQ(DifferenzText(-3), "-3");
}

TEST(Erklaerungen, LegendAndFixedNotes) {
    const auto Legende = LegendeText();
    EXPECT_TRUE(Legende.starts_with("Legende:\r\nSpaltenüberschriften: Pl=Platz, Sp=Spiele,"));
    EXPECT_TRUE(Legende.ends_with("die Plätze geschlossen.\r\n"));
    EXPECT_TRUE(Enthaelt(Legende, "vollständig berücksichtigt. \r\nMeisterschaftswertung:"));
    std::size_t Zeilen = 0;
    // Counts CRLF pairs; the final line break counts too, so six means six lines, each closed by
    // CRLF.
    for (std::size_t p = 0; (p = Legende.find("\r\n", p)) != std::string::npos; p += 2) {
        ++Zeilen;
    }
    EXPECT_EQ(Zeilen, 6u);

    // 7 stands with the selections whose hint is empty; only the selections checked below start
    // with a fixed note.
    for (const int Auswahl : {AuswahlVorrunde, AuswahlGruppe1, AuswahlGruppe2, 7}) {
        EXPECT_EQ(AuswertungsHinweis(Auswahl), "") << Auswahl;
    }
    EXPECT_TRUE(AuswertungsHinweis(AuswahlZwischenrunde).starts_with("Zwischenrunde: Es werden"));
    EXPECT_TRUE(AuswertungsHinweis(AuswahlGesamtstatistik).starts_with("Gesamtstatistik: Alle"));
    EXPECT_TRUE(AuswertungsHinweis(AuswahlEndstand).starts_with("Endstand: Maßgeblich"));
    EXPECT_TRUE(AuswertungsHinweis(AuswahlBesteOffensive).starts_with("Beste Offensive: Erzieltore"));
    EXPECT_TRUE(AuswertungsHinweis(AuswahlBesteDefensive).starts_with("Beste Defensive: Gegentore"));
}

TEST(Erklaerungen, NotesCountOpenAndUnratedMatches) {
    struct TFall {
        int Offen;
        int OhneWertung;
        std::vector<std::string> Zeilen;
        std::vector<std::string> Nicht;
    };
    // The first case checks the plural for two unrated matches, so the singular form must not
    // appear.
    const std::vector<TFall> Faelle = {
        {1,
         2,
         {"\r\nOffene Spiele: 1. Die Rangliste ist noch vorläufig.\r\n",
          "Ohne Wertung: 2 Spiele wurden nicht in die Tabelle gerechnet."},
         {"Ohne Wertung: 2 Spiel wurde"}},
        {0, 1, {"Ohne Wertung: 1 Spiel wurde nicht in die Tabelle gerechnet."}, {"Offene Spiele"}},
        {0, 0, {}, {"Offene Spiele", "Ohne Wertung"}},
    };
    for (const auto& F : Faelle) {
        SCOPED_TRACE(std::to_string(F.Offen) + " open, " + std::to_string(F.OhneWertung) + " without rating");
        TDreierRunde T;
        // D has no finished matches. The open matches A–D and the unrated matches B–D are added
        // F.Offen and F.OhneWertung times.
        const auto D = T.B.Mannschaft("D");
        for (int i = 0; i < F.Offen; ++i) {
            T.B.Offen(T.A, D);
        }
        for (int i = 0; i < F.OhneWertung; ++i) {
            T.B.Status(T.Bb, D, ssOhneWertung);
        }
        const TAuswertung E(T.B.Daten());
        // The notes always begin with the rating mode, followed directly by the legend.
        EXPECT_TRUE(E.Notizen.starts_with("Wertung: Turnierwertung einschließlich Gastmannschaften und "
                                          "Gastspiele.\r\nLegende:\r\n"));
        EXPECT_TRUE(Enthaelt(E.Notizen, ".\r\nStatus dieser Auswertung: "));
        for (const auto& Z : F.Zeilen) {
            EXPECT_TRUE(Enthaelt(E.Notizen, Z)) << Z << "\n" << E.Notizen;
        }
        for (const auto& Z : F.Nicht) {
            EXPECT_FALSE(Enthaelt(E.Notizen, Z)) << Z;
        }
        // The round robin of the fixture always has finished matches, so the line about having
        // none must never appear.
        EXPECT_FALSE(Enthaelt(E.Notizen, "Keine abgeschlossenen Spiele"));
    }
}

TEST(Erklaerungen, NotesOfUnusedAndEmptyEvaluations) {
    {
        SCOPED_TRACE("no intermediate round in a round robin");
        TDreierRunde T;
        // A round robin has no intermediate-round matches, so its notes end with the status unused
        // and the reason.
        const TAuswertung E(T.B.Daten(), AuswahlZwischenrunde);
        EXPECT_TRUE(
            E.Notizen.ends_with("Status dieser Auswertung: nicht verwendet.\r\n\r\nDiese Auswertung wird "
                                "im aktuellen Spielplan nicht verwendet. Es gibt dafür keine passenden "
                                "Spiele.\r\n"))
            << E.Notizen;
    }
    {
        SCOPED_TRACE("every match still open");
        TTestTurnier B;
        const auto A = B.Mannschaft("A"), Bb = B.Mannschaft("B");
        // The only match is open, so the no-finished-matches sentence is followed directly by the
        // open count.
        B.Offen(A, Bb);
        const TAuswertung E(B.Daten());
        EXPECT_TRUE(Enthaelt(E.Notizen,
                             ".\r\n\r\nKeine abgeschlossenen Spiele für diese Auswertung vorhanden.\r\n"
                             "Offene Spiele: 1."))
            << E.Notizen;
    }
    {
        SCOPED_TRACE("championship mode and the fixed note of the final standings");
        TDreierRunde T;
        // The third argument marks the team as a guest. Computing with the championship flag set
        // gives notes that exclude guests and end with the fixed final-standings hint.
        T.B.Mannschaft("Gast", 0, true);
        const TAuswertungsbasis Basis(T.B.Daten());
        const auto Endstand = AuswertungBerechnen(Basis, false, AuswahlEndstand, true);
        const auto Notizen = AuswertungsNotizen(Basis, Endstand, true);
        EXPECT_TRUE(
            Notizen.starts_with("Wertung: Meisterschaftswertung ohne Gastmannschaften und Gastspiele.\r\n"));
        EXPECT_TRUE(Notizen.ends_with("\r\n" + AuswertungsHinweis(AuswahlEndstand))) << Notizen;
    }
}

TEST(Erklaerungen, TableRowExplainsNumbersNeighboursAndCodes) {
    TDreierRunde T;
    const TAuswertung E(T.B.Daten());
    // Trace for B: it lost 1:2 to A and won 1:0 against C, giving 2:2, difference 0 and 2 points.
    // A is ahead on 4:2 points and B ahead of C on 2:0; "N" comes last under Allgemeine Hinweise.
    EXPECT_EQ(E.Erklaerung("B", "N"),
              "B: Platz 2 (Vorrunde/Gesamt).\r\n"
              "2 Spiele: 1 Sieg, 0 Unentschieden, 1 Niederlage. Tore 2:2, Differenz 0, Punkte 2.\r\n"
              "Zur Mannschaft davor: A vor B wegen mehr Punkten (4:2).\r\n"
              "Zur nächsten Mannschaft: B vor C wegen mehr Punkten (2:0).\r\n"
              "Keine Sonderwertung bei dieser Mannschaft.\r\n"
              "Allgemeine Hinweise:\r\nN");
    // The first row has no line for the team before it; A's 5:3 gives difference +2.
    const auto Erster = E.Erklaerung("A");
    EXPECT_FALSE(Enthaelt(Erster, "Zur Mannschaft davor"));
    EXPECT_TRUE(Enthaelt(Erster, "Differenz +2"));
    EXPECT_TRUE(Enthaelt(Erster, "Zur nächsten Mannschaft: A vor B"));
    EXPECT_FALSE(Enthaelt(Erster, "Allgemeine Hinweise"));
    const auto Letzter = E.Erklaerung("C");
    EXPECT_TRUE(Enthaelt(Letzter, "Zur Mannschaft davor: B vor C"));
    EXPECT_FALSE(Enthaelt(Letzter, "Zur nächsten Mannschaft"));
}

TEST(Erklaerungen, PenaltyAndWithdrawalLines) {
    TTestTurnier B;
    const auto A = B.Mannschaft("A"), Bb = B.Mannschaft("B"), C = B.Mannschaft("C");
    B.Status(A, Bb, ssM2NichtAngetreten);
    // Per the expected text for C, this marks C as having left the tournament, so C is listed
    // after the active teams.
    B.Ausstieg(A, C, 2);
    const TAuswertung E(B.Daten());
    const auto Bx = E.Erklaerung("B");
    // The status given to the A–B match gives B a penalty line and the NA code explanation.
    EXPECT_TRUE(Enthaelt(Bx, "\r\nStrafpunkte/Sonderabzug: ")) << Bx;
    EXPECT_TRUE(Enthaelt(Bx, "NA: Nichtantreten wurde als Sonderwertung gerechnet."));
    const auto Cx = E.Erklaerung("C");
    EXPECT_TRUE(
        Enthaelt(Cx, "\r\nDiese Mannschaft ist als Turnier verlassen markiert und wird hinter den aktiven "
                     "Mannschaften gereiht.\r\n"))
        << Cx;
    // Leaving the tournament is given as the reason ahead of any points comparison.
    EXPECT_TRUE(Enthaelt(Cx, "Zur Mannschaft davor: B steht vor C, weil C das Turnier verlassen hat."));
}

TEST(Erklaerungen, NeighbourReasons) {
    // Says whether a decision is stored for the pair and whether it favours the upper or the lower
    // row.
    enum class TE { Keine, Oben, Unten };
    struct TFall {
        const char* Name;
        TRangRec Oben;
        TRangRec Unten;
        TE Entscheidung;
        std::string Erwartet;
    };
    // Builds a row with only the fields these cases set; all other fields keep their defaults.
    const auto Zeile = [](int32_t AId, const char* AName, int64_t APunkte, int64_t ADiff, int64_t ATore,
                          const char* AHinweis = "", bool AAusS = false) {
        TRangRec R;
        R.Id = AId;
        R.Name = AName;
        R.Punkte = APunkte;
        R.Diff = ADiff;
        R.Tore = ATore;
        R.Hinweis = AHinweis;
        R.AusgeschiedenS = AAusS;
        return R;
    };
    // Criteria are checked in order. Withdrawal beats points, since L has 9 points and still
    // stands behind; points beat difference, and difference beats goals (+2:-1 even though L
    // scored 9).
    const std::vector<TFall> Faelle = {
        {"withdrawn", Zeile(0, "U", 0, 0, 0), Zeile(1, "L", 9, 0, 0, "AUS", true), TE::Keine,
         "U steht vor L, weil L das Turnier verlassen hat."},
        {"points", Zeile(0, "U", 4, 0, 0), Zeile(1, "L", 2, 5, 5), TE::Keine,
         "U vor L wegen mehr Punkten (4:2)."},
        {"difference", Zeile(0, "U", 2, 2, 0), Zeile(1, "L", 2, -1, 9), TE::Keine,
         "U vor L wegen besserer Tordifferenz (+2:-1)."},
        {"goals", Zeile(0, "U", 2, 0, 5), Zeile(1, "L", 2, 0, 3), TE::Keine,
         "U vor L wegen mehr erzielter Tore (5:3)."},
        {"undecided", Zeile(0, "U", 2, 0, 3, "DV/FW"), Zeile(1, "L", 2, 0, 3, "!"), TE::Oben,
         "U und L sind nach Punkten, Tordifferenz, erzielten Toren und direktem Vergleich noch nicht "
         "eindeutig "
         "getrennt. Tabellenentscheidung/Freiwürfe nötig."},
        {"equal", Zeile(0, "U", 2, 0, 3, "="), Zeile(1, "L", 2, 0, 3, "FW"), TE::Oben,
         "U und L werden bewusst gleich gewertet; es wurde keine Reihung zwischen diesen Mannschaften "
         "festgelegt."},
        {"head-to-head and decision", Zeile(0, "U", 2, 0, 3, "DV/FW"), Zeile(1, "L", 2, 0, 3, "DV/FW"),
         TE::Oben,
         "U vor L nach direktem Vergleich innerhalb der Gleichstandsgruppe und gespeicherter "
         "Tabellenentscheidung/Freiwürfen. Diese Entscheidung zählt keine zusätzlichen Tore und ändert kein "
         "Spielergebnis."},
        {"stored decision", Zeile(0, "U", 2, 0, 3, "FW"), Zeile(1, "L", 2, 0, 3, "FW"), TE::Oben,
         "U vor L durch gespeicherte Tabellenentscheidung/Freiwürfe. Diese Entscheidung zählt keine "
         "zusätzlichen "
         "Tore und ändert kein Spielergebnis."},
        {"decision for the lower row", Zeile(0, "U", 2, 0, 3, "DV/FW"), Zeile(1, "L", 2, 0, 3, "FW"),
         TE::Unten,
         "Für U und L ist eine Tabellenentscheidung gespeichert, aber sie passt nicht zur aktuellen "
         "Reihenfolge. "
         "Bitte Ergebnis oder Tabellenentscheidung prüfen."},
        {"free throws of a match", Zeile(0, "U", 2, 0, 3, "FW"), Zeile(1, "L", 2, 0, 3, "FW"), TE::Keine,
         "U vor L durch Spielentscheidung/Freiwürfe in einem Final- oder Platzierungsspiel. Diese "
         "Entscheidung "
         "zählt keine zusätzlichen Tore."},
        // "DV" must be a whole item: "DVX" is not head-to-head.
        {"head-to-head", Zeile(0, "U", 2, 0, 3, "DV"), Zeile(1, "L", 2, 0, 3, "NA"), TE::Keine,
         "U vor L durch direkten Vergleich."},
        {"nothing separates", Zeile(0, "U", 2, 0, 3, "DVX"), Zeile(1, "L", 2, 0, 3), TE::Keine,
         "U und L sind nach den Hauptkriterien gleich; Reihenfolge bitte prüfen."},
    };
    for (const auto& F : Faelle) {
        SCOPED_TRACE(F.Name);
        TTestTurnier B;
        const auto U = B.Mannschaft("U"), L = B.Mannschaft("L");
        if (F.Entscheidung != TE::Keine) {
            // The decision is stored under the preliminary selection, and the winner is U or L as
            // the case says.
            B.Entscheidung(AuswahlVorrunde, U, L, F.Entscheidung == TE::Oben ? U : L);
        }
        const TAuswertungsbasis Basis(B.Daten());
        // An empty result is enough here, since the two rows are passed in directly.
        TRanglistenErgebnis Tabelle;
        EXPECT_EQ(NachbarGrund(Basis, Tabelle, F.Oben, F.Unten), F.Erwartet);
    }
}

TEST(Erklaerungen, CodeLines) {
    struct TFall {
        std::string Hinweis;
        std::string Erwartet;
    };
    // Code explanations come out in a fixed order, not the input order: "!/FW/DV" starts with DV,
    // and "AUS/oW/Abb/NA/=" comes out reversed.
    const std::vector<TFall> Faelle = {
        {"", "Keine Sonderwertung bei dieser Mannschaft."},
        {"!/FW/DV",
         "DV: Direkter Vergleich wurde für die Reihung berücksichtigt.\r\n"
         "FW/!: Entscheidung ist noch offen. Die Mannschaft ist mit mindestens einer anderen Mannschaft nach "
         "Punkten, Tordifferenz, erzielten Toren und direktem Vergleich nicht eindeutig getrennt.\r\n"
         "!: Platzierung ist noch nicht eindeutig; Entscheidung/Freiwürfe nötig."},
        {"FW", "FW: Eine Freiwurfentscheidung oder eine Tabellenentscheidung hat die Reihung bestimmt. Sie "
               "entscheidet nur die Reihung oder ein Final-/Platzierungsspiel und zählt nicht als zusätzliche "
               "Tore."},
        {"AUS/oW/Abb/NA/=",
         "=: Diese Mannschaft ist mit mindestens einer anderen Mannschaft bewusst gleich gewertet.\r\n"
         "NA: Nichtantreten wurde als Sonderwertung gerechnet.\r\n"
         "Abb: Spielabbruch wurde als Sonderwertung gerechnet.\r\n"
         "oW: Mindestens ein Spiel ohne Wertung wurde nicht eingerechnet.\r\n"
         "AUS: Turnier verlassen wurde berücksichtigt; Spiele gegen ausgeschiedene Mannschaften werden nach "
         "der "
         "Ausstiegsregel behandelt."},
    };
    for (const auto& F : Faelle) {
        EXPECT_EQ(HinweisErklaerung(F.Hinweis), F.Erwartet) << F.Hinweis;
    }
}

namespace {

// A > B > C > D in a round robin, then the final and the match for third place.
struct TFinalTurnier {
    TTestTurnier B;
    // Totals: A wins all three, B wins two, C one and D none, so the order is A, B, C, D.
    int32_t A = B.Mannschaft("A"), Bb = B.Mannschaft("B"), C = B.Mannschaft("C"), D = B.Mannschaft("D");
    TFinalTurnier() {
        B.Spiel(A, Bb, 3, 0);
        B.Spiel(A, C, 3, 0);
        B.Spiel(A, D, 3, 0);
        B.Spiel(Bb, C, 2, 0);
        B.Spiel(Bb, D, 2, 0);
        B.Spiel(C, D, 1, 0);
        // Turning on the final lets the final standings take places from the knock-out matches.
        B.Daten().Spielplan.PlanEinstellungen[0].Finaltyp = TFinaltyp::ftFinale;
    }
    // The knock-out matches follow the round robin, so that the structure can be complete.
    const TDaten& Daten() {
        auto& Plan = B.Daten().Spielplan;
        for (int i = 0; i < Plan.Count(); ++i) {
            if (Plan.Get(i).Runde != rtPunkterunde) {
                B.Aendern(i, [](TSpielRec& S) { S.Zeit = 0.9; });
            }
        }
        return B.Daten();
    }
};

} // namespace

TEST(Erklaerungen, FinalPlacesFromDecidedMatches) {
    TFinalTurnier T;
    // 1:1 in regular time plus 1:0 in extra time, so B wins the final 2:1 after extra time.
    const int Finale = T.B.Spiel(T.Bb, T.A, 1, 1, rtFinale);
    T.B.Aendern(Finale, [](TSpielRec& S) { S.VerlaengerungTore = {1, 0}; });
    const int Platz3 = T.B.Spiel(T.C, T.D, 1, 1, rtPlatz3);
    // Level at 1:1 with no extra time, so the free throws decide for D, and the text must not
    // mention extra time or the FW code.
    T.B.Aendern(Platz3, [](TSpielRec& S) {
        S.FreiwurfTreffer = {2, 3};
        S.BevorzugteMannschaft = 2;
    });
    const TAuswertung E(T.Daten(), AuswahlEndstand);

    const auto Sieger = E.Erklaerung("B");
    EXPECT_TRUE(Enthaelt(Sieger,
                         "\r\nPlatz 1 durch gewonnenes Finale: B gewann gegen A mit 2:1 n.V.\r\nDie Punkte "
                         "und Tore in dieser Endstand-Zeile sind Statistikwerte. Für diesen Platz ist das "
                         "Final-/Platzierungsspiel maßgeblich.\r\n"))
        << Sieger;
    // Places decided by a match are explained without any neighbour lines.
    EXPECT_FALSE(Enthaelt(Sieger, "Zur "));
    EXPECT_TRUE(
        Enthaelt(E.Erklaerung("A"), "Platz 2 durch verlorenes Finale: A verlor gegen B mit 1:2 n.V."));

    const auto Dritter = E.Erklaerung("D");
    EXPECT_TRUE(Enthaelt(Dritter,
                         "Platz 3 durch gewonnenes Spiel um Platz 3: D gewann gegen C nach Freiwürfen bei "
                         "1:1.\r\nDas Torergebnis blieb unentschieden."))
        << Dritter;
    EXPECT_FALSE(Enthaelt(Dritter, " n.V"));
    EXPECT_FALSE(Enthaelt(Dritter, "FW:"));
}

TEST(Erklaerungen, PlacementMatchOfUnknownStartIsNamedByThePlacesItDecided) {
    TFinalTurnier T;
    T.B.Spiel(T.A, T.Bb, 1, 0, rtFinale);
    // The non-appearance status in a placement match of unknown start is shown as D's 5:0 win and
    // named by places 7/8.
    T.B.Status(T.C, T.D, ssM1NichtAngetreten, rtPlatzierung);
    const TAuswertung E(T.Daten(), AuswahlEndstand);
    const auto Text = E.Erklaerung("D");
    EXPECT_TRUE(Enthaelt(Text,
                         "Platz 7 durch gewonnenes Platzierungsspiel um Platz 7/8: D gewann gegen C mit "
                         "5:0.\r\nNA: Nichtantreten wurde als Sonderwertung gerechnet.\r\nDie Punkte"))
        << Text;
}

TEST(Erklaerungen, FinalPlacesStillOpen) {
    struct TFall {
        const char* Name;
        std::function<void(TFinalTurnier&)> Aufbau;
        std::string Zeile;
        std::string Erwartet;
    };
    // Each case leaves the knock-out stage unfinished in a different way, and the text must say
    // why the place is not final yet.
    const std::vector<TFall> Faelle = {
        {"open final", [](TFinalTurnier& T) { T.B.Offen(T.A, T.Bb, rtFinale); }, "A",
         "Platz 1-2 im Finale noch nicht endgültig: Das Spiel ist noch offen und entscheidet diesen "
         "Endstandsplatz "
         "noch nicht. Bis zur Klärung stammen die Statistikwerte aus der Tabellenbasis."},
        {"final without rating", [](TFinalTurnier& T) { T.B.Status(T.Bb, T.A, ssOhneWertung, rtFinale); },
         "A",
         "Platz 1 trotz Finale ohne Wertung: Das Spiel wurde abgeschlossen, entscheidet aber keinen Sieger. "
         "Die "
         "Reihung dieses Platzpaares stammt aus der Tabellenbasis.\r\nDie Punkte und Tore in dieser "
         "Endstand-Zeile "
         "sind Statistikwerte; das Spiel ohne Wertung wird nicht als normales Ergebnis eingerechnet."},
        {"semifinal won, final not yet scheduled",
         [](TFinalTurnier& T) {
             // A won its semifinal while the other one is still open, so no final exists yet.
             T.B.Spiel(T.A, T.D, 2, 1, rtHalbfinale);
             T.B.Offen(T.Bb, T.C, rtHalbfinale);
         },
         "A",
         "Platz 1-2 ist noch offen: A hat das Halbfinale gewonnen und ist für das Finale qualifiziert. Erst "
         "das "
         "Finale entscheidet Platz 1 und 2.\r\nDie angezeigten Spiele, Tore und Punkte stammen aus den "
         "bereits "
         "gespielten Halbfinalspielen. Sie bestimmen nicht den endgültigen Platz."},
        {"semifinal open", [](TFinalTurnier& T) { T.B.Offen(T.Bb, T.C, rtHalbfinale); }, "C",
         "Platz 1-4 ist noch offen: Das Halbfinale von C ist noch nicht entschieden."},
        {"team outside the final", [](TFinalTurnier& T) { T.B.Spiel(T.A, T.Bb, 1, 0, rtFinale); }, "D",
         "Platz 4 wurde nicht durch ein eigenes Final-/Platzierungsspiel dieser Mannschaft festgelegt. Er "
         "stammt "
         "aus der Vorrunden-/Gruppenwertung beziehungsweise aus den noch freien Endstandsplätzen."},
    };
    for (const auto& F : Faelle) {
        SCOPED_TRACE(F.Name);
        TFinalTurnier T;
        F.Aufbau(T);
        const TAuswertung E(T.Daten(), AuswahlEndstand);
        const auto Text = E.Erklaerung(F.Zeile);
        EXPECT_TRUE(Enthaelt(Text, F.Erwartet)) << Text;
        // None of these final-standings texts may contain neighbour lines.
        EXPECT_FALSE(Enthaelt(Text, "Zur ")) << Text;
    }
}

TEST(Erklaerungen, FinalStandingsWithoutFinalRoundsExplainByNeighbours) {
    TDreierRunde T;
    const TAuswertung E(T.B.Daten(), AuswahlEndstand);
    const auto Text = E.Erklaerung("B");
    // Without knock-out rounds, the final standings fall back to the ranking and its neighbour
    // reasons.
    EXPECT_TRUE(Enthaelt(Text, "\r\nBei diesem Modus gilt die Rangliste als Endstand."));
    EXPECT_TRUE(Enthaelt(Text, "\r\nZur Mannschaft davor: A vor B wegen mehr Punkten (4:2).\r\n"));
    EXPECT_TRUE(Enthaelt(Text, "Zur nächsten Mannschaft: B vor C"));
    EXPECT_TRUE(Enthaelt(E.Notizen, "\r\nEndstand: Maßgeblich ist die endgültige Platzierung."));
}

TEST(Erklaerungen, StatisticsRows) {
    TDreierRunde T;
    T.B.Mannschaft("D");
    // D has no matches at all. The team named E gets only a non-appearance match against A, which
    // the statistics do not count.
    const auto D = T.B.Mannschaft("E");
    T.B.Status(T.A, D, ssM2NichtAngetreten);
    const TAuswertung Defensive(T.B.Daten(), AuswahlBesteDefensive);
    // B concedes 2 in 2 counted matches for an average of 1.00, better than A's 1.50 and C's 2.00,
    // so it ranks first.
    const auto Bx = Defensive.Erklaerung("B", "N");
    EXPECT_TRUE(
        Bx.starts_with("B: Platz 1 (Beste Defensive).\r\n2 gezählte Spiele, 2 Gegentore, Gegentorschnitt "
                       "1.00.\r\nBei der besten Defensive ist der niedrigste Gegentorschnitt am besten.\r\n"
                       "Gezählt werden nur Tore aus der regulären Spielzeit."))
        << Bx;
    EXPECT_TRUE(Bx.ends_with("nicht berücksichtigt.\r\nAllgemeine Hinweise:\r\nN"));
    const auto Ex = Defensive.Erklaerung("E");
    // E's only match is a non-appearance, so it has no counted matches in this statistic.
    EXPECT_TRUE(Enthaelt(Ex, "\r\nFür diese Mannschaft gibt es in dieser Statistik keine gezählten Spiele."));
    EXPECT_TRUE(Enthaelt(Ex, "keine gezählten Spiele.\r\nBei der besten Defensive"));

    const TAuswertung Offensive(T.B.Daten(), AuswahlBesteOffensive);
    // A's non-appearance match is not counted, so 5 goals in 2 counted matches give an average of
    // 2.50.
    EXPECT_TRUE(Enthaelt(Offensive.Erklaerung("A"),
                         "2 gezählte Spiele, 5 erzielte Tore, Torschnitt 2.50.\r\nBei der "
                         "besten Offensive ist der höchste Torschnitt am besten."));
}

/*
 * Tests TAuswertungsregisterZustand, the state behind the schedule window's ranking and scorer
 * tabs, against the evaluation layer it draws on. Each fixture builds a test tournament, copies
 * its schedule into a working copy and opens the state on that copy with scripted prompts. Results
 * written to the copy reach the tabs only through Geaendert, and reading the tournament's own
 * schedule would show up as a mismatch. The cases cover the shared category, the remembered team
 * and player across recomputation, column titles and widths, the championship box, table decisions
 * through TSpielleitungZustand, and copy and HTML output.
 */
#include "ui/schedule/Auswertungsregister.h"

#include "data/Platzhalter.h"
#include "evaluation/Erklaerungen.h"
#include "evaluation/Torschuetzen.h"
#include "ui/schedule/Spielleitung.h"

#include "../../TestTurnier.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace rundora {
namespace {

using test::TTestTurnier;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;
using enum TRundentyp;

// The memo and announcement texts of the two scoring modes; the scorer tab's memo starts with one
// of them.
const std::string Turnierwertung = "Wertung: Turnierwertung einschließlich Gastmannschaften und Gastspiele.";
const std::string Meisterschaftswertung =
    "Wertung: Meisterschaftswertung ohne Gastmannschaften und Gastspiele.";

// Regular-time goals of a player (-1: the team's unknown player).
TSpielertoreRec Tore(int32_t ASpielerId, int32_t ATore) {
    // The remaining four counts stay 0.
    return {ASpielerId, ATore, 0, 0, 0, 0};
}

// The tabs on a working copy of the tournament's schedule, made once the tournament is built.
// The copy is separate, so that reading the tournament's own schedule by mistake shows.
struct TTabs {
    TTestTurnier T;
    // R records what the state announces and shows, read back through Ansagen, Protokoll and
    // Texte.
    TSkriptRueckfragen R;
    TSpielplan Kopie;
    // Optional, so that Oeffnen can build the state again from scratch.
    std::optional<TAuswertungsregisterZustand> Z;

    TAuswertungsregisterZustand& Oeffnen() {
        // The old state is dropped first, before the copy it was opened on is overwritten.
        Z.reset();
        Kopie = T.Daten().Spielplan;
        Z.emplace(T.Daten(), Kopie, R);
        return *Z;
    }

    // Built over the working copy, so expected values come from the same schedule the tabs read.
    TAuswertungsbasis Basis() { return TAuswertungsbasis(T.Daten().Mannschaften, Kopie); }

    // Position of an evaluation in the tab's list. A missing one fails the test and returns the
    // list's size.
    int Index(int32_t AAuswahl) const {
        const auto& L = Z->Auswertungen();
        const auto Pos =
            std::find_if(L.begin(), L.end(), [=](const auto& E) { return E.Auswahl == AAuswahl; });
        EXPECT_NE(Pos, L.end()) << "evaluation " << AAuswahl << " is not listed";
        return static_cast<int>(Pos - L.begin());
    }

    std::vector<int32_t> Ids() const {
        std::vector<int32_t> Ids;
        for (const auto& Zeile : Z->Rangzeilen())
            Ids.push_back(Zeile.MannschaftId);
        return Ids;
    }

    // The team of the selected ranking row; -1 without a selection.
    int32_t Gewaehlt() const {
        const int i = Z->RangAuswahl();
        return i < 0 ? -1 : Z->Rangzeilen()[static_cast<std::size_t>(i)].MannschaftId;
    }

    // The working copy's match between two teams gets a new result.
    void Ergebnis(int32_t AM1, int32_t AM2, int32_t ATore1, int32_t ATore2) {
        // Only a match with AM1 named first and AM2 second is found. The record is changed on a
        // local copy and written back with Put, and the tabs see it only after Geaendert.
        for (int i = 0; i < Kopie.Count(); ++i) {
            TSpielRec S = Kopie.Get(i);
            if (S.IdM1 == AM1 && S.IdM2 == AM2) {
                S.SpielStatus = TSpielStatus::ssGespielt;
                S.Tore = {ATore1, ATore2};
                Kopie.Put(i, S);
                return;
            }
        }
        ADD_FAILURE() << "no match " << AM1 << " - " << AM2;
    }
};

// Men: Adler, Biber, Dachse, Elche, every match played, the first-named team always winning.
struct TPunkterunde : TTabs {
    // Four men's teams. Each pair plays once with the earlier team winning 3:1, so Adler win 3,
    // Biber 2, Dachse 1 and Elche none.
    std::vector<int32_t> Teams = T.Mannschaftsreihe(4);

    TPunkterunde() {
        for (std::size_t i = 0; i < Teams.size(); ++i)
            for (std::size_t j = i + 1; j < Teams.size(); ++j)
                T.Spiel(Teams[i], Teams[j], 3, 1);
    }
};

// Two groups of three men's teams; group 1 played out, group 2 has one match played.
struct TGruppen : TTabs {
    // The second argument puts a team into group 1 or 2.
    int32_t A1 = T.Mannschaft("A1", 1), A2 = T.Mannschaft("A2", 1), A3 = T.Mannschaft("A3", 1);
    int32_t B1 = T.Mannschaft("B1", 2), B2 = T.Mannschaft("B2", 2), B3 = T.Mannschaft("B3", 2);

    TGruppen() {
        // In group 1, A1 wins both matches while A2 and A3 draw; A3 ends third with 2:5 goals
        // against A2's 1:3. In group 2 only B3's 3:0 win over B2 is played, and B1 has two open
        // matches.
        T.Spiel(A1, A2, 2, 0, rtGruppenspiele);
        T.Spiel(A1, A3, 4, 1, rtGruppenspiele);
        T.Spiel(A2, A3, 1, 1, rtGruppenspiele);
        T.Spiel(B2, B3, 0, 3, rtGruppenspiele);
        T.Offen(B1, B2, rtGruppenspiele);
        T.Offen(B1, B3, rtGruppenspiele);
    }
};

// Men with the guest Bären, whose player and an Adler player each scored once in a match of
// their own; women without a guest.
struct TMitGast : TTabs {
    int32_t Adler = T.Mannschaft("Adler");
    // The third argument makes Bären a guest team.
    int32_t Baeren = T.Mannschaft("Bären", 0, true);
    int32_t Cobras = T.Mannschaft("Cobras");
    std::vector<int32_t> Damen = T.Mannschaftsreihe(2, true);

    TMitGast() {
        T.Spieler(Adler, 10, "Anna", "Alt");
        T.Spieler(Baeren, 20, "Bruno", "Bär");
        const int GegenGast = T.Spiel(Adler, Baeren, 3, 1);
        // Spielertore[1] holds the second-named team's goals, here the guest player Bruno's one
        // goal.
        T.Aendern(GegenGast, [](TSpielRec& S) { S.Spielertore[1] = {Tore(20, 1)}; });
        T.Spiel(Baeren, Cobras, 2, 2);
        const int OhneGast = T.Spiel(Cobras, Adler, 0, 1);
        // Adler are named second in this match, so index 1 holds Anna's goal, from a match without
        // the guest.
        T.Aendern(OhneGast, [](TSpielRec& S) { S.Spielertore[1] = {Tore(10, 1)}; });
        T.Spiel(Damen[0], Damen[1], 1, 0);
    }
};

// --- the shared category ----------------------------------------------------------------------

TEST(AuswertungsregisterKategorie, EinePlankategorieGiltAufBeidenRegisternUndSchlaegtDieWahl) {
    // Category 0 is men and 1 women. When the schedule has matches of only one category, that one
    // is shown whatever is chosen. With both, the choice stands, and an index out of range falls
    // back to men.
    struct TFall {
        const char* Name;
        bool HerrenS, DamenS, DamenPlatzhalterS;
        int Gewaehlt;
        int Anfang, Erwartet;
    };
    const std::vector<TFall> Faelle = {
        {"women only, men chosen", false, true, false, 0, 1, 1},
        {"women's placeholders only, men chosen", false, false, true, 0, 1, 1},
        {"men only, women chosen", true, false, false, 1, 0, 0},
        {"both, women chosen", true, true, false, 1, 0, 1},
        {"both, men chosen", true, true, false, 0, 0, 0},
        {"both, a category out of range", true, true, false, 5, 0, 0},
        {"no matches, women chosen", false, false, false, 1, 0, 0},
    };
    for (const auto& F : Faelle) {
        SCOPED_TRACE(F.Name);
        TTabs W;
        const auto Herren = W.T.Mannschaftsreihe(2);
        const auto Damen = W.T.Mannschaftsreihe(2, true);
        if (F.HerrenS)
            W.T.Spiel(Herren[0], Herren[1], 1, 0);
        if (F.DamenS)
            W.T.Spiel(Damen[0], Damen[1], 1, 0);
        // A women's final between two placeholder codes, with no real team, still counts as a
        // women's match.
        if (F.DamenPlatzhalterS)
            W.T.Offen(PlatzhalterCode(true, 1, 1), PlatzhalterCode(true, 1, 2), rtFinale);

        auto& Z = W.Oeffnen();
        Z.RanglisteZeigen();
        EXPECT_EQ(Z.Kategorie(), F.Anfang);
        Z.RangKategorieWaehlen(F.Gewaehlt);
        EXPECT_EQ(Z.Kategorie(), F.Erwartet);
        ASSERT_FALSE(W.R.Ansagen().empty());
        // After a choice, the last announcement names the category.
        EXPECT_THAT(W.R.Ansagen().back(), StartsWith(F.Erwartet == 1 ? "Damen " : "Herren "));
        Z.TorschuetzenZeigen();
        EXPECT_EQ(Z.Kategorie(), F.Erwartet) << "the scorer tab shows the ranking tab's category";
        Z.TorKategorieWaehlen(F.Gewaehlt);
        EXPECT_EQ(Z.Kategorie(), F.Erwartet);

        // Shown first, the scorer tab finds the category by itself.
        auto& Neu = W.Oeffnen();
        // A fresh state shown on the scorer tab first lands on the same starting category the
        // ranking tab did.
        Neu.TorschuetzenZeigen();
        EXPECT_EQ(Neu.Kategorie(), F.Anfang);
    }
}

// --- selection and recomputation ----------------------------------------------------------------

TEST(AuswertungsregisterRangliste, ErsteAnzeigeUndGemerkteMannschaft) {
    // The first showing selects the default evaluation and the first row, whose explanation fills
    // the memo.
    TPunkterunde W;
    auto& Z = W.Oeffnen();
    Z.RanglisteZeigen();
    const int32_t Standard = StandardAuswertung(W.Basis(), false, false);
    EXPECT_EQ(Z.Auswahl(), Standard);
    ASSERT_EQ(Z.Rangzeilen().size(), 4u);
    EXPECT_EQ(Z.RangAuswahl(), 0);
    EXPECT_EQ(Z.RangMemo(), Z.Erklaerung(0));
    EXPECT_TRUE(Z.RangAusgabeAktivS());

    const int32_t Dachse = W.Teams[2];
    // Row 2 is Dachse, with one win. ErklaerungZeigen shows the memo in a window titled after the
    // category and team.
    Z.RangzeileGewaehlt(2);
    ASSERT_EQ(W.Gewaehlt(), Dachse);
    EXPECT_EQ(Z.RangMemo(), Z.Erklaerung(2));
    Z.ErklaerungZeigen();
    ASSERT_FALSE(W.R.Protokoll().empty());
    EXPECT_EQ(W.R.Protokoll().back().Titel, "Erklärung: Herren Dachse");
    EXPECT_EQ(W.R.Protokoll().back().Text, Z.RangMemo());

    // Another evaluation and back: the team stays selected.
    const int32_t Andere = Standard == AuswahlVorrunde ? AuswahlEndstand : AuswahlVorrunde;
    Z.AuswertungWaehlen(W.Index(Andere));
    EXPECT_EQ(Z.Auswahl(), Andere);
    EXPECT_EQ(W.Gewaehlt(), Dachse);
    Z.AuswertungWaehlen(W.Index(Standard));
    EXPECT_EQ(W.Gewaehlt(), Dachse);

    // Dachse win their two lost matches by far: they move up and stay selected.
    W.Ergebnis(W.Teams[0], Dachse, 0, 9);
    W.Ergebnis(W.Teams[1], Dachse, 0, 9);
    Z.Geaendert(true, false, true, true);
    EXPECT_EQ(W.Gewaehlt(), Dachse);
    EXPECT_EQ(Z.Rangzeilen().front().MannschaftId, Dachse);
    EXPECT_EQ(Z.RangAuswahl(), 0);

    // A change while the tab is hidden empties it; showing it again is no first showing: the
    // evaluation and the team stay.
    Z.AuswertungWaehlen(W.Index(Andere));
    Z.RangzeileGewaehlt(3);
    const int32_t Letzter = W.Gewaehlt();
    // Told of a change while hidden, the ranking tab empties its rows and disables output and
    // decision.
    Z.Geaendert(false, false, true, true);
    EXPECT_TRUE(Z.Rangzeilen().empty());
    EXPECT_FALSE(Z.RangAusgabeAktivS());
    EXPECT_FALSE(Z.EntscheidungAktivS());
    Z.RanglisteZeigen();
    EXPECT_EQ(Z.Auswahl(), Andere);
    EXPECT_EQ(Z.RangAuswahl(), 3);
    EXPECT_EQ(W.Gewaehlt(), Letzter);

    // After a reset the tab starts over from the default evaluation and the first row.
    Z.Zuruecksetzen();
    Z.RanglisteZeigen();
    const int32_t NeuerStandard = StandardAuswertung(W.Basis(), false, false);
    ASSERT_NE(NeuerStandard, Andere);
    EXPECT_EQ(Z.Auswahl(), NeuerStandard);
    EXPECT_EQ(Z.RangAuswahl(), 0);
    EXPECT_NE(W.Gewaehlt(), Letzter);
    W.R.SkriptErledigt();
}

// A3 is remembered in group 1. Group 2 has no row for A3, so its first row is selected and that
// team becomes the remembered one. Back in group 1 that team is missing too, so A1 in row 0 is
// selected.
TEST(AuswertungsregisterRangliste, MannschaftOhneZeileFaelltAufDieErsteZeileZurueck) {
    TGruppen W;
    auto& Z = W.Oeffnen();
    Z.RanglisteZeigen();
    Z.AuswertungWaehlen(W.Index(AuswahlGruppe1));
    ASSERT_EQ(Z.Rangzeilen().size(), 3u);
    Z.RangzeileGewaehlt(2);
    ASSERT_EQ(W.Gewaehlt(), W.A3);

    Z.AuswertungWaehlen(W.Index(AuswahlGruppe2));
    EXPECT_EQ(Z.RangAuswahl(), 0);
    const int32_t Erste = W.Gewaehlt();
    EXPECT_TRUE(Erste == W.B1 || Erste == W.B2 || Erste == W.B3);
    // The fallback row's team is the one remembered now, and group 1 has no row for it.
    Z.AuswertungWaehlen(W.Index(AuswahlGruppe1));
    EXPECT_EQ(Z.RangAuswahl(), 0);
    EXPECT_EQ(W.Gewaehlt(), W.A1);
}

// Every evaluation of the list as the evaluation layer computes it: rows, cells, explanations,
// the entry's status, the memo and the decision button.
TEST(AuswertungsregisterRangliste, ZeilenUndErklaerungenJederAuswertung) {
    // For every listed evaluation, the tab's rows, cells, explanations and list text must equal
    // what AuswertungBerechnen and the explanation functions give on the same working copy. An
    // evaluation without matches is compared against a table that holds only its choice.
    TGruppen W;
    auto& Z = W.Oeffnen();
    Z.RanglisteZeigen();
    int MitSpielen = 0;
    int OhneSpiele = 0;
    for (int i = 0; i < static_cast<int>(Z.Auswertungen().size()); ++i) {
        Z.AuswertungWaehlen(i);
        const int32_t Auswahl = Z.Auswertungen()[static_cast<std::size_t>(i)].Auswahl;
        SCOPED_TRACE("evaluation " + std::to_string(Auswahl));
        ASSERT_EQ(Z.Auswahl(), Auswahl);
        const TAuswertungsbasis Basis = W.Basis();
        TRanglistenErgebnis Tabelle;
        Tabelle.Auswahl = Auswahl;
        // Without matches the table stays empty apart from Auswahl, and the tab is expected to
        // show just that.
        if (AuswertungHatSpiele(Basis, false, Auswahl)) {
            ++MitSpielen;
            Tabelle = AuswertungBerechnen(Basis, false, Auswahl, false);
        } else {
            ++OhneSpiele;
        }
        const std::string Notizen = AuswertungsNotizen(Basis, Tabelle, false);
        EXPECT_EQ(Z.Auswertungen()[static_cast<std::size_t>(i)].Text,
                  AuswahlName(Auswahl) + " (" + AuswertungStatus(Basis, Tabelle, false) + ")");
        ASSERT_EQ(Z.Rangzeilen().size(), Tabelle.Zeilen.size());
        for (std::size_t k = 0; k < Tabelle.Zeilen.size(); ++k) {
            const auto& Zeile = Z.Rangzeilen()[k];
            const auto Zellen = AuswertungZellen(Basis, Tabelle, k);
            EXPECT_EQ(Zeile.MannschaftId, Tabelle.Zeilen[k].Id);
            EXPECT_EQ(std::vector<std::string>(Zeile.Zellen.begin(), Zeile.Zellen.end()), Zellen);
            EXPECT_EQ(Z.Erklaerung(static_cast<int>(k)), ZeilenErklaerung(Basis, Tabelle, k, Notizen));
            if (StatistikAuswertung(Auswahl)) {
                // Column 11 is Info, and statistics evaluations mark every row there.
                EXPECT_EQ(Zeile.Zellen[11], "Statistik");
            }
        }
        // An empty table leaves no row selected and puts the notes into the memo. It disables
        // decision and output, and the explanation window shows the notes under the title
        // Rangliste.
        if (Tabelle.Zeilen.empty()) {
            EXPECT_EQ(Z.RangAuswahl(), -1);
            EXPECT_EQ(Z.RangMemo(), Notizen);
            EXPECT_FALSE(Z.EntscheidungAktivS());
            EXPECT_FALSE(Z.RangAusgabeAktivS());
            Z.ErklaerungZeigen();
            EXPECT_EQ(W.R.Protokoll().back().Titel, "Rangliste");
            EXPECT_EQ(W.R.Protokoll().back().Text, Notizen);
        } else {
            ASSERT_GE(Z.RangAuswahl(), 0);
            EXPECT_EQ(Z.RangMemo(), Z.Erklaerung(Z.RangAuswahl()));
            EXPECT_EQ(Z.EntscheidungAktivS(), TTabellenentscheidungZustand::SchalterAktiv(Basis, Tabelle));
        }
        EXPECT_EQ(Z.RangSpalten(), RangSpaltenTitelFuer(Auswahl));
    }
    EXPECT_GT(MitSpielen, 0);
    EXPECT_GT(OhneSpiele, 0) << "the intermediate round has no matches here";
}

// --- columns ----------------------------------------------------------------------------------

TEST(AuswertungsregisterSpalten, StatistikOhneSiegeUndPunkteMitSchnitt) {
    using TTitel = std::array<std::string, RangSpaltenAnzahl>;
    // Statistics evaluations blank S, U, N, Pkt and Str and show Schnitt in place of D. Their
    // column widths are kept under a profile of their own.
    const TTitel Standard = {"Pl", "Mannschaft", "Sp", "S", "U", "N", "T", "GT", "D", "Pkt", "Str", "Info"};
    const TTitel Statistik = {"Pl", "Mannschaft", "Sp", "", "", "", "T", "GT", "Schnitt", "", "", "Info"};
    for (const int32_t Auswahl :
         {AuswahlVorrunde, AuswahlGruppe1, AuswahlGruppe2, AuswahlZwischenrunde, AuswahlGesamtstatistik,
          AuswahlEndstand, AuswahlBesteOffensive, AuswahlBesteDefensive}) {
        SCOPED_TRACE("evaluation " + std::to_string(Auswahl));
        const bool StatistikS = Auswahl == AuswahlBesteOffensive || Auswahl == AuswahlBesteDefensive;
        EXPECT_EQ(RangSpaltenTitelFuer(Auswahl), StatistikS ? Statistik : Standard);
        EXPECT_EQ(RangBreitenProfil(Auswahl), StatistikS ? "RanglisteStatistik" : "RanglisteStandard");
    }
}

// A text measure of a fixed number of pixels per byte (the captions and samples are ASCII).
TTextBreite ProZeichen(int APixel) {
    return [APixel](const std::string& AText) { return APixel * static_cast<int>(AText.size()); };
}

// Usable width is client minus scroll bar minus 6. In the wide case, 800 - 17 - 6 = 777, and less
// the fixed 261 leaves 516: Info takes 96 and Mannschaft 420. At 510 the rest is exactly 130 + 96,
// and one pixel less comes off Info. Below 180, Mannschaft keeps 130 and Info gets 50. The
// statistics cases show the usable width raised to at least 420: 425 - 6 = 419 counts as 420,
// leaving 263 = 167 + 96.
TEST(AuswertungsregisterSpalten, RanglisteTeiltDenRestZwischenMannschaftUndInfo) {
    using B = std::array<int, RangSpaltenAnzahl>;
    struct TFall {
        const char* Name;
        int32_t Auswahl;
        int Pixel, Client, Scrollbar;
        B Erwartet;
    };
    // At 7 px the ten fixed columns take 261 px (statistics: 157), Info its minimum of 96.
    const std::vector<TFall> Faelle = {
        {"wide", AuswahlVorrunde, 7, 800, 17, {24, 420, 24, 24, 24, 24, 24, 24, 31, 31, 31, 96}},
        {"Mannschaft exactly 130",
         AuswahlVorrunde,
         7,
         510,
         17,
         {24, 130, 24, 24, 24, 24, 24, 24, 31, 31, 31, 96}},
        {"one pixel less: Info gives way",
         AuswahlVorrunde,
         7,
         509,
         17,
         {24, 130, 24, 24, 24, 24, 24, 24, 31, 31, 31, 95}},
        {"narrow: room 180", AuswahlVorrunde, 7, 300, 17, {24, 130, 24, 24, 24, 24, 24, 24, 31, 31, 31, 50}},
        {"no client at all", AuswahlEndstand, 7, 0, 17, {24, 130, 24, 24, 24, 24, 24, 24, 31, 31, 31, 50}},
        {"statistics", AuswahlBesteOffensive, 7, 800, 17, {24, 524, 24, 0, 0, 0, 24, 24, 61, 0, 0, 96}},
        {"statistics, 425 without the scroll bar: counted as 420",
         AuswahlBesteDefensive,
         7,
         442,
         17,
         {24, 167, 24, 0, 0, 0, 24, 24, 61, 0, 0, 96}},
        {"statistics, 427 without the scroll bar: 421",
         AuswahlBesteDefensive,
         7,
         444,
         17,
         {24, 168, 24, 0, 0, 0, 24, 24, 61, 0, 0, 96}},
        {"large font: Info at most 130",
         AuswahlVorrunde,
         25,
         1200,
         20,
         {60, 369, 60, 60, 60, 60, 60, 60, 85, 85, 85, 130}},
        {"large font, statistics",
         AuswahlBesteOffensive,
         25,
         1200,
         20,
         {60, 617, 60, 0, 0, 0, 60, 60, 187, 0, 0, 130}},
        {"large font, narrow",
         AuswahlVorrunde,
         25,
         800,
         17,
         {60, 130, 60, 60, 60, 60, 60, 60, 85, 85, 85, 50}},
    };
    // At 25 px the fixed columns take 60 + 6 x 60 + 3 x 85 = 675. So 1200 - 20 - 6 = 1174 leaves
    // 499, which is 369 plus Info's cap of 130.
    for (const auto& F : Faelle) {
        SCOPED_TRACE(F.Name);
        const B Breiten = RangSpaltenBreiten(F.Auswahl, F.Client, F.Scrollbar, ProZeichen(F.Pixel));
        EXPECT_EQ(Breiten, F.Erwartet);
        // In every case Mannschaft gets at least 130, and Mannschaft with Info at least 180.
        EXPECT_GE(Breiten[1], 130);
        EXPECT_GE(Breiten[1] + Breiten[11], 180);
    }
}

// The scorer list splits the rest evenly between the player and team columns, the odd pixel going
// to the team: 800 - 17 - 6 - 156 = 621 = 310 + 311. Below 300 both get 150. At 25 px the fixed
// part is 60 + 4 x 87 = 408, leaving 766 = 383 + 383.
TEST(AuswertungsregisterSpalten, TorschuetzenTeilenDenRestHalbe) {
    using B = std::array<int, TorSpaltenAnzahl>;
    struct TFall {
        const char* Name;
        int Pixel, Client, Scrollbar;
        B Erwartet;
    };
    // At 7 px Pl takes 24 and each number column 33: 156 px.
    const std::vector<TFall> Faelle = {
        {"wide, odd rest", 7, 800, 17, {24, 310, 311, 33, 33, 33, 33}},
        {"narrow: rest 300", 7, 300, 17, {24, 150, 150, 33, 33, 33, 33}},
        {"rest exactly 300", 7, 479, 17, {24, 150, 150, 33, 33, 33, 33}},
        {"rest 301", 7, 480, 17, {24, 150, 151, 33, 33, 33, 33}},
        {"large font", 25, 1200, 20, {60, 383, 383, 87, 87, 87, 87}},
    };
    for (const auto& F : Faelle) {
        SCOPED_TRACE(F.Name);
        const B Breiten = TorSpaltenBreiten(F.Client, F.Scrollbar, ProZeichen(F.Pixel));
        EXPECT_EQ(Breiten, F.Erwartet);
        EXPECT_GE(Breiten[1] + Breiten[2], 300);
    }
}

// --- championship -----------------------------------------------------------------------------

TEST(AuswertungsregisterMeisterschaft, NurMitGastUndNeuBerechnetAufBeidenRegistern) {
    // With a guest among the men, the championship box shows. Unticked, the ranking holds Bären
    // and the scorer list both scorers, under the tournament scoring.
    TMitGast W;
    auto& Z = W.Oeffnen();
    Z.RanglisteZeigen();
    ASSERT_EQ(Z.Kategorie(), 0);
    EXPECT_TRUE(Z.MeisterschaftSichtbarS());
    EXPECT_THAT(W.Ids(), Contains(W.Baeren));
    Z.TorschuetzenZeigen();
    ASSERT_EQ(Z.Torzeilen().size(), 2u);
    EXPECT_THAT(Z.TorMemo(), StartsWith(Turnierwertung + "\r\n\r\nLegende:"));

    // Ticked on the ranking tab: the ranking is computed without the guest, the scorers wait.
    Z.MeisterschaftWaehlen(true, true);
    EXPECT_TRUE(Z.MeisterschaftS());
    std::vector<int32_t> Ohne;
    // The expected order comes from the championship evaluation of the same working copy.
    for (const auto& Zeile : AuswertungBerechnen(W.Basis(), false, Z.Auswahl(), true).Zeilen)
        Ohne.push_back(Zeile.Id);
    EXPECT_EQ(W.Ids(), Ohne);
    EXPECT_THAT(Ohne, Not(Contains(W.Baeren)));
    EXPECT_TRUE(Z.Torzeilen().empty());

    // Unticked on the scorer tab: the scorers are computed, the ranking waits.
    Z.TorschuetzenZeigen();
    EXPECT_THAT(Z.TorMemo(), StartsWith(Meisterschaftswertung));
    ASSERT_EQ(Z.Torzeilen().size(), 1u) << "the guest's scorer is left out";
    W.R.Leeren();
    // Unticking on the scorer tab announces the tournament scoring once and empties the ranking,
    // which waits until its tab is shown.
    Z.MeisterschaftWaehlen(false, false);
    EXPECT_THAT(Z.TorMemo(), StartsWith(Turnierwertung));
    EXPECT_EQ(Z.Torzeilen().size(), 2u);
    EXPECT_TRUE(Z.Rangzeilen().empty());
    EXPECT_THAT(W.R.Ansagen(), ElementsAre(Turnierwertung));
    Z.RanglisteZeigen();
    EXPECT_THAT(W.Ids(), Contains(W.Baeren));

    // The women have no guest: no box, and a ticked box changes nothing there.
    Z.RangKategorieWaehlen(1);
    EXPECT_FALSE(Z.MeisterschaftSichtbarS());
    Z.MeisterschaftWaehlen(true, false);
    EXPECT_THAT(Z.TorMemo(), StartsWith(Turnierwertung));
}

// --- table decisions --------------------------------------------------------------------------

// Two men's teams that drew their only match: the order needs a decision.
struct TUnentschieden {
    // Seeded with 3, so the window state's random source gives the same values on every run.
    TTestTurnier T;
    TSkriptRueckfragen R;
    TStandardZufall Zufall{3};
    int32_t Halle = T.Halle();
    int32_t A = T.Mannschaft("A");
    int32_t B = T.Mannschaft("B");
    std::optional<TSpielleitungZustand> Z;

    // Each call adds another 1:1 match before building the window state on the ranking page.
    TSpielleitungZustand& Oeffnen() {
        T.Spiel(A, B, 1, 1);
        Z.emplace(T.Daten(), R, Zufall);
        Z->Oeffnen(TSpielplanStartSeite::spsRangliste);
        return *Z;
    }
};

TEST(AuswertungsregisterEntscheidung, GespeichertInDerArbeitskopieUndDieReihenfolgeFolgt) {
    TUnentschieden W;
    auto& Z = W.Oeffnen();
    ASSERT_EQ(Z.Register(), TRegister::Rangliste);
    auto& A = Z.Auswertung();
    ASSERT_TRUE(A.EntscheidungAktivS());
    ASSERT_EQ(A.Rangzeilen().size(), 2u);
    EXPECT_FALSE(Z.UngespeicherteAenderungenS());
    const int32_t Erster = A.Rangzeilen()[0].MannschaftId;
    const int32_t Zweiter = A.Rangzeilen()[1].MannschaftId;
    // Row 1 is selected before deciding, so the check can see the team keep its selection after
    // the order flips.
    A.RangzeileGewaehlt(1);

    // Closed without OK: nothing changes.
    int Dialoge = 0;
    // The callback gets the decision state and the schedule to write to. Returning false means the
    // dialog closed without OK.
    Z.Entscheiden([&](TTabellenentscheidungZustand&, TSpielplan&) {
        ++Dialoge;
        return false;
    });
    EXPECT_EQ(Dialoge, 1);
    EXPECT_FALSE(Z.UngespeicherteAenderungenS());
    EXPECT_EQ(Z.Spielplan().TabellenEntscheidungenCount(), 0);

    // The second team placed first.
    Z.Entscheiden([&](TTabellenentscheidungZustand& D, TSpielplan& P) {
        ++Dialoge;
        EXPECT_EQ(D.Paar(), 0);
        // Option 3 is what the dialog offers while no decision is stored. Option 1 places the
        // second team first, as the stored winner below shows.
        EXPECT_EQ(D.Option(), 3) << "nothing stored yet";
        D.OptionWaehlen(1);
        return D.Ok(P);
    });
    EXPECT_EQ(Dialoge, 2);
    ASSERT_EQ(Z.Spielplan().TabellenEntscheidungenCount(), 1);
    EXPECT_EQ(Z.Spielplan().TabellenEntscheidung(0).GewinnerId, Zweiter);
    EXPECT_EQ(W.T.Daten().Spielplan.TabellenEntscheidungenCount(), 0) << "only the working copy";
    EXPECT_TRUE(Z.UngespeicherteAenderungenS());
    EXPECT_THAT(W.R.Ansagen(), Contains("Tabellenentscheidung gespeichert."));

    ASSERT_EQ(A.Rangzeilen().size(), 2u);
    EXPECT_EQ(A.Rangzeilen()[0].MannschaftId, Zweiter);
    EXPECT_EQ(A.Rangzeilen()[1].MannschaftId, Erster);
    // Column 11, Info, of the new first row now carries the decision.
    EXPECT_THAT(A.Rangzeilen()[0].Zellen[11], HasSubstr("FW"));
    EXPECT_EQ(A.RangAuswahl(), 0) << "the selected team stays selected in its new row";
    EXPECT_EQ(A.RangMemo(), A.Erklaerung(0));
    EXPECT_TRUE(A.EntscheidungAktivS()) << "the stored decision can still be changed";
    W.R.SkriptErledigt();
}

// The dialog must not open. With a clear table, Entscheiden returns false and prompts nothing;
// with the schedule tab shown, nothing is stored.
TEST(AuswertungsregisterEntscheidung, OhneOffeneEntscheidungOderAufAnderemRegisterNichts) {
    const auto KeinDialog = [](TTabellenentscheidungZustand&, TSpielplan&) {
        ADD_FAILURE() << "the dialog must not open";
        return true;
    };
    {
        SCOPED_TRACE("clear table");
        TPunkterunde W;
        auto& Z = W.Oeffnen();
        Z.RanglisteZeigen();
        EXPECT_FALSE(Z.EntscheidungAktivS());
        W.R.Leeren();
        EXPECT_FALSE(Z.Entscheiden(KeinDialog));
        EXPECT_TRUE(W.R.Protokoll().empty());
        EXPECT_EQ(W.Kopie.TabellenEntscheidungenCount(), 0);
    }
    {
        SCOPED_TRACE("schedule tab");
        TUnentschieden W;
        auto& Z = W.Oeffnen();
        ASSERT_TRUE(Z.RegisterZeigen(TRegister::Spielplan));
        Z.Entscheiden(KeinDialog);
        EXPECT_FALSE(Z.UngespeicherteAenderungenS());
    }
}

// --- the wiring into the schedule window ---------------------------------------------------------

TEST(AuswertungsregisterSpielleitung, ErgebnisAufDemSpielplanZeigtDieRanglisteBeimNaechstenMalNeu) {
    // Erstellen builds a full schedule for four teams with no final. Every match is then played
    // with the lower-id team winning 2:1, except Adler against Elche, which std::minmax finds in
    // either order.
    TTestTurnier T;
    TSkriptRueckfragen R;
    TStandardZufall Zufall{5};
    T.Halle();
    const std::vector<int32_t> Teams = T.Mannschaftsreihe(4);
    T.EinstellenBeide([](TEinstellungen& E) { E.Finaltyp = TFinaltyp::ftKein; });
    ASSERT_TRUE(T.Erstellen(0));
    const int32_t Adler = Teams[0];
    const int32_t Elche = Teams[3];
    // Every match played, the team listed earlier winning 2:1, except Adler against Elche.
    int32_t Offen = -1;
    for (int i = 0; i < T.Daten().Spielplan.Count(); ++i) {
        const TSpielRec S = T.Daten().Spielplan.Get(i);
        if (std::minmax(S.IdM1, S.IdM2) == std::minmax(Adler, Elche)) {
            Offen = S.Id;
            continue;
        }
        T.Aendern(i, [](TSpielRec& X) {
            X.SpielStatus = TSpielStatus::ssGespielt;
            // IdM1 < IdM2 decides which side gets the 2.
            X.Tore = X.IdM1 < X.IdM2 ? std::array<int32_t, 2>{2, 1} : std::array<int32_t, 2>{1, 2};
        });
    }
    ASSERT_GE(Offen, 0);

    TSpielleitungZustand Z(T.Daten(), R, Zufall);
    Z.Oeffnen(TSpielplanStartSeite::spsRangliste);
    auto& A = Z.Auswertung();
    ASSERT_EQ(A.Rangzeilen().size(), 4u);
    ASSERT_EQ(A.Rangzeilen().back().MannschaftId, Elche);
    // Elche, last with no win, is selected on the ranking tab before switching.
    A.RangzeileGewaehlt(3);

    ASSERT_TRUE(Z.RegisterZeigen(TRegister::Spielplan));
    const auto& Liste = Z.Hallenlisten()[0];
    const auto Zeile = std::find_if(Liste.Zeilen.begin(), Liste.Zeilen.end(),
                                    [&](const TSpielplanZeile& AZeile) { return AZeile.SpielId == Offen; });
    ASSERT_NE(Zeile, Liste.Zeilen.end());
    Z.ZeileGewaehlt(0, static_cast<int>(Zeile - Liste.Zeilen.begin()));
    // The callback plays the part of the result dialog. It gives Elche 9 goals on whichever side
    // they are, asks AVorher whether the change may go ahead, and only then writes it to the
    // window's schedule.
    Z.ErgebnisEingeben(0, [&](TSpielplan& P, int AIndex, const TSpielUebernehmenEvent& AVorher) {
        const TSpielRec Alt = P.Get(AIndex);
        TSpielRec Neu = Alt;
        Neu.SpielStatus = TSpielStatus::ssGespielt;
        Neu.Tore = Alt.IdM1 == Elche ? std::array<int32_t, 2>{9, 0} : std::array<int32_t, 2>{0, 9};
        if (!AVorher(Alt, false, Neu))
            return false;
        P.Put(AIndex, Neu);
        return true;
    });
    EXPECT_TRUE(Z.UngespeicherteAenderungenS());
    EXPECT_TRUE(A.Rangzeilen().empty()) << "a hidden ranking tab is emptied";

    ASSERT_TRUE(Z.RegisterZeigen(TRegister::Rangliste));
    ASSERT_EQ(A.Rangzeilen().size(), 4u);
    ASSERT_GE(A.RangAuswahl(), 0);
    // Back on the ranking tab the list is computed anew, and Elche, still the remembered team, is
    // selected in their higher row. Their cells match a fresh evaluation of the window's schedule.
    EXPECT_EQ(A.Rangzeilen()[static_cast<std::size_t>(A.RangAuswahl())].MannschaftId, Elche);
    EXPECT_LT(A.RangAuswahl(), 3) << "Elche's big win lifts them";
    const TAuswertungsbasis Basis(T.Daten().Mannschaften, Z.Spielplan());
    const TRanglistenErgebnis Tabelle = AuswertungBerechnen(Basis, false, A.Auswahl(), false);
    const auto k = static_cast<std::size_t>(A.RangAuswahl());
    EXPECT_EQ(std::vector<std::string>(A.Rangzeilen()[k].Zellen.begin(), A.Rangzeilen()[k].Zellen.end()),
              AuswertungZellen(Basis, Tabelle, k));
    R.SkriptErledigt();
}

// --- scorer tab -------------------------------------------------------------------------------

// Team A (players 10 Anna, 11 Bea) and team B (20 Cora, 21 Dana, 22 Ella); B's unknown player
// scored once.
struct TTore : TTabs {
    // Five players: 10 and 11 for A, 20 to 22 for B. Ella scores nothing.
    int32_t A = T.Mannschaft("A");
    int32_t B = T.Mannschaft("B");

    TTore() {
        T.Spieler(A, 10, "Anna", "Alt", "7");
        T.Spieler(A, 11, "Bea", "Berg");
        T.Spieler(B, 20, "Cora", "Czerny");
        T.Spieler(B, 21, "Dana", "Dorn");
        T.Spieler(B, 22, "Ella", "Eck");
        const int Spiel = T.Spiel(A, B, 5, 5);
        T.Aendern(Spiel, [](TSpielRec& S) {
            S.Spielertore[0] = {Tore(10, 3), Tore(11, 2)};
            // Tore(-1, 1) is a goal by one of B's players whose identity is not recorded.
            S.Spielertore[1] = {Tore(20, 2), Tore(21, 2), Tore(-1, 1)};
        });
    }
};

// Anna's 3 goals give place 1. Bea, Cora and Dana share place 2 with 2 goals each, and B's unknown
// player with 1 goal is 5th, the shared place skipping 3 and 4. Ella without a goal gets no row.
TEST(AuswertungsregisterTorschuetzen, ZeilenMitGeteiltenPlaetzenUndUnbekanntemSpieler) {
    TTore W;
    auto& Z = W.Oeffnen();
    Z.TorschuetzenZeigen();
    const TTorschuetzenStatListe Liste = TorschuetzenlisteBerechnen(W.Basis(), false, false);
    ASSERT_EQ(Z.Torzeilen().size(), Liste.size());
    std::vector<std::string> Plaetze;
    for (std::size_t i = 0; i < Liste.size(); ++i) {
        const auto& S = Liste[i];
        const auto& Zeile = Z.Torzeilen()[i];
        EXPECT_EQ(Zeile.SpielerId, S.SpielerId);
        EXPECT_EQ(Zeile.Zellen, (std::array<std::string, TorSpaltenAnzahl>{
                                    std::to_string(S.Platz), S.SpielerAnzeige, S.MannschaftAnzeige,
                                    std::to_string(S.Tore), std::to_string(S.VerlaengerungTore),
                                    std::to_string(S.FreiwurfTreffer), std::to_string(S.Eigentore)}));
        Plaetze.push_back(Zeile.Zellen[0]);
    }
    EXPECT_EQ(Plaetze, (std::vector<std::string>{"1", "2", "2", "2", "5"}));
    ASSERT_EQ(Z.Torzeilen()[4].SpielerId, -1);
    EXPECT_EQ(Z.TorAuswahl(), 0);
    EXPECT_TRUE(Z.TorAusgabeAktivS());

    // The unknown player is selected but never remembered: a recomputation goes back to the
    // player selected before it, or to the first row when there was none.
    Z.TorzeileGewaehlt(4);
    EXPECT_EQ(Z.TorAuswahl(), 4);
    // With the scorer tab shown, this change recomputes the list. The unknown player is never
    // remembered and no player was before, so row 0 is selected.
    Z.Geaendert(false, true, false, true);
    EXPECT_EQ(Z.TorAuswahl(), 0);
    Z.TorzeileGewaehlt(2);
    const int32_t Gemerkt = Z.Torzeilen()[2].SpielerId;
    Z.TorzeileGewaehlt(4);
    Z.Geaendert(false, true, false, true);
    ASSERT_GE(Z.TorAuswahl(), 0);
    EXPECT_EQ(Z.Torzeilen()[static_cast<std::size_t>(Z.TorAuswahl())].SpielerId, Gemerkt);

    // Hidden: a change that can touch the scorers empties the list, one that cannot leaves it.
    Z.Geaendert(false, false, false, false);
    EXPECT_EQ(Z.Torzeilen().size(), 5u);
    Z.Geaendert(false, false, false, true);
    EXPECT_TRUE(Z.Torzeilen().empty());
    EXPECT_FALSE(Z.TorAusgabeAktivS());
    Z.TorschuetzenZeigen();
    // Showing the tab again recomputes the list and reselects the remembered player.
    EXPECT_EQ(Z.Torzeilen()[static_cast<std::size_t>(Z.TorAuswahl())].SpielerId, Gemerkt);
    W.R.SkriptErledigt();
}

// --- outputs ------------------------------------------------------------------------------------

TDokumentUmgebung Umgebung() {
    // A fixed time and language, so the documents come out the same on every run.
    return {TZeitpunkt{2025, 6, 14, 16, 5, 0, 0}, "de"};
}

// What reached the clipboard, and how often.
struct TZwischenablage {
    std::vector<std::string> Texte;
    // Each text put on the clipboard is appended, so a second copy would show as a second entry.
    TZwischenablageSetzen Setzen() {
        return [this](const std::string& AText) { Texte.push_back(AText); };
    }
};

// The result Cobras 4:0 Adler is written only to the working copy. The expected outputs are made
// from a TDaten whose schedule is that copy.
TEST(AuswertungsregisterAusgabe, KopienKommenAusDerArbeitskopieInDieZwischenablage) {
    TMitGast W;
    auto& Z = W.Oeffnen();
    Z.RanglisteZeigen();
    // A result only the working copy knows.
    W.Ergebnis(W.Cobras, W.Adler, 4, 0);
    Z.Geaendert(true, false, true, true);
    TDaten Daten = W.T.Daten();
    Daten.Spielplan = W.Kopie;
    const auto Rang = RanglistenAusgabeMenue();
    const auto Tor = TorschuetzenAusgabeMenue();
    TRangSpalten OhneStr = AlleRangSpalten;
    // Index 10 is the Str column, and hiding it is passed on to the copy.
    OhneStr[10] = false;

    struct TFall {
        const char* Name;
        bool RanglisteS;
        std::size_t Eintrag;
        TRangSpalten Sichtbar;
        TZwischenablageText Erwartet;
    };
    // By the case names, entry 0 copies what is shown and entry 1 both categories.
    const std::vector<TFall> Faelle = {
        {"ranking, shown evaluation", true, 0, AlleRangSpalten,
         RanglisteKopieren(Daten, 0, false, Z.Auswahl(), false)},
        {"ranking, both categories, Str hidden", true, 1, OhneStr,
         RanglisteKopieren(Daten, 1, false, Z.Auswahl(), false, OhneStr)},
        {"scorers, shown category", false, 0, AlleRangSpalten, TorschuetzenKopieren(Daten, 0, false, false)},
        {"scorers, both categories", false, 1, AlleRangSpalten, TorschuetzenKopieren(Daten, 1, false, false)},
    };
    // Cobras have 2 played, 1 win, 1 draw and 0 losses, with goals 6:2 from the 2:2 against Bären
    // and the 4:0.
    ASSERT_THAT(Faelle[0].Erwartet.Text, HasSubstr("Cobras\t2\t1\t1\t0\t6\t2\t"))
        << "the working copy's result is in the copy";
    for (const auto& F : Faelle) {
        SCOPED_TRACE(F.Name);
        ASSERT_TRUE(F.Erwartet.KopiertS);
        W.R.Leeren();
        TZwischenablage Ablage;
        if (F.RanglisteS) {
            Z.RanglisteZeigen();
            Z.RangAusgabe(Rang[F.Eintrag], F.Sichtbar, Ablage.Setzen(), Umgebung());
        } else {
            Z.TorschuetzenZeigen();
            Z.TorAusgabe(Tor[F.Eintrag], Ablage.Setzen(), Umgebung());
        }
        EXPECT_EQ(Ablage.Texte, std::vector<std::string>{F.Erwartet.Text});
        // Each copy also shows its message once as an information prompt.
        EXPECT_EQ(W.R.Texte(TRueckfrageArt::Information), std::vector<std::string>{F.Erwartet.Meldung});
    }
    W.R.SkriptErledigt();
}

// The separator entry has an empty text and outputs nothing. Once both lists are empty, no entry
// of either menu reaches the clipboard or prompts.
TEST(AuswertungsregisterAusgabe, TrennerUndLeereListeTunNichts) {
    TMitGast W;
    auto& Z = W.Oeffnen();
    const auto Rang = RanglistenAusgabeMenue();
    const auto Tor = TorschuetzenAusgabeMenue();
    const auto Trenner = std::find_if(Rang.begin(), Rang.end(), [](const auto& E) { return E.Text.empty(); });
    ASSERT_NE(Trenner, Rang.end());
    TZwischenablage Ablage;

    Z.RanglisteZeigen();
    Z.RangAusgabe(*Trenner, AlleRangSpalten, Ablage.Setzen(), Umgebung());
    // Both lists empty: the ranking tab hidden, the scorer tab never shown.
    Z.Geaendert(false, false, true, true);
    ASSERT_FALSE(Z.RangAusgabeAktivS());
    ASSERT_FALSE(Z.TorAusgabeAktivS());
    W.R.Leeren();
    for (const auto& E : Rang)
        Z.RangAusgabe(E, AlleRangSpalten, Ablage.Setzen(), Umgebung());
    for (const auto& E : Tor)
        Z.TorAusgabe(E, Ablage.Setzen(), Umgebung());
    EXPECT_TRUE(Ablage.Texte.empty());
    EXPECT_TRUE(W.R.Protokoll().empty());
    W.R.SkriptErledigt();
}

TEST(AuswertungsregisterAusgabe, HtmlEintraegeFragenNachDerDateiImGewaehltenModus) {
    TMitGast W;
    auto& Z = W.Oeffnen();
    const auto Rang = RanglistenAusgabeMenue();
    const auto Tor = TorschuetzenAusgabeMenue();
    TZwischenablage Ablage;
    // Collects, in order, the file names suggested in the save prompts.
    const auto Vorgeschlagen = [&W] {
        std::vector<std::string> Namen;
        for (const auto& R : W.R.Protokoll())
            if (R.Art == TRueckfrageArt::DateiSpeichern)
                Namen.push_back(R.Dateiwahl.Dateiname);
        return Namen;
    };

    Z.RanglisteZeigen();
    Z.TorschuetzenZeigen();
    // Four save prompts are scripted, each answered with std::nullopt: three for the ranking
    // entries and one for the scorer entry.
    W.R.SpeichernUnter(std::nullopt).SpeichernUnter(std::nullopt).SpeichernUnter(std::nullopt);
    W.R.SpeichernUnter(std::nullopt);
    // Entries from index 3 on are not copy entries and ask for a file instead.
    for (std::size_t i = 3; i < Rang.size(); ++i) {
        ASSERT_FALSE(Rang[i].KopierenS);
        Z.RangAusgabe(Rang[i], AlleRangSpalten, Ablage.Setzen(), Umgebung());
    }
    // Tor[4] suggests torschuetzenliste_herren_damen.html.
    Z.TorAusgabe(Tor[4], Ablage.Setzen(), Umgebung());
    EXPECT_EQ(Vorgeschlagen(),
              (std::vector<std::string>{"rangliste_aktuelle_auswertung.html", "rangliste_herren_damen.html",
                                        "ranglistenbericht_vollstaendig.html",
                                        "torschuetzenliste_herren_damen.html"}));
    EXPECT_TRUE(Ablage.Texte.empty());
    W.R.SkriptErledigt();
}

} // namespace
} // namespace rundora

// Reading every version of the tournament file, writing the newest, and the promises of a save:
// the previous file survives any failure, and nothing is left behind.

#include "DatenDateiHilfen.h"

#include "../texts/SkriptRueckfragen.h"
#include "data/Platzhalter.h"
#include "data/Turniertage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace rundora::test {
namespace {

// Fixture for every test here: each test gets its own TTempOrdner, and all loading goes through a
// real file in it, so the reader sees the same path handling as in use. Tests also inspect the
// folder listing to prove that no stray file is left.
class DatenDateiTest : public ::testing::Test {
protected:
    // Writes the bytes to a real file and loads it.
    bool Laden(const TBytes& ABytes, TDaten& ADaten, TRueckfragen* ARueckfragen = nullptr) {
        // Every call writes to the same name, turnier.rdx, so a second Laden in one test
        // overwrites the first file. Tests that also save use other names such as wieder.rdx or
        // t.rdx.
        const fs::path Pfad = FOrdner / "turnier.rdx";
        DateiSchreiben(Pfad, ABytes);
        // ARueckfragen defaults to null, which is how most tests load without any dialog.
        // FehlerdialogNurAufWunsch checks that only a TRueckfragen passed here receives the error
        // message.
        return ADaten.LoadFromFile(Pfad, ARueckfragen);
    }
    // Convenience overload that takes the finished bytes of a TDateiBauer, so a test can build a
    // file by hand and load it in one call.
    bool Laden(const TDateiBauer& ABauer, TDaten& ADaten) { return Laden(ABauer.Daten(), ADaten); }

    // Uses a fresh TDaten for each call, so the compared text can only come from this failed load
    // and not from an earlier one.
    void ErwarteFehler(const TBytes& ABytes, const std::string& AText) {
        TDaten Daten;
        EXPECT_FALSE(Laden(ABytes, Daten));
        EXPECT_EQ(Daten.LadeFehlerText(), AText);
    }

    // Scratch folder of the fixture. Its Inhalt() listing lets save tests assert that exactly the
    // expected names exist afterwards.
    TTempOrdner FOrdner;
};

// Builds a team with no players and Gruppe fixed at 1. That is a valid group, so only the id, name
// and DamenS vary between callers.
TMannschaftRec Mannschaft(int32_t AId, const std::string& AName, bool ADamenS) {
    TMannschaftRec m;
    m.Id = AId;
    m.Name = AName;
    m.DamenS = ADamenS;
    m.Gruppe = 1;
    return m;
}

// Concatenates AText AAnzahl times; a count of zero or less gives an empty string. Used for byte
// limits: "ü" repeated 32768 times is 65536 bytes of UTF-8, one over 65535.
std::string Wiederholt(const std::string& AText, int AAnzahl) {
    std::string Ergebnis;
    for (int n = 0; n < AAnzahl; ++n)
        Ergebnis += AText;
    return Ergebnis;
}

// Quiet NaN used as a time the reader must refuse and the writer must not write; NaN also compares
// unequal to itself, which WertJenseitsDerLesegrenzen works around.
constexpr double Nan = std::numeric_limits<double>::quiet_NaN();
// Positive infinity, used with both signs for out-of-range times.
constexpr double Unendlich = std::numeric_limits<double>::infinity();

// ---------------------------------------------------------------------------------------------
// Reading the older versions

// What a reader of the given version makes of the rich content: the fields the version lacks
// take their fixed values.
TDateiInhalt NachVersion(TDateiInhalt i, int v) {
    // Logo name, format and bytes exist only from version 8 on, so the expectation for any older
    // version has all three empty.
    if (v < 8) {
        i.LogoDateiname.clear();
        i.LogoFormat.clear();
        i.Logo.clear();
    }
    // Versions before 5 carry no points per win; the reader uses 2. The correction case
    // "PunkteSieg before version 5" shows a stored 3 is not read either.
    if (v < 5)
        i.PunkteSieg = 2;
    if (v < 9)
        i.FinalspieleZusammenhaltenS = false;
    // Before version 12 a tournament has exactly one day, and every settings record ends at 23:59.
    if (v < 12)
        i.TurniertageAnzahl = 1;
    for (auto& e : i.Einstellungen) {
        if (v < 12)
            e.Ende = Uhrzeit(23, 59);
        // Versions before 11 do not store GastFolgerundenS, so it reads as true even when the
        // content had false.
        if (v < 11)
            e.GastFolgerundenS = true;
    }
    // Decisions exist only from version 4, so an older reader ends up with none.
    if (v < 4)
        i.Entscheidungen.clear();
    for (auto& s : i.Spiele) {
        // Before version 12 only the time of day is kept: 45000.75 becomes 0.75, and -0.25 becomes
        // 0.75 because floor(-0.25) is -1.
        if (v < 12)
            s.Zeit = s.Zeit - std::floor(s.Zeit);
        // Versions before 3 store no match status, so every match is open.
        if (v < 3)
            s.SpielStatus = TSpielStatus::ssOffen;
        if (v < 7) {
            s.VerlaengerungTore = {0, 0};
            s.FreiwurfTreffer = {0, 0};
        }
        if (v < 10) {
            s.TischprotokollNeuS = false;
            s.MannschaftsplanNeuS = {false, false};
        }
        for (auto& Liste : s.Spielertore)
            for (auto& t : Liste) {
                // Below version 6 neither penalty nor own goals exist. Version 6 stores penalty
                // goals, but the reader folds them into Tore: Tore 2 with StrafwurfTore 1 reads as
                // Tore 3 and StrafwurfTore 0. From version 7 they stay apart.
                if (v < 6) {
                    t.StrafwurfTore = 0;
                    t.Eigentore = 0;
                } else if (v == 6) {
                    t.Tore += t.StrafwurfTore;
                    t.StrafwurfTore = 0;
                }
                // Extra-time goals and own goals per player exist from version 7, matching the
                // per-match VerlaengerungTore above.
                if (v < 7) {
                    t.VerlaengerungTore = 0;
                    t.VerlaengerungEigentore = 0;
                }
            }
    }
    // Versions before 3 store no match numbers, so the expectation computes them. Indices are
    // sorted, not the records, so the list keeps file order while only SpielNr changes. The Zeit
    // compared is the time of day left by the truncation above, so the calendar day no longer
    // counts.
    if (v < 3) {
        // Numbered by time, hall and id; the list keeps the file order.
        std::vector<std::size_t> Folge(i.Spiele.size());
        for (std::size_t n = 0; n < Folge.size(); ++n)
            Folge[n] = n;
        std::sort(Folge.begin(), Folge.end(), [&](std::size_t a, std::size_t b) {
            const auto& x = i.Spiele[a];
            const auto& y = i.Spiele[b];
            return std::tie(x.Zeit, x.IdHalle, x.Id) < std::tie(y.Zeit, y.IdHalle, y.Id);
        });
        // n + 1 makes numbering start at 1 for the earliest match.
        for (std::size_t n = 0; n < Folge.size(); ++n)
            i.Spiele[Folge[n]].SpielNr = static_cast<int32_t>(n + 1);
    }
    return i;
}

// Covers every version from 2 to 12; version 1 holds only three texts and has its own test.
TEST_F(DatenDateiTest, JedeVersionAb2LiestIhreFelderUndErgaenztDieFehlenden) {
    for (int v = 2; v <= 12; ++v) {
        SCOPED_TRACE("version " + std::to_string(v));
        TDateiInhalt Datei = ReicherInhalt();
        // The 45000 days added here are dropped again by the reader of these versions. So the
        // expectation, built from the unshifted content, still matches only if the day part is
        // really discarded.
        if (v < 12) {
            // Older files hold calendar dates: only the time of day may survive.
            for (auto& s : Datei.Spiele)
                s.Zeit += 45000;
            for (auto& e : Datei.Einstellungen)
                e.Zeit += 45000;
        }
        TDaten Geladen;
        // Geladen starts with SpeichernS set, a name and team 30. After the load none of these may
        // remain, which shows a load replaces the tournament instead of merging into it.
        Geladen.SpeichernS = true;
        Geladen.Name = "vorher";
        Geladen.Mannschaften.Add(Mannschaft(30, "vorher", false));
        ASSERT_TRUE(Laden(DateiBauen(Datei, v), Geladen)) << Geladen.LadeFehlerText();
        EXPECT_FALSE(Geladen.SpeichernS);
        EXPECT_EQ(Geladen.LadeFehlerText(), "");

        TDaten Erwartet;
        DatenFuellen(Erwartet, NachVersion(ReicherInhalt(), v));
        // Ende is compared to the minute: the reader's double for 23:59 need not equal Uhrzeit(23,
        // 59) bit for bit. Once checked, the loaded values are copied into Erwartet, so
        // ErwarteGleich compares everything else exactly.
        if (v < 12) {
            // 23:59 to the minute; the exact double is the reader's business.
            for (int k = 0; k < 2; ++k) {
                EXPECT_EQ(TageszeitMinuten(Geladen.Spielplan.AktEinstellungen[k].Ende), 23 * 60 + 59);
                EXPECT_EQ(TageszeitMinuten(Geladen.Spielplan.PlanEinstellungen[k].Ende), 23 * 60 + 59);
                Erwartet.Spielplan.AktEinstellungen[k].Ende = Geladen.Spielplan.AktEinstellungen[k].Ende;
                Erwartet.Spielplan.PlanEinstellungen[k].Ende = Geladen.Spielplan.PlanEinstellungen[k].Ende;
            }
        }
        ErwarteGleich(Geladen, Erwartet);
        // VerletzteRegel returns an empty string when the loaded tournament breaks none of the
        // rules it checks.
        EXPECT_EQ(VerletzteRegel(Geladen), "");
    }
}

// Version 1 holds the magic and three Windows-1252 texts that become Name, Zeit and Veranstalter
// as UTF-8. The trailing bytes must not be read.
TEST_F(DatenDateiTest, Version1HatNurDreiTexteInWindows1252) {
    TDateiBauer b(1);
    b.Magie()
        .Text("M\xFC"
              "nchen \x80-Cup")
        .Text("\xE4\xF6\xFC\xDF \x84Mai\x93")
        .Text("plain")
        .Roh(TBytes{0xDE, 0xAD, 0xBE, 0xEF}); // nothing after the third text is read
    // Geladen is first filled with the rich content, so the zero team and match counts below show
    // that loading version 1 discards them.
    TDaten Geladen;
    Geladen.SpeichernS = true;
    DatenFuellen(Geladen, ReicherInhalt());
    ASSERT_TRUE(Laden(b, Geladen)) << Geladen.LadeFehlerText();

    TDaten Erwartet;
    Erwartet.Name = "München €-Cup";
    Erwartet.Zeit = "äöüß „Mai“";
    Erwartet.Veranstalter = "plain";
    ErwarteGleich(Geladen, Erwartet);
    EXPECT_FALSE(Geladen.SpeichernS);
    EXPECT_EQ(Geladen.Mannschaften.Count(), 0);
    EXPECT_EQ(Geladen.Spielplan.Count(), 0);
}

// Version 11 times keep only their fraction: 1.75 gives 0.75, 5.25 gives 0.25, and -0.25 gives
// 0.75 since the day before ends at 1.0. TurniertageAnzahl becomes 1.
TEST_F(DatenDateiTest, Version11ReduziertZeitenAufDenErstenTag) {
    TDateiInhalt i = ReicherInhalt();
    i.Spiele[0].Zeit = 1.75;
    i.Spiele[1].Zeit = 5.25;
    i.Spiele[2].Zeit = -0.25; // before midnight of the day before: 18:00
    TDaten Geladen;
    ASSERT_TRUE(Laden(DateiBauen(i, 11), Geladen)) << Geladen.LadeFehlerText();
    EXPECT_EQ(Geladen.Spielplan.TurniertageAnzahl, 1);
    EXPECT_EQ(Geladen.Spielplan.Get(0).Zeit, 0.75);
    EXPECT_EQ(Geladen.Spielplan.Get(1).Zeit, 0.25);
    EXPECT_EQ(Geladen.Spielplan.Get(2).Zeit, 0.75);
}

// A time a hair before midnight of the day before (arithmetic leaves such values) is still a time
// of day: below 1, never "24:00" and never the next day.
TEST_F(DatenDateiTest, ZeitenKnappVorMitternachtBleibenImTag) {
    // Naive t - floor(t) fails here: for -1e-17, floor is -1 and -1e-17 + 1 rounds to exactly 1.0,
    // a time of 24:00. The same holds for -4.9e-324, the smallest subnormal. For
    // -2.0000000000000004, floor is -3, leaving 0.9999999999999996, which is below 1.
    for (double t : {-1e-17, -1e-300, -4.9e-324, -2.0000000000000004}) {
        SCOPED_TRACE(t);
        TDateiInhalt i = ReicherInhalt();
        i.Einstellungen[0].Zeit = t;
        i.Einstellungen[1].Ende = t;
        i.Einstellungen[2].Ende = t;
        i.Spiele[0].Zeit = t;
        // Version 11 drops the day, so the match time must land in [0, 1). Version 12 keeps days
        // for matches, so there only the rule check applies.
        for (int v : {11, 12}) {
            SCOPED_TRACE("version " + std::to_string(v));
            TDaten Geladen;
            ASSERT_TRUE(Laden(DateiBauen(i, v), Geladen)) << Geladen.LadeFehlerText();
            EXPECT_EQ(VerletzteRegel(Geladen), "");
            if (v == 11) {
                EXPECT_GE(Geladen.Spielplan.Get(0).Zeit, 0.0);
                EXPECT_LT(Geladen.Spielplan.Get(0).Zeit, 1.0);
            }
        }
    }
}

// In version 2 the reader numbers matches by time of day, hall and id. The calendar day plays no
// part, as the next comment's game ids 1 and 0 show.
TEST_F(DatenDateiTest, Version2NummeriertNachZeitHalleUndId) {
    TDateiInhalt i;
    auto Spiel = [](int32_t AId, double AZeit, int32_t AHalle) {
        TSpielRec s;
        s.Id = AId;
        s.Zeit = AZeit;
        s.IdHalle = AHalle;
        s.IdM1 = -1;
        s.IdM2 = -1;
        return s;
    };
    // A later calendar day with an earlier time of day comes first.
    i.Spiele = {Spiel(0, 45000.5, 0), Spiel(1, 45001.25, 3), Spiel(2, 45000.5, 1), Spiel(5, 45000.25, 3),
                Spiel(3, 45000.25, 3)};
    TDaten Geladen;
    ASSERT_TRUE(Laden(DateiBauen(i, 2), Geladen)) << Geladen.LadeFehlerText();
    ASSERT_EQ(Geladen.Spielplan.Count(), 5);
    // Trace: time of day, hall and id give (0.25,3,1), (0.25,3,3), (0.25,3,5), (0.5,0,0),
    // (0.5,1,2) in order. Ids 1, 3, 5, 0 and 2 get 1 to 5. In file order 0, 1, 2, 5, 3 that reads
    // 4, 1, 5, 3, 2.
    const std::vector<int32_t> Nummern = {4, 1, 5, 3, 2};
    for (int n = 0; n < 5; ++n)
        EXPECT_EQ(Geladen.Spielplan.Get(n).SpielNr, Nummern[n]) << "match id " << Geladen.Spielplan.Get(n).Id;
}

// One scorer record is read under versions 5, 6 and 7 to show how each version treats the penalty
// and own-goal columns.
TEST_F(DatenDateiTest, Version6ZaehltStrafwurfTorePositionZuDenToren) {
    TDateiInhalt i;
    TSpielRec s;
    s.Id = 0;
    s.SpielNr = 1;
    s.Spielertore[0] = {{4, 2, 0, 1, 3, 0}}; // Tore 2, StrafwurfTore 1, Eigentore 3
    i.Spiele = {s};
    for (int v : {5, 6, 7}) {
        SCOPED_TRACE("version " + std::to_string(v));
        TDaten Geladen;
        ASSERT_TRUE(Laden(DateiBauen(i, v), Geladen)) << Geladen.LadeFehlerText();
        const TSpielertoreRec t = Geladen.Spielplan.Get(0).Spielertore[0].at(0);
        // Version 6 adds the penalty goal into Tore (2 + 1 = 3). Own goals appear from version 6;
        // penalty goals stay separate only from version 7.
        EXPECT_EQ(t.Tore, v == 6 ? 3 : 2);
        EXPECT_EQ(t.StrafwurfTore, v == 7 ? 1 : 0);
        EXPECT_EQ(t.Eigentore, v >= 6 ? 3 : 0);
    }
}

// ---------------------------------------------------------------------------------------------
// Values the reader corrects

struct TKorrekturFall {
    // Shown in SCOPED_TRACE, so a failing case names itself.
    const char* Name;
    // File version the modified content is written as.
    int Version;
    // Applied to a fresh ReicherInhalt before it is built into a file.
    std::function<void(TDateiInhalt&)> Aendern;
    // Runs the assertions on the tournament loaded from that file.
    std::function<void(const TDaten&)> Pruefen;
};

TEST_F(DatenDateiTest, UngueltigeWerteWerdenBeimLesenKorrigiert) {
    // Only 2 and 3 survive as points per win: 4, 0 and -3 all read as 2.
    const auto Punkte = [](int32_t AWert, int32_t AErwartet) {
        return TKorrekturFall{
            "PunkteSieg", 12, [=](TDateiInhalt& i) { i.PunkteSieg = AWert; },
            [=](const TDaten& d) { EXPECT_EQ(d.Spielplan.PunkteSieg, AErwartet) << AWert; }};
    };
    // Groups outside 1 to 2 are clamped: 0, -5 and INT32_MIN read as 1, and 7 reads as 2.
    const auto Gruppe = [](int32_t AWert, int32_t AErwartet) {
        return TKorrekturFall{"Gruppe", 12, [=](TDateiInhalt& i) { i.Mannschaften[0].Gruppe = AWert; },
                              [=](const TDaten& d) {
                                  TMannschaftRec m;
                                  ASSERT_TRUE(d.Mannschaften.FindMannschaft(3, m));
                                  EXPECT_EQ(m.Gruppe, AErwartet) << AWert;
                              }};
    };
    // The number of days is clamped into 1 to 9: 0 and INT32_MIN give 1, 10 and INT32_MAX give 9.
    const auto Tage = [](int32_t AWert, int32_t AErwartet) {
        return TKorrekturFall{
            "TurniertageAnzahl", 12, [=](TDateiInhalt& i) { i.TurniertageAnzahl = AWert; },
            [=](const TDaten& d) { EXPECT_EQ(d.Spielplan.TurniertageAnzahl, AErwartet) << AWert; }};
    };
    const auto Akt = [](const TDaten& d) { return d.Spielplan.AktEinstellungen[0]; };
    const auto Plan = [](const TDaten& d) { return d.Spielplan.PlanEinstellungen[0]; };

    const std::vector<TKorrekturFall> Faelle = {
        Punkte(4, 2),
        Punkte(3, 3),
        Punkte(2, 2),
        Punkte(0, 2),
        Punkte(-3, 2),
        {"PunkteSieg before version 5", 4, [](TDateiInhalt& i) { i.PunkteSieg = 3; },
         [](const TDaten& d) { EXPECT_EQ(d.Spielplan.PunkteSieg, 2); }},
        Gruppe(0, 1),
        Gruppe(-5, 1),
        Gruppe(7, 2),
        Gruppe(2, 2),
        Gruppe(std::numeric_limits<int32_t>::min(), 1),
        Tage(0, 1),
        Tage(10, 9),
        Tage(9, 9),
        Tage(std::numeric_limits<int32_t>::max(), 9),
        Tage(std::numeric_limits<int32_t>::min(), 1),

        {"hall Verwendet", 12,
         [](TDateiInhalt& i) {
             // Out-of-range hall usage reads as hvHerren, and hall 2 is expected to read as
             // hvHerren as well.
             i.Hallen[0].Verwendet = static_cast<THalleVerwendet>(3);
             i.Hallen[1].Verwendet = static_cast<THalleVerwendet>(-1);
         },
         [](const TDaten& d) {
             EXPECT_EQ(d.Hallen.Get(0).Verwendet, THalleVerwendet::hvHerren);
             EXPECT_EQ(d.Hallen.Get(1).Verwendet, THalleVerwendet::hvHerren);
             EXPECT_EQ(d.Hallen.Get(2).Verwendet, THalleVerwendet::hvHerren);
         }},
        {"hall Finale", 12,
         [](TDateiInhalt& i) {
             // Out-of-range final types read as hfKein, while the in-range hfGemeinsam of hall 2
             // is kept. So only invalid values are reset.
             i.Hallen[0].Finale = static_cast<THalleFinale>(4);
             i.Hallen[1].Finale = static_cast<THalleFinale>(-2);
             i.Hallen[2].Finale = THalleFinale::hfGemeinsam;
         },
         [](const TDaten& d) {
             EXPECT_EQ(d.Hallen.Get(0).Finale, THalleFinale::hfKein);
             EXPECT_EQ(d.Hallen.Get(1).Finale, THalleFinale::hfKein);
             EXPECT_EQ(d.Hallen.Get(2).Finale, THalleFinale::hfGemeinsam);
         }},
        {"Spieltyp and Finaltyp", 12,
         [](TDateiInhalt& i) {
             // The four settings records map to AktEinstellungen[0] and [1], then
             // PlanEinstellungen[0] and [1], as the checks below pair them.
             i.Einstellungen[0].Spieltyp = static_cast<TSpieltyp>(3);
             i.Einstellungen[1].Spieltyp = static_cast<TSpieltyp>(-1);
             i.Einstellungen[0].Finaltyp = static_cast<TFinaltyp>(3);
             i.Einstellungen[1].Finaltyp = static_cast<TFinaltyp>(-1);
             i.Einstellungen[2].Finaltyp = TFinaltyp::ftHalbfinale;
             // A far-out value 1000 in the second plan record reads as ftKein, like -1 in the Akt
             // record.
             i.Einstellungen[3].Finaltyp = static_cast<TFinaltyp>(1000);
         },
         [](const TDaten& d) {
             EXPECT_EQ(d.Spielplan.AktEinstellungen[0].Spieltyp, TSpieltyp::stEinfach);
             EXPECT_EQ(d.Spielplan.AktEinstellungen[1].Spieltyp, TSpieltyp::stEinfach);
             EXPECT_EQ(d.Spielplan.AktEinstellungen[0].Finaltyp, TFinaltyp::ftKein);
             EXPECT_EQ(d.Spielplan.AktEinstellungen[1].Finaltyp, TFinaltyp::ftKein);
             EXPECT_EQ(d.Spielplan.PlanEinstellungen[0].Finaltyp, TFinaltyp::ftHalbfinale);
             EXPECT_EQ(d.Spielplan.PlanEinstellungen[1].Finaltyp, TFinaltyp::ftKein);
         }},
        {"match enumerations", 12,
         [](TDateiInhalt& i) {
             // Match 0 gets values above the range and match 1 negative ones. Both must read as
             // the first value of each enumeration.
             i.Spiele[0].Runde = static_cast<TRundentyp>(8);
             i.Spiele[0].SpielStatus = static_cast<TSpielStatus>(8);
             i.Spiele[0].Spielverlauf = static_cast<TSpielverlauf>(4);
             i.Spiele[1].Runde = static_cast<TRundentyp>(-1);
             i.Spiele[1].SpielStatus = static_cast<TSpielStatus>(-1);
             i.Spiele[1].Spielverlauf = static_cast<TSpielverlauf>(-1);
         },
         [](const TDaten& d) {
             for (int n = 0; n < 2; ++n) {
                 EXPECT_EQ(d.Spielplan.Get(n).Runde, TRundentyp::rtPunkterunde) << n;
                 EXPECT_EQ(d.Spielplan.Get(n).SpielStatus, TSpielStatus::ssOffen) << n;
                 EXPECT_EQ(d.Spielplan.Get(n).Spielverlauf, TSpielverlauf::svNormal) << n;
             }
             // Match 2 is untouched and keeps rtFinale, so valid rounds pass through unchanged.
             EXPECT_EQ(d.Spielplan.Get(2).Runde, TRundentyp::rtFinale);
         }},

        {"settings Minuten", 12,
         [](TDateiInhalt& i) {
             // Minutes 0 read as 20 and 31 as 30. The plan records, stored as -4 and 45, come out
             // equal to the corrected Akt values.
             i.Einstellungen[0].Minuten = 0;
             i.Einstellungen[1].Minuten = 31;
             i.Einstellungen[2].Minuten = -4;
             i.Einstellungen[3].Minuten = 45;
         },
         [](const TDaten& d) {
             EXPECT_EQ(d.Spielplan.AktEinstellungen[0].Minuten, 20);
             EXPECT_EQ(d.Spielplan.AktEinstellungen[1].Minuten, 30);
             EXPECT_EQ(d.Spielplan.PlanEinstellungen[0].Minuten, 20); // takes the corrected Akt value
             EXPECT_EQ(d.Spielplan.PlanEinstellungen[1].Minuten, 30);
         }},
        {"settings HinRueckAnzahl", 12,
         [](TDateiInhalt& i) {
             // Legs are clamped into 1 to 9: 0 and INT32_MIN give 1, and 10 and INT32_MAX give 9.
             i.Einstellungen[0].HinRueckAnzahl = 0;
             i.Einstellungen[1].HinRueckAnzahl = 10;
             i.Einstellungen[2].HinRueckAnzahl = std::numeric_limits<int32_t>::min();
             i.Einstellungen[3].HinRueckAnzahl = std::numeric_limits<int32_t>::max();
         },
         [](const TDaten& d) {
             EXPECT_EQ(d.Spielplan.AktEinstellungen[0].HinRueckAnzahl, 1);
             EXPECT_EQ(d.Spielplan.AktEinstellungen[1].HinRueckAnzahl, 9);
             EXPECT_EQ(d.Spielplan.PlanEinstellungen[0].HinRueckAnzahl, 1);
             EXPECT_EQ(d.Spielplan.PlanEinstellungen[1].HinRueckAnzahl, 9);
         }},
        {"settings Zeit and Ende", 12,
         [](TDateiInhalt& i) {
             i.Einstellungen[0].Zeit = 0;      // -> 08:00
             i.Einstellungen[0].Ende = 3.25;   // day part dropped, 06:00 is before 08:00 -> 18:00
             i.Einstellungen[2].Zeit = -2;     // time of day 0 -> takes Akt's 08:00
             i.Einstellungen[2].Ende = 0.3125; // before its Zeit -> takes Akt's 18:00
             i.Einstellungen[1].Zeit = 2.375;  // 09:00 on a later day -> 09:00
             i.Einstellungen[1].Ende = 0.875;
         },
         [=](const TDaten& d) {
             EXPECT_EQ(TageszeitMinuten(Akt(d).Zeit), 8 * 60);
             EXPECT_EQ(TageszeitMinuten(Akt(d).Ende), 18 * 60);
             EXPECT_EQ(TageszeitMinuten(Plan(d).Zeit), 8 * 60);
             EXPECT_EQ(TageszeitMinuten(Plan(d).Ende), 18 * 60);
             // Exact comparison: 2.375 loses its whole days and becomes exactly 0.375, a value
             // that is representable. The Ende of 0.875 is already a valid time and stays.
             EXPECT_EQ(d.Spielplan.AktEinstellungen[1].Zeit, 0.375);
             EXPECT_EQ(d.Spielplan.AktEinstellungen[1].Ende, 0.875);
             EXPECT_LT(Akt(d).Zeit, 1.0);
             EXPECT_LT(Plan(d).Ende, 1.0);
         }},
        {"GastFolgerundenS stored from version 11", 11,
         [](TDateiInhalt& i) {
             // Version 11 stores GastFolgerundenS, so false survives the load; the next case shows
             // version 10 reading true.
             for (auto& e : i.Einstellungen)
                 e.GastFolgerundenS = false;
         },
         [](const TDaten& d) {
             for (int k = 0; k < 2; ++k) {
                 EXPECT_FALSE(d.Spielplan.AktEinstellungen[k].GastFolgerundenS);
                 EXPECT_FALSE(d.Spielplan.PlanEinstellungen[k].GastFolgerundenS);
             }
         }},
        {"GastFolgerundenS true before version 11", 10,
         [](TDateiInhalt& i) {
             for (auto& e : i.Einstellungen)
                 e.GastFolgerundenS = false;
         },
         [](const TDaten& d) {
             for (int k = 0; k < 2; ++k) {
                 EXPECT_TRUE(d.Spielplan.AktEinstellungen[k].GastFolgerundenS);
                 EXPECT_TRUE(d.Spielplan.PlanEinstellungen[k].GastFolgerundenS);
             }
         }},

        {"match number 0 takes the next free number", 12,
         [](TDateiInhalt& i) {
             // Numbers 0 and -7 count as missing and get 6 and 7, in list order, after the highest
             // number 5. The gap at 1 is not filled. The valid numbers 5 and 2 stay.
             i.Spiele[0].SpielNr = 5;
             i.Spiele[1].SpielNr = 0;
             i.Spiele[2].SpielNr = -7;
             i.Spiele[3].SpielNr = 2;
         },
         [](const TDaten& d) {
             EXPECT_EQ(d.Spielplan.Get(0).SpielNr, 5);
             EXPECT_EQ(d.Spielplan.Get(1).SpielNr, 6);
             EXPECT_EQ(d.Spielplan.Get(2).SpielNr, 7);
             EXPECT_EQ(d.Spielplan.Get(3).SpielNr, 2);
         }},
        {"match times of version 12 keep their day", 12,
         [](TDateiInhalt& i) {
             // Version 12 keeps whole days. Plus and minus 2958466 are still read, while 2958466.5
             // fails in FehlerhafteDateienNennenIhrenGrund.
             i.Spiele[0].Zeit = 8.5;
             i.Spiele[1].Zeit = 2958466;
             i.Spiele[2].Zeit = -2958466;
         },
         [](const TDaten& d) {
             EXPECT_EQ(d.Spielplan.Get(0).Zeit, 8.5);
             EXPECT_EQ(d.Spielplan.Get(1).Zeit, 2958466);
             EXPECT_EQ(d.Spielplan.Get(2).Zeit, -2958466);
         }},
        {"an absurd placeholder code is kept as it is", 12,
         [](TDateiInhalt& i) {
             // The reader keeps placeholder codes unchecked. The decode below must still return a
             // value for INT32_MIN, and its Art must lie outside 1 to 5.
             i.Spiele[0].IdM1 = std::numeric_limits<int32_t>::min();
             i.Spiele[0].IdM2 = -999999;
         },
         [](const TDaten& d) {
             const TSpielRec s = d.Spielplan.Get(0);
             EXPECT_EQ(s.IdM1, std::numeric_limits<int32_t>::min());
             EXPECT_EQ(s.IdM2, -999999);
             // Decoding must not overflow (the sanitizer build watches).
             const auto Code = PlatzhalterDekodieren(s.IdM1);
             ASSERT_TRUE(Code.has_value());
             EXPECT_TRUE(Code->Art < 1 || Code->Art > 5);
             (void)KategorieVonSpiel(s, d.Mannschaften);
         }},
        {"decisions are taken as stored", 12,
         [](TDateiInhalt& i) {
             // Decisions are not validated on reading: negative and large fields come back exactly
             // as written.
             i.Entscheidungen = {{true, -5, 7, 7, 7}, {false, 123456, -1, 99, -2}};
         },
         [](const TDaten& d) {
             ASSERT_EQ(d.Spielplan.TabellenEntscheidungenCount(), 2);
             EXPECT_TRUE(d.Spielplan.TabellenEntscheidung(0) ==
                         (TTabellenEntscheidungRec{true, -5, 7, 7, 7}));
             EXPECT_TRUE(d.Spielplan.TabellenEntscheidung(1) ==
                         (TTabellenEntscheidungRec{false, 123456, -1, 99, -2}));
         }},
        {"a negative hall count reads no halls and goes on", 12,
         [](TDateiInhalt& i) {
             // A negative hall count is read as zero and the reader goes on. The 4 teams and 4
             // matches after it still arrive, so reading stayed aligned.
             i.Hallen.clear();
             i.HallenAnzahl = -1;
         },
         [](const TDaten& d) {
             EXPECT_EQ(d.Hallen.Count(), 0);
             EXPECT_EQ(d.Mannschaften.Count(), 4);
             EXPECT_EQ(d.Spielplan.Count(), 4);
         }},
        {"a negative match count reads no matches and goes on", 12,
         [](TDateiInhalt& i) {
             // Same for matches: INT32_MIN reads no match, and the 3 decisions that follow are
             // still found.
             i.Spiele.clear();
             i.SpieleAnzahl = std::numeric_limits<int32_t>::min();
         },
         [](const TDaten& d) {
             EXPECT_EQ(d.Spielplan.Count(), 0);
             EXPECT_EQ(d.Spielplan.TabellenEntscheidungenCount(), 3);
         }},
        {"bytes after the decisions are not read", 12, [](TDateiInhalt& i) { i.Anhang = TBytes(100, 0xFF); },
         [](const TDaten& d) { EXPECT_EQ(d.Spielplan.TabellenEntscheidungenCount(), 3); }},
        {"bytes after the matches of version 3 are not read", 3,
         [](TDateiInhalt& i) { i.Anhang = {0xFF, 0xFF, 0xFF, 0xFF, 1, 2, 3}; },
         [](const TDaten& d) {
             // Version 3 files have no decision section, so the trailing 0xFF bytes are never
             // taken as a count and no decisions appear.
             EXPECT_EQ(d.Spielplan.Count(), 4);
             EXPECT_EQ(d.Spielplan.TabellenEntscheidungenCount(), 0);
         }},
        {"a logo count of 0 leaves no logo", 8,
         [](TDateiInhalt& i) {
             // With no logo bytes in a version 8 file, the stored name x.png is dropped too: name,
             // format and data all end up empty.
             i.Logo.clear();
             i.LogoDateiname = "x.png";
         },
         [](const TDaten& d) {
             EXPECT_FALSE(d.TurnierLogoVorhanden());
             EXPECT_EQ(d.TurnierLogoDateiname, "");
             EXPECT_EQ(d.TurnierLogoFormat, "");
         }},
        {"teams are sorted by name, equal names in file order", 12,
         [](TDateiInhalt& i) {
             // Names sort without regard to case, and equal names keep file order: Alpha(3),
             // beta(5), mitte(2), Mitte(4), Zebra(1).
             i.Mannschaften = {Mannschaft(1, "Zebra", false), Mannschaft(2, "mitte", true),
                               Mannschaft(3, "Alpha", false), Mannschaft(4, "Mitte", false),
                               Mannschaft(5, "beta", true)};
         },
         [](const TDaten& d) {
             std::vector<int32_t> Ids;
             for (int n = 0; n < d.Mannschaften.Count(); ++n)
                 Ids.push_back(d.Mannschaften.Get(n).Id);
             EXPECT_EQ(Ids, (std::vector<int32_t>{3, 5, 2, 4, 1}));
         }},
        {"a repeated team id replaces the earlier team", 12,
         [](TDateiInhalt& i) {
             // The third entry reuses id 1. It takes the place of Zebra, and after sorting Adler
             // comes before Kranich, so two teams remain.
             i.Mannschaften = {Mannschaft(1, "Zebra", false), Mannschaft(2, "Kranich", false),
                               Mannschaft(1, "Adler", true)};
         },
         [](const TDaten& d) {
             ASSERT_EQ(d.Mannschaften.Count(), 2);
             EXPECT_EQ(d.Mannschaften.Get(0).Name, "Adler");
             EXPECT_TRUE(d.Mannschaften.Get(0).DamenS);
             EXPECT_EQ(d.Mannschaften.Get(1).Name, "Kranich");
         }},
        {"players keep the order of the file", 12,
         [](TDateiInhalt& i) {
             // Players are not sorted: Zeller before Adam stays as written.
             i.Mannschaften[0].Spieler = {{1, "Zoe", "Zeller", "", ""}, {2, "Anna", "Adam", "", ""}};
         },
         [](const TDaten& d) {
             const TMannschaftRec m = d.Mannschaften.Get(0);
             ASSERT_EQ(m.Spieler.size(), 2u);
             EXPECT_EQ(m.Spieler[0].Id, 1);
             EXPECT_EQ(m.Spieler[1].Id, 2);
         }},
    };

    // Each case starts from a fresh ReicherInhalt, so one case's change cannot leak into the next.
    for (const auto& Fall : Faelle) {
        SCOPED_TRACE(std::string(Fall.Name) + ", version " + std::to_string(Fall.Version));
        TDateiInhalt i = ReicherInhalt();
        Fall.Aendern(i);
        TDaten Geladen;
        ASSERT_TRUE(Laden(DateiBauen(i, Fall.Version), Geladen)) << Geladen.LadeFehlerText();
        Fall.Pruefen(Geladen);
    }
}

// Flags are stored as 32-bit integers, and any nonzero value, including -1, 0x100, INT32_MIN, 3
// and 0x10000, must read as true.
TEST_F(DatenDateiTest, JederWertUngleichNullIstWahr) {
    TDateiBauer b(12);
    b.Magie().Text("").Text("").Text("").Text("").Text("").Bytes({});
    // FinalspieleZusammenhaltenS is -1, so all bits are set.
    b.Int32(2).Int32(-1).Int32(1);     // PunkteSieg, FinalspieleZusammenhaltenS, TurniertageAnzahl
    b.Anzahl(0).Int32(2).Int32(0x100); // no halls, NationS, VereinS
    b.Anzahl(1);
    // The team is written field by field, because TMannschaftRec can only hold a bool for DamenS
    // and GastS, while the file field can hold INT32_MIN and 3.
    TMannschaftRec m = Mannschaft(0, "A", false);
    // Id, Nation, Verein, Name, DamenS, GastS, Gruppe, no players.
    b.Int32(m.Id)
        .Text("")
        .Text("")
        .Text(m.Name)
        .Int32(std::numeric_limits<int32_t>::min())
        .Int32(3)
        .Int32(1)
        .Anzahl(0);
    // Four default settings records, two Akt and two Plan, are needed before the match section.
    for (int n = 0; n < 4; ++n)
        b.Einstellungen(TEinstellungen{});
    // Zero matches, then one decision record.
    b.Anzahl(0).Anzahl(1);
    b.Int32(0x10000).Int32(1).Int32(2).Int32(3).Int32(4); // a decision with DamenS 0x10000
    TDaten Geladen;
    ASSERT_TRUE(Laden(b, Geladen)) << Geladen.LadeFehlerText();
    EXPECT_TRUE(Geladen.Spielplan.FinalspieleZusammenhaltenS);
    EXPECT_TRUE(Geladen.Mannschaften.NationS);
    EXPECT_TRUE(Geladen.Mannschaften.VereinS);
    EXPECT_TRUE(Geladen.Mannschaften.Get(0).DamenS);
    EXPECT_TRUE(Geladen.Mannschaften.Get(0).GastS);
    EXPECT_TRUE(Geladen.Spielplan.TabellenEntscheidung(0).DamenS);
}

// ---------------------------------------------------------------------------------------------
// Texts

TEST_F(DatenDateiTest, UngueltigesUtf8WirdRepariert) {
    // Pairs of stored bytes and the text the reader must produce.
    struct TFall {
        std::string Gespeichert;
        std::string Erwartet;
    };
    // U+FFFD, the replacement character, in its UTF-8 encoding.
    const std::string Ersatz = "\xEF\xBF\xBD";
    const std::vector<TFall> Faelle = {
        {"Gr\xFC\xDF", "Gr" + Ersatz + Ersatz}, // Windows-1252, not UTF-8
        {"a\x80z", "a" + Ersatz + "z"},         // lone continuation byte
        {"end\xC3", "end" + Ersatz},            // cut sequence at the end
        {"\xFFok\xFE", Ersatz + "ok" + Ersatz}, // bytes never used in UTF-8
        {"\xC0\xAF", Ersatz + Ersatz},          // overlong slash
        {"ä€😀", "ä€😀"},                         // valid UTF-8 stays
    };
    // The same broken text goes into the tournament name, a hall and a player's data. Repair must
    // hold in each section of the file, not only the header.
    for (const auto& Fall : Faelle) {
        SCOPED_TRACE(Fall.Erwartet);
        TDateiInhalt i = ReicherInhalt();
        i.Name = Fall.Gespeichert;
        i.Mannschaften[1].Spieler[0].Daten = Fall.Gespeichert;
        i.Hallen[0].Name = Fall.Gespeichert;
        TDaten Geladen;
        ASSERT_TRUE(Laden(DateiBauen(i, 12), Geladen)) << Geladen.LadeFehlerText();
        EXPECT_EQ(Geladen.Name, Fall.Erwartet);
        EXPECT_EQ(Geladen.Hallen.Get(0).Name, Fall.Erwartet);
        EXPECT_EQ(Geladen.Mannschaften.Get(1).Spieler.at(0).Daten, Fall.Erwartet);
    }

    // Surrogates are no UTF-8 either; however many replacements, the text must come out valid.
    TDateiInhalt i = ReicherInhalt();
    // A surrogate code point encoded as three bytes. The number of replacements is left open; only
    // validity and the intact x and y around them are fixed.
    i.Veranstalter = "x\xED\xA0\x80y";
    TDaten Geladen;
    ASSERT_TRUE(Laden(DateiBauen(i, 12), Geladen)) << Geladen.LadeFehlerText();
    EXPECT_TRUE(IstGueltigesUtf8(Geladen.Veranstalter));
    EXPECT_EQ(Geladen.Veranstalter.front(), 'x');
    EXPECT_EQ(Geladen.Veranstalter.back(), 'y');
    EXPECT_NE(Geladen.Veranstalter.find(Ersatz), std::string::npos);
}

// From version 2 on, texts are taken as UTF-8. A second conversion from Windows-1252 would garble
// "München".
TEST_F(DatenDateiTest, TexteAbVersion2SindUtf8UndNichtWindows1252) {
    TDateiInhalt i;
    i.Name = "München";
    TDaten Geladen;
    ASSERT_TRUE(Laden(DateiBauen(i, 2), Geladen)) << Geladen.LadeFehlerText();
    EXPECT_EQ(Geladen.Name, "München");
}

// ---------------------------------------------------------------------------------------------
// Failures while reading

TEST_F(DatenDateiTest, FehlerhafteDateienNennenIhrenGrund) {
    // Fields of each failure case. Datei builds the bytes lazily, and Text is the exact expected
    // failure message.
    struct TFall {
        const char* Name;
        std::function<TBytes()> Datei;
        std::string Text;
    };
    // Makes a case from the rich content with one change, written as version 12 unless another
    // version is given.
    const auto Mit = [](std::function<void(TDateiInhalt&)> AAendern, int AVersion = 12) {
        return [=] {
            TDateiInhalt i = ReicherInhalt();
            AAendern(i);
            return DateiBauen(i, AVersion).Daten();
        };
    };
    // Replaces all teams with AHerren men's and ADamen women's teams with distinct ids, and drops
    // the matches, so the file holds only these teams.
    const auto Mannschaften = [](int AHerren, int ADamen) {
        return [=](TDateiInhalt& i) {
            i.Mannschaften.clear();
            i.Spiele.clear();
            for (int n = 0; n < AHerren; ++n)
                i.Mannschaften.push_back(Mannschaft(n, "Herren " + std::to_string(n), false));
            for (int n = 0; n < ADamen; ++n)
                i.Mannschaften.push_back(Mannschaft(100 + n, "Damen " + std::to_string(n), true));
        };
    };
    // Each bad time goes into the second match, so reading has to get past a valid first match
    // before failing.
    const auto ZeitFall = [&](const char* AName, double AZeit) {
        return TFall{AName, Mit([=](TDateiInhalt& i) { i.Spiele[1].Zeit = AZeit; }), TextUnvollstaendig};
    };
    // The conditional selects either Ende or Zeit as an lvalue, so one lambda covers both fields
    // of any of the four settings records.
    const auto EinstellungsZeitFall = [&](const char* AName, int ARecord, bool AEndeS, double AZeit) {
        return TFall{AName, Mit([=](TDateiInhalt& i) {
                         (AEndeS ? i.Einstellungen[ARecord].Ende : i.Einstellungen[ARecord].Zeit) = AZeit;
                     }),
                     TextUnvollstaendig};
    };

    // The limits these cases show: 36 teams in all and 18 per gender. 37 announced gives
    // TextGesamt, 19 men give TextHerren, 19 women give TextDamen. Logo counts below 0 or above
    // 10485760 bytes give TextLogo. Negative or oversized list counts and times outside the range
    // give TextUnvollstaendig.
    const std::vector<TFall> Faelle = {
        {"empty file", [] { return TBytes{}; }, TextUnvollstaendig},
        {"negative team count", Mit([](TDateiInhalt& i) { i.MannschaftenAnzahl = -1; }), TextUnvollstaendig},
        {"37 teams announced",
         [] {
             TDateiInhalt i;
             i.MannschaftenAnzahl = 37;
             return DateiBauen(i, 12).Daten();
         },
         TextGesamt},
        {"36 teams, 19 of them men", Mit(Mannschaften(19, 17)), TextHerren},
        {"19 women", Mit(Mannschaften(0, 19)), TextDamen},
        {"19 men in version 2", Mit(Mannschaften(19, 0), 2), TextHerren},
        {"logo count -1", Mit([](TDateiInhalt& i) { i.LogoAnzahl = -1; }), TextLogo},
        {"logo count above 10 MB", Mit([](TDateiInhalt& i) { i.LogoAnzahl = 10485761; }), TextLogo},
        {"logo count at the limit but the bytes missing",
         Mit([](TDateiInhalt& i) { i.LogoAnzahl = 10485760; }), TextUnvollstaendig},
        {"logo count -1 in version 8",
         Mit([](TDateiInhalt& i) { i.LogoAnzahl = std::numeric_limits<int32_t>::min(); }, 8), TextLogo},
        {"negative player count",
         [] {
             // One team whose player count is -1.
             TDateiBauer c(12);
             // Header as in JederWertUngleichNullIstWahr: five empty texts, no logo, PunkteSieg 2,
             // FinalspieleZusammenhaltenS false and one day.
             c.Magie().Text("").Text("").Text("").Text("").Text("").Bytes({}).Int32(2).Bool(false).Int32(1);
             // No halls, NationS false, VereinS true, then one team.
             c.Anzahl(0).Bool(false).Bool(true).Anzahl(1);
             // Unlike a negative hall or match count, which is read as zero, a negative player
             // count makes the file fail as incomplete.
             c.MannschaftKopf(Mannschaft(0, "A", false)).Anzahl(-1);
             for (int n = 0; n < 4; ++n)
                 c.Einstellungen(TEinstellungen{});
             c.Anzahl(0).Anzahl(0);
             return c.Daten();
         },
         TextUnvollstaendig},
        {"negative scorer count",
         [] {
             TDateiBauer c(12);
             c.Magie().Text("").Text("").Text("").Text("").Text("").Bytes({}).Int32(2).Bool(false).Int32(1);
             c.Anzahl(0).Bool(false).Bool(true).Anzahl(0);
             for (int n = 0; n < 4; ++n)
                 c.Einstellungen(TEinstellungen{});
             TSpielRec s;
             s.SpielNr = 1;
             // The match has an empty first scorer list and -1 for the second, which must fail
             // like the negative player count.
             c.Anzahl(1).SpielKopf(s).Anzahl(0).Anzahl(-1).SpielFlags(s);
             c.Anzahl(0);
             return c.Daten();
         },
         TextUnvollstaendig},
        {"negative decision count", Mit([](TDateiInhalt& i) {
             // A negative decision count fails too, even though negative hall and match counts are
             // tolerated.
             i.Entscheidungen.clear();
             i.EntscheidungenAnzahl = -1;
         }),
         TextUnvollstaendig},
        {"decision count larger than the decisions",
         Mit([](TDateiInhalt& i) { i.EntscheidungenAnzahl = 0x7FFFFFFF; }), TextUnvollstaendig},
        {"match count larger than the matches", Mit([](TDateiInhalt& i) { i.SpieleAnzahl = 0x7FFFFFFF; }),
         TextUnvollstaendig},
        {"hall count larger than the halls", Mit([](TDateiInhalt& i) { i.HallenAnzahl = 0x7FFFFFFF; }),
         TextUnvollstaendig},
        ZeitFall("match time NaN", Nan),
        ZeitFall("match time +inf", Unendlich),
        ZeitFall("match time -inf", -Unendlich),
        ZeitFall("match time just above the limit", 2958466.5),
        ZeitFall("match time far below the limit", -1e300),
        EinstellungsZeitFall("settings Zeit NaN", 0, false, Nan),
        EinstellungsZeitFall("settings Ende +inf", 1, true, Unendlich),
        EinstellungsZeitFall("plan Zeit -3e6", 2, false, -3e6),
        EinstellungsZeitFall("plan Ende NaN", 3, true, -Nan),
        {"settings Zeit NaN in version 2", Mit([](TDateiInhalt& i) { i.Einstellungen[3].Zeit = Nan; }, 2),
         TextUnvollstaendig},
        {"match time inf in version 11", Mit([](TDateiInhalt& i) { i.Spiele[0].Zeit = Unendlich; }, 11),
         TextUnvollstaendig},
    };
    // Each case checks both the false return and the exact failure text via ErwarteFehler.
    for (const auto& Fall : Faelle) {
        SCOPED_TRACE(Fall.Name);
        ErwarteFehler(Fall.Datei(), Fall.Text);
    }
}

// 18 men and 17 women plus one entry that reuses men's id 7 make 36 entries in the file. The
// limits count teams after replacement, so 35 teams load and no limit is hit.
TEST_F(DatenDateiTest, GrenzenZaehlenErsetzteMannschaftenNichtDoppelt) {
    TDateiInhalt i;
    for (int n = 0; n < 18; ++n)
        i.Mannschaften.push_back(Mannschaft(n, "Herren " + std::to_string(n), false));
    for (int n = 0; n < 17; ++n)
        i.Mannschaften.push_back(Mannschaft(100 + n, "Damen " + std::to_string(n), true));
    // The 36th entry replaces a men's team: no 19th men's team, so within every limit.
    i.Mannschaften.push_back(Mannschaft(7, "Ersatz", false));
    TDaten Geladen;
    ASSERT_TRUE(Laden(DateiBauen(i, 12), Geladen)) << Geladen.LadeFehlerText();
    EXPECT_EQ(Geladen.Mannschaften.Count(), 35);
    TMannschaftRec m;
    ASSERT_TRUE(Geladen.Mannschaften.FindMannschaft(7, m));
    EXPECT_EQ(m.Name, "Ersatz");
}

// A logo of exactly 10485760 bytes, which is 10 MB, is accepted. Distinct first and last bytes
// would show a shifted or cut read.
TEST_F(DatenDateiTest, LogoBisZurGrenzeWirdGelesen) {
    TDateiInhalt i;
    i.LogoDateiname = "gross.bmp";
    i.LogoFormat = "bmp";
    i.Logo.assign(10485760, 0x5A);
    i.Logo.front() = 'B';
    i.Logo.back() = 0x01;
    TDaten Geladen;
    ASSERT_TRUE(Laden(DateiBauen(i, 12), Geladen)) << Geladen.LadeFehlerText();
    EXPECT_EQ(Geladen.TurnierLogoDaten, i.Logo);
    EXPECT_EQ(Geladen.TurnierLogoFormat, "bmp");
    EXPECT_EQ(Geladen.TurnierLogoDateiname, "gross.bmp");
}

TEST_F(DatenDateiTest, UnbekanntesFormatLaesstDasTurnierUnveraendert) {
    // The magic must match exactly: wrong case, unknown versions 13 and 00, a short "RDX1", a
    // padded "RDX012", empty, another prefix and a space are all refused.
    const std::vector<std::string> Kennungen = {"rdx12",  "RDX13", "RDX00", "RDX1",
                                                "RDX012", "",      "XYZ12", "RDX 2"};
    for (const auto& Kennung : Kennungen) {
        SCOPED_TRACE("magic '" + Kennung + "'");
        TDateiBauer b(12);
        b.Text(Kennung).Text("Name").Text("").Text("");
        TDaten Daten;
        // Daten is filled and marked as changed before the load. After the refusal it must still
        // equal Vorher with SpeichernS set, so an unknown format changes nothing.
        DatenFuellen(Daten, ReicherInhalt());
        Daten.SpeichernS = true;
        TDaten Vorher;
        DatenFuellen(Vorher, ReicherInhalt());
        EXPECT_FALSE(Laden(b, Daten));
        EXPECT_TRUE(IstTextUnbekanntesFormat(Daten.LadeFehlerText())) << Daten.LadeFehlerText();
        EXPECT_TRUE(Daten.SpeichernS);
        EXPECT_TRUE(Daten.InhaltGleich(Vorher));
    }
}

// A missing file returns false but sets no failure text and shows no dialog. It also clears a text
// left by an earlier failure.
TEST_F(DatenDateiTest, FehlendeDateiIstKeinFehlerTextUndAendertNichts) {
    TDaten Daten;
    DatenFuellen(Daten, ReicherInhalt());
    Daten.SpeichernS = true;
    // A previous failure text must not linger.
    ASSERT_FALSE(Laden(TBytes{0, 5, 'R'}, Daten));
    ASSERT_FALSE(Daten.LadeFehlerText().empty());
    // Refills the tournament, since the failed load may have changed it; Vorher is the reference
    // for the missing-file loads.
    DatenFuellen(Daten, ReicherInhalt());
    Daten.SpeichernS = true;
    TDaten Vorher;
    DatenFuellen(Vorher, ReicherInhalt());

    TSkriptRueckfragen Mitschnitt;
    // An empty path, a missing file in an existing folder, and a file in a missing folder.
    for (const fs::path& Pfad : {fs::path(), FOrdner / "gibt-es-nicht.rdx", FOrdner / "fehlt" / "x.rdx"}) {
        SCOPED_TRACE(Pfad.string());
        EXPECT_FALSE(Daten.LoadFromFile(Pfad, &Mitschnitt));
        EXPECT_EQ(Daten.LadeFehlerText(), "");
        EXPECT_TRUE(Daten.SpeichernS);
        EXPECT_TRUE(Daten.InhaltGleich(Vorher));
    }
    EXPECT_TRUE(Mitschnitt.Protokoll().empty());
}

// A directory given as the file fails with a failure text, unlike a path that does not exist.
TEST_F(DatenDateiTest, EinOrdnerIstKeineLesbareDatei) {
    TDaten Daten;
    EXPECT_FALSE(Daten.LoadFromFile(FOrdner.Pfad()));
    EXPECT_FALSE(Daten.LadeFehlerText().empty());
}

TEST_F(DatenDateiTest, FehlerdialogNurAufWunsch) {
    // A file that ends in the middle of its data.
    const TBytes Abgeschnitten = {0, 5, 'R', 'D', 'X', '1', '2', 0, 9, 'a'};
    TSkriptRueckfragen Mitschnitt;
    TDaten Daten;
    EXPECT_FALSE(Laden(Abgeschnitten, Daten));
    EXPECT_TRUE(Mitschnitt.Protokoll().empty());

    // With a TRueckfragen, exactly one error message appears: it starts with the path in quotes,
    // says the file could not be opened, and after a blank line gives the reason.
    EXPECT_FALSE(Laden(Abgeschnitten, Daten, &Mitschnitt));
    auto Texte = Mitschnitt.Texte(TRueckfrageArt::Fehler);
    ASSERT_EQ(Texte.size(), 1u);
    EXPECT_EQ(Texte[0].rfind("Die Datei \"", 0), 0u) << Texte[0];
    EXPECT_NE(Texte[0].find("turnier.rdx\" konnte nicht geöffnet werden!\r\n\r\n" + TextUnvollstaendig),
              std::string::npos)
        << Texte[0];

    Mitschnitt.Leeren();
    TDateiBauer b(12);
    // A file with only an unknown magic gives the unknown-format reason after the blank line.
    b.Text("RDX99");
    EXPECT_FALSE(Laden(b.Daten(), Daten, &Mitschnitt));
    Texte = Mitschnitt.Texte(TRueckfrageArt::Fehler);
    ASSERT_EQ(Texte.size(), 1u);
    EXPECT_NE(Texte[0].find("\r\n\r\n" + TextFormatAnfang), std::string::npos) << Texte[0];

    // A successful load shows nothing.
    Mitschnitt.Leeren();
    // After two failures, a good load through the same Daten shows no message and leaves no
    // failure text.
    EXPECT_TRUE(Laden(DateiBauen(ReicherInhalt(), 12).Daten(), Daten, &Mitschnitt)) << Daten.LadeFehlerText();
    EXPECT_TRUE(Mitschnitt.Protokoll().empty());
    EXPECT_EQ(Daten.LadeFehlerText(), "");
}

// ---------------------------------------------------------------------------------------------
// Saving

TEST_F(DatenDateiTest, SpeichernSchreibtVersion12NachDemLayoutUndLiestSichZurueck) {
    const fs::path Pfad = FOrdner / "pokal.rdx";
    // A larger older file of the same name is overwritten; the byte comparison below would catch
    // any of its 5000 bytes left behind.
    DateiSchreiben(Pfad, TBytes(5000, 0xAA)); // an older file of that name gets replaced

    TDaten Daten;
    DatenFuellen(Daten, ReicherInhalt());
    Daten.SpeichernS = true;
    ASSERT_TRUE(Daten.SaveToFile(Pfad));
    EXPECT_TRUE(Daten.SpeichernS); // clearing it is the caller's business

    // The writer must produce byte for byte what DateiBauen builds for version 12.
    const TBytes Erwartet = DateiBauen(ReicherInhalt(), 12).Daten();
    const TBytes Geschrieben = DateiLesen(Pfad);
    // The size check comes first, and mismatch locates the first differing byte for the failure
    // message.
    EXPECT_EQ(Geschrieben.size(), Erwartet.size());
    const auto Abweichung =
        std::mismatch(Geschrieben.begin(), Geschrieben.end(), Erwartet.begin(), Erwartet.end());
    EXPECT_TRUE(Geschrieben == Erwartet)
        << "first difference at byte " << (Abweichung.first - Geschrieben.begin());
    // Only pokal.rdx remains, so the save leaves no scratch file beside the target.
    EXPECT_EQ(FOrdner.Inhalt(), std::set<std::string>{"pokal.rdx"});

    TDaten Geladen;
    // Geladen holds other data and SpeichernS before the load; the load must replace them and
    // clear the flag.
    Geladen.SpeichernS = true;
    DatenFuellen(Geladen, TDateiInhalt{});
    Geladen.Mannschaften.Add(Mannschaft(9, "alt", true));
    ASSERT_TRUE(Geladen.LoadFromFile(Pfad)) << Geladen.LadeFehlerText();
    EXPECT_FALSE(Geladen.SpeichernS);
    ErwarteGleich(Geladen, Daten);
}

// A successful save also corrects values in memory. PunkteSieg 5 and -1 become 2, days 0 and 12
// become 1 and 9, and minutes 0 and 31 become 20 and 30. Minutes 7 and days 4 stay.
TEST_F(DatenDateiTest, SpeichernBerichtigtPunkteUndTurniertageImSpeicher) {
    struct TFall {
        int32_t Punkte, Tage, Minuten;
        int32_t ErwPunkte, ErwTage, ErwMinuten;
    };
    const std::vector<TFall> Faelle = {{5, 0, 0, 2, 1, 20}, {3, 12, 31, 3, 9, 30}, {-1, 4, 7, 2, 4, 7}};
    for (const auto& Fall : Faelle) {
        SCOPED_TRACE(Fall.Punkte);
        TDaten Daten;
        DatenFuellen(Daten, ReicherInhalt());
        Daten.Spielplan.PunkteSieg = Fall.Punkte;
        Daten.Spielplan.TurniertageAnzahl = Fall.Tage;
        Daten.Spielplan.AktEinstellungen[1].Minuten = Fall.Minuten;
        const fs::path Pfad = FOrdner / "t.rdx";
        ASSERT_TRUE(Daten.SaveToFile(Pfad));
        EXPECT_EQ(Daten.Spielplan.PunkteSieg, Fall.ErwPunkte);
        EXPECT_EQ(Daten.Spielplan.TurniertageAnzahl, Fall.ErwTage);
        EXPECT_EQ(Daten.Spielplan.AktEinstellungen[1].Minuten, Fall.ErwMinuten);
        // The file holds the corrected values.
        EXPECT_TRUE(DateiLesen(Pfad) == DateiBauen(InhaltVon(Daten), 12).Daten());
    }
}

// Logo bytes without a format are no logo, for the reader as for the writer: load, save and load
// give the same tournament. The file name alone does not decide.
TEST_F(DatenDateiTest, LogoOhneFormatIstBeimLadenWieBeimSpeichernKeinLogo) {
    struct TFall {
        std::string Dateiname, Format;
        bool LogoS;
    };
    // Only a non-blank format makes a logo. A file name alone or a format of one space does not.
    for (const TFall& Fall : {TFall{"", "", false}, TFall{"wappen.png", "", false}, TFall{"", " ", false},
                              TFall{"", "png", true}}) {
        SCOPED_TRACE("name '" + Fall.Dateiname + "' format '" + Fall.Format + "'");
        TDateiInhalt i = ReicherInhalt();
        i.LogoDateiname = Fall.Dateiname;
        i.LogoFormat = Fall.Format;
        TDaten Geladen;
        ASSERT_TRUE(Laden(DateiBauen(i, 12), Geladen)) << Geladen.LadeFehlerText();
        EXPECT_EQ(Geladen.TurnierLogoVorhanden(), Fall.LogoS);
        EXPECT_EQ(Geladen.TurnierLogoDaten.empty(), !Fall.LogoS);
        const fs::path Pfad = FOrdner / "wieder.rdx";
        // Saving and loading again must give an equal tournament, so reader and writer agree on
        // what counts as a logo.
        ASSERT_TRUE(Geladen.SaveToFile(Pfad));
        TDaten Wieder;
        ASSERT_TRUE(Wieder.LoadFromFile(Pfad)) << Wieder.LadeFehlerText();
        EXPECT_TRUE(Wieder.InhaltGleich(Geladen));
    }
}

TEST_F(DatenDateiTest, SpeichernOhneLogoformatSchreibtKeinLogo) {
    // An empty format and one of only spaces are both treated as no format.
    for (const std::string Format : {"", "   "}) {
        SCOPED_TRACE("format '" + Format + "'");
        TDaten Daten;
        DatenFuellen(Daten, ReicherInhalt());
        // With such a format SetTurnierLogo leaves no logo in memory, as the assertion checks
        // before saving.
        Daten.SetTurnierLogo("wappen.png", Format, {1, 2, 3});
        ASSERT_FALSE(Daten.TurnierLogoVorhanden());
        const fs::path Pfad = FOrdner / "t.rdx";
        ASSERT_TRUE(Daten.SaveToFile(Pfad));

        // The saved file must equal the rich content with all three logo fields empty.
        TDateiInhalt OhneLogo = ReicherInhalt();
        OhneLogo.LogoDateiname.clear();
        OhneLogo.LogoFormat.clear();
        OhneLogo.Logo.clear();
        EXPECT_TRUE(DateiLesen(Pfad) == DateiBauen(OhneLogo, 12).Daten());

        TDaten Geladen;
        ASSERT_TRUE(Geladen.LoadFromFile(Pfad)) << Geladen.LadeFehlerText();
        EXPECT_EQ(Geladen.TurnierLogoDateiname, "");
        EXPECT_EQ(Geladen.TurnierLogoFormat, "");
        EXPECT_TRUE(Geladen.TurnierLogoDaten.empty());
    }
}

// A save that fails must leave the previous file exactly as it was, and no scratch file beside it.
class DatenDateiSpeicherFehlerTest : public DatenDateiTest {
protected:
    // Runs one failing save over an existing file and one to a new path. The old file must keep
    // its bytes, and the folder must hold only turnier.rdx.
    void ErwarteAlteDateiUnberuehrt(TDaten& ADaten) {
        const fs::path Pfad = FOrdner / "turnier.rdx";
        // A valid version 9 file is the old content; a save that overwrote it would change its
        // bytes.
        const TBytes Alt = DateiBauen(ReicherInhalt(), 9).Daten();
        DateiSchreiben(Pfad, Alt);
        EXPECT_FALSE(ADaten.SaveToFile(Pfad));
        EXPECT_TRUE(DateiLesen(Pfad) == Alt);
        EXPECT_EQ(FOrdner.Inhalt(), std::set<std::string>{"turnier.rdx"});

        // Without a previous file none is created.
        const fs::path Neu = FOrdner / "neu.rdx";
        // The same failing save to a fresh name must not create the file.
        EXPECT_FALSE(ADaten.SaveToFile(Neu));
        EXPECT_FALSE(fs::exists(Neu));
        EXPECT_EQ(FOrdner.Inhalt(), std::set<std::string>{"turnier.rdx"});
    }
};

TEST_F(DatenDateiSpeicherFehlerTest, ZuVieleMannschaften) {
    struct TFall {
        const char* Name;
        int Herren, Damen;
    };
    // 18 plus 19 is 37 teams in all, then 19 men, then 19 women: each breaks one of the limits the
    // reader enforces.
    for (const TFall& Fall : {TFall{"37 teams", 18, 19}, TFall{"19 men", 19, 0}, TFall{"19 women", 3, 19}}) {
        SCOPED_TRACE(Fall.Name);
        TDaten Daten;
        DatenFuellen(Daten, ReicherInhalt());
        Daten.Spielplan = TSpielplan();
        Daten.Mannschaften.Clear();
        for (int n = 0; n < Fall.Herren; ++n)
            Daten.Mannschaften.Add(Mannschaft(n, "H" + std::to_string(n), false));
        for (int n = 0; n < Fall.Damen; ++n)
            Daten.Mannschaften.Add(Mannschaft(100 + n, "D" + std::to_string(n), true));
        ErwarteAlteDateiUnberuehrt(Daten);
    }
}

// The writer refuses exactly what the reader would refuse, names the field, and leaves both the
// old file and the tournament as they were.
TEST_F(DatenDateiSpeicherFehlerTest, WertJenseitsDerLesegrenzen) {
    // One byte over the 65535-byte limit for a text.
    const std::string Lang(65536, 'x');
    const std::string TextGrund = "Der Text ist länger als 65535 Bytes.";
    const std::string ZeitGrund = "Die Zeit liegt außerhalb des Bereichs, den die Datei aufnehmen kann.";
    struct TFall {
        const char* Name;
        std::function<void(TDaten&)> Aendern;
        std::string Text;
    };
    const auto Spielzeit = [](TDaten& d, double AZeit) {
        TSpielRec s = d.Spielplan.Get(2);
        s.Zeit = AZeit;
        d.Spielplan.Put(2, s);
    };
    // Each case breaks one field. The expected text names that field by its path in the
    // tournament, such as Hallen[2].Name or Spielplan.Spiele[2].Zeit.
    const std::vector<TFall> Faelle = {
        {"tournament name", [&](TDaten& d) { d.Name = Lang; }, "Feld \"Name\": " + TextGrund},
        // The limit counts bytes, not characters.
        {"organiser", [&](TDaten& d) { d.Veranstalter = Wiederholt("ü", 32768); },
         "Feld \"Veranstalter\": " + TextGrund},
        // Invalid UTF-8 is counted as the reader will see it: three bytes for each replacement.
        {"period with invalid bytes", [&](TDaten& d) { d.Zeit = std::string(21846, '\xFF'); },
         "Feld \"Zeit\": " + TextGrund},
        {"logo file name", [&](TDaten& d) { d.SetTurnierLogo(Lang, "png", {1}); },
         "Feld \"TurnierLogoDateiname\": " + TextGrund},
        {"logo too large",
         [&](TDaten& d) { d.SetTurnierLogo("a.png", "png", std::vector<uint8_t>(MaxLogoBytes + 1, 7)); },
         "Feld \"TurnierLogoDaten\": Das Turnierlogo ist zu groß. Bitte wähle eine Datei mit maximal 10 MB "
         "aus."},
        {"hall name",
         [&](TDaten& d) {
             THalleRec h = d.Hallen.Get(2);
             h.Name = Lang;
             d.Hallen.Put(2, h);
         },
         "Feld \"Hallen[2].Name\": " + TextGrund},
        {"data of the last player",
         [&](TDaten& d) {
             TMannschaftRec m = d.Mannschaften.Get(d.Mannschaften.Count() - 1);
             m.Spieler.back().Daten = Wiederholt("€", 21846) + "ab"; // 65540 bytes
             d.Mannschaften.Put(d.Mannschaften.Count() - 1, m);
         },
         "Feld \"Mannschaften[3].Spieler[2].Daten\": " + TextGrund},
        {"match time beyond the year 9999", [&](TDaten& d) { Spielzeit(d, 3000000); },
         "Feld \"Spielplan.Spiele[2].Zeit\": " + ZeitGrund},
        {"match time before the year 1", [&](TDaten& d) { Spielzeit(d, -2958467); },
         "Feld \"Spielplan.Spiele[2].Zeit\": " + ZeitGrund},
        {"match time not a number", [&](TDaten& d) { Spielzeit(d, Nan); },
         "Feld \"Spielplan.Spiele[2].Zeit\": " + ZeitGrund},
        {"match time infinite", [&](TDaten& d) { Spielzeit(d, -Unendlich); },
         "Feld \"Spielplan.Spiele[2].Zeit\": " + ZeitGrund},
    };
    for (const auto& Fall : Faelle) {
        SCOPED_TRACE(Fall.Name);
        TDaten Daten;
        DatenFuellen(Daten, ReicherInhalt());
        // Values a save would normalise in memory stay as they are when the save is refused.
        Daten.Spielplan.PunkteSieg = 7;
        Fall.Aendern(Daten);
        TDaten Vorher;
        // Vorher is taken after the change, so InhaltGleich below shows that the refused save
        // changed nothing in memory.
        Vorher.Assign(Daten);
        ErwarteAlteDateiUnberuehrt(Daten);
        // SpeicherFehlerText holds the reason of the last refused save.
        EXPECT_EQ(Daten.SpeicherFehlerText(), Fall.Text);
        // A NaN time makes InhaltGleich false even with nothing changed, so both copies get time 0
        // before comparing.
        if (std::isnan(Daten.Spielplan.Get(2).Zeit)) {
            // Not equal to itself; the rest must still be.
            Spielzeit(Daten, 0);
            Spielzeit(Vorher, 0);
        }
        EXPECT_TRUE(Daten.InhaltGleich(Vorher));
        // A refused save keeps 7, whereas a successful save would turn it into 2, as
        // SpeichernBerichtigtPunkteUndTurniertageImSpeicher shows.
        EXPECT_EQ(Daten.Spielplan.PunkteSieg, 7);
    }
}

// A text that a reader would only make longer than the limit while converting it refuses the
// file when it is opened, naming the field: otherwise it would open and then never save again.
TEST_F(DatenDateiTest, TextDerNachDerUmwandlungZuLangWaereVerweigertDasOeffnen) {
    struct TFall {
        int Version;
        const char* Feld;
        std::function<void(TDateiInhalt&, const std::string&)> Setzen;
    };
    using I = TDateiInhalt;
    // Version 1 has only the three header texts. Version 12 covers every text field, down to
    // player fields.
    const std::vector<TFall> Faelle = {
        {1, "Name", [](I& i, const std::string& t) { i.Name = t; }},
        {1, "Zeit", [](I& i, const std::string& t) { i.Zeit = t; }},
        {1, "Veranstalter", [](I& i, const std::string& t) { i.Veranstalter = t; }},
        {12, "Name", [](I& i, const std::string& t) { i.Name = t; }},
        {12, "Zeit", [](I& i, const std::string& t) { i.Zeit = t; }},
        {12, "Veranstalter", [](I& i, const std::string& t) { i.Veranstalter = t; }},
        {12, "TurnierLogoDateiname", [](I& i, const std::string& t) { i.LogoDateiname = t; }},
        {12, "TurnierLogoFormat", [](I& i, const std::string& t) { i.LogoFormat = t; }},
        {12, "Hallen[1].Name", [](I& i, const std::string& t) { i.Hallen[1].Name = t; }},
        {12, "Mannschaften[0].Nation", [](I& i, const std::string& t) { i.Mannschaften[0].Nation = t; }},
        {12, "Mannschaften[1].Verein", [](I& i, const std::string& t) { i.Mannschaften[1].Verein = t; }},
        {12, "Mannschaften[2].Name", [](I& i, const std::string& t) { i.Mannschaften[2].Name = t; }},
        {12, "Mannschaften[1].Spieler[0].Vorname",
         [](I& i, const std::string& t) { i.Mannschaften[1].Spieler[0].Vorname = t; }},
        {12, "Mannschaften[1].Spieler[0].Nachname",
         [](I& i, const std::string& t) { i.Mannschaften[1].Spieler[0].Nachname = t; }},
        {12, "Mannschaften[1].Spieler[0].Nummer",
         [](I& i, const std::string& t) { i.Mannschaften[1].Spieler[0].Nummer = t; }},
        {12, "Mannschaften[3].Spieler[1].Daten",
         [](I& i, const std::string& t) { i.Mannschaften[3].Spieler[1].Daten = t; }},
    };
    // Windows-1252: "€" becomes three bytes of UTF-8, "ü" two. Invalid UTF-8: every byte becomes
    // the three bytes of U+FFFD. The shorter texts end exactly at or just below the limit.
    struct TText {
        std::string Version1, Version12;
        bool ZuLangS;
    };
    // Byte arithmetic, three bytes for each byte that is replaced or turned into a three-byte
    // character: 30000 give 90000 and 23000 give 69000; 21846 give 65538. 32768 bytes growing to
    // two give 65536. 32767 twice plus "a" is 65535, and 21845 times three is 65535, exactly the
    // limit.
    const std::vector<TText> Texte = {
        {std::string(30000, '\x80'), std::string(23000, '\xFF'), true},
        {std::string(32768, '\xFC'), std::string(21846, '\xC3'), true},
        {std::string(32767, '\xFC') + "a", std::string(21845, '\xFE'), false},
    };
    for (const TFall& Fall : Faelle) {
        for (const TText& Text : Texte) {
            SCOPED_TRACE(std::string("version ") + std::to_string(Fall.Version) + " " + Fall.Feld +
                         (Text.ZuLangS ? " too long" : " at the limit"));
            TDateiInhalt i = ReicherInhalt();
            // Version 1 gets the Windows-1252 text and version 12 the invalid UTF-8; both grow
            // only while being read.
            Fall.Setzen(i, Fall.Version == 1 ? Text.Version1 : Text.Version12);
            TDaten Geladen;
            const bool GeladenS = Laden(DateiBauen(i, Fall.Version), Geladen);
            if (Text.ZuLangS) {
                EXPECT_FALSE(GeladenS);
                EXPECT_EQ(Geladen.LadeFehlerText(),
                          std::string("Feld \"") + Fall.Feld + "\": Der Text ist länger als 65535 Bytes.");
                continue;
            }
            // Texts that end exactly at the limit must load, save and load again into an equal
            // tournament.
            ASSERT_TRUE(GeladenS) << Geladen.LadeFehlerText();
            const fs::path Pfad = FOrdner / "wieder.rdx";
            ASSERT_TRUE(Geladen.SaveToFile(Pfad)) << Geladen.SpeicherFehlerText();
            TDaten Wieder;
            ASSERT_TRUE(Wieder.LoadFromFile(Pfad)) << Wieder.LadeFehlerText();
            EXPECT_TRUE(Wieder.InhaltGleich(Geladen));
        }
    }
}

// 65533 bytes plus the two bytes of "ä" make exactly 65535, the largest text that may be written.
TEST_F(DatenDateiTest, TextMitGenau65535BytesWirdGespeichert) {
    TDaten Daten;
    DatenFuellen(Daten, ReicherInhalt());
    Daten.Name = std::string(65533, 'n') + "ä";
    Daten.Veranstalter = std::string(65535, 'v');
    const fs::path Pfad = FOrdner / "t.rdx";
    ASSERT_TRUE(Daten.SaveToFile(Pfad));
    TDaten Geladen;
    ASSERT_TRUE(Geladen.LoadFromFile(Pfad)) << Geladen.LadeFehlerText();
    EXPECT_TRUE(Geladen.InhaltGleich(Daten));
}

TEST_F(DatenDateiTest, SpeichernOhneNamenOderZielGibtFalsch) {
    TDaten Daten;
    DatenFuellen(Daten, ReicherInhalt());
    EXPECT_FALSE(Daten.SaveToFile(fs::path()));

    const fs::path Datei = FOrdner / "datei";
    DateiSchreiben(Datei, TBytes{1, 2, 3});
    const fs::path Ordner = FOrdner / "ordner.rdx";
    fs::create_directory(Ordner);
    // A missing parent folder, a path below a regular file, and an existing directory as the
    // target all make the save fail.
    for (const fs::path& Ziel : {FOrdner / "fehlt" / "t.rdx", Datei / "t.rdx", Ordner}) {
        SCOPED_TRACE(Ziel.string());
        EXPECT_FALSE(Daten.SaveToFile(Ziel));
    }
    // The failed saves leave the directory empty, the file's three bytes intact and nothing else
    // in the folder.
    EXPECT_TRUE(fs::is_directory(Ordner));
    EXPECT_TRUE(fs::is_empty(Ordner));
    EXPECT_TRUE(DateiLesen(Datei) == (TBytes{1, 2, 3}));
    EXPECT_EQ(FOrdner.Inhalt(), (std::set<std::string>{"datei", "ordner.rdx"}));
}

TEST_F(DatenDateiTest, SpeichernInSchreibgeschuetztenOrdnerGibtFalsch) {
    const fs::path Ordner = FOrdner / "nurlesen";
    fs::create_directory(Ordner);
    const fs::path Pfad = Ordner / "t.rdx";
    const TBytes Alt = DateiBauen(ReicherInhalt(), 12).Daten();
    DateiSchreiben(Pfad, Alt);
    // Read and search only, so no new file can be created in the folder.
    fs::permissions(Ordner, fs::perms::owner_read | fs::perms::owner_exec);
    {
        // Some accounts (root) write anyway; then there is nothing to test.
        std::ofstream Probe(Ordner / "probe");
        // If the probe file could be created, the protection does not apply for this account. The
        // folder is made writable again before the skip.
        if (Probe) {
            Probe.close();
            fs::permissions(Ordner, fs::perms::owner_all);
            GTEST_SKIP() << "the folder stays writable for this account";
        }
    }
    TDaten Daten;
    DatenFuellen(Daten, ReicherInhalt());
    Daten.Name = "neu";
    // The save must fail, and the old file, read after permissions are restored, must keep its
    // bytes.
    EXPECT_FALSE(Daten.SaveToFile(Pfad));
    fs::permissions(Ordner, fs::perms::owner_all);
    EXPECT_TRUE(DateiLesen(Pfad) == Alt);
}

} // namespace
} // namespace rundora::test

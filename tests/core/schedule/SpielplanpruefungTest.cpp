/*
 * Tests the schedule check by building small tournaments with TAufbau. Each test compares the
 * errors, warnings, hints, report text or spoken summary that come back with exact German strings.
 * A test adds halls and teams first, because matches refer to their ids. It then adds matches,
 * optionally rewrites stored records through Aendern, and calls Pruefen. Many tests keep only the
 * warnings that contain a marker substring, so unrelated findings such as short gaps or load do
 * not disturb the expectation. Where a test calls SpielplanPruefenUndZeigen, a TSkriptRueckfragen
 * records what would be announced or shown, so display order and titles can be checked too.
 */
#include "schedule/Spielplanpruefung.h"

#include "../texts/SkriptRueckfragen.h"
#include "data/Platzhalter.h"
#include "data/Turniertage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace rundora;

namespace {

using enum TRundentyp;
using enum THalleVerwendet;
using enum THalleFinale;

// A tournament with whatever halls, teams and matches a case needs; day 1 from 08:00 to 18:00,
// 20-minute matches, a single round robin without final rounds.
struct TAufbau {
    // Halls, teams and matches are kept in three separate containers and passed together to the
    // check, so a match can name a hall or team id that exists in none of them; several tests use
    // exactly that.
    THallen Hallen;
    TMannschaften Mannschaften;
    TSpielplan Plan;

    // Every entry of PlanEinstellungen gets the same settings. Index 0 is the one the men's tests
    // change and index 1 the one the women's duration test changes, so both categories start
    // alike.
    TAufbau() {
        for (auto& E : Plan.PlanEinstellungen) {
            E.Spieltyp = TSpieltyp::stEinfach;
            E.Finaltyp = TFinaltyp::ftKein;
            E.VorrundePlatzierungS = false;
        }
    }

    // The id is taken from NewId before the record is added, and the name is built from id + 1, so
    // the first hall (id 0) is "Halle 1", as the report test expects. Finalhallen passes hall ids
    // 0, 1 and 2 directly and so relies on creation order giving exactly those ids.
    int32_t Halle(THalleVerwendet AVerwendet = hvGemeinsam, THalleFinale AFinale = hfKein) {
        THalleRec H;
        H.Id = Hallen.NewId();
        H.Name = "Halle " + std::to_string(H.Id + 1);
        H.Verwendet = AVerwendet;
        H.Finale = AFinale;
        Hallen.Add(H);
        return H.Id;
    }

    // Defaults to a men's team in group 1; ZuVieleMannschaftenSindEinFehler uses the literal ids 0
    // and 1 for the first two teams created.
    int32_t Team(const std::string& AName, bool ADamenS = false, int32_t AGruppe = 1) {
        TMannschaftRec M;
        M.Id = Mannschaften.NewId();
        M.Name = AName;
        M.DamenS = ADamenS;
        M.Gruppe = AGruppe;
        Mannschaften.Add(M);
        return M.Id;
    }

    // Adds a match at hh:mm of the day and returns its index.
    int Spiel(int32_t AM1, int32_t AM2, int32_t AHalle, int AStunde, int AMinute,
              TRundentyp ARunde = rtPunkterunde, int32_t ATag = 1) {
        // NewSpielRec builds the record for the two sides and the hall; time and round are filled
        // in afterwards, before the record is stored.
        auto S = Plan.NewSpielRec(AM1, AM2, AHalle);
        // Zeit holds day and clock time in one value built by ZeitAmSpieltag, which is why
        // NegativeZeitIstUngueltig can break it by writing a plain number.
        S.Zeit = ZeitAmSpieltag(ATag, rundora::Uhrzeit(AStunde, AMinute));
        S.Runde = ARunde;
        Plan.Add(S);
        // The returned index is Count() - 1 after Add, which is the new record when Add appends;
        // tests pass it to Aendern.
        return Plan.Count() - 1;
    }

    // The record is copied out, changed by the callback and written back with Put; changing the
    // copy alone would leave the plan untouched.
    void Aendern(int AIndex, const std::function<void(TSpielRec&)>& AAenderung) {
        auto S = Plan.Get(AIndex);
        AAenderung(S);
        Plan.Put(AIndex, S);
    }

    // Runs the check without any display, so a test sees only the returned result.
    TSpielplanpruefung Pruefen() const { return SpielplanPruefen(Hallen, Mannschaften, Plan); }
};

// Compares whole entries for equality, not substrings, so an expected message must match a finding
// exactly.
bool Enthaelt(const std::vector<std::string>& AListe, const std::string& AText) {
    return std::find(AListe.begin(), AListe.end(), AText) != AListe.end();
}

// Joins all entries, one per indented line, purely for readable failure output.
std::string Alle(const std::vector<std::string>& AListe) {
    std::string Text;
    for (const auto& E : AListe) {
        Text += "\n  " + E;
    }
    return Text;
}

// One hall and no matches: the display must get exactly one information message, and nothing else
// may be logged.
TEST(Spielplanpruefung, OhneSpieleNurDerHinweisKeinSpielplan) {
    TAufbau A;
    A.Halle();
    TSkriptRueckfragen Anzeige;
    const auto E = SpielplanPruefenUndZeigen(A.Hallen, A.Mannschaften, A.Plan, Anzeige);
    EXPECT_FALSE(E.SpielplanVorhandenS);
    EXPECT_EQ(Anzeige.Texte(TRueckfrageArt::Information),
              std::vector<std::string>{"Es ist kein Spielplan vorhanden."});
    EXPECT_EQ(Anzeige.Protokoll().size(), 1u);
}

// Two matches, the second at a varying time, sharing a hall or a team.
TEST(Spielplanpruefung, KollisionenUndKurzeAbstaende) {
    // Both matches last the 20 minutes set up by TAufbau; the first always runs 10:00 to 10:20 in
    // hall 1 with teams A and B.
    struct TFall {
        const char* Name;
        bool GleicheHalleS;
        bool GleicheMannschaftS;
        int Minute; // start of the second match after 10:00
        std::vector<std::string> Fehler;
        std::vector<std::string> Warnungen;
    };
    // Traced: at 10:19 the second match starts before the first ends at 10:20, which is a
    // collision. At 10:20 they only touch, so it is clear. For a shared team, a start from 10:20
    // to 10:39 leaves a gap of 0 to 19 minutes, which gives a short-gap warning. At 10:40 the gap
    // is 20 minutes and nothing is reported. With both shared, the hall error comes before the
    // team error.
    const std::vector<TFall> Faelle = {
        {"hall 10:19", true, false, 19, {"Hallenkollision zwischen Spiel 1 und Spiel 2."}, {}},
        {"hall 10:20", true, false, 20, {}, {}},
        {"team 10:19", false, true, 19, {"Mannschaftskollision zwischen Spiel 1 und Spiel 2."}, {}},
        {"team 10:20", false, true, 20, {}, {"Sehr kurzer Abstand zwischen Spiel 1 und Spiel 2."}},
        {"team 10:39", false, true, 39, {}, {"Sehr kurzer Abstand zwischen Spiel 1 und Spiel 2."}},
        {"team 10:40", false, true, 40, {}, {}},
        {"both 10:00",
         true,
         true,
         0,
         {"Hallenkollision zwischen Spiel 1 und Spiel 2.",
          "Mannschaftskollision zwischen Spiel 1 und Spiel 2."},
         {}},
        // The second match in list order starts first: the pair is still named in list order.
        {"team 09:21 before", false, true, -39, {}, {"Sehr kurzer Abstand zwischen Spiel 1 und Spiel 2."}},
    };
    for (const auto& F : Faelle) {
        SCOPED_TRACE(F.Name);
        TAufbau A;
        const auto H1 = A.Halle();
        const auto H2 = A.Halle();
        const auto T1 = A.Team("A"), T2 = A.Team("B"), T3 = A.Team("C"), T4 = A.Team("D");
        A.Spiel(T1, T2, H1, 10, 0);
        // A negative Minute moves the hour back by one and wraps the minute: -39 gives hour 9 and
        // (21 + 60) % 60 = 21, so 09:21 to 09:41, 19 minutes before the first match.
        A.Spiel(F.GleicheMannschaftS ? T1 : T3, T4, F.GleicheHalleS ? H1 : H2, 10 + (F.Minute < 0 ? -1 : 0),
                (F.Minute + 60) % 60);
        const auto E = A.Pruefen();
        // Errors are compared as whole lists, so both their order and the absence of any further
        // error are checked.
        EXPECT_EQ(E.Fehler, F.Fehler);
        std::vector<std::string> Warnungen;
        // Only short-gap warnings are kept; other warnings the check may add for these plans are
        // not part of the case.
        for (const auto& W : E.Warnungen) {
            if (W.starts_with("Sehr kurzer")) {
                Warnungen.push_back(W);
            }
        }
        EXPECT_EQ(Warnungen, F.Warnungen);
    }
}

TEST(Spielplanpruefung, LaengereSpieldauerDerAnderenKategorieZaehltFuerIhrSpiel) {
    // A women's match of 30 minutes from 10:00 blocks the shared hall until 10:30.
    TAufbau A;
    // Only the women's entry gets 30 minutes. The men's match keeps 20, so a clash at 10:25 can
    // come only from the women's match's own length.
    A.Plan.PlanEinstellungen[1].Minuten = 30;
    const auto H = A.Halle();
    A.Spiel(A.Team("Damen A", true), A.Team("Damen B", true), H, 10, 0);
    A.Spiel(A.Team("A"), A.Team("B"), H, 10, 25);
    EXPECT_EQ(A.Pruefen().Fehler, std::vector<std::string>{"Hallenkollision zwischen Spiel 1 und Spiel 2."});
}

// Team A plays every match against a new opponent, so only A reaches the count; the 40-minute
// spacing avoids collisions and short gaps.
TEST(Spielplanpruefung, TagesbelastungAbNeunSpielen) {
    for (const int Anzahl : {8, 9}) {
        SCOPED_TRACE(Anzahl);
        TAufbau A;
        const auto H = A.Halle();
        const auto T1 = A.Team("A");
        for (int i = 0; i < Anzahl; ++i) {
            // Traced for 9 matches: the last starts at 480 + 8 * 40 = 800 minutes, which is 13:20,
            // well inside the 08:00 to 18:00 window.
            const int Minuten = 8 * 60 + i * 40;
            A.Spiel(T1, A.Team("G" + std::to_string(i)), H, Minuten / 60, Minuten % 60);
        }
        const auto E = A.Pruefen();
        const std::string Warnung =
            "A hat an Tag 1 insgesamt 9 Spiele. Vorgesehen sind höchstens 8 Spiele je "
            "Mannschaft und Turniertag.";
        // The warning appears only at 9 matches, while the two report lines carry the actual count
        // in both runs.
        EXPECT_EQ(Enthaelt(E.Warnungen, Warnung), Anzahl == 9) << Alle(E.Warnungen);
        EXPECT_NE(
            E.Bericht.find("Höchste Tagesbelastung einer Mannschaft: " + std::to_string(Anzahl) + " Spiele."),
            std::string::npos);
        EXPECT_NE(E.Bericht.find("Maximale Spiele pro Mannschaft/Platzhalter: " + std::to_string(Anzahl)),
                  std::string::npos);
    }
}

// Each entry of Lasten is one hall of the given kind and the number of matches placed in it; the
// teams are women's teams only for women's halls, so they fit the hall kind.
TEST(Spielplanpruefung, HallenauslastungJeHallenart) {
    struct TFall {
        THalleVerwendet Art;
        std::vector<int> Lasten;
        std::string Warnung; // empty: none
    };
    // Traced: {10, 10, 10, 14} gives a spread of 14 - 10 = 4 and warns, while {10, 10, 10, 13}
    // gives 3 and does not. So the warning starts at a difference of 4 matches.
    const std::vector<TFall> Faelle = {
        {hvHerren, {10, 10, 10, 14}, "Die Herren-Hallen sind ungleich ausgelastet. Differenz: 4 Spiele."},
        {hvHerren, {10, 10, 10, 13}, ""},
        {hvDamen, {0, 4}, "Die Damen-Hallen sind ungleich ausgelastet. Differenz: 4 Spiele."},
        {hvGemeinsam,
         {5, 1},
         "Die gemeinsam verwendeten Hallen sind ungleich ausgelastet. Differenz: 4 Spiele."},
        // A single hall of a kind has nothing to compare with.
        {hvGemeinsam, {9}, ""},
    };
    for (const auto& F : Faelle) {
        SCOPED_TRACE(::testing::PrintToString(F.Lasten));
        TAufbau A;
        const bool DamenS = F.Art == hvDamen;
        const auto T1 = A.Team("A", DamenS), T2 = A.Team("B", DamenS);
        for (const int Last : F.Lasten) {
            const auto H = A.Halle(F.Art);
            for (int i = 0; i < Last; ++i) {
                // Matches follow at 30-minute steps from 08:00; the largest load, 14, ends with i
                // = 13 at 14:30, inside the day. The same team pair in several halls at once may
                // add other findings, but only "ausgelastet" warnings are looked at.
                A.Spiel(T1, T2, H, 8 + i / 2, (i % 2) * 30);
            }
        }
        const auto E = A.Pruefen();
        const bool GewarntS = std::any_of(E.Warnungen.begin(), E.Warnungen.end(), [](const std::string& W) {
            return W.find("ausgelastet") != std::string::npos;
        });
        if (F.Warnung.empty()) {
            EXPECT_FALSE(GewarntS) << Alle(E.Warnungen);
        } else {
            EXPECT_TRUE(Enthaelt(E.Warnungen, F.Warnung)) << Alle(E.Warnungen);
        }
    }
}

TEST(Spielplanpruefung, Tagesfenster) {
    struct TFall {
        const char* Name;
        int Stunde, Minute, Tag;
        std::vector<std::string> Fehler;
    };
    // With the day from 08:00 to 18:00 and 20-minute matches, 17:40 ends exactly at 18:00 and is
    // accepted, while 17:41 ends at 18:01. A start at 18:00 breaks both rules. Day 2 of a one-day
    // tournament gives only the invalid-day error, with no window errors.
    const std::vector<TFall> Faelle = {
        {"inside", 17, 40, 1, {}},
        {"ends one minute late", 17, 41, 1, {"Spiel 1 endet an Tag 1 nach dem eingestellten Tagesende."}},
        {"starts at the day end",
         18,
         0,
         1,
         {"Spiel 1 liegt an Tag 1 außerhalb der eingestellten Tageszeit.",
          "Spiel 1 endet an Tag 1 nach dem eingestellten Tagesende."}},
        {"before the start", 7, 59, 1, {"Spiel 1 liegt an Tag 1 außerhalb der eingestellten Tageszeit."}},
        {"second day of one", 10, 0, 2, {"Spiel 1 verwendet den ungültigen Spieltag 2."}},
    };
    for (const auto& F : Faelle) {
        SCOPED_TRACE(F.Name);
        TAufbau A;
        A.Spiel(A.Team("A"), A.Team("B"), A.Halle(), F.Stunde, F.Minute, rtPunkterunde, F.Tag);
        EXPECT_EQ(A.Pruefen().Fehler, F.Fehler);
    }
}

TEST(Spielplanpruefung, NegativeZeitIstUngueltig) {
    TAufbau A;
    const auto i = A.Spiel(A.Team("A"), A.Team("B"), A.Halle(), 10, 0);
    // Overwrites the combined day-and-time value with a negative number after the match was
    // stored.
    A.Aendern(i, [](TSpielRec& S) { S.Zeit = -0.5; });
    EXPECT_TRUE(Enthaelt(A.Pruefen().Fehler, "Spiel 1 hat keine gültige Zeit."));
}

// Halls: 0 shared final hall, 1 final hall of the men, 2 no final hall; all used by both.
TEST(Spielplanpruefung, Finalhallen) {
    // Each case places one match of teams A and B in one of the three halls set up below and lists
    // the exact errors and final-hall warnings expected.
    struct TFall {
        const char* Name;
        bool MaennerFinalhalleS; // hall 1 exists
        int Halle;
        bool DamenS;
        TRundentyp Runde;
        std::vector<std::string> Fehler;
        std::vector<std::string> Warnungen;
    };
    const std::string Falsch = "Spiel 1 liegt in einer falschen Halle.";
    const std::string Markiert =
        "Spiel 1 ist ein Finalrundenspiel, liegt aber nicht in der speziell markierten Finalhalle.";
    // Traced: with a men's final hall present, a men's final in the shared final hall only draws
    // the "not in the marked final hall" warning. A men's semifinal in hall 2 is also an error,
    // because hall 2 has no final use. A women's final in the men's final hall is an error. Group
    // matches may use any hall.
    const std::vector<TFall> Faelle = {
        {"men's final in the shared final hall", false, 0, false, rtFinale, {}, {}},
        {"men's final in the men's final hall", true, 1, false, rtFinale, {}, {}},
        {"men's final beside the men's final hall", true, 0, false, rtFinale, {}, {Markiert}},
        {"men's semifinal outside any final hall", true, 2, false, rtHalbfinale, {Falsch}, {Markiert}},
        {"women's final in the shared final hall", true, 0, true, rtFinale, {}, {}},
        {"women's final in the men's final hall", true, 1, true, rtFinale, {Falsch}, {}},
        {"group match in a hall without final use", true, 2, false, rtGruppenspiele, {}, {}},
    };
    for (const auto& F : Faelle) {
        SCOPED_TRACE(F.Name);
        TAufbau A;
        // Creation order gives ids 0, 1 and 2, which the cases use as F.Halle. Without
        // MaennerFinalhalleS, hall 1 is a plain hall, so the first case has no marked men's hall
        // to miss.
        A.Halle(hvGemeinsam, hfGemeinsam);
        A.Halle(hvGemeinsam, F.MaennerFinalhalleS ? hfHerren : hfKein);
        A.Halle(hvGemeinsam, hfKein);
        A.Spiel(A.Team("A", F.DamenS), A.Team("B", F.DamenS), F.Halle, 10, 0, F.Runde);
        const auto E = A.Pruefen();
        EXPECT_EQ(E.Fehler, F.Fehler);
        std::vector<std::string> Hallenwarnungen;
        // Only warnings that mention "Finalhalle" are compared.
        std::copy_if(E.Warnungen.begin(), E.Warnungen.end(), std::back_inserter(Hallenwarnungen),
                     [](const std::string& W) { return W.find("Finalhalle") != std::string::npos; });
        EXPECT_EQ(Hallenwarnungen, F.Warnungen);
    }
}

TEST(Spielplanpruefung, HalleDerFalschenKategorieUndUnbekannteHalle) {
    TAufbau A;
    const auto Damenhalle = A.Halle(hvDamen);
    const auto T1 = A.Team("A"), T2 = A.Team("B");
    // A men's match in a women's hall gives "falsche Halle".
    A.Spiel(T1, T2, Damenhalle, 10, 0);
    // Hall id 7 was never created, which gives a separate "keine gültige Halle" error.
    A.Spiel(T1, T2, 7, 11, 0);
    EXPECT_EQ(A.Pruefen().Fehler, (std::vector<std::string>{"Spiel 1 liegt in einer falschen Halle.",
                                                            "Spiel 2 hat keine gültige Halle."}));
}

// Builds one plan that breaks each data-integrity rule once, then checks that the errors come
// first and in a fixed order. Team, name and player problems are checked as warnings.
TEST(Spielplanpruefung, DatenintegritaetInDerReihenfolgeDerPruefung) {
    TAufbau A;
    const auto H = A.Halle();
    const auto T1 = A.Team("Adler");
    // The leading space does not make the name distinct: the expected warning treats " Adler" and
    // "Adler" in the same category as a duplicate.
    const auto T2 = A.Team(" Adler");
    const auto T3 = A.Team("Biber");
    // The women's "Adler" is not part of the duplicate-name warning, because names only clash
    // within one category.
    A.Team("Adler", true); // same name in the other category is fine
    auto Adler = A.Mannschaften.Get(A.Mannschaften.FindIndex(T1));
    // The players with ids 2 and 3 carry "7" and " 7", which the expected warning counts as the
    // same identifier. Player 1 has an empty identifier, and player id 2 appears again in Biber
    // below.
    Adler.Spieler = {{1, "Ada", "A", "", ""}, {2, "Bea", "B", "7", ""}, {3, "Cleo", "C", " 7", ""}};
    A.Mannschaften.Put(A.Mannschaften.FindIndex(T1), Adler);
    auto Biber = A.Mannschaften.Get(A.Mannschaften.FindIndex(T3));
    Biber.Spieler = {{2, "Dora", "D", "1", ""}};
    A.Mannschaften.Put(A.Mannschaften.FindIndex(T3), Biber);

    A.Spiel(T1, T1, H, 8, 0);
    A.Spiel(T1, 99, H, 9, 0);
    // This placeholder code is rejected as unknown, and the error quotes the numeric code.
    A.Spiel(PlatzhalterCode(false, 7, 1), T2, H, 10, 0);
    // This placeholder code raises no unknown-placeholder error. Marking the match as played with
    // a negative extra-time score then gives the two "Spiel 4" errors.
    const auto Offen = A.Spiel(PlatzhalterCode(false, 1, 1), T2, H, 11, 0);
    A.Aendern(Offen, [](TSpielRec& S) {
        S.SpielStatus = TSpielStatus::ssGespielt;
        S.VerlaengerungTore = {-1, 0};
    });
    const auto Doppelt = A.Spiel(T1, T2, H, 12, 0);
    // Id 0 and SpielNr 1 make this record clash with the first match in both the internal id and
    // the visible number, so two separate errors result.
    A.Aendern(Doppelt, [](TSpielRec& S) {
        S.Id = 0;
        S.SpielNr = 1;
    });
    const auto Negativ = A.Spiel(T1, T2, H, 13, 0);
    A.Aendern(Negativ, [](TSpielRec& S) { S.Id = -3; });

    const auto E = A.Pruefen();
    const std::vector<std::string> Fehler = {
        "Die interne Spieler-ID 2 ist mehrfach vorhanden (Adler / Biber).",
        "Spiel 1 enthält dieselbe Mannschaft auf beiden Seiten.",
        "Spiel 2 verweist auf der zweiten Seite auf die nicht vorhandene Mannschafts-ID 99.",
        "Spiel 3 enthält auf der ersten Seite einen unbekannten Platzhalter (-1007001).",
        "Spiel 4 ist abgeschlossen, enthält aber noch eine offene Mannschaft oder einen Platzhalter.",
        "Spiel 4 enthält eine negative Tor- oder Trefferzahl.",
        "Die interne Spiel-ID 0 wird von Spiel 1 und Spiel 1 gemeinsam verwendet.",
        "Die sichtbare Spielnummer 1 ist mehrfach vorhanden.",
        "Spiel 5 hat die ungültige interne Spiel-ID -3."};
    for (const auto& F : Fehler) {
        EXPECT_TRUE(Enthaelt(E.Fehler, F)) << F << Alle(E.Fehler);
    }
    // Data integrity comes first, in the order of its steps.
    ASSERT_GE(E.Fehler.size(), Fehler.size());
    // The first nine errors must be exactly these, in this order; any later errors are allowed by
    // the ASSERT_GE above.
    EXPECT_EQ(std::vector<std::string>(E.Fehler.begin(), E.Fehler.begin() + 9), Fehler);
    for (const auto& W : {"Der Mannschaftsname \"Adler\" ist in derselben Kategorie mehrfach vorhanden.",
                          "Mannschaft \"Adler\": Spieler-ID 1 hat keine Spielerkennung.",
                          "Mannschaft \"Adler\": Die Spielerkennung \"7\" ist mehrfach vorhanden."}) {
        EXPECT_TRUE(Enthaelt(E.Warnungen, W)) << W << Alle(E.Warnungen);
    }
}

TEST(Spielplanpruefung, ZuVieleMannschaftenSindEinFehler) {
    TAufbau A;
    const auto H = A.Halle();
    // Nineteen men's teams, one more than the 18 the expected error allows.
    for (int i = 0; i < 19; ++i) {
        A.Team("T" + std::to_string(i));
    }
    // Ids 0 and 1 are the first two teams created in the loop.
    A.Spiel(0, 1, H, 10, 0);
    EXPECT_TRUE(Enthaelt(A.Pruefen().Fehler, "Für Herren sind höchstens 18 Mannschaften zulässig!"));
}

// Played matches with goals; the scorer entries vary.
TEST(Spielplanpruefung, Torschuetzen) {
    // Marks a match as played with the given score; scorer entries are added separately per case.
    const auto Gespielt = [](TSpielRec& S, int32_t ATore1, int32_t ATore2) {
        S.SpielStatus = TSpielStatus::ssGespielt;
        S.Tore = {ATore1, ATore2};
    };
    {
        SCOPED_TRACE("no scorer data anywhere");
        TAufbau A;
        const auto H = A.Halle();
        const auto T1 = A.Team("A"), T2 = A.Team("B");
        A.Aendern(A.Spiel(T1, T2, H, 10, 0), [&](TSpielRec& S) { Gespielt(S, 1, 0); });
        EXPECT_TRUE(Enthaelt(A.Pruefen().Warnungen,
                             "Bei einem gespielten Spiel mit Toren wurden noch keine Torschützen erfasst."));
    }
    {
        SCOPED_TRACE("missing elsewhere, deviating by extra time, own goals for the other side");
        TAufbau A;
        const auto H = A.Halle();
        const auto T1 = A.Team("A"), T2 = A.Team("B");
        auto M1 = A.Mannschaften.Get(A.Mannschaften.FindIndex(T1));
        M1.Spieler = {{10, "Ada", "A", "1", ""}};
        A.Mannschaften.Put(A.Mannschaften.FindIndex(T1), M1);
        auto M2 = A.Mannschaften.Get(A.Mannschaften.FindIndex(T2));
        M2.Spieler = {{20, "Bea", "B", "2", ""}};
        A.Mannschaften.Put(A.Mannschaften.FindIndex(T2), M2);
        // 1: 2:1 with an extra-time goal among the entries -> deviating.
        A.Aendern(A.Spiel(T1, T2, H, 8, 0), [&](TSpielRec& S) {
            Gespielt(S, 2, 1);
            S.Spielertore[0] = {{10, 2, 1, 0, 0, 0}};
            S.Spielertore[1] = {{20, 1, 0, 0, 0, 0}};
        });
        // 2: 1:1, side 2's goal an own goal of side 1's player -> complete.
        A.Aendern(A.Spiel(T1, T2, H, 9, 0), [&](TSpielRec& S) {
            Gespielt(S, 1, 1);
            S.Spielertore[0] = {{10, 1, 0, 0, 1, 0}};
        });
        // 3 ... 15: goals without entries -> 13 missing.
        for (int i = 0; i < 13; ++i) {
            // Thirteen played 0:1 matches at half-hour steps from 10:00 without scorer entries;
            // the same pair plays each time, so short-gap warnings appear but are not checked.
            A.Aendern(A.Spiel(T1, T2, H, 10 + i / 2, (i % 2) * 30), [&](TSpielRec& S) { Gespielt(S, 0, 1); });
        }
        const auto E = A.Pruefen();
        EXPECT_TRUE(
            Enthaelt(E.Warnungen, "Torschützen weichen bei 1 abgeschlossenen Spiel vom Ergebnis ab: 1."))
            << Alle(E.Warnungen);
        // The missing list names 12 match numbers (3 to 14) and sums up the rest as "... und 1
        // weitere", so the list is capped at twelve.
        EXPECT_TRUE(Enthaelt(E.Warnungen,
                             "Torschützen fehlen bei 13 Spielen mit Toren: 3, 4, 5, 6, 7, 8, 9, 10, 11, "
                             "12, 13, 14, ... und 1 weitere."))
            << Alle(E.Warnungen);
    }
}

TEST(Spielplanpruefung, UebersichtUndPaarungen) {
    struct TFall {
        const char* Name;
        TSpieltyp Spieltyp;
        int32_t HinRueck;
        // Each pair is one match, first side first; in the home-and-away case the order matters,
        // because (0, 1) and (1, 0) are the two passes.
        std::vector<std::pair<int, int>> Spiele; // team indexes 0 = A, 1 = B, 2 = C
        std::vector<std::string> Uebersicht;
        std::string Paarungen; // empty: no notice
    };
    // Traced: one match of three teams leaves A - C and B - C missing, and C has no match, so "0-1
    // Spiele". In home-and-away with HinRueckAnzahl 2, B - C is played once and counts as
    // incomplete ("nur 1 von 2") rather than missing.
    const std::vector<TFall> Faelle = {
        {"one match of three",
         TSpieltyp::stEinfach,
         1,
         {{0, 1}},
         {"Herren: 3 Mannschaften, 0-1 Spiele je Mannschaft.", "  Ohne Spiel: C (Gruppe 1)."},
         "Paarungsprüfung laut Einstellungen: 2 fehlend, 0 unvollständig. Beispiele: Herren Punkterunde: A - "
         "C, "
         "Herren Punkterunde: B - C."},
        {"complete round robin",
         TSpieltyp::stEinfach,
         1,
         {{0, 1}, {0, 2}, {1, 2}},
         {"Herren: 3 Mannschaften, jeweils 2 Spiele."},
         ""},
        {"home and away, one pass missing",
         TSpieltyp::stHinRueck,
         2,
         {{0, 1}, {1, 0}, {0, 2}, {2, 0}, {1, 2}},
         {"Herren: 3 Mannschaften, 3-4 Spiele je Mannschaft."},
         "Paarungsprüfung laut Einstellungen: 0 fehlend, 1 unvollständig. Beispiele: Herren Hin-/Rückrunde: "
         "B - C "
         "nur 1 von 2."},
    };
    for (const auto& F : Faelle) {
        SCOPED_TRACE(F.Name);
        TAufbau A;
        A.Plan.PlanEinstellungen[0].Spieltyp = F.Spieltyp;
        A.Plan.PlanEinstellungen[0].HinRueckAnzahl = F.HinRueck;
        const auto H = A.Halle();
        const std::vector<int32_t> T = {A.Team("A"), A.Team("B"), A.Team("C")};
        int Minuten = 8 * 60;
        for (const auto& [a, b] : F.Spiele) {
            // Matches run hourly from 08:00 in one hall, so no collisions or short gaps mix in;
            // the round type follows the game type.
            A.Spiel(T[a], T[b], H, Minuten / 60, Minuten % 60,
                    F.Spieltyp == TSpieltyp::stHinRueck ? rtHinRueck : rtPunkterunde);
            Minuten += 60;
        }
        const auto E = A.Pruefen();
        std::string Erwartet = "Mannschaftsübersicht:";
        for (const auto& Z : F.Uebersicht) {
            Erwartet += "\r\n" + Z;
        }
        // Matching the whole block plus the trailing blank line proves that the overview holds
        // exactly these lines and no more.
        EXPECT_NE(E.Bericht.find(Erwartet + "\r\n\r\n"), std::string::npos) << E.Bericht;
        const bool HinweisS = std::any_of(E.Hinweise.begin(), E.Hinweise.end(), [](const std::string& H) {
            return H.starts_with("Paarungsprüfung");
        });
        // The pairing notice must appear exactly when a case expects one.
        EXPECT_EQ(HinweisS, !F.Paarungen.empty()) << Alle(E.Hinweise);
        if (!F.Paarungen.empty()) {
            EXPECT_TRUE(Enthaelt(E.Hinweise, F.Paarungen)) << Alle(E.Hinweise);
        }
    }
}

// In a championship with groups, group 2 (C and D) has no group match, and D has no match at all.
// The placement matches still count toward A's total of 3.
TEST(Spielplanpruefung, GruppenpaarungenUndUnterschiedlicheSpielanzahl) {
    TAufbau A;
    A.Plan.PlanEinstellungen[0].Spieltyp = TSpieltyp::stMeisterschaft;
    A.Plan.PlanEinstellungen[0].GruppenS = true;
    const auto H = A.Halle();
    const auto T1 = A.Team("A", false, 1), T2 = A.Team("B", false, 1);
    const auto T3 = A.Team("C", false, 2);
    A.Team("D", false, 2);
    A.Spiel(T1, T2, H, 8, 0, rtGruppenspiele);
    A.Spiel(T1, T3, H, 9, 0, rtPlatzierung);
    A.Spiel(T1, T2, H, 10, 0, rtPlatzierung);
    const auto E = A.Pruefen();
    // Traced: A plays all three matches and D none, so the range is 0-3, with D fewest and A most.
    EXPECT_TRUE(Enthaelt(E.Hinweise, "Herren: unterschiedliche Spielanzahl (0-3). Wenigste: D. Meiste: A."))
        << Alle(E.Hinweise);
    EXPECT_TRUE(Enthaelt(E.Hinweise,
                         "Paarungsprüfung laut Einstellungen: 1 fehlend, 0 unvollständig. Beispiele: "
                         "Herren Gruppe 2: C - D."))
        << Alle(E.Hinweise);
    EXPECT_TRUE(Enthaelt(E.Warnungen, "Herren: 1 Mannschaften kommen im Spielplan nicht vor: D (Gruppe 2)."));
}

TEST(Spielplanpruefung, FinalspieleUeberMehrereTage) {
    // The same plan is checked twice; only the setting that asks to keep final matches together
    // decides whether the spread is warned about.
    for (const bool ZusammenS : {false, true}) {
        SCOPED_TRACE(ZusammenS);
        TAufbau A;
        A.Plan.TurniertageAnzahl = 3;
        A.Plan.FinalspieleZusammenhaltenS = ZusammenS;
        const auto H = A.Halle();
        const auto T1 = A.Team("A"), T2 = A.Team("B");
        // Third place on day 2 and the final on day 3 give the span "Tag 2 bis Tag 3" in the
        // warning.
        A.Spiel(T1, T2, H, 10, 0, rtPlatz3, 2);
        A.Spiel(T1, T2, H, 10, 0, rtFinale, 3);
        const auto E = A.Pruefen();
        EXPECT_EQ(Enthaelt(E.Warnungen,
                           "Die Finalrundenspiele sind auf mehrere Turniertage verteilt (Tag 2 bis Tag 3)."),
                  ZusammenS);
    }
}

TEST(Spielplanpruefung, BerichtEinesFehlerfreienSpielplans) {
    TAufbau A;
    A.Plan.TurniertageAnzahl = 2;
    const auto H1 = A.Halle();
    A.Halle();
    const auto T1 = A.Team("A"), T2 = A.Team("B");
    A.Spiel(T1, T2, H1, 9, 0, rtPunkterunde, 1);
    // One match per day with the sides swapped. End "Tag 2, 10:20" is the 10:00 start plus 20
    // minutes, and the unused second hall still appears as "Halle 2: 0".
    A.Spiel(T2, T1, H1, 10, 0, rtPunkterunde, 2);
    TSkriptRueckfragen Anzeige;
    const auto E = SpielplanPruefenUndZeigen(A.Hallen, A.Mannschaften, A.Plan, Anzeige);
    EXPECT_TRUE(E.Fehler.empty()) << Alle(E.Fehler);
    // A clean plan is first announced and then shown as a text dialog whose text is the full
    // report.
    ASSERT_EQ(Anzeige.Arten(),
              (std::vector<TRueckfrageArt>{TRueckfrageArt::Ansage, TRueckfrageArt::Textdialog}));
    EXPECT_EQ(Anzeige.Protokoll()[1].Titel, "Spielplan-Prüfung");
    EXPECT_EQ(Anzeige.Protokoll()[1].Text, E.Bericht);
    const std::string Anfang = "Spielplan-Prüfung\r\n"
                               "\r\n"
                               "Spiele gesamt: 2\r\n"
                               "Turniertage: 2\r\n"
                               "Beginn: Tag 1, 09:00\r\n"
                               "Ende: Tag 2, 10:20\r\n"
                               "Maximale Spiele pro Mannschaft/Platzhalter: 2\r\n"
                               "Höchste Tagesbelastung einer Mannschaft: 1 Spiel.\r\n"
                               "Tag 1: 1 Spiel.\r\n"
                               "Tag 2: 1 Spiel.\r\n"
                               "\r\n"
                               "Runden: Punkterunde: 2\r\n"
                               "\r\n"
                               "Hallen: Halle 1: 2, Halle 2: 0\r\n"
                               "\r\n"
                               "Mannschaftsübersicht:\r\n"
                               "Herren: 2 Mannschaften, jeweils 2 Spiele.\r\n"
                               "\r\n"
                               "Soll-/Ist-Struktur:\r\n"
                               "Herren:\r\n"
                               "  Soll laut Einstellungen: ";
    EXPECT_EQ(E.Bericht.substr(0, Anfang.size()), Anfang) << E.Bericht;
    EXPECT_NE(E.Bericht.find("  Hinweis: Eine vollständige Struktur kann in der Rangliste trotzdem noch eine "
                             "Tabellenentscheidung erfordern.\r\n\r\nKeine Fehler gefunden."),
              std::string::npos)
        << E.Bericht;
    // The sentence keeps a single full stop inside the spoken summary.
    const std::string Zusammenfassung = "Spielplan-Prüfung. Keine Fehler gefunden. " +
                                        std::to_string(E.Warnungen.size()) + " Warnungen. " +
                                        std::to_string(E.Hinweise.size()) + " Hinweise.";
    // The counts are taken from the result itself, so the test does not fix how many warnings or
    // hints a clean plan produces.
    EXPECT_EQ(E.Zusammenfassung, Zusammenfassung);
    EXPECT_EQ(Anzeige.Ansagen(), std::vector<std::string>{Zusammenfassung});
}

TEST(Spielplanpruefung, ListenImBerichtNummeriertUndKlangNachSchwere) {
    TAufbau A;
    const auto H = A.Halle();
    const auto T1 = A.Team("A"), T2 = A.Team("B");
    // Two identical matches at the same time and hall give both a hall and a team collision.
    A.Spiel(T1, T2, H, 10, 0);
    A.Spiel(T1, T2, H, 10, 0);
    const auto E = A.Pruefen();
    // With any error present, the result's sound is the error sound, and the report lists errors
    // numbered from 1.
    EXPECT_EQ(E.Klang(), TMeldungsklang::Fehler);
    EXPECT_NE(E.Bericht.find("Fehler:\r\n1. Hallenkollision zwischen Spiel 1 und Spiel 2.\r\n2. "
                             "Mannschaftskollision zwischen Spiel 1 und Spiel 2."),
              std::string::npos)
        << E.Bericht;
    EXPECT_TRUE(E.Zusammenfassung.starts_with("Spielplan-Prüfung. 2 Fehler. ")) << E.Zusammenfassung;
}

} // namespace

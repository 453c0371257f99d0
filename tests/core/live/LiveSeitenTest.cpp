/*
 * Tests LiveStandErstellen, which turns TDaten, the previous stand (or null) and a
 * TDokumentUmgebung into a numbered TLiveStand of pages: HTML pages, stand.json, live.js and
 * live.css. TLiveTurnier builds two halls, three open men's matches, a guest whose name is markup
 * and a women's team; its helpers schedule matches and enter or withdraw results. The free
 * functions extract one page, one table row by match number, the announcements from stand.json as
 * "stand text" strings, the HTML paths and substring counts. Each test builds one or more stands,
 * feeding each one into the next build, and checks numbering, announcements, escaping, tables,
 * language, accessibility and the projector page.
 */
#include "live/LiveSeiten.h"

#include "../TestTurnier.h"
#include "../texts/AlleSprachen.h"
#include "data/Turniertage.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <regex>

using namespace rundora;
using rundora::test::TTestTurnier;

namespace {

// Holds all four characters that HTML escapes (<, >, & and "), so any unescaped output of the name
// shows up as raw markup.
constexpr const char* BoeserName = "<b>&\"";

TDokumentUmgebung Umgebung(int AMinute = 5) {
    // A fixed day and hour at 16:AMinute in German; varying only the minute shows whether a clock
    // change alone produces a new stand.
    return {TZeitpunkt{2026, 6, 14, 16, AMinute, 0, 0}, "de"};
}

// Men in two halls: Adler - Eulen (09:00, Halle Nord), Eulen - the guest with a name of markup
// (09:30, Halle Süd), Adler - the guest (10:00, Halle Nord); all open. One women's team.
struct TLiveTurnier {
    TTestTurnier Bauer;
    int32_t Adler = 0;
    int32_t Eulen = 0;
    int32_t Boese = 0;

    TLiveTurnier() {
        Daten().Name = "Hallenpokal";
        // Hall ids 0 and 1 are the values Ansetzen writes into IdHalle.
        Daten().Hallen.Add({0, "Halle Nord", THalleVerwendet::hvGemeinsam, THalleFinale::hfKein});
        Daten().Hallen.Add({1, "Halle Süd", THalleVerwendet::hvGemeinsam, THalleFinale::hfKein});
        Adler = Bauer.Mannschaft("Adler");
        Eulen = Bauer.Mannschaft("Eulen");
        // The third argument marks the team as a guest and the fourth marks a women's team; the
        // women's team gets no match.
        Boese = Bauer.Mannschaft(BoeserName, 0, true);
        Bauer.Mannschaft("Damen Möwen", 0, false, true);
        // Offen returns indices 0, 1 and 2 in this order; the tests use them as indices and expect
        // the matches as numbers 1 to 3.
        Ansetzen(Bauer.Offen(Adler, Eulen), 0, 9, 0);
        Ansetzen(Bauer.Offen(Eulen, Boese), 1, 9, 30);
        Ansetzen(Bauer.Offen(Adler, Boese), 0, 10, 0);
    }
    TDaten& Daten() { return Bauer.Daten(); }

    void Ansetzen(int AIndex, int32_t AHalle, int AStunde, int AMinute) {
        Bauer.Aendern(AIndex, [&](TSpielRec& S) {
            S.IdHalle = AHalle;
            S.Zeit = Uhrzeit(AStunde, AMinute);
        });
    }
    void Ergebnis(int AIndex, int32_t ATore1, int32_t ATore2) {
        Bauer.Aendern(AIndex, [&](TSpielRec& S) {
            S.SpielStatus = TSpielStatus::ssGespielt;
            S.Tore = {ATore1, ATore2};
        });
    }
    void Zuruecknehmen(int AIndex) {
        Bauer.Aendern(AIndex, [](TSpielRec& S) {
            // Withdrawing a result returns the match to open with 0:0, the state Offen created.
            S.SpielStatus = TSpielStatus::ssOffen;
            S.Tore = {0, 0};
        });
    }
};

// A missing page fails the test but returns a static empty string so the caller can go on; the
// returned reference lives as long as the stand.
const std::string& Inhalt(const TLiveStand& AStand, const std::string& APfad) {
    const TLiveSeite* Seite = AStand.Seite(APfad);
    static const std::string Leer;
    EXPECT_NE(Seite, nullptr) << APfad;
    return Seite ? Seite->Inhalt : Leer;
}

// The table row of a match, found by its number in the row header.
std::string Zeile(const std::string& AHtml, int32_t ASpielNr) {
    // For match 1 the row header is <th scope="row" class="zahl">1</th>; the row runs from the
    // last "<tr>" before it to the next "</tr>", which is not included.
    const std::string Kopf = "<th scope=\"row\" class=\"zahl\">" + std::to_string(ASpielNr) + "</th>";
    const auto Stelle = AHtml.find(Kopf);
    if (Stelle == std::string::npos) {
        return {};
    }
    const auto Anfang = AHtml.rfind("<tr>", Stelle);
    return AHtml.substr(Anfang, AHtml.find("</tr>", Stelle) - Anfang);
}

std::vector<std::string> Meldungen(const TLiveStand& AStand) {
    const auto Json = nlohmann::json::parse(Inhalt(AStand, "/stand.json"));
    // The top-level "stand" in stand.json must equal the stand's Nummer.
    EXPECT_EQ(Json["stand"].get<uint64_t>(), AStand.Nummer);
    std::vector<std::string> Liste;
    for (const auto& M : Json["meldungen"]) {
        // Each entry becomes "<stand> <text>", e.g. "2 Spiel 1, ...", so a comparison checks both
        // when it was announced and what.
        Liste.push_back(std::to_string(M["stand"].get<uint64_t>()) + " " + M["text"].get<std::string>());
    }
    return Liste;
}

std::vector<std::string> HtmlPfade(const TLiveStand& AStand) {
    std::vector<std::string> Pfade;
    for (const auto& [Pfad, Seite] : AStand.Seiten) {
        // HTML pages are recognised by their content type, not by their path, so "/" is included.
        if (Seite.Typ == "text/html; charset=utf-8") {
            Pfade.push_back(Pfad);
        }
    }
    return Pfade;
}

std::size_t Anzahl(const std::string& AText, const std::string& ATeil) {
    std::size_t N = 0;
    // The search restarts one character after each find, so overlapping occurrences are counted
    // too.
    for (auto Pos = AText.find(ATeil); Pos != std::string::npos; Pos = AText.find(ATeil, Pos + 1)) {
        ++N;
    }
    return N;
}

TEST(LiveSeiten, ErgebnisErscheintAufUebersichtSpielplanUndMannschaftsseite) {
    TLiveTurnier T;
    const auto Vorher = LiveStandErstellen(T.Daten(), nullptr, Umgebung());
    // A stand built without a predecessor gets number 1.
    EXPECT_EQ(Vorher->Nummer, 1u);
    // An open match shows "Offen" in its score column.
    EXPECT_NE(Zeile(Inhalt(*Vorher, "/spielplan.html"), 1).find("<td class=\"zahl\">Offen</td>"),
              std::string::npos);
    EXPECT_NE(Inhalt(*Vorher, "/").find("Noch keine Ergebnisse."), std::string::npos);

    T.Ergebnis(0, 3, 2);
    const auto Stand = LiveStandErstellen(T.Daten(), Vorher.get(), Umgebung());
    const std::string Mannschaftsseite = "/mannschaft-" + std::to_string(T.Adler) + ".html";
    for (const std::string& Pfad :
         std::vector<std::string>{"/", "/index.html", "/spielplan.html", Mannschaftsseite}) {
        SCOPED_TRACE(Pfad);
        const std::string Reihe = Zeile(Inhalt(*Stand, Pfad), 1);
        EXPECT_NE(Reihe.find("<td>Adler</td><td>Eulen</td><td class=\"zahl\">3:2</td>"), std::string::npos)
            << Reihe;
    }
    // "/" and "/index.html" serve the same content.
    EXPECT_EQ(Inhalt(*Stand, "/"), Inhalt(*Stand, "/index.html"));
    // The open matches wait per hall, the earliest first; the finished one is no longer among them.
    const std::string& Uebersicht = Inhalt(*Stand, "/");
    const auto Naechste = Uebersicht.substr(Uebersicht.find("<h2>Nächste Spiele</h2>"));
    // Match 1 is played, so it no longer has a row among the next matches.
    EXPECT_EQ(Zeile(Naechste, 1), "");
    EXPECT_NE(Naechste.find("<caption>Nächste Spiele, Halle Nord</caption>"), std::string::npos);
    EXPECT_NE(Naechste.find("<caption>Nächste Spiele, Halle Süd</caption>"), std::string::npos);
    // The schedule groups matches by day and hall.
    EXPECT_NE(Inhalt(*Stand, "/spielplan.html").find("<caption>Tag 1, Halle Nord</caption>"),
              std::string::npos);
}

// One tournament changed step by step, each set built from the one before: what number the new
// set gets and which announcements it adds.
TEST(LiveSeiten, NummerUndMeldungenFolgenDenAenderungen) {
    struct TSchritt {
        std::string Name;
        std::function<void(TLiveTurnier&)> Aenderung;
        // The clock minute for this build; steps that change nothing but the minute must keep the
        // number.
        int Minute;
        uint64_t Nummer;
        std::vector<std::string> NeueMeldungen;
    };
    // Announcements come only from new or changed results: withdrawing a result or renaming a team
    // raises the number without one, and the guest's raw name appears in the stand.json text.
    const std::vector<TSchritt> Schritte = {
        {"Ergebnis",
         [](TLiveTurnier& T) { T.Ergebnis(0, 3, 2); },
         5,
         2,
         {"2 Spiel 1, Herren, Halle Nord: Adler – Eulen 3:2"}},
        {"nichts geändert", [](TLiveTurnier&) {}, 5, 2, {}},
        {"nur die Uhr", [](TLiveTurnier&) {}, 17, 2, {}},
        {"Ergebnis berichtigt",
         [](TLiveTurnier& T) { T.Ergebnis(0, 4, 2); },
         20,
         3,
         {"3 Spiel 1, Herren, Halle Nord: Adler – Eulen 4:2"}},
        {"zwei Ergebnisse",
         [](TLiveTurnier& T) {
             // Entered in the order match 3, then match 2, yet the step expects the announcements
             // ordered by match number.
             T.Ergebnis(2, 1, 0);
             T.Ergebnis(1, 0, 0);
         },
         21,
         4,
         {"4 Spiel 2, Herren, Halle Süd: Eulen – <b>&\" (Gast) 0:0",
          "4 Spiel 3, Herren, Halle Nord: Adler – <b>&\" (Gast) 1:0"}},
        {"Ergebnis zurückgenommen", [](TLiveTurnier& T) { T.Zuruecknehmen(0); }, 22, 5, {}},
        {"Mannschaft umbenannt",
         [](TLiveTurnier& T) {
             auto M = T.Daten().Mannschaften.Get(1);
             M.Name = "Eulen II";
             T.Daten().Mannschaften.Put(1, M);
         },
         23,
         6,
         {}},
    };
    TLiveTurnier T;
    TLiveStandPtr Stand = LiveStandErstellen(T.Daten(), nullptr, Umgebung());
    EXPECT_TRUE(Meldungen(*Stand).empty());
    for (const auto& S : Schritte) {
        SCOPED_TRACE(S.Name);
        S.Aenderung(T);
        const auto Vorher = Meldungen(*Stand);
        auto Neu = LiveStandErstellen(T.Daten(), Stand.get(), Umgebung(S.Minute));
        EXPECT_EQ(Neu->Nummer, S.Nummer);
        auto Erwartet = Vorher;
        Erwartet.insert(Erwartet.end(), S.NeueMeldungen.begin(), S.NeueMeldungen.end());
        EXPECT_EQ(Meldungen(*Neu), Erwartet);
        // An unchanged number must mean an unchanged set: every page equal and none added or
        // removed, even though the clock moved from 16:05 to 16:17.
        if (Neu->Nummer == Stand->Nummer) {
            for (const auto& [Pfad, Seite] : Stand->Seiten) {
                EXPECT_EQ(Inhalt(*Neu, Pfad), Seite.Inhalt) << Pfad;
            }
            EXPECT_EQ(Neu->Seiten.size(), Stand->Seiten.size());
        } else {
            // A new number appears in the overview's data-stand attribute.
            EXPECT_NE(Inhalt(*Neu, "/").find("data-stand=\"" + std::to_string(S.Nummer) + "\""),
                      std::string::npos);
        }
        Stand = Neu;
    }
    // The withdrawn result left every page; the announcement of it stays history.
    EXPECT_EQ(Zeile(Inhalt(*Stand, "/spielplan.html"), 1).find("4:2"), std::string::npos);
    EXPECT_EQ(Inhalt(*Stand, "/").find("4:2"), std::string::npos);
    // The displayed time is the one from the last build that changed something, 16:23 in the
    // renaming step.
    EXPECT_NE(Inhalt(*Stand, "/").find("Stand: 16:23, neu laden"), std::string::npos);
}

TEST(LiveSeiten, MeldungenBleibenBegrenzt) {
    TLiveTurnier T;
    TLiveStandPtr Stand = LiveStandErstellen(T.Daten(), nullptr, Umgebung());
    // Each of the 25 results on match 1 is a change, so the stands are numbered 2 to 26.
    for (int i = 1; i <= 25; ++i) {
        T.Ergebnis(0, i, 0);
        Stand = LiveStandErstellen(T.Daten(), Stand.get(), Umgebung());
    }
    const auto Liste = Meldungen(*Stand);
    ASSERT_EQ(Liste.size(), 20u);
    // Only the latest 20 announcements remain: 26 - 20 + 1 = 7 is the first, made when i was 6,
    // hence 6:0.
    EXPECT_EQ(Liste.front(), "7 Spiel 1, Herren, Halle Nord: Adler – Eulen 6:0");
    EXPECT_EQ(Liste.back(), "26 Spiel 1, Herren, Halle Nord: Adler – Eulen 25:0");
}

TEST(LiveSeiten, NamenWerdenMaskiert) {
    TLiveTurnier T;
    // Match index 1 involves the guest, so its name reaches the tables as well as the schedule.
    T.Ergebnis(1, 2, 1);
    const auto Stand = LiveStandErstellen(T.Daten(), nullptr, Umgebung());
    for (const auto& Pfad : HtmlPfade(*Stand)) {
        SCOPED_TRACE(Pfad);
        // The raw name must appear on no HTML page.
        EXPECT_EQ(Inhalt(*Stand, Pfad).find(BoeserName), std::string::npos);
    }
    for (const std::string Pfad : {"/spielplan.html", "/mannschaften.html", "/tabellen.html"}) {
        EXPECT_NE(Inhalt(*Stand, Pfad).find("&lt;b&gt;&amp;&quot;"), std::string::npos) << Pfad;
    }
    EXPECT_NE(Inhalt(*Stand, "/mannschaft-" + std::to_string(T.Boese) + ".html")
                  .find("<h1>&lt;b&gt;&amp;&quot; (Gast)</h1>"),
              std::string::npos);
}

// Where a guest plays, the tables come in both views, each named.
TEST(LiveSeiten, TabellenMitGastInBeidenWertungen) {
    TLiveTurnier T;
    T.Ergebnis(0, 3, 2);
    T.Ergebnis(1, 1, 1);
    const auto Stand = LiveStandErstellen(T.Daten(), nullptr, Umgebung());
    const std::string& Tabellen = Inhalt(*Stand, "/tabellen.html");
    EXPECT_NE(Tabellen.find("Turnierwertung</caption>"), std::string::npos);
    EXPECT_NE(Tabellen.find("Meisterschaftswertung</caption>"), std::string::npos);
    EXPECT_NE(Tabellen.find("<th scope=\"row\">Adler</th>"), std::string::npos);
    const std::string& Endstand = Inhalt(*Stand, "/endstand.html");
    EXPECT_NE(Endstand.find("<h3>Endstand"), std::string::npos);
    // With a guest, the men's final standings appear twice, once for each of the two views.
    EXPECT_EQ(Anzahl(Endstand, "<caption>Herren – Endstand"), 2u);
}

// The pages follow the active language; switching it is a change of every page but no news.
TEST(LiveSeiten, SpracheDerSeiten) {
    TLiveTurnier T;
    TDokumentUmgebung U = Umgebung();
    // An empty language makes the pages follow the active language, which InJederSprache switches
    // below.
    U.Sprache.clear();
    const auto Anfang = LiveStandErstellen(T.Daten(), nullptr, U);
    T.Ergebnis(0, 3, 2);
    const auto Deutsch = LiveStandErstellen(T.Daten(), Anfang.get(), U);
    ASSERT_EQ(Meldungen(*Deutsch).size(), 1u);
    InJederSprache([&](const std::string& ACode) {
        if (ACode != "de" && ACode != "en") {
            return;
        }
        const auto Stand = LiveStandErstellen(T.Daten(), Deutsch.get(), U);
        const bool EnglischS = ACode == "en";
        // Each build uses Deutsch as its predecessor: German gives the same pages and keeps number
        // 2, while English changes every page and gets 3.
        EXPECT_EQ(Stand->Nummer, EnglischS ? 3u : 2u);
        // A change of language adds no announcement.
        EXPECT_EQ(Meldungen(*Stand), Meldungen(*Deutsch));
        for (const auto& Pfad : HtmlPfade(*Stand)) {
            SCOPED_TRACE(Pfad);
            const std::string& Html = Inhalt(*Stand, Pfad);
            EXPECT_NE(Html.find("<html lang=\"" + ACode + "\">"), std::string::npos);
            EXPECT_NE(Html.find(EnglischS ? ">Skip to content</a>" : ">Zum Inhalt springen</a>"),
                      std::string::npos);
        }
        EXPECT_NE(
            Inhalt(*Stand, "/spielplan.html").find(EnglischS ? "<h1>Schedule</h1>" : "<h1>Spielplan</h1>"),
            std::string::npos);
        EXPECT_NE(Inhalt(*Stand, "/").find(EnglischS ? "As of 16:05, reload" : "Stand: 16:05, neu laden"),
                  std::string::npos);
    });
}

// "tidy" as the check of valid HTML, when it is installed; its findings, or nothing.
std::optional<std::string> TidyBefund(const std::string& AHtml) {
    // Without a working tidy the result is nullopt and the page counts as not checked; the call
    // relies on a POSIX shell, as popen below also does.
    if (std::system("tidy -v > /dev/null 2>&1") != 0) {
        return std::nullopt;
    }
    std::random_device Zufall;
    // A random number in the name keeps files of different pages or runs apart.
    const auto Datei =
        std::filesystem::temp_directory_path() / ("rundora_live_" + std::to_string(Zufall()) + ".html");
    std::ofstream(Datei, std::ios::binary) << AHtml;
    // -q and -e make tidy print only warnings and errors, so empty output means no findings.
    const std::string Befehl = "tidy -q -e -utf8 '" + Datei.string() + "' 2>&1";
    std::string Ausgabe;
    if (FILE* Rohr = popen(Befehl.c_str(), "r")) {
        char Puffer[512];
        while (std::fgets(Puffer, sizeof Puffer, Rohr)) {
            Ausgabe += Puffer;
        }
        pclose(Rohr);
    }
    std::filesystem::remove(Datei);
    // Tidy 5.6 predates aria-current and calls it proprietary; the attribute is standard ARIA.
    return std::regex_replace(Ausgabe, std::regex(".*proprietary attribute \"aria-current\"\n"), "");
}

// Every page: valid HTML, the skip link first, one h1, the main landmark the link leads to, the
// live region, and tables whose every header cell says what it heads.
TEST(LiveSeiten, JedeSeiteIstGueltigUndZugaenglich) {
    // Match 1 gets a result and, through player 10, a scorer, so the scorer page has rows; a
    // second build makes the pages carry stand 2 and announcements.
    TLiveTurnier T;
    T.Ergebnis(0, 3, 2);
    T.Bauer.Spieler(T.Adler, 10, "Anna", "Alt", "7");
    T.Bauer.Aendern(0, [](TSpielRec& S) { S.Spielertore[0] = {{10, 3, 0, 0, 0, 0}}; });
    const auto Vorher = LiveStandErstellen(T.Daten(), nullptr, Umgebung());
    T.Ergebnis(2, 1, 1);
    const auto Stand = LiveStandErstellen(T.Daten(), Vorher.get(), Umgebung());
    const auto Pfade = HtmlPfade(*Stand);
    // Twelve HTML paths: seven pages, "/" and one page per team.
    EXPECT_EQ(Pfade.size(), 12u); // seven pages, "/" and four teams
    bool TidyS = true;
    for (const auto& Pfad : Pfade) {
        SCOPED_TRACE(Pfad);
        const std::string& Html = Inhalt(*Stand, Pfad);
        // The body carries the stand number, and the skip link to #inhalt must come directly after
        // it; the projector page also has class="projektor".
        EXPECT_TRUE(std::regex_search(Html, std::regex("<body( class=\"projektor\")? data-stand=\"2\">\n"
                                                       "<a class=\"sprung\" href=\"#inhalt\">")));
        EXPECT_EQ(Anzahl(Html, "<h1"), 1u);
        EXPECT_EQ(Anzahl(Html, "<main id=\"inhalt\""), 1u);
        EXPECT_EQ(
            Anzahl(Html, "<div id=\"meldungen\" class=\"meldungen\" role=\"status\" aria-live=\"polite\">"),
            1u);
        // Team pages are not in the navigation, so they mark no current page; every other page
        // marks exactly one.
        EXPECT_EQ(Anzahl(Html, "aria-current=\"page\""), Pfad.starts_with("/mannschaft-") ? 0u : 1u);
        // Every table must have a caption.
        EXPECT_EQ(Anzahl(Html, "<table>"), Anzahl(Html, "<caption>"));
        // Every header cell must have a column or row scope.
        EXPECT_EQ(Anzahl(Html, "<th ") + Anzahl(Html, "<th>"),
                  Anzahl(Html, "<th scope=\"col\"") + Anzahl(Html, "<th scope=\"row\""));
        EXPECT_NE(Html.find("<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"),
                  std::string::npos);
        EXPECT_EQ(Html.find("http-equiv"), std::string::npos);
        const auto Befund = TidyBefund(Html);
        // TidyS stays true only if tidy checked every page.
        TidyS = TidyS && Befund.has_value();
        EXPECT_EQ(Befund.value_or(""), "");
    }
    for (const std::string Pfad : {"/tabellen.html", "/torschuetzen.html", "/spielplan.html"}) {
        EXPECT_GT(Anzahl(Inhalt(*Stand, Pfad), "<th scope=\"row\""), 0u) << Pfad;
    }
    // The skip comes after all other checks, so they still count when tidy is absent.
    if (!TidyS) {
        GTEST_SKIP() << "tidy is not installed: the pages were not validated";
    }
}

TEST(LiveSeiten, SkriptStilUndProjektor) {
    TLiveTurnier T;
    const auto Stand = LiveStandErstellen(T.Daten(), nullptr, Umgebung());
    ASSERT_NE(Stand->Seite("/live.js"), nullptr);
    EXPECT_EQ(Stand->Seite("/live.js")->Typ, "application/javascript; charset=utf-8");
    EXPECT_EQ(Stand->Seite("/live.css")->Typ, "text/css; charset=utf-8");
    EXPECT_EQ(Stand->Seite("/stand.json")->Typ, "application/json; charset=utf-8");
    const std::string& Projektor = Inhalt(*Stand, "/projektor.html");
    EXPECT_NE(Projektor.find("<script src=\"live.js\" defer></script>"), std::string::npos);
    EXPECT_NE(Projektor.find("<body class=\"projektor\""), std::string::npos);
    // The projector page loads live.js and no other script.
    EXPECT_EQ(Anzahl(Projektor, "<script"), 1u);
    // The slides: latest results, next matches, and the tables of the men (two views) and women.
    EXPECT_GE(Anzahl(Projektor, "<section class=\"folie\">"), 4u);
    const std::string& Skript = Inhalt(*Stand, "/live.js");
    // The script reads the 'takt' and 'schrift' URL parameters through begrenzt with these literal
    // values.
    EXPECT_NE(Skript.find("begrenzt(parameter.get('takt'), 8, 3, 60)"), std::string::npos);
    EXPECT_NE(Skript.find("begrenzt(parameter.get('schrift'), 100, 50, 300)"), std::string::npos);
    // stand.json is fetched past the browser cache, so each poll sees the newest stand.
    EXPECT_NE(Skript.find("fetch('stand.json', { cache: 'no-store' })"), std::string::npos);
}

} // namespace

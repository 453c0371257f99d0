/*
 * Tests the create subcommand, which generates a match plan for an existing tournament file. Each
 * case writes a tournament as JSON and converts it with build into turnier.rdx, then runs create
 * and reads the result back through show, parsing its stdout as JSON. The cases cover
 * byte-identical files for a fixed seed, in-place replacement without -o, and failures that leave
 * every file untouched. They also cover --fit-day-end moving the day end and bad arguments exiting
 * with 2.
 */
#include "CliLauf.h"
#include "cli/TurnierJson.h"

#include <cmath>

namespace rundora::test {
namespace {

class Create : public CliTest {
protected:
    // A tournament with one hall, AHerren men's teams, ATage days and the given men's settings
    // (both the edited and the planned ones), written as turnier.rdx.
    void TurnierSchreiben(int AHerren, const TJson& AEinstellungen, int ATage = 1) const {
        // Team ids run from 0 to AHerren - 1, with names from Herren 1 upward.
        TJson Mannschaften = TJson::array();
        for (int i = 0; i < AHerren; ++i) {
            Mannschaften.push_back({{"Id", i}, {"Name", "Herren " + std::to_string(i + 1)}});
        }
        // Index 0 holds the men's settings and index 1 an empty object; the same array fills both
        // the edited and the planned settings.
        const TJson Einstellungen = TJson::array({AEinstellungen, TJson::object()});
        const TJson Turnier = {{"Hallen", {{{"Id", 0}, {"Name", "Halle"}, {"Verwendet", "hvGemeinsam"}}}},
                               {"Mannschaften", {{"VereinS", false}, {"Mannschaften", Mannschaften}}},
                               {"Spielplan",
                                {{"TurniertageAnzahl", ATage},
                                 {"AktEinstellungen", Einstellungen},
                                 {"PlanEinstellungen", Einstellungen}}}};
        DateiSchreiben(Pfad("turnier.json"), Turnier.dump());
        const auto Lauf = Starten({"build", "turnier.json", "-o", "turnier.rdx"});
        ASSERT_EQ(Lauf.Status, 0) << Lauf.Fehler;
    }

    TJson Spielplan(const std::string& ADatei) const {
        const auto Show = Starten({"show", ADatei});
        EXPECT_EQ(Show.Status, 0) << Show.Fehler;
        return TJson::parse(Show.Ausgabe)["Spielplan"];
    }
};

const TJson OhneFinals = {{"Finaltyp", "ftKein"}};

TEST_F(Create, TheSameSeedGivesTheSameFile) {
    TurnierSchreiben(6, OhneFinals);
    const auto Erste = Starten({"create", "turnier.rdx", "--seed", "42", "-o", "a.rdx"});
    ASSERT_EQ(Erste.Status, 0) << Erste.Fehler;
    EXPECT_EQ(Erste.Ausgabe, "");
    EXPECT_EQ(Erste.Fehler, "");
    // Here the seed comes before the subcommand with = and the target is given with --output, so
    // equal files show these spellings act like --seed 42 and -o.
    ASSERT_EQ(Starten({"--seed=42", "create", "turnier.rdx", "--output", "b.rdx"}).Status, 0);
    EXPECT_TRUE(BytesGleich(DateiLesen(Pfad("a.rdx")), DateiLesen(Pfad("b.rdx"))));
    const TJson Plan = Spielplan("a.rdx");
    // Six teams playing each other once give 6 * 5 / 2 = 15 matches.
    ASSERT_EQ(Plan["Spiele"].size(), 15u);
    EXPECT_EQ(Plan["Spiele"][0]["SpielNr"], 1);
    EXPECT_EQ(Plan["Spiele"][0]["IdHalle"], 0);
}

TEST_F(Create, WithoutOutputTheFileItselfIsReplaced) {
    TurnierSchreiben(4, OhneFinals);
    const auto Vorher = DateiLesen(Pfad("turnier.rdx"));
    const auto Lauf = Starten({"create", "turnier.rdx", "--category", "men"});
    ASSERT_EQ(Lauf.Status, 0) << Lauf.Fehler;
    EXPECT_NE(DateiLesen(Pfad("turnier.rdx")), Vorher);
    // Four teams give 4 * 3 / 2 = 6 matches, now stored in turnier.rdx itself.
    EXPECT_EQ(Spielplan("turnier.rdx")["Spiele"].size(), 6u);
}

TEST_F(Create, AFailedCreationSaysWhyAndWritesNothing) {
    struct TFall {
        const char* Name;
        int Herren;
        int Tage;
        TJson Einstellungen;
        std::vector<std::string> Argumente;
        std::string Meldung;
    };
    // The first case keeps the default settings, whose finals need at least four teams, so three
    // teams are refused. The second ends the day at 0.5 of a day, 12:00, too short for 28 matches.
    // The third ends each of three days at 0.35, which is 504 minutes or 08:24.
    const std::vector<TFall> Faelle = {
        {"too few teams for semifinals",
         3,
         1,
         TJson::object(),
         {},
         "Für Halbfinale+Finale müssen mindestens 4 qualifikationsberechtigte Herrenmannschaften vorhanden "
         "sein!\n"},
        {"the day is too short",
         8,
         1,
         {{"Finaltyp", "ftKein"}, {"Ende", 0.5}},
         {},
         "Für die Herren-Spiele ist keine passende Halle vorhanden!\n"},
        // With several days no day end is moved.
        {"three days are too short",
         8,
         3,
         {{"Finaltyp", "ftKein"}, {"Ende", 0.35}},
         {"--fit-day-end"},
         "Der Spielplan kann innerhalb von 3 Turniertagen nicht vollständig erstellt werden.\nVerlängere die "
         "Tageszeiten, erhöhe die Anzahl der Turniertage oder verwende weitere Hallen.\n"},
    };
    for (const auto& Fall : Faelle) {
        SCOPED_TRACE(Fall.Name);
        TurnierSchreiben(Fall.Herren, Fall.Einstellungen, Fall.Tage);
        const auto Vorher = DateiLesen(Pfad("turnier.rdx"));
        std::vector<std::string> Argumente = {"create", "turnier.rdx", "--seed", "1", "-o", "aus.rdx"};
        Argumente.insert(Argumente.end(), Fall.Argumente.begin(), Fall.Argumente.end());
        const auto Lauf = Starten(Argumente);
        // Each failure exits with 1, prints the exact reason, creates no output file and leaves
        // the input byte for byte as it was.
        EXPECT_EQ(Lauf.Status, 1);
        EXPECT_EQ(Lauf.Fehler, Fall.Meldung);
        EXPECT_FALSE(std::filesystem::exists(Pfad("aus.rdx")));
        EXPECT_EQ(DateiLesen(Pfad("turnier.rdx")), Vorher);
    }
}

TEST_F(Create, FitDayEndMovesTheDayEndAndPrintsTheProposal) {
    // 28 matches of 20 minutes in one hall do not fit into 08:00 - 12:00.
    TurnierSchreiben(8, {{"Finaltyp", "ftKein"}, {"Ende", 0.5}});
    const auto Lauf = Starten({"create", "turnier.rdx", "--seed", "5", "--fit-day-end", "-o", "aus.rdx"});
    ASSERT_EQ(Lauf.Status, 0) << Lauf.Fehler;
    EXPECT_EQ(Lauf.Fehler, "");
    const std::string Praefix = "Herren: von 12:00 auf ";
    // rfind with start 0 is a prefix test: only a match at position 0 returns 0.
    ASSERT_EQ(Lauf.Ausgabe.rfind(Praefix, 0), 0u) << Lauf.Ausgabe;
    // The new time is the five characters HH:MM after the prefix, and the whole output must be
    // that single line.
    const std::string Neu = Lauf.Ausgabe.substr(Praefix.size(), 5);
    EXPECT_EQ(Lauf.Ausgabe, Praefix + Neu + "\n");

    const TJson Plan = Spielplan("aus.rdx");
    EXPECT_EQ(Plan["Spiele"].size(), 28u);
    const double Ende = Plan["PlanEinstellungen"][0]["Ende"].get<double>();
    // The saved end is a fraction of a day, so multiplying by 1440 gives minutes: 0.75 becomes
    // 1080, printed as 18:00.
    const auto Minuten = static_cast<int>(std::lround(Ende * 1440));
    const auto Zweistellig = [](int AWert) {
        return std::string(AWert < 10 ? "0" : "") + std::to_string(AWert);
    };
    EXPECT_EQ(Neu, Zweistellig(Minuten / 60) + ":" + Zweistellig(Minuten % 60));
    // The moved end is written into both the edited and the planned settings.
    EXPECT_EQ(Plan["AktEinstellungen"][0]["Ende"], Plan["PlanEinstellungen"][0]["Ende"]);
}

TEST_F(Create, WrongArgumentsAreRefused) {
    TurnierSchreiben(4, OhneFinals);
    struct TFall {
        std::vector<std::string> Argumente;
        std::string ErsteZeile;
    };
    const std::vector<TFall> Faelle = {
        {{"create", "turnier.rdx", "--category", "kids"},
         "Ungültige Kategorie \"kids\": erwartet wird all, men oder women."},
        {{"create", "turnier.rdx", "--category=women", "--fit-day-end"},
         "--fit-day-end ist nur zusammen mit --category all möglich."},
        {{"create"}, "Falsche Anzahl von Argumenten."},
        {{"create", "turnier.rdx", "--category"}, "Die Option \"--category\" braucht einen Wert."},
        {{"create", "turnier.rdx", "--all"}, "Unbekannte Option \"--all\"."},
        // A bad value is named where it stands, before later faults of the line.
        {{"create", "--category", "kids", "--all"},
         "Ungültige Kategorie \"kids\": erwartet wird all, men oder women."},
        {{"create", "turnier.rdx", "--category", "kids", "--category", "men"},
         "Ungültige Kategorie \"kids\": erwartet wird all, men oder women."},
    };
    for (const auto& Fall : Faelle) {
        SCOPED_TRACE(Fall.ErsteZeile);
        const auto Lauf = Starten(Fall.Argumente);
        EXPECT_EQ(Lauf.Status, 2);
        // Only the first line of stderr is compared. The usage line must follow somewhere after
        // it, and the status is 2 in every case.
        EXPECT_EQ(Lauf.Fehler.substr(0, Lauf.Fehler.find('\n')), Fall.ErsteZeile);
        EXPECT_NE(Lauf.Fehler.find("Aufruf: rundora-cli create DATEI.rdx"), std::string::npos);
    }
}

} // namespace
} // namespace rundora::test

/*
 * Tests the export subcommand, which writes printable HTML documents from a tournament file. The
 * fixture saves a small tournament for each test, the cases run export with different document
 * kinds and options, and Laden reads the file back to see which new flags a run cleared. Refused
 * calls exit with 2 and calls with nothing to print exit with 1; in neither case is the target
 * written. The new flags change only with --update-flags, and only after the document was saved.
 */
#include "CliLauf.h"

#include "data/Daten.h"
#include "data/Platzhalter.h"

namespace rundora::test {
namespace {

// Counts page containers. Searching on from p + 1 moves past each find, so every occurrence counts
// once.
std::size_t Seiten(const std::string& AText) {
    std::size_t n = 0;
    for (auto p = AText.find("<div class=\"page\">"); p != std::string::npos;
         p = AText.find("<div class=\"page\">", p + 1)) {
        ++n;
    }
    return n;
}

// Two men's teams with one open match whose sheet is new, and a final that still waits for
// its second team.
class Export : public CliTest {
protected:
    void SetUp() override {
        // The base SetUp must run first, since it creates the folder the file is saved into.
        CliTest::SetUp();
        TDaten Daten;
        Daten.Name = "Pokal";
        Daten.Hallen.Add({0, "Halle", THalleVerwendet::hvGemeinsam, THalleFinale::hfKein});
        const auto Team = [&](int32_t AId, const char* AName) {
            TMannschaftRec M;
            M.Id = AId;
            M.Name = AName;
            M.Gruppe = 1;
            Daten.Mannschaften.Add(M);
        };
        Team(0, "Adler");
        // Markup in a team name checks that documents escape it instead of emitting a bold tag.
        Team(1, "<b>Bären</b>");
        auto Offen = Daten.Spielplan.NewSpielRec(0, 1, 0);
        // The open match has its new sheet flag and both new team plan flags set; these are the
        // flags the tests expect export to print and clear.
        Offen.TischprotokollNeuS = true;
        Offen.MannschaftsplanNeuS = {true, true};
        Daten.Spielplan.Add(Offen);
        auto Finale = Daten.Spielplan.NewSpielRec(0, PlatzhalterCode(false, 1, 2), 0);
        Finale.Runde = TRundentyp::rtFinale;
        Daten.Spielplan.Add(Finale);
        ASSERT_TRUE(Daten.SaveToFile(Pfad("t.rdx")));
    }

    // Reads t.rdx again so a test sees the flags exactly as the last run saved them.
    TDaten Laden() const {
        TDaten Daten;
        EXPECT_TRUE(Daten.LoadFromFile(Pfad("t.rdx")));
        return Daten;
    }
};

TEST_F(Export, WrongCallsAreRefusedWithTheReason) {
    const struct {
        std::vector<std::string> Argumente;
        std::string Meldung;
    } Faelle[] = {
        {{"export", "t.rdx", "-o", "a.html"}, "Die Dokumentart fehlt (--document ART)."},
        {{"export", "t.rdx", "--document", "posters", "-o", "a.html"}, "Unbekannte Dokumentart \"posters\""},
        {{"export", "t.rdx", "--document", "match-sheets"}, "Die Zieldatei fehlt (-o AUS.html)."},
        {{"export", "t.rdx", "--document", "match-sheets", "--mode", "4", "-o", "a.html"},
         "Ungültiger Modus \"4\": erwartet wird 0, 1, 2 oder 3."},
        {{"export", "t.rdx", "--document", "match-sheets", "--mode", "3", "-o", "a.html"},
         "Modus 3 braucht das Spiel (--match ID)."},
        {{"export", "t.rdx", "--document", "match-sheets", "--team", "0", "-o", "a.html"},
         "Die Option \"--team\" gilt nicht für die Dokumentart \"match-sheets\"."},
        {{"export", "t.rdx", "--document", "hall-schedules", "--update-flags", "-o", "a.html"},
         "Die Option \"--update-flags\" gilt nicht für die Dokumentart \"hall-schedules\"."},
        {{"export", "t.rdx", "--document", "match-sheets", "--now", "14.06.2025 16:05", "-o", "a.html"},
         "Ungültige Zeit \"14.06.2025 16:05\" für --now"},
        {{"export", "t.rdx", "--document", "ranking", "--category", "men", "-o", "a.html"},
         "Die Auswertung fehlt (--evaluation N)."},
        {{"export", "t.rdx", "--document", "team-schedules", "--team", "9", "-o", "a.html"},
         "Es gibt keine Mannschaft mit der Id 9."},
    };
    // Each refused call exits with 2, names its reason somewhere in stderr and leaves no a.html
    // behind. The --now case shows that a day.month.year form is refused, unlike the
    // year-month-day form the other tests pass.
    for (const auto& F : Faelle) {
        const auto Lauf = Starten(F.Argumente);
        EXPECT_EQ(Lauf.Status, 2) << F.Meldung;
        EXPECT_NE(Lauf.Fehler.find(F.Meldung), std::string::npos) << Lauf.Fehler;
        EXPECT_FALSE(std::filesystem::exists(Pfad("a.html"))) << F.Meldung;
    }
}

TEST_F(Export, NothingToPrintIsReportedAndWritesNothing) {
    const struct {
        std::string Art;
        std::string Meldung;
    } Faelle[] = {
        {"match-sheets", "Es ist kein Spiel markiert.\n"},
        {"team-schedules", "Das markierte Spiel enthält noch keine feststehenden Mannschaften.\n"},
    };
    // Nothing to print is not a usage fault: status 1, only the message on stderr, and no target
    // file.
    for (const auto& F : Faelle) {
        const auto Lauf =
            Starten({"export", "t.rdx", "--document", F.Art, "--mode", "3", "--match", "7", "-o", "a.html"});
        EXPECT_EQ(Lauf.Status, 1) << F.Art;
        EXPECT_EQ(Lauf.Fehler, F.Meldung);
        EXPECT_FALSE(std::filesystem::exists(Pfad("a.html"))) << F.Art;
    }
}

TEST_F(Export, MatchSheetsClearTheNewFlagsOnlyWhenAsked) {
    const std::string Vorher = DateiLesen(Pfad("t.rdx"));
    auto Lauf = Starten({"export", "t.rdx", "--document", "match-sheets", "--mode", "2", "--now",
                         "2025-06-14 16:05", "-o", "neu.html"});
    ASSERT_EQ(Lauf.Status, 0) << Lauf.Fehler;
    const auto Html = DateiLesen(Pfad("neu.html"));
    // The document begins with fixed leading bytes and uses CRLF line ends, unlike the LF text
    // output of check.
    EXPECT_TRUE(Html.starts_with("\xEF\xBB\xBF<!DOCTYPE html>\r\n<html lang=\"de\">\r\n"));
    // Mode 2 takes only matches whose new sheet flag is set, here just the open match, so one
    // page.
    EXPECT_EQ(Seiten(Html), 1u);
    EXPECT_NE(Html.find("&lt;b&gt;Bären&lt;/b&gt;"), std::string::npos);
    // Without --update-flags the tournament file stays byte for byte as before.
    EXPECT_TRUE(BytesGleich(DateiLesen(Pfad("t.rdx")), Vorher));

    Lauf = Starten(
        {"export", "t.rdx", "--document", "match-sheets", "--mode", "2", "--update-flags", "-o", "neu.html"});
    ASSERT_EQ(Lauf.Status, 0) << Lauf.Fehler;
    EXPECT_FALSE(Laden().Spielplan.Get(0).TischprotokollNeuS);
    // Once the flag is cleared, mode 2 has nothing left and exits with 1.
    Lauf = Starten({"export", "t.rdx", "--document", "match-sheets", "--mode", "2", "-o", "noch.html"});
    EXPECT_EQ(Lauf.Status, 1);
    EXPECT_EQ(Lauf.Fehler,
              "Es sind keine neu aufgelösten Spiele mit noch auszugebendem Tischprotokoll vorhanden.\n");

    // All sheets: one page per match.
    Lauf = Starten({"export", "t.rdx", "--document", "match-sheets", "-o", "alle"});
    ASSERT_EQ(Lauf.Status, 0) << Lauf.Fehler;
    EXPECT_EQ(Seiten(DateiLesen(Pfad("alle"))), 2u);
}

TEST_F(Export, TeamSchedulesOfOneTeamAndTheirFlags) {
    auto Lauf = Starten({"export", "t.rdx", "--document", "team-schedules", "--team", "1", "--mode", "2",
                         "--update-flags", "-o", "b.html"});
    ASSERT_EQ(Lauf.Status, 0) << Lauf.Fehler;
    const auto Html = DateiLesen(Pfad("b.html"));
    // Only team 1's page is printed, as a supplement to its team plan.
    EXPECT_EQ(Seiten(Html), 1u);
    EXPECT_NE(Html.find("Ergänzung zum Mannschaftsspielplan"), std::string::npos);
    const auto Spiel = Laden().Spielplan.Get(0);
    // Only the side of the team that got its page.
    EXPECT_TRUE(Spiel.MannschaftsplanNeuS[0]);
    EXPECT_FALSE(Spiel.MannschaftsplanNeuS[1]);
}

TEST_F(Export, EveryKindWritesADocument) {
    const std::vector<std::vector<std::string>> Faelle = {
        {"--document", "hall-schedules"},
        {"--document", "blank-sheets"},
        {"--document", "follow-up-slips"},
        {"--document", "director-overview"},
        {"--document", "hand-fill"},
        {"--document", "team-schedules", "--mode", "3", "--match", "1"},
        {"--document", "ranking", "--category", "men", "--evaluation", "0"},
        {"--document", "full-ranking", "--category", "men"},
        {"--document", "scorers", "--category", "men", "--championship"},
    };
    for (const auto& F : Faelle) {
        std::vector<std::string> Argumente = {"export", "t.rdx", "--now", "2025-06-14 16:05", "-o", "x.html"};
        Argumente.insert(Argumente.end(), F.begin(), F.end());
        const auto Lauf = Starten(Argumente);
        EXPECT_EQ(Lauf.Status, 0) << F[1] << ": " << Lauf.Fehler;
        const auto Html = DateiLesen(Pfad("x.html"));
        // Each kind must produce a complete document, framed by the doctype and a closing html tag
        // with CRLF.
        EXPECT_TRUE(Html.starts_with("\xEF\xBB\xBF<!DOCTYPE html>\r\n")) << F[1];
        EXPECT_TRUE(Html.ends_with("</html>\r\n")) << F[1];
        // No raw bold tag may appear, so the team name must be escaped in every kind.
        EXPECT_EQ(Html.find("<b>"), std::string::npos) << F[1];
        // Removing the file keeps a later case from passing on an earlier case's output.
        std::filesystem::remove(Pfad("x.html"));
    }
}

TEST_F(Export, HelpListsTheKinds) {
    // Help goes to stdout with status 0 and must name every document kind.
    const auto Lauf = Starten({"export", "--help"});
    EXPECT_EQ(Lauf.Status, 0);
    for (const char* Art : {"match-sheets", "team-schedules", "hall-schedules", "blank-sheets",
                            "follow-up-slips", "director-overview", "ranking", "full-ranking", "scorers"}) {
        EXPECT_NE(Lauf.Ausgabe.find(Art), std::string::npos) << Art;
    }
}

TEST_F(Export, UnwritableTargetGivesTheReasonAndKeepsTheFlags) {
    // The target lies in a folder that does not exist, so saving the HTML fails.
    const auto Lauf = Starten({"export", "t.rdx", "--document", "match-sheets", "--update-flags", "-o",
                               (Pfad("fehlt") / "a.html").string()});
    EXPECT_EQ(Lauf.Status, 2);
    EXPECT_TRUE(Lauf.Fehler.starts_with("Die HTML-Datei konnte nicht gespeichert werden:\n")) << Lauf.Fehler;
    // The new sheet flag is still set: a failed write leaves the flags in the tournament file as
    // they were.
    EXPECT_TRUE(Laden().Spielplan.Get(0).TischprotokollNeuS);
}

} // namespace
} // namespace rundora::test

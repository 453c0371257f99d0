/*
 * Tests the team schedule documents and the preliminary package documents, all built from the
 * shared test tournament. MannschaftsplanAuswahl decides which teams get a page and which file
 * name and message apply. MannschaftsplaeneHtml renders those pages. The save functions wrap both
 * steps with scripted dialogs, and the tests check what was asked, what was shown and what was
 * written. Aufgeloest derives a variant in which the final and the third-place match have known
 * teams. TeamSeite cuts one team's page out of the joined HTML, so each assertion only looks at
 * that team's page.
 */
#include "documents/Mannschaftsplaene.h"

#include "DokumentTestdaten.h"
#include "data/Platzhalter.h"
#include "documents/Spielberichte.h"

#include <gtest/gtest.h>

using namespace rundora;
using namespace rundora::test;

namespace {

// The final and the match for third place get their teams, as resolving the placeholders does.
TDaten Aufgeloest() {
    // Starts from the shared tournament and edits copies of three matches. Each copy is written
    // back with Put at the index FindIndex gives for its number, because auto makes Get's result a
    // copy and changing it alone would leave the schedule untouched.
    TDaten D = DokumentTurnier();
    auto Boese = D.Spielplan.Get(D.Spielplan.FindIndex(SpielBoese));
    // Clears this match's two team-plan flags and its table-protocol flag, so the match no longer
    // marks anything as new.
    Boese.MannschaftsplanNeuS = {false, false};
    Boese.TischprotokollNeuS = false;
    D.Spielplan.Put(D.Spielplan.FindIndex(SpielBoese), Boese);
    auto Finale = D.Spielplan.Get(D.Spielplan.FindIndex(SpielFinale));
    // The final's side 2 gets team 3 in place of its placeholder; side 1 stays as it is.
    Finale.IdM2 = 3;
    D.Spielplan.Put(D.Spielplan.FindIndex(SpielFinale), Finale);
    auto Platz3 = D.Spielplan.Get(D.Spielplan.FindIndex(SpielPlatz3));
    // The third-place match gets teams 1 and 2, so neither of its sides is a placeholder any more.
    Platz3.IdM1 = 1;
    Platz3.IdM2 = 2;
    D.Spielplan.Put(D.Spielplan.FindIndex(SpielPlatz3), Platz3);
    return D;
}

// The page of one team, from its opening to the next page.
std::string TeamSeite(const std::string& AText, const std::string& ATeam) {
    // Finds the team name right after a closing strong tag, then uses rfind to search backwards
    // for the nearest page opening before it. If the name is missing, find yields npos, rfind then
    // searches the whole text, and the last page is returned.
    const auto Start = AText.rfind("<div class=\"page\">", AText.find("</strong> " + ATeam));
    // Searching from Start + 1 skips the page's own opening. npos here means this is the last
    // page, and the substr below then takes everything up to the end.
    const auto Ende = AText.find("<div class=\"page\">", Start + 1);
    return AText.substr(Start, Ende == std::string::npos ? std::string::npos : Ende - Start);
}

} // namespace

// Runs every selection mode, given as its integer, through MannschaftsplanAuswahl and compares the
// team ids, the message and, where set, the file name.
TEST(Mannschaftsplaene, SelectionOfEveryMode) {
    const TDaten D = DokumentTurnier();
    // Mode 0 must reproduce every team id in the order of the team list.
    std::vector<int32_t> Liste;
    for (int i = 0; i < D.Mannschaften.Count(); ++i) {
        Liste.push_back(D.Mannschaften.Get(i).Id);
    }
    // Each case lists a mode number, an optional marked match, the expected team ids, the file
    // name and the message. An empty file name means the case refuses, so its file name is not
    // checked.
    const struct {
        int Modus;
        std::optional<int32_t> Markiert;
        std::vector<int32_t> Teams;
        std::string Datei, Meldung;
    } Faelle[] = {
        {0, {}, Liste, "mannschaftsspielplaene_alle.html", ""},
        // Open matches in schedule order, side 1 before side 2; placeholders are no teams.
        {1, {}, {2, 3, 0}, "mannschaftsspielplaene_offene_spiele.html", ""},
        {2, {}, {2, 3}, "mannschaftsspielplaene_ergaenzungen.html", ""},
        {3, SpielFinale, {0}, "mannschaftsspielplaene_markiertes_spiel.html", ""},
        {3, SpielPlatz3, {}, "", "Das markierte Spiel enthält noch keine feststehenden Mannschaften."},
        {3, {}, {}, "", "Das markierte Spiel enthält noch keine feststehenden Mannschaften."},
    };
    // Mode 3 refuses in the same way whether the marked match has only placeholder sides
    // (SpielPlatz3) or no match is marked at all.
    for (const auto& F : Faelle) {
        const auto A = MannschaftsplanAuswahl(D, MannschaftsplanModus(F.Modus), F.Markiert);
        EXPECT_EQ(A.Mannschaften, F.Teams) << "Modus " << F.Modus;
        EXPECT_EQ(A.Meldung, F.Meldung) << "Modus " << F.Modus;
        // The file name is compared only for cases that produce a document.
        if (!F.Datei.empty()) {
            EXPECT_EQ(A.Dateiname, F.Datei) << "Modus " << F.Modus;
        }
    }
}

// Renders mode Alle and checks one team's header, the order of its rows, a forfeit's status, and
// the page of a team without matches.
TEST(Mannschaftsplaene, PagesShowOpponentsStatesGroupsAndEmptyTeams) {
    const TDaten D = DokumentTurnier();
    const auto Auswahl = MannschaftsplanAuswahl(D, TMannschaftsplanModus::Alle, {});
    const auto Text =
        Zusammen(MannschaftsplaeneHtml(D, Auswahl, TMannschaftsplanModus::Alle, FesteUmgebung()));
    // Expects exactly five page openings in mode Alle.
    EXPECT_EQ(Anzahl(Text, "<div class=\"page\">"), 5u);

    const auto Adler = TeamSeite(Text, "Adler (AUT, Gast)");
    EXPECT_NE(Adler.find("<strong>Kategorie:</strong> Herren\n<br><strong>Gruppe:</strong> 1\n"),
              std::string::npos)
        << Adler;
    // Played first (09:00), then the final against its placeholder.
    const auto Gespielt =
        Adler.find("<tr><td class=\"nr\">1</td><td>Gruppenspiele</td><td class=\"zeit\">09:00</td>"
                   "<td class=\"halle\">halle 2</td><td>Bären</td><td class=\"status\">gespielt</td>");
    // The final's opponent is still a placeholder, so the row names its source, "2. Vorrunde",
    // with status offen.
    const auto Finale = Adler.find("<td>2. Vorrunde</td><td class=\"status\">offen</td>");
    EXPECT_NE(Gespielt, std::string::npos) << Adler;
    EXPECT_NE(Finale, std::string::npos) << Adler;
    // Comparing the find positions checks that the played row comes before the final on the page.
    EXPECT_LT(Gespielt, Finale);

    // A nation of blanks adds nothing here; a forfeit is a special rating.
    const auto Baeren = TeamSeite(Text, "Bären");
    EXPECT_NE(Baeren.find("<td>Dachse</td><td class=\"status\">Sonderwertung</td>"), std::string::npos)
        << Baeren;

    // A women's team without matches, in a category without groups.
    const auto Eulen = TeamSeite(Text, "Eulen");
    // A team without matches gets one row spanning all six columns in place of the match rows.
    EXPECT_NE(Eulen.find("<tr><td colspan=\"6\">Keine Spiele vorhanden.</td></tr>"), std::string::npos);
    EXPECT_EQ(Eulen.find("Gruppe:"), std::string::npos);
    // Without a group, the category line closes the header directly.
    EXPECT_NE(Eulen.find("<strong>Kategorie:</strong> Damen\n</div></div>"), std::string::npos) << Eulen;
}

TEST(Mannschaftsplaene, GoldenTeamSchedules) {
    const TDaten D = DokumentTurnier();
    const auto Auswahl = MannschaftsplanAuswahl(D, TMannschaftsplanModus::Alle, {});
    // Compares the whole mode Alle output with the stored golden file.
    EXPECT_TRUE(
        WieGolden("mannschaftsspielplaene_alle.html",
                  Zusammen(MannschaftsplaeneHtml(D, Auswahl, TMannschaftsplanModus::Alle, FesteUmgebung()))));
}

using MannschaftsplaeneSpeichern = DokumentOrdnerTest;

// After Aufgeloest, the supplement mode selects the final's sides and then the third-place sides,
// and saving twice shows that the first save leaves nothing more to supplement.
TEST_F(MannschaftsplaeneSpeichern, SupplementsAfterTheFinalsWereResolvedAndThenNoMore) {
    TDaten D = Aufgeloest();
    const auto Auswahl = MannschaftsplanAuswahl(D, TMannschaftsplanModus::Ergaenzung, {});
    // Traced: the final has side 1 team 0 and side 2 team 3, and the third-place match has teams 1
    // and 2, so the result is {0, 3, 1, 2}.
    EXPECT_EQ(Auswahl.Mannschaften, (std::vector<int32_t>{0, 3, 1, 2}));
    const auto Text =
        Zusammen(MannschaftsplaeneHtml(D, Auswahl, TMannschaftsplanModus::Ergaenzung, FesteUmgebung()));
    // Every one of the four pages carries the supplement title and the note that it holds only
    // some matches.
    EXPECT_EQ(Anzahl(Text, "<div class=\"page\">"), 4u);
    EXPECT_EQ(Anzahl(Text, "<div class=\"titel\">Ergänzung zum Mannschaftsspielplan</div>"), 4u);
    EXPECT_EQ(Anzahl(Text, "<div class=\"hinweis\">Diese Ergänzung enthält nur Spiele"), 4u);
    const auto Adler = TeamSeite(Text, "Adler (AUT, Gast)");
    // Adler's supplement page has exactly one match row, the final.
    EXPECT_EQ(Anzahl(Adler, "<tr><td class=\"nr\">"), 1u);
    EXPECT_NE(Adler.find("<td>Finale</td>"), std::string::npos);
    EXPECT_EQ(Anzahl(TeamSeite(Text, "Bären"), "<tr><td class=\"nr\">5</td><td>Platz 3</td>"), 1u);

    TSkriptRueckfragen Dialoge;
    // Scripts the file dialog to answer with erg.html and then close, before the first save is
    // called.
    SpeichernUndSchliessen(Dialoge, FOrdner / "erg.html");
    // The integer 2 selects the same mode as the ergaenzungen case above. This first save writes
    // the file and returns true.
    EXPECT_TRUE(MannschaftsplaeneHtmlSpeichern(D, 2, {}, Dialoge, FesteUmgebung()));
    EXPECT_TRUE(std::filesystem::exists(FOrdner / "erg.html"));
    // The same D is saved again. It now returns false with an information message, so the first
    // save must have changed D so that no supplements remain.
    EXPECT_FALSE(MannschaftsplaeneHtmlSpeichern(D, 2, {}, Dialoge, FesteUmgebung()));
    EXPECT_EQ(Dialoge.Texte(TRueckfrageArt::Information),
              std::vector<std::string>{"Es gibt keine Ergänzungen für neu aufgelöste Spiele."});
}

// Checks that the open mode clears team-plan flags only in open matches, while mode Alle also
// clears them in played ones.
TEST(Mannschaftsplaene, OpenModeClearsFlagsOnlyInOpenMatches) {
    TDaten D = Aufgeloest();
    // A stale flag on a played match (as an older file may hold it) stays in the open mode.
    auto Gespielt = D.Spielplan.GetListe()[0];
    Gespielt.MannschaftsplanNeuS = {true, true};
    TSpielplan Plan = D.Spielplan;
    // Delete plus Add replaces the stored match with the flagged copy. Later lookups go through
    // FindIndex, because the match's position may change.
    Plan.Delete(0);
    Plan.Add(Gespielt);
    // Clears the flags of teams 0 and 1. The call returns 2 in both modes here.
    EXPECT_EQ(MannschaftsplanFlagsLoeschen(Plan, {0, 1}, TMannschaftsplanModus::Offen), 2);
    // In the open mode, the played match keeps its side-1 flag.
    EXPECT_TRUE(Plan.Get(Plan.FindIndex(SpielGespielt)).MannschaftsplanNeuS[0]);
    EXPECT_EQ(MannschaftsplanFlagsLoeschen(Plan, {0, 1}, TMannschaftsplanModus::Alle), 2);
    // Mode Alle clears the same flag on the played match.
    EXPECT_FALSE(Plan.Get(Plan.FindIndex(SpielGespielt)).MannschaftsplanNeuS[0]);
    // Teams not in the list keep theirs.
    EXPECT_TRUE(Plan.Get(Plan.FindIndex(SpielFinale)).MannschaftsplanNeuS[1]);
}

// With every placeholder resolved, the complete package holds only hall pages and blank sheets,
// and the slip and overview modes refuse with a message.
TEST(Vorabunterlagen, PackageWithoutPlaceholdersHasNoSlipsAndSlipModesRefuse) {
    const TDaten D = Aufgeloest();
    ASSERT_FALSE(PlatzhalterVorhanden(D.Spielplan));
    const auto Text = Zusammen(VorabUnterlagenHtml(D, TVorabModus::Komplett, FesteUmgebung()));
    // Two halls, five blank sheets, nothing else.
    EXPECT_EQ(Anzahl(Text, "<div class=\"page\">"), 2u + 5u);
    // Two subtitles, one for each hall page.
    EXPECT_EQ(Anzahl(Text, "<div class=\"untertitel\">"), 2u);
    EXPECT_EQ(Text.find("zettel\">"), std::string::npos);
    EXPECT_EQ(Text.find("Spielleiterübersicht"), std::string::npos);
    // Both modes that need unresolved placeholders give the same refusal text.
    for (const auto Modus : {TVorabModus::FolgespielZettel, TVorabModus::Spielleiter}) {
        EXPECT_EQ(VorabMeldung(D, Modus),
                  "Es sind keine Spiele mit noch nicht aufgelösten Platzhaltern vorhanden.");
    }
    EXPECT_EQ(VorabMeldung(D, TVorabModus::Hallen), "");
    // A default TDaten has no schedule, so even the hall mode refuses.
    EXPECT_EQ(VorabMeldung(TDaten(), TVorabModus::Hallen), "Es ist kein Spielplan vorhanden.");
}

// Checks the follow-up slips for the final and the third-place match: each slip names its own
// side's qualification and the origin of the opponent.
TEST(Vorabunterlagen, FollowUpSlipsNameTheQualificationAndTheOpponentsOrigin) {
    const TDaten D = DokumentTurnier();
    const auto Text = Zusammen(VorabUnterlagenHtml(D, TVorabModus::FolgespielZettel, FesteUmgebung()));
    // The final and the match for third place: four slips on two pages.
    EXPECT_EQ(Anzahl(Text, "<div class=\"page\">"), 2u);
    // Four slips on two pages means two slips per page, at the fixed slip height checked below.
    EXPECT_EQ(Anzahl(Text, "<div class=\"zettel\">"), 4u);
    EXPECT_NE(Text.find(".zettel { height:126mm;"), std::string::npos);
    const std::string Erster = "<div class=\"quelle\"><strong>Qualifikation:</strong> Adler (Gast)</div>\n"
                               "<div class=\"zettelzeile\"><strong>Spiel:</strong> 3 - Finale</div>\n"
                               "<div class=\"zettelzeile\"><strong>Zeit:</strong> 11:00&nbsp;&nbsp; "
                               "<strong>Halle/Tisch:</strong> Halle 10</div>\n";
    // The slip for Adler's side of match 3. The next assertion shows that the opponent's slip
    // mirrors it, naming "2. Vorrunde" as the qualification and Adler as the opponent's origin.
    EXPECT_NE(Text.find(Erster), std::string::npos) << Text;
    EXPECT_NE(Text.find("<strong>Gegner wird bestimmt durch:</strong> 2. Vorrunde</div>"), std::string::npos);
    EXPECT_NE(Text.find("<strong>Qualifikation:</strong> 2. Vorrunde</div>"), std::string::npos);
    EXPECT_NE(Text.find("<strong>Gegner wird bestimmt durch:</strong> Adler (Gast)</div>"),
              std::string::npos);
}

// Checks the placeholder cells on blank table sheets and in the organiser overview.
TEST(Vorabunterlagen, BlankSheetAndOverviewCellsOfPlaceholders) {
    const TDaten D = DokumentTurnier();
    const auto Blanko = Zusammen(VorabUnterlagenHtml(D, TVorabModus::Tischprotokolle, FesteUmgebung()));
    // Five blank sheets, the same number the complete package above contains.
    EXPECT_EQ(Anzahl(Blanko, "<div class=\"page\">"), 5u);
    // A club of blanks or none is left out on blank sheets; placeholders get a writing line.
    EXPECT_NE(
        Blanko.find("<div class=\"teaminfo\"><strong>Mannschaft 2:</strong> \n<span class=\"schreiblinie\">"
                    "</span>\n<div class=\"quelle\">Einzutragen: 2. Vorrunde</div>\n</div>"),
        std::string::npos);
    // Blank sheets leave out this placeholder note, even though placeholders remain in the
    // schedule.
    EXPECT_EQ(Blanko.find("Platzhalter: Nummern/Kürzel nachtragen."), std::string::npos);
    EXPECT_NE(Blanko.find("<tr><td colspan=\"2\"><strong>Status / Sonderfall:</strong><br>"),
              std::string::npos);
    EXPECT_NE(
        Blanko.find("<div class=\"meta\"><strong>Spiel:</strong> 3&nbsp;&nbsp; <strong>Zeit:</strong> 11:00"),
        std::string::npos);

    const auto Uebersicht = Zusammen(VorabUnterlagenHtml(D, TVorabModus::Spielleiter, FesteUmgebung()));
    // Two overview rows with a number cell, one for each match that still has a placeholder.
    EXPECT_EQ(Anzahl(Uebersicht, "<tr><td class=\"zahl\">"), 2u);
    // A placeholder cell gets a short writing line plus the source of the team, here the loser of
    // semifinal 1.
    EXPECT_NE(
        Uebersicht.find("<td><span class=\"schreiblinie kurz\"></span><div class=\"quelle\">Einzutragen: "
                        "Verlierer Halbfinale 1</div></td>"),
        std::string::npos);
    // Organiser's line without a break, logo box without a role.
    EXPECT_NE(Uebersicht.find("<strong>Veranstalter:</strong> TSV &lt;Lindenfeld&gt;\n</div></div>\n"
                              "<div class=\"logoBox\" aria-label=\"Turnierlogo\"></div>"),
              std::string::npos);
}

TEST(Vorabunterlagen, GoldenCompletePackage) {
    EXPECT_TRUE(
        WieGolden("vorabunterlagen_komplett.html",
                  Zusammen(VorabUnterlagenHtml(DokumentTurnier(), TVorabModus::Komplett, FesteUmgebung()))));
}

// Renders match protocols, team schedules and all five preliminary modes, then checks that markup
// in names and texts comes out escaped in each of them.
TEST(Dokumente, MarkupInNamesStaysTextInEveryDocument) {
    TDaten D = DokumentTurnier();
    // The team with markup also plays the final, so that slips and overview name it too.
    auto Finale = D.Spielplan.Get(D.Spielplan.FindIndex(SpielFinale));
    // Team 2, whose name carries markup, becomes side 1 of the final.
    Finale.IdM1 = 2;
    D.Spielplan.Put(D.Spielplan.FindIndex(SpielFinale), Finale);
    const auto U = FesteUmgebung();
    std::vector<std::pair<std::string, std::string>> Dokumente = {
        {"Spielprotokolle", Zusammen(SpielberichteHtml(D, D.Spielplan.GetListe(), U))},
        {"Mannschaftsplaene",
         Zusammen(MannschaftsplaeneHtml(D, MannschaftsplanAuswahl(D, TMannschaftsplanModus::Alle, {}),
                                        TMannschaftsplanModus::Alle, U))},
    };
    // Modes 0 to 4 cover every preliminary document that VorabModus maps.
    for (int Modus = 0; Modus <= 4; ++Modus) {
        Dokumente.emplace_back("Vorab " + std::to_string(Modus),
                               Zusammen(VorabUnterlagenHtml(D, VorabModus(Modus), U)));
    }
    for (const auto& [Name, Text] : Dokumente) {
        EXPECT_EQ(Text.find("<script>"), std::string::npos) << Name;
        EXPECT_EQ(Text.find("<b>"), std::string::npos) << Name;
        // The organiser name with angle brackets must never appear raw.
        EXPECT_EQ(Text.find("<Lindenfeld>"), std::string::npos) << Name;
        // The name must appear with <, >, & and " all turned into entities.
        EXPECT_NE(Text.find("&lt;script&gt;alert(1)&lt;/script&gt; &amp; &quot;Co&quot;"), std::string::npos)
            << Name;
    }
}

// With a marked match, the save first asks a question. A "no" stops the save before the file
// dialog, and a match with no known team only gets an information message.
TEST_F(MannschaftsplaeneSpeichern, MarkedMatchAsksFirstAndNeedsAKnownTeam) {
    TDaten D = DokumentTurnier();
    TSkriptRueckfragen Nein;
    // Button 1 is the "no" answer, as the check on the file dialog below shows.
    Nein.KnopfDruecken(1);
    EXPECT_FALSE(MannschaftsplaeneHtmlSpeichern(D, 3, SpielFinale, Nein, FesteUmgebung()));
    // The question names the match number, the hall, the time and both sides. A placeholder side
    // appears as its source, "2. Vorrunde".
    EXPECT_EQ(Fragen(Nein),
              std::vector<std::string>{
                  "Markiertes Spiel für die Mannschaftsplan-Ausgabe:\r\nSpiel 3, Halle/Tisch: "
                  "Halle 10, Zeit: 11:00 h\r\nAdler (AUT, Gast) gegen 2. Vorrunde\r\n\r\nFür die "
                  "bereits feststehenden Mannschaften dieses Spiels die vollständigen "
                  "Mannschaftsspielpläne als HTML speichern?"});
    EXPECT_TRUE(Vorschlag(Nein).empty()); // no file dialog after "no"
    EXPECT_FALSE(std::filesystem::exists(FOrdner / "m.html"));

    TSkriptRueckfragen Info;
    // The third-place match has only placeholder sides, so no question is asked at all.
    EXPECT_FALSE(MannschaftsplaeneHtmlSpeichern(D, 3, SpielPlatz3, Info, FesteUmgebung()));
    EXPECT_TRUE(Fragen(Info).empty());
    EXPECT_EQ(Info.Texte(TRueckfrageArt::Information),
              std::vector<std::string>{"Das markierte Spiel enthält noch keine feststehenden Mannschaften."});
}

// The slip mode refuses before the file dialog when no placeholders are left, while the hall mode
// goes on to save.
TEST_F(MannschaftsplaeneSpeichern, SlipsWithoutPlaceholdersStopBeforeTheFileDialog) {
    TDaten D = Aufgeloest();
    // Guards the precondition: after Aufgeloest, no match may have a placeholder side.
    for (const auto& Spiel : D.Spielplan.GetListe()) {
        ASSERT_FALSE(IstPlatzhalter(Spiel.IdM1) || IstPlatzhalter(Spiel.IdM2)) << Spiel.SpielNr;
    }
    TSkriptRueckfragen Dialoge;
    // Mode 3 is the slip mode here. It shows only the refusal text and does not suggest a file
    // name.
    VorabUnterlagenHtmlSpeichern(D, 3, Dialoge, FesteUmgebung());
    EXPECT_EQ(
        Dialoge.Texte(TRueckfrageArt::Information),
        std::vector<std::string>{"Es sind keine Spiele mit noch nicht aufgelösten Platzhaltern vorhanden."});
    EXPECT_TRUE(Vorschlag(Dialoge).empty());
    // Scripts the file dialog for the next call only, after the refused call has used none of it.
    SpeichernUndSchliessen(Dialoge, FOrdner / "z.html");
    VorabUnterlagenHtmlSpeichern(D, 1, Dialoge, FesteUmgebung());
    Dialoge.SkriptErledigt();
    // The hall mode suggests its own file name and writes z.html.
    EXPECT_EQ(Vorschlag(Dialoge), "vorabunterlagen_hallenspielplaene.html");
    EXPECT_TRUE(std::filesystem::exists(FOrdner / "z.html"));
}

/*
 * Builds the match sheets that are filled in by hand at the table: printable HTML pages, one per
 * match, and a plain-text sheet for a single match. SpielberichtAuswahl picks the matches for a
 * mode and supplies either a file name or a message. SpielberichteHtml turns that list into one
 * document whose stylesheet carries the logo once. Each page is put together from a header, two
 * team blocks built by TeamBlock and SpielerTabelle, and the form rows of SpielberichtFelder.
 * SpielprotokolleHtml connects these steps to the shared save flow and then clears
 * TischprotokollNeuS on the printed matches through TischprotokollFlagsLoeschen. SpielberichtText
 * builds the same sections as plain text, using underscores and brackets instead of table cells.
 */
#include "documents/Spielberichte.h"

#include "data/Platzhalter.h"
#include "documents/DokumentTexte.h"
#include "evaluation/Auswertungsbasis.h"
#include "evaluation/PlatzhalterAufloesung.h"
#include "texts/Format.h"
#include "texts/Sprache.h"
#include "texts/Textwerkzeuge.h"

#include <algorithm>

namespace rundora {

namespace {

// Every player table, in HTML and in plain text, has at least this many rows, so a team with few
// or no known players still leaves room to write numbers.
constexpr int MindestSpielerZeilen = 6;

// Returns the stylesheet lines of the match-sheet document. Every .page div ends with a page break
// except the last one, so each match prints on its own sheet with no trailing blank page.
TZeilen Stil(const std::string& ALogo) {
    TZeilen Zeilen = {
        "@page { size: A4 portrait; margin: 9mm; }",
        "body { font-family: Arial, sans-serif; font-size: 10pt; color: #000; }",
        ".page { page-break-after: always; break-after: page; }",
        ".page:last-child { page-break-after: auto; break-after: auto; }",
        ".kopf { display: flex; justify-content: space-between; align-items: flex-start; border-bottom: 1px "
        "solid #000; padding-bottom: 2mm; margin-bottom: 3mm; }",
        ".titel { font-size: 16pt; font-weight: bold; margin-bottom: 1mm; }",
        ".meta { line-height: 1.35; }",
    };
    // This rule embeds the logo as the background of .logoBox, once for the whole document, so the
    // pages do not repeat the data URI; when ALogo is empty the rule is left out.
    if (!ALogo.empty()) {
        Zeilen.push_back(
            ".logoBox { width: 38mm; height: 22mm; flex: 0 0 38mm; background-image: url(\"" + ALogo +
            "\"); background-repeat: no-repeat; background-position: right top; background-size: "
            "contain; }");
    }
    Zeilen.insert(
        Zeilen.end(),
        {
            ".spielkopf { font-size: 11pt; margin-bottom: 2mm; }",
            ".teams { width: 100%; border-collapse: collapse; margin-bottom: 2mm; table-layout: fixed; }",
            ".teams td { border: 1px solid #000; padding: 1.5mm; vertical-align: top; width: 50%; }",
            ".spielertabelle { width: 100%; border-collapse: collapse; margin-top: 2mm; table-layout: fixed; "
            "}",
            ".spielertabelle th, .spielertabelle td { border: 1px solid #000; padding: 0.8mm; text-align: "
            "center; "
            "height: 4.5mm; }",
            ".spielertabelle th.nr, .spielertabelle td.nr { width: 14mm; }",
            ".teaminfo { min-height: 12mm; line-height: 1.25; }",
            ".legende { font-size: 8.5pt; margin: 1.5mm 0 2mm 0; line-height: 1.25; }",
            ".felder { width: 100%; border-collapse: collapse; margin-top: 2mm; }",
            ".felder td { border: 1px solid #000; padding: 1.2mm; height: 6mm; vertical-align: top; }",
            ".linie { border-bottom: 1px solid #000; display: inline-block; min-width: 22mm; height: 4mm; }",
            ".gross { height: 10mm; }",
            ".sonderfall { font-size: 9pt; line-height: 1.55; }",
            ".signaturen { width: 100%; border-collapse: collapse; margin-top: 3mm; }",
            ".signaturen td { width: 50%; padding-top: 5mm; }",
        });
    return Zeilen;
}

// Linear search by Id that returns nullptr when no team has it. The returned pointer points into
// AListe and stays valid only while that list exists unchanged.
const TMannschaftRec* FindeTeam(const TMannschaftenListe& AListe, int32_t AId) {
    const auto Stelle =
        std::find_if(AListe.begin(), AListe.end(), [&](const TMannschaftRec& M) { return M.Id == AId; });
    return Stelle == AListe.end() ? nullptr : &*Stelle;
}

// Text for a side that has no team record: the placeholder's own wording when the Id is a
// placeholder, otherwise the Id as a plain number.
std::string UnbekannteSeite(int32_t AId) {
    return IstPlatzhalter(AId) ? PlatzhalterText(AId) : std::to_string(AId);
}

// Builds one team cell of a page. It writes a heading line with the name and guest suffix, plus
// club and nation lines only when the tournament uses them, or the unknown-side text. Then come
// the scorer caption and the player table. ASeite is 1 or 2 and only appears in the caption.
TZeilen TeamBlock(const TDaten& ADaten, const TMannschaftenListe& AListe, int32_t AId, int ASeite) {
    TZeilen Zeilen;
    const std::string Anfang = DirektText("TeamInfoHtml", "<div class=\"teaminfo\"><strong>Mannschaft ") +
                               std::to_string(ASeite) + ":</strong> ";
    const TMannschaftRec* Team = FindeTeam(AListe, AId);
    // When a team is found, the opening div stays open across the club and nation lines and is
    // closed on its own line; without a team it is closed on the same line.
    if (Team != nullptr) {
        Zeilen.push_back(Anfang + HtmlEscape(Team->Name) +
                         (Team->GastS ? HtmlEscape(DirektText("GuestSuffix", " (Gast)")) : std::string()));
        if (ADaten.Mannschaften.VereinS) {
            Zeilen.push_back(DirektText("ClubHtml", "<br><strong>Verein:</strong> ") +
                             HtmlEscape(Team->Verein));
        }
        if (ADaten.Mannschaften.NationS) {
            Zeilen.push_back(DirektText("NationHtml", "<br><strong>Nation:</strong> ") +
                             HtmlEscape(Team->Nation));
        }
        Zeilen.emplace_back("</div>");
    } else {
        Zeilen.push_back(Anfang + HtmlEscape(UnbekannteSeite(AId)) + "</div>");
    }
    Zeilen.push_back(DirektText("ScorersNoCodeHtml", "<strong>Torschützen mit Nummer/Kürzel:</strong>"));
    // Passing true asks for the placeholder note row, which SpielerTabelle adds only when Team is
    // null.
    const auto Tabelle = SpielerTabelle(Team, true);
    Zeilen.insert(Zeilen.end(), Tabelle.begin(), Tabelle.end());
    return Zeilen;
}

void Anhaengen(TZeilen& AZiel, const TZeilen& AQuelle) {
    AZiel.insert(AZiel.end(), AQuelle.begin(), AQuelle.end());
}

// One printable page for one match. ALogoS is passed as whether the document has a logo, which is
// the same condition under which Stil adds the .logoBox rule.
TZeilen Seite(const TDaten& ADaten, const TAuswertungsbasis& ABasis, const TSpielRec& ASpiel, bool ALogoS) {
    TZeilen Zeilen = {"<div class=\"page\">", "<div class=\"kopf\">", "<div>",
                      DirektText("MatchSheetTitleHtml", "<div class=\"titel\">Spielprotokoll</div>"),
                      "<div class=\"meta\">"};
    // The meta div holds the tournament details that all pages share. The two closing divs below
    // end meta and then the title column; the one after the logo ends kopf.
    Anhaengen(Zeilen, KopfDetailZeilen(ADaten));
    Zeilen.emplace_back("</div>");
    Zeilen.emplace_back("</div>");
    if (ALogoS) {
        Zeilen.push_back(LogoElement(true));
    }
    Zeilen.emplace_back("</div>");
    Zeilen.emplace_back("<div class=\"spielkopf\">");
    // Separator between fields on one line: two non-breaking spaces and a normal space, so the
    // line can still wrap at that point.
    const std::string Abstand = "&nbsp;&nbsp; ";
    Zeilen.push_back(DirektText("MatchNoHtml", "<strong>Spiel Nr.:</strong> ") +
                     std::to_string(ASpiel.SpielNr) + Abstand +
                     DirektText("TimeHtml", "<strong>Zeit:</strong> ") +
                     HtmlEscape(SpielZeitText(ADaten.Spielplan, ASpiel.Zeit)) + Abstand +
                     DirektText("HallTableHtml", "<strong>Halle/Tisch:</strong> ") +
                     HtmlEscape(HallenNameText(ADaten.Hallen, ASpiel.IdHalle)) + "<br>");
    Zeilen.push_back(DirektText("CategoryHtml", "<strong>Kategorie:</strong> ") +
                     HtmlEscape(KategorieWortText(KategorieVonSpiel(ASpiel, ADaten.Mannschaften))) + Abstand +
                     DirektText("RoundHtml", "<strong>Runde:</strong> ") +
                     HtmlEscape(RundeAnzeigeText(ABasis, ASpiel)));
    Zeilen.emplace_back("</div>");
    Zeilen.emplace_back("<table class=\"teams\"><tr>");
    // Side 1 takes IdM1 and side 2 takes IdM2, each in one of the two equal-width cells of the
    // teams table.
    for (int Seite = 1; Seite <= 2; ++Seite) {
        Zeilen.emplace_back("<td>");
        Anhaengen(Zeilen,
                  TeamBlock(ADaten, ABasis.Mannschaften(), Seite == 1 ? ASpiel.IdM1 : ASpiel.IdM2, Seite));
        Zeilen.emplace_back("</td>");
    }
    Zeilen.emplace_back("</tr></table>");
    Anhaengen(Zeilen, SpielberichtFelder(true));
    Zeilen.emplace_back("</div>");
    return Zeilen;
}

} // namespace

// Maps the menu's integer mode to the enum. Values 0 to 3 are cast directly, so their order must
// match the enum's; any other value, such as -1 or 4, falls back to Alle.
TSpielberichtModus SpielberichtModus(int AModus) {
    return AModus >= 0 && AModus <= 3 ? static_cast<TSpielberichtModus>(AModus) : TSpielberichtModus::Alle;
}

// Builds the player table of one side: a header, an optional placeholder note, then one row per
// player number, padded with empty numbers up to MindestSpielerZeilen. The table has six columns,
// which the note's colspan of 6 spans.
TZeilen SpielerTabelle(const TMannschaftRec* AMannschaft, bool APlatzhalterZeileS) {
    TZeilen Zeilen = {"<table class=\"spielertabelle\">",
                      DirektText("PlayerTableHeaderHtml",
                                 "<tr><th class=\"nr\">Nr./Kürzel</th><th>T</th><th>VL</th><th>FW</th>") +
                          DirektText("PlayerTableHeaderTailHtml", "<th>ET</th><th>ET VL</th></tr>")};
    std::vector<std::string> Nummern;
    if (AMannschaft != nullptr) {
        for (const auto& Spieler : AMannschaft->Spieler) {
            Nummern.push_back(HtmlEscape(Trimmen(Spieler.Nummer)));
        }
    } else if (APlatzhalterZeileS) {
        Zeilen.push_back(
            DirektText("PlayersPlaceholderHtml",
                       "<tr><td colspan=\"6\">Platzhalter: Nummern/Kürzel nachtragen.</td></tr>"));
    }
    // Pads with empty strings and never truncates. For example, 4 players give 4 numbered rows
    // plus 2 blank ones, 9 players give 9 rows, and no team gives 6 blank rows.
    Nummern.resize(std::max<std::size_t>(Nummern.size(), MindestSpielerZeilen));
    for (const auto& Nummer : Nummern) {
        Zeilen.push_back(
            "<tr><td class=\"nr\">" + Nummer +
            "</td><td>&nbsp;</td><td>&nbsp;</td><td>&nbsp;</td><td>&nbsp;</td><td>&nbsp;</td></tr>");
    }
    Zeilen.emplace_back("</table>");
    return Zeilen;
}

// The legend, the score and status fields, and the signature rows below the team tables.
// AStatusKlasseS only decides whether the status cell gets the sonderfall class, with its smaller
// font and wider line spacing.
TZeilen SpielberichtFelder(bool AStatusKlasseS) {
    const std::string Linie = "<span class=\"linie\"></span>";
    TZeilen Zeilen = {
        DirektText("MatchLegendHtml1",
                   "<div class=\"legende\"><strong>Legende:</strong> T = reguläre Tore ") +
            DirektText("MatchLegendHtml2",
                       "einschließlich Strafwurftore im Spiel; VL = Verlängerungstore; ") +
            DirektText("MatchLegendHtml3", "FW = Freiwurftreffer zur Entscheidung; ET = Eigentor regulär; ") +
            DirektText("MatchLegendHtml4", "ET VL = Eigentor in der Verlängerung.</div>"),
        "<table class=\"felder\">",
        DirektText("HalfTimeM1Html", "<tr><td>Halbzeitstand M1: " + Linie + "</td>") +
            DirektText("HalfTimeM2Html", "<td>Halbzeitstand M2: " + Linie + "</td></tr>"),
        DirektText("RegularScoreM1Html", "<tr><td>Stand regulär M1: " + Linie + "</td>") +
            DirektText("RegularScoreM2Html", "<td>Stand regulär M2: " + Linie + "</td></tr>"),
        DirektText("ExtraTimeHtml", "<tr><td>Verlängerung: &#9633; nein &nbsp; &#9633; ja</td>") +
            DirektText("ExtraTimeGoalsHtml", "<td>VL-Tore M1: " + Linie + " &nbsp; M2: ") + Linie +
            "</td></tr>",
        DirektText("PenaltyDecisionHtml",
                   "<tr><td>Freiwurfentscheidung: &#9633; nein &nbsp; &#9633; ja</td>") +
            DirektText("PenaltyGoalsHtml", "<td>FW-Treffer M1: " + Linie + " &nbsp; M2: ") + Linie +
            "</td></tr>",
        DirektText("PenaltyWinnerHtml1", "<tr><td colspan=\"2\">FW-Sieger: &#9633; Mannschaft 1 &nbsp; ") +
            DirektText("PenaltyWinnerHtml2", "&#9633; Mannschaft 2 &nbsp; &#9633; keiner</td></tr>"),
        DirektText("FinalScoreM1Html", "<tr><td>Endstand laut Wertung M1: " + Linie + "</td>") +
            DirektText("FinalScoreM2Html", "<td>Endstand laut Wertung M2: " + Linie + "</td></tr>"),
        DirektText("TimeoutsM1Html", "<tr><td>Auszeiten M1: " + Linie + "</td>") +
            DirektText("TimeoutsM2Html", "<td>Auszeiten M2: " + Linie + "</td></tr>"),
        DirektText("SubstitutionsM1Html", "<tr><td>Auswechslungen M1: " + Linie + "</td>") +
            DirektText("SubstitutionsM2Html", "<td>Auswechslungen M2: " + Linie + "</td></tr>"),
        DirektText("InMatchPenaltiesHtml",
                   "<tr><td colspan=\"2\" class=\"gross\">Strafwürfe im Spiel: </td></tr>"),
        DirektText(
            "StatusSpecialHtml",
            AStatusKlasseS
                ? "<tr><td colspan=\"2\" class=\"sonderfall\"><strong>Status / Sonderfall:</strong><br>"
                : "<tr><td colspan=\"2\"><strong>Status / Sonderfall:</strong><br>") +
            DirektText("StatusPlayedNoShowHtml1",
                       "&#9633; gespielt &nbsp; &#9633; M1 nicht angetreten &nbsp; ") +
            DirektText("StatusNoShowHtml2",
                       "&#9633; M2 nicht angetreten &nbsp; &#9633; beide nicht angetreten &nbsp; ") +
            DirektText("StatusNoResultAbandonedHtml1",
                       "&#9633; ohne Wertung<br>&#9633; M1 Spiel abgebrochen &nbsp; ") +
            DirektText("StatusAbandonedWithdrawnHtml2",
                       "&#9633; M2 Spiel abgebrochen &nbsp; &#9633; M1 hat Turnier verlassen &nbsp; ") +
            DirektText("StatusWithdrawnHtml3", "&#9633; M2 hat Turnier verlassen</td></tr>"),
        DirektText("RemarksProtestHtml",
                   "<tr><td colspan=\"2\" class=\"gross\">Bemerkung / Protest: </td></tr>"),
        "</table>",
        "<table class=\"signaturen\">",
        DirektText("OfficialsHtml",
                   "<tr><td>Schreiber: ______________________________</td><td>Schiedsrichter: "
                   "______________________________</td></tr>"),
        DirektText("CaptainsHtml", "<tr><td>Kapitän M1: ______________________________</td><td>Kapitän M2: "
                                   "______________________________</td></tr>"),
        "</table>",
    };
    return Zeilen;
}

// Chooses the matches and the file name for a mode, or a message when there is nothing to print.
// The result is sorted by hall at the end, whatever the mode.
TSpielberichtAuswahl SpielberichtAuswahl(const TDaten& ADaten, TSpielberichtModus AModus,
                                         std::optional<int32_t> AMarkiertId) {
    TSpielberichtAuswahl Auswahl;
    const auto Alle = ADaten.Spielplan.GetListe();
    // A side counts as known only when its Id is found in the team list, so matches with a
    // placeholder side are left out of Offen and Neu.
    const auto BeideBekanntS = [&](const TSpielRec& Spiel) {
        return ADaten.Mannschaften.FindIndex(Spiel.IdM1) >= 0 &&
               ADaten.Mannschaften.FindIndex(Spiel.IdM2) >= 0;
    };
    switch (AModus) {
    case TSpielberichtModus::Alle:
        Auswahl.Spiele = Alle;
        Auswahl.Dateiname = PlanText("cSpSpielprotokolleHtmlDateinameAlle", "spielprotokolle_alle.html");
        break;
    case TSpielberichtModus::Offen:
    case TSpielberichtModus::Neu: {
        const bool NeuS = AModus == TSpielberichtModus::Neu;
        for (const auto& Spiel : Alle) {
            // Offen and Neu both need an open match with two known teams; Neu also needs
            // TischprotokollNeuS to be set.
            if (Spiel.SpielStatus == TSpielStatus::ssOffen && BeideBekanntS(Spiel) &&
                (!NeuS || Spiel.TischprotokollNeuS)) {
                Auswahl.Spiele.push_back(Spiel);
            }
        }
        if (NeuS) {
            Auswahl.Dateiname =
                PlanText("cSpSpielprotokolleHtmlDateinameNeu", "spielprotokolle_neu_aufgeloest.html");
            if (Auswahl.Spiele.empty()) {
                Auswahl.Meldung =
                    PlanText("cSpSpielprotokolleHtmlKeineNeuenText",
                             "Es sind keine neu aufgelösten Spiele mit noch auszugebendem Tischprotokoll "
                             "vorhanden.");
            }
        } else {
            Auswahl.Dateiname =
                PlanText("cSpSpielprotokolleHtmlDateinameOffen", "spielprotokolle_offen.html");
            if (Auswahl.Spiele.empty()) {
                Auswahl.Meldung =
                    PlanText("cSpSpielprotokolleHtmlKeineOffenenText",
                             "Es sind keine druckbereiten offenen Spiele mit zwei bereits feststehenden "
                             "Mannschaften vorhanden.");
            }
        }
        break;
    }
    case TSpielberichtModus::Markiert: {
        // A missing marked Id and an Id that is no longer in the schedule both give -1 and the
        // same message; Dateiname then stays empty.
        const int Index = AMarkiertId ? ADaten.Spielplan.FindIndex(*AMarkiertId) : -1;
        if (Index < 0) {
            Auswahl.Meldung =
                PlanText("cSpSpielprotokolleHtmlKeinMarkiertesText", "Es ist kein Spiel markiert.");
            break;
        }
        Auswahl.Spiele.push_back(ADaten.Spielplan.Get(Index));
        // With the default pattern, match number 17 gives spielprotokoll_spiel_17.html.
        Auswahl.Dateiname =
            Format(PlanText("cSpSpielprotokolleHtmlDateinameMarkiert", "spielprotokoll_spiel_%d.html"),
                   {int64_t{Auswahl.Spiele.front().SpielNr}});
        break;
    }
    }
    // Offen, Neu and Markiert always set their own message when they select nothing, so this
    // fallback is reached only by Alle with an empty schedule.
    if (Auswahl.Spiele.empty() && Auswahl.Meldung.empty()) {
        Auswahl.Meldung = KeinSpielplanText(ADaten.Spielplan);
    }
    NachHalleSortieren(Auswahl.Spiele, ADaten.Hallen);
    return Auswahl;
}

// Turns the selected matches into one HTML document with one page per match. The logo data URI and
// the evaluation base are built once here and shared by every page; with an empty list the body
// holds no page.
TZeilen SpielberichteHtml(const TDaten& ADaten, const TSpieleListe& ASpiele,
                          const TDokumentUmgebung& AUmgebung) {
    const std::string Logo = LogoDataUri(ADaten);
    const TAuswertungsbasis Basis(ADaten);
    TZeilen Rumpf;
    if (!Logo.empty()) {
        Rumpf.push_back(DirektText("LogoCommentHtml",
                                   "<!-- Turnierlogo ist einmal im Stylesheet als data-URI eingebettet und "
                                   "wird auf jeder Druckseite wiederverwendet. -->"));
    }
    for (const auto& Spiel : ASpiele) {
        Anhaengen(Rumpf, Seite(ADaten, Basis, Spiel, !Logo.empty()));
    }
    return HtmlDokument(AUmgebung,
                        PlanText("cSpSpielprotokolleJeHalleKopfText", "Rundora Spielprotokolle je Halle"),
                        Stil(Logo), Rumpf);
}

// Clears TischprotokollNeuS on each given match that is still in the schedule and returns how many
// were set beforehand. Each match is looked up again by Id and its current record is changed and
// written back with Put. Ids that are no longer found are skipped, and a match listed twice is
// counted once, because the second lookup reads the already cleared flag.
int TischprotokollFlagsLoeschen(TSpielplan& ASpielplan, const TSpieleListe& ASpiele) {
    int Geloescht = 0;
    for (const auto& Spiel : ASpiele) {
        const int Index = ASpielplan.FindIndex(Spiel.Id);
        if (Index < 0) {
            continue;
        }
        TSpielRec Aktuell = ASpielplan.Get(Index);
        if (Aktuell.TischprotokollNeuS) {
            Aktuell.TischprotokollNeuS = false;
            ASpielplan.Put(Index, Aktuell);
            ++Geloescht;
        }
    }
    return Geloescht;
}

// Confirmation text for saving the marked match. It supplies number, hall, time and both sides, in
// that order, for the pattern's %d and its four %s.
std::string SpielberichtBestaetigenText(const TDaten& ADaten, const TSpielRec& ASpiel) {
    return Format(
        PlanText("cSpSpielprotokolleHtmlMarkiertBestaetigenText",
                 "Markiertes Spiel für den HTML-Export:\r\nSpiel %d, Halle/Tisch: %s, Zeit: %s h\r\n%s gegen "
                 "%s\r\n\r\nDieses Spiel als HTML speichern?"),
        {int64_t{ASpiel.SpielNr}, HallenNameText(ADaten.Hallen, ASpiel.IdHalle),
         SpielZeitText(ADaten.Spielplan, ASpiel.Zeit), SeitenText(ADaten.Mannschaften, ASpiel.IdM1),
         SeitenText(ADaten.Mannschaften, ASpiel.IdM2)});
}

// Runs the match-sheet command. It normalizes the mode, makes the selection, and hands
// DokumentBefehl the message, an optional question, the dialog texts, a generator and a callback
// that clears the printed matches' flags. Returns true only when that callback ran and cleared at
// least one flag, meaning the schedule was changed.
bool SpielprotokolleHtml(TDaten& ADaten, int AModus, std::optional<int32_t> AMarkiertId,
                         TRueckfragen& ARueckfragen, const TDokumentUmgebung& AUmgebung) {
    const auto Modus = SpielberichtModus(AModus);
    const auto Auswahl = SpielberichtAuswahl(ADaten, Modus, AMarkiertId);
    std::optional<TDokumentFrage> Frage;
    // Only a marked match gets a confirmation question; the other modes pass no question.
    if (Modus == TSpielberichtModus::Markiert && !Auswahl.Spiele.empty()) {
        Frage = TDokumentFrage{
            PlanText("cSpSpielprotokolleHtmlMarkiertBestaetigenTitelText", "Markiertes Spiel speichern"),
            SpielberichtBestaetigenText(ADaten, Auswahl.Spiele.front()),
            Translate("ScheduleDialogs", "SaveMatchSheet", "Spielprotokoll &speichern"),
            Translate("Common", "Cancel", "&Abbrechen")};
    }
    int Geloescht = 0;
    // The selection's message is passed only when there is no match to print. Both lambdas capture
    // by reference, so they read Auswahl and ADaten at the time DokumentBefehl calls them.
    DokumentBefehl(
        ADaten.Spielplan, ARueckfragen, Auswahl.Spiele.empty() ? Auswahl.Meldung : std::string(), Frage,
        {PlanText("cSpSpielprotokolleHtmlDialogTitel", "Spielprotokolle als HTML speichern"),
         Auswahl.Dateiname,
         PlanText("cSpSpielprotokolleHtmlFehlerText", "Die HTML-Datei konnte nicht gespeichert werden:")},
        [&] { return SpielberichteHtml(ADaten, Auswahl.Spiele, AUmgebung); },
        [&] { Geloescht = TischprotokollFlagsLoeschen(ADaten.Spielplan, Auswahl.Spiele); });
    return Geloescht > 0;
}

namespace {

// Number, time, hall, category and round of the match.
void SpielkopfZeilen(std::vector<std::string>& Zeilen, const TDaten& ADaten, const TAuswertungsbasis& ABasis,
                     const TSpielRec& ASpiel) {
    // A line of 60 dashes opens each plain-text sheet.
    Zeilen.push_back(std::string(60, '-'));
    Zeilen.push_back(DirektText("MatchNoPlain", "Spiel Nr. ") + std::to_string(ASpiel.SpielNr));
    Zeilen.push_back(DirektText("TimePlain", "Zeit: ") + SpielZeitText(ADaten.Spielplan, ASpiel.Zeit));
    Zeilen.push_back(DirektText("HallTablePlain", "Halle/Tisch: ") +
                     HallenNameText(ADaten.Hallen, ASpiel.IdHalle));
    Zeilen.push_back(DirektText("CategoryPlain", "Kategorie: ") +
                     KategorieWortText(KategorieVonSpiel(ASpiel, ADaten.Mannschaften)));
    Zeilen.push_back(DirektText("RoundPlain", "Runde: ") + RundeAnzeigeText(ABasis, ASpiel));
}

// Both teams with club and nation when the tournament shows them; a side without a team says what
// stands there instead.
void MannschaftsZeilen(std::vector<std::string>& Zeilen, const TDaten& ADaten,
                       const TAuswertungsbasis& ABasis, const std::array<int32_t, 2>& Ids) {
    // Ids[0] is side 1 and Ids[1] is side 2; Seite runs from 1 to 2, hence the Seite - 1 index.
    for (int Seite = 1; Seite <= 2; ++Seite) {
        const std::string Nr = std::to_string(Seite);
        const TMannschaftRec* Team =
            FindeTeam(ABasis.Mannschaften(), Ids[static_cast<std::size_t>(Seite - 1)]);
        // An unknown side gets only its placeholder or Id line, with no club or nation line.
        if (Team == nullptr) {
            Zeilen.push_back(DirektText("TeamPlain", "Mannschaft ") + Nr + ": " +
                             UnbekannteSeite(Ids[static_cast<std::size_t>(Seite - 1)]));
            continue;
        }
        Zeilen.push_back(DirektText("TeamPlain", "Mannschaft ") + Nr + ": " + Team->Name +
                         (Team->GastS ? DirektText("GuestSuffix", " (Gast)") : std::string()));
        if (ADaten.Mannschaften.VereinS) {
            Zeilen.push_back(DirektText("ClubTeamPlain", "Verein M") + Nr + ": " + Team->Verein);
        }
        if (ADaten.Mannschaften.NationS) {
            Zeilen.push_back(DirektText("NationTeamPlain", "Nation M") + Nr + ": " + Team->Nation);
        }
    }
}

// The player table of one side: a row per known player, at least MindestSpielerZeilen rows, and
// empty rows to fill in by hand while the side is still a placeholder.
void SpielerZeilen(std::vector<std::string>& Zeilen, const TMannschaftRec* Team, int Seite) {
    // The column header is spaced so that it stands above the underscore fields of the rows below.
    Zeilen.push_back((Seite == 1 ? DirektText("PlayersTeam1Plain", "Spieler Mannschaft 1")
                                 : DirektText("PlayersTeam2Plain", "Spieler Mannschaft 2")) +
                     ":");
    Zeilen.push_back(DirektText("PlayerColumnsPlain", "  Nr./Kürzel  T     VL  FW  ET  ET VL"));
    // Numbers are trimmed and padded to MindestSpielerZeilen as in the HTML table, but not
    // escaped. The blanks follow each number after four spaces, so they line up only when the
    // numbers have the same length.
    if (Team != nullptr) {
        std::vector<std::string> Nummern;
        for (const auto& Spieler : Team->Spieler) {
            Nummern.push_back(Trimmen(Spieler.Nummer));
        }
        Nummern.resize(std::max<std::size_t>(Nummern.size(), MindestSpielerZeilen));
        for (const auto& Nummer : Nummern) {
            Zeilen.push_back("  " + Nummer + "    ____  __  __  __  _____");
        }
    } else {
        Zeilen.push_back(DirektText("PlayerPlaceholderPlain", "  Platzhalter: Nummern/Kürzel nachtragen."));
        for (int i = 0; i < MindestSpielerZeilen; ++i) {
            Zeilen.emplace_back("  ____ ____  __  __  __  _____");
        }
    }
    // Empty line that separates this player table from what follows.
    Zeilen.emplace_back();
}

// The legend and the fields the table fills in by hand: scores, status and signatures.
void FormularZeilen(std::vector<std::string>& Zeilen) {
    // Lines are pushed in this fixed order. The empty strings in the list become blank lines, and
    // the line of 60 underscores closes the remarks block.
    Zeilen.push_back(DirektText("MatchLegendPlain1",
                                "Legende: T=reguläre Tore, VL=Verlängerung, FW=Freiwurfentscheidung,"));
    Zeilen.push_back(
        DirektText("MatchLegendPlain2", "         ET=Eigentor regulär, ET VL=Eigentor in der Verlängerung."));
    Zeilen.emplace_back();
    for (const auto& Zeile : {
             DirektText("HalfTimePlain", "Halbzeitstand: Mannschaft 1 ______    Mannschaft 2 ______"),
             DirektText("RegularScorePlain", "Stand regulär: Mannschaft 1 ______    Mannschaft 2 ______"),
             DirektText("ExtraTimePlain", "Verlängerung: [ ] nein [ ] ja    VL-Tore: M1 ____  M2 ____"),
             DirektText("PenaltyDecisionPlain",
                        "Freiwurfentscheidung: [ ] nein [ ] ja    FW-Treffer: M1 ____  M2 ____"),
             DirektText("PenaltyWinnerPlain", "FW-Sieger: [ ] Mannschaft 1  [ ] Mannschaft 2  [ ] keiner"),
             DirektText("FinalScorePlain",
                        "Endstand laut Wertung: Mannschaft 1 ______    Mannschaft 2 ______"),
             std::string(),
             DirektText("TimeoutsPlain", "Auszeiten: Mannschaft 1 ______    Mannschaft 2 ______"),
             DirektText("SubstitutionsPlain", "Auswechslungen: Mannschaft 1 ______    Mannschaft 2 ______"),
             DirektText("InMatchPenaltiesPlain",
                        "Strafwürfe im Spiel: _______________________________________"),
             DirektText("StatusSpecialPlain", "Status/Sonderfall:"),
             DirektText("StatusPlayedNoShowPlain",
                        "[ ] gespielt  [ ] M1 nicht angetreten  [ ] M2 nicht angetreten"),
             DirektText("StatusNeitherNoResultPlain", "[ ] beide nicht angetreten  [ ] ohne Wertung"),
             DirektText("StatusAbandonedPlain", "[ ] M1 abgebrochen  [ ] M2 abgebrochen"),
             DirektText("StatusWithdrawnPlain", "[ ] M1 Turnier verlassen  [ ] M2 Turnier verlassen"),
             DirektText("RemarksProtestPlain",
                        "Bemerkung / Protest: _______________________________________"),
             std::string(60, '_'),
             std::string(),
             DirektText("OfficialsPlain", "Schreiber: ____________________  Schiedsrichter: ___________"),
             DirektText("CaptainsPlain", "Kapitän M1: ___________________  Kapitän M2: _______________"),
             std::string(),
         }) {
        Zeilen.push_back(Zeile);
    }
}

} // namespace

// Plain-text match sheet for one match: header, both teams, both player tables and the form,
// joined with CR LF between lines. Because FormularZeilen ends with an empty line, the text still
// ends with CR LF.
std::string SpielberichtText(const TDaten& ADaten, const TSpielRec& ASpiel) {
    const TAuswertungsbasis Basis(ADaten);
    std::vector<std::string> Zeilen;
    SpielkopfZeilen(Zeilen, ADaten, Basis, ASpiel);
    // IdM1 and IdM2 go into one array so the team lines and the player tables use the same index
    // for each side.
    const std::array<int32_t, 2> Ids = {ASpiel.IdM1, ASpiel.IdM2};
    MannschaftsZeilen(Zeilen, ADaten, Basis, Ids);
    Zeilen.emplace_back();
    for (int Seite = 1; Seite <= 2; ++Seite) {
        SpielerZeilen(Zeilen, FindeTeam(Basis.Mannschaften(), Ids[static_cast<std::size_t>(Seite - 1)]),
                      Seite);
    }
    FormularZeilen(Zeilen);
    std::string Text;
    // CR LF goes before every line except the first, so N lines get N - 1 separators.
    for (std::size_t i = 0; i < Zeilen.size(); ++i) {
        if (i > 0) {
            Text += "\r\n";
        }
        Text += Zeilen[i];
    }
    return Text;
}

} // namespace rundora

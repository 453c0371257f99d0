/*
 * Builds the HTML for two kinds of printouts from the tournament data: per-team match schedules,
 * and hand-fill documents (hall schedules, blank table protocols, follow-up slips and a referee
 * overview) where sides still given as placeholder codes are written in by hand. Each builder
 * returns TZeilen, a list of markup lines; these are appended into a body and wrapped by
 * HtmlDokument with a style sheet whose logo rule exists only when LogoDataUri yields a non-empty
 * logo. For team schedules, MannschaftsplanAuswahl picks the teams and file texts,
 * MannschaftsplaeneHtml renders one page per team, and MannschaftsplanFlagsLoeschen clears the
 * per-side MannschaftsplanNeuS flags that drive the supplement mode. The two save functions hand
 * these pieces to DokumentBefehl as a message, an optional question, dialog texts and callbacks.
 */
#include "documents/Mannschaftsplaene.h"

#include "data/Platzhalter.h"
#include "documents/DokumentTexte.h"
#include "documents/Spielberichte.h"
#include "evaluation/Auswertungsbasis.h"
#include "evaluation/PlatzhalterAufloesung.h"
#include "texts/Format.h"
#include "texts/Sprache.h"
#include "texts/Textwerkzeuge.h"

#include <algorithm>

namespace rundora {

namespace {

// Looks up a text by key with its built-in default and HTML-escapes it, so the result can be
// concatenated straight into markup; bare PlanText is used where escaping happens later.
std::string E(std::string_view AKey, std::string_view ADefault) {
    return HtmlEscape(PlanText(AKey, ADefault));
}

// Appends all lines of AQuelle to the end of AZiel in order; pages are composed by chaining these
// appends, so the order of calls is the order of the markup.
void Anhaengen(TZeilen& AZiel, const TZeilen& AQuelle) {
    AZiel.insert(AZiel.end(), AQuelle.begin(), AQuelle.end());
}

// Places the logo unchanged between the two halves of a CSS rule, inside url("..."), exactly as
// LogoDataUri returned it.
std::string LogoRegel(const std::string& ALogo, std::string_view AAnfang, std::string_view AEnde) {
    return std::string(AAnfang) + ALogo + std::string(AEnde);
}

// ---------------------------------------------------------------- team schedules

TZeilen PlanStil(const std::string& ALogo) {
    // Every .page ends with a page break except the last one, so no blank trailing sheet is
    // printed.
    TZeilen Zeilen = {
        "@page { size: A4 portrait; margin: 12mm; }",
        "body { font-family: Arial, sans-serif; font-size: 10.5pt; color: #000; }",
        ".page { page-break-after: always; break-after: page; }",
        ".page:last-child { page-break-after: auto; break-after: auto; }",
        ".kopf { display: flex; justify-content: space-between; border-bottom: 1px solid #000; "
        "padding-bottom: 3mm; "
        "margin-bottom: 4mm; }",
        ".titel { font-size: 17pt; font-weight: bold; margin-bottom: 2mm; }",
        ".meta { line-height: 1.45; }",
    };
    // The .logoBox rule is emitted only with a logo; MannschaftsplaeneHtml derives TeamSeite's
    // logo flag from the same non-empty test, so the logo element and its rule appear together.
    if (!ALogo.empty()) {
        Zeilen.push_back(
            LogoRegel(ALogo, ".logoBox { width: 42mm; height: 25mm; flex: 0 0 42mm; background-image: url(\"",
                      "\"); background-repeat: no-repeat; background-position: right top; "
                      "background-size: contain; }"));
    }
    // The column classes nr, zeit, halle and status match the header cells that TeamSeite writes.
    Zeilen.insert(Zeilen.end(),
                  {
                      "table { width: 100%; border-collapse: collapse; margin-top: 4mm; }",
                      "th, td { border: 1px solid #000; padding: 1.8mm; text-align: left; vertical-align: "
                      "top; }",
                      "th { font-weight: bold; }",
                      ".nr { width: 12mm; text-align: center; }",
                      ".zeit { width: 18mm; white-space: nowrap; }",
                      ".halle { width: 28mm; }",
                      ".status { width: 25mm; }",
                      ".hinweis { margin-top: 4mm; font-size: 9pt; }",
                  });
    return Zeilen;
}

// The opponent as the team schedules name it: a nation of blanks adds nothing, and a negative
// id that is no code is simply open.
std::string GegnerText(const TAuswertungsbasis& ABasis, int32_t AId) {
    // The order matters: a known team wins over the placeholder test, and a non-negative id that
    // names no team prints as its bare number, e.g. 17 gives "17".
    if (const auto* Team = ABasis.Mannschaft(AId)) {
        return TeamAnzeigeText(*Team, ABasis.NationS(), true);
    }
    if (IstPlatzhalter(AId)) {
        return PlatzhalterText(AId);
    }
    if (AId >= 0) {
        return std::to_string(AId);
    }
    return PlanText("cSpPlatzhalterUnbekanntText", "Offen");
}

// Only open and played get their own words; every other status reads as the special-scoring text.
std::string StatusText(TSpielStatus AStatus) {
    switch (AStatus) {
    case TSpielStatus::ssOffen:
        return PlanText("cSpMannschaftsplanOffenText", "offen");
    case TSpielStatus::ssGespielt:
        return PlanText("cSpMannschaftsplanGespieltText", "gespielt");
    default:
        return PlanText("cSpMannschaftsplanSonderstatusText", "Sonderwertung");
    }
}

// Whether the match belongs on the team's page in the mode.
bool PlanSpielS(const TSpielRec& ASpiel, int32_t ATeam, TMannschaftsplanModus AModus) {
    // Seite1S records which side the team plays; if the team stood on both sides, side 1 wins and
    // flag index 0 is used.
    const bool Seite1S = ASpiel.IdM1 == ATeam;
    if (!Seite1S && ASpiel.IdM2 != ATeam) {
        return false;
    }
    // Offen keeps only open matches, Ergaenzung keeps open matches whose flag for the team's own
    // side is set, and any other mode, Alle and Markiert included, keeps every match of the team
    // whatever its status.
    const bool OffenS = ASpiel.SpielStatus == TSpielStatus::ssOffen;
    switch (AModus) {
    case TMannschaftsplanModus::Offen:
        return OffenS;
    case TMannschaftsplanModus::Ergaenzung:
        // Example: team 5 as IdM2 of an open match with flags {true, false} is left out, since its
        // own flag at index 1 is false.
        return OffenS && ASpiel.MannschaftsplanNeuS[Seite1S ? 0 : 1];
    default:
        return true;
    }
}

// Renders one team's page: a header with title, event details, team, category and optional group,
// the logo box, then a six-column table of the given matches in the order received;
// MannschaftsplaeneHtml filters and sorts them beforehand.
TZeilen TeamSeite(const TDaten& ADaten, const TAuswertungsbasis& ABasis, const TMannschaftRec& ATeam,
                  const TSpieleListe& ASpiele, TMannschaftsplanModus AModus, bool ALogoS) {
    std::string Titel;
    // Alle and Markiert share the plain title; only the two restricted modes announce themselves
    // in it.
    if (AModus == TMannschaftsplanModus::Ergaenzung) {
        Titel = PlanText("cSpMannschaftsplanErgaenzungTitelText", "Ergänzung zum Mannschaftsspielplan");
    } else if (AModus == TMannschaftsplanModus::Offen) {
        Titel = PlanText("cSpMannschaftsplanOffeneTitelText", "Mannschaftsspielplan - offene Spiele");
    } else {
        Titel = PlanText("cSpMannschaftsplanTitelText", "Mannschaftsspielplan");
    }
    TZeilen Zeilen = {"<div class=\"page\">", "<div class=\"kopf\"><div>",
                      "<div class=\"titel\">" + HtmlEscape(Titel) + "</div>", "<div class=\"meta\">"};
    // KopfDetailZeilen is called with one argument here, while the hand-fill headers pass false as
    // a second one.
    Anhaengen(Zeilen, KopfDetailZeilen(ADaten));
    Zeilen.push_back("<strong>" + E("cSpMannschaftsplanMannschaftText", "Mannschaft") + ":</strong> " +
                     HtmlEscape(TeamAnzeigeText(ATeam, ABasis.NationS(), true)) + "<br>");
    Zeilen.push_back("<strong>" + E("cSpMannschaftsplanKategorieText", "Kategorie") + ":</strong> " +
                     HtmlEscape(KategorieWortText(ATeam.DamenS)));
    // The group line appears only when the plan settings for the team's DamenS category enable
    // groups.
    if (ABasis.PlanEinstellungen(ATeam.DamenS).GruppenS) {
        Zeilen.push_back("<br><strong>" + E("cSpMannschaftsplanGruppeText", "Gruppe") + ":</strong> " +
                         std::to_string(ATeam.Gruppe));
    }
    Zeilen.emplace_back("</div></div>");
    // The logo element sits beside the text block inside .kopf, whose flex layout with
    // space-between pushes it to the right edge.
    if (ALogoS) {
        Zeilen.push_back(LogoElement(true));
    }
    Zeilen.emplace_back("</div>");
    Zeilen.emplace_back("<table>");
    Zeilen.push_back("<tr><th class=\"nr\">" + E("cSpMannschaftsplanSpielText", "Spiel") + "</th><th>" +
                     E("cSpMannschaftsplanRundeText", "Runde") + "</th><th class=\"zeit\">" +
                     E("cSpMannschaftsplanZeitText", "Zeit") + "</th><th class=\"halle\">" +
                     E("cSpMannschaftsplanHalleText", "Halle/Tisch") + "</th><th>" +
                     E("cSpMannschaftsplanGegnerText", "Gegner") + "</th><th class=\"status\">" +
                     E("cSpMannschaftsplanStatusText", "Status") + "</th></tr>");
    for (const auto& Spiel : ASpiele) {
        // The opponent is whichever side is not this team; if both ids equal the team, IdM1
        // matches and IdM2, the team itself, is shown.
        const int32_t Gegner = Spiel.IdM1 == ATeam.Id ? Spiel.IdM2 : Spiel.IdM1;
        Zeilen.push_back("<tr><td class=\"nr\">" + std::to_string(Spiel.SpielNr) + "</td><td>" +
                         HtmlEscape(RundeAnzeigeText(ABasis, Spiel)) + "</td><td class=\"zeit\">" +
                         HtmlEscape(SpielZeitText(ADaten.Spielplan, Spiel.Zeit)) +
                         "</td><td class=\"halle\">" +
                         HtmlEscape(HallenNameText(ADaten.Hallen, Spiel.IdHalle)) + "</td><td>" +
                         HtmlEscape(GegnerText(ABasis, Gegner)) + "</td><td class=\"status\">" +
                         HtmlEscape(StatusText(Spiel.SpielStatus)) + "</td></tr>");
    }
    // An empty list still yields a page (in every mode but Ergaenzung, where MannschaftsplaeneHtml
    // skips such teams); its single cell spans all six header columns.
    if (ASpiele.empty()) {
        Zeilen.push_back("<tr><td colspan=\"6\">" +
                         E("cSpMannschaftsplanKeineSpieleText", "Keine Spiele vorhanden.") + "</td></tr>");
    }
    Zeilen.emplace_back("</table>");
    // Only the supplement carries the note explaining its reduced content.
    if (AModus == TMannschaftsplanModus::Ergaenzung) {
        Zeilen.push_back(
            "<div class=\"hinweis\">" +
            E("cSpMannschaftsplanErgaenzungHinweisText",
              "Diese Ergänzung enthält nur Spiele, deren Platzhalter seit der letzten Ausgabe neu "
              "aufgelöst wurden.") +
            "</div>");
    }
    Zeilen.emplace_back("</div>");
    return Zeilen;
}

// ---------------------------------------------------------------- hand-fill documents

TZeilen VorabStil(const std::string& ALogo) {
    // Smaller margins and type than the team schedules, plus the classes for write lines, player
    // tables, signature fields and slip boxes.
    TZeilen Zeilen = {
        "@page { size: A4 portrait; margin: 9mm; }",
        "body { font-family: Arial, sans-serif; font-size: 9.5pt; color: #000; }",
        ".page { page-break-after: always; break-after: page; }",
        ".page:last-child { page-break-after: auto; break-after: auto; }",
        ".kopf { display:flex; justify-content:space-between; border-bottom:1px solid #000; "
        "padding-bottom:2mm; "
        "margin-bottom:3mm; }",
        ".titel { font-size:16pt; font-weight:bold; margin-bottom:1mm; }",
        ".untertitel { font-size:12pt; font-weight:bold; margin:2mm 0; }",
        ".meta { line-height:1.35; }",
    };
    if (!ALogo.empty()) {
        Zeilen.push_back(
            LogoRegel(ALogo, ".logoBox { width:38mm; height:22mm; flex:0 0 38mm; background-image:url(\"",
                      "\"); background-repeat:no-repeat; background-position:right top; "
                      "background-size:contain; }"));
    }
    // Worked size: .zettel is 126mm high with a 4mm bottom margin, so two slips take 2 × 130 =
    // 260mm, within the 279mm left on an A4 page after two 9mm margins; FolgespielZettel puts two
    // slips on each page.
    Zeilen.insert(
        Zeilen.end(),
        {
            "table { width:100%; border-collapse:collapse; table-layout:fixed; }",
            "th, td { border:1px solid #000; padding:1.2mm; vertical-align:top; }",
            "th { text-align:left; background:#eee; }",
            ".zahl { text-align:center; width:10mm; }",
            ".zeit { width:16mm; } .runde { width:28mm; } .halle { width:28mm; }",
            ".schreiblinie, .linie { display:inline-block; border-bottom:1px solid #000; min-width:22mm; "
            "height:4mm; }",
            ".schreiblinie { min-width:65mm; }",
            // The short line also stands in the narrow result column of the hall schedules; it
            // never grows wider than its cell, or it would stick out of the printed table.
            ".schreiblinie.kurz { min-width:min(38mm, 100%); }",
            ".quelle { font-size:8pt; margin-top:0.7mm; }",
            ".hinweis { border:1px solid #000; padding:2mm; margin:2mm 0 4mm 0; }",
            ".teams td { width:50%; } .teaminfo { min-height:15mm; line-height:1.3; }",
            ".spielertabelle th, .spielertabelle td { text-align:center; height:4.5mm; padding:0.7mm; }",
            ".spielertabelle .nr { width:16mm; }",
            ".felder { margin-top:2mm; } .felder td { height:6mm; }",
            ".gross { height:10mm !important; }",
            ".legende { font-size:8.5pt; margin:1.5mm 0; }",
            ".signaturen { margin-top:3mm; } .signaturen td { width:50%; padding-top:5mm; }",
            ".zettel { height:126mm; border:1px solid #000; padding:4mm; box-sizing:border-box; "
            "margin-bottom:4mm; }",
            ".zettel h2 { margin:0 0 3mm 0; font-size:15pt; }",
            ".zettelzeile { margin:3mm 0; font-size:11pt; }",
        });
    return Zeilen;
}

// True when either side is still a placeholder code; this test decides which matches get follow-up
// slips and referee overview rows.
bool HatPlatzhalterS(const TSpielRec& ASpiel) {
    return IstPlatzhalter(ASpiel.IdM1) || IstPlatzhalter(ASpiel.IdM2);
}

// A side as the hand-fill documents name it: no nation, only the guest mark.
std::string VorabSeitenText(const TAuswertungsbasis& ABasis, int32_t AId) {
    // A known guest team gets the GuestSuffix text appended; unlike GegnerText, any id that is
    // neither a team nor a placeholder prints as its number, negative ones included.
    if (const auto* Team = ABasis.Mannschaft(AId)) {
        return Team->Name + (Team->GastS ? DirektText("GuestSuffix", " (Gast)") : std::string());
    }
    if (IstPlatzhalter(AId)) {
        return PlatzhalterText(AId);
    }
    return std::to_string(AId);
}

// Source note under a write line, naming the placeholder whose result belongs in that field.
std::string Einzutragen(int32_t AId) {
    return "<div class=\"quelle\">" + E("cSpVorabEinzutragenText", "Einzutragen") + ": " +
           HtmlEscape(PlatzhalterText(AId)) + "</div>";
}

// A placeholder side gets a short write line plus its source note, sized for narrow table cells;
// every other id is printed as text through VorabSeitenText.
std::string SeitenZelle(const TAuswertungsbasis& ABasis, int32_t AId) {
    if (IstPlatzhalter(AId)) {
        return "<span class=\"schreiblinie kurz\"></span>" + Einzutragen(AId);
    }
    return HtmlEscape(VorabSeitenText(ABasis, AId));
}

// The same hint block opens the hall schedules, the blank protocols and the referee overview.
std::string Hinweis() {
    return "<div class=\"hinweis\">" +
           E("cSpVorabHinweisText",
             "Noch nicht feststehende Mannschaften werden handschriftlich eingetragen. Der "
             "Herkunftshinweis zeigt, welche Qualifikation in das Feld gehört.") +
           "</div>";
}

// Shared inputs of the hand-fill builders; it holds references, so it must not outlive the data
// and evaluation base it was built from, as in VorabUnterlagenHtml where all three are locals.
struct TVorabKontext {
    const TDaten& Daten;
    const TAuswertungsbasis& Basis;
    // Whether a logo exists; VorabKopf adds the logo element only then, matching the logo rule
    // that VorabStil emits for the same logo.
    bool LogoS;
};

// Header of a hand-fill page; an empty subtitle is left out, so only the hall pages show one.
TZeilen VorabKopf(const TVorabKontext& AKontext, const std::string& ATitel, const std::string& AUntertitel) {
    TZeilen Zeilen = {"<div class=\"kopf\"><div>", "<div class=\"titel\">" + HtmlEscape(ATitel) + "</div>"};
    if (!AUntertitel.empty()) {
        Zeilen.push_back("<div class=\"untertitel\">" + HtmlEscape(AUntertitel) + "</div>");
    }
    Zeilen.emplace_back("<div class=\"meta\">");
    Anhaengen(Zeilen, KopfDetailZeilen(AKontext.Daten, false));
    Zeilen.emplace_back("</div></div>");
    if (AKontext.LogoS) {
        Zeilen.push_back(LogoElement(false));
    }
    Zeilen.emplace_back("</div>");
    return Zeilen;
}

// A column of the hand-fill tables: the header cell's class (none when empty) and its caption.
struct TVorabSpalte {
    std::string_view Klasse;
    std::string_view Key;
    std::string_view Vorgabe;
};

// The opening of a hand-fill table up to its body, one header cell per line.
TZeilen VorabTabellenKopf(std::initializer_list<TVorabSpalte> ASpalten) {
    // Only the head and the body opening are written; callers append rows and close with
    // </tbody></table> themselves.
    TZeilen Zeilen = {"<table><thead><tr>"};
    for (const auto& Spalte : ASpalten) {
        // An empty Klasse gives a bare <th>, as for the two team columns.
        Zeilen.push_back((Spalte.Klasse.empty() ? std::string("<th>")
                                                : "<th class=\"" + std::string(Spalte.Klasse) + "\">") +
                         E(Spalte.Key, Spalte.Vorgabe) + "</th>");
    }
    Zeilen.emplace_back("</tr></thead><tbody>");
    return Zeilen;
}

// A row of a hand-fill table, one cell per line: the match number, then the given cells (markup
// ready), the last one closing the row.
void VorabTabellenZeile(TZeilen& AZeilen, int32_t ASpielNr, const std::vector<std::string>& AZellen) {
    // The row is closed by its last cell, so callers pass at least one cell; both shown callers
    // pass five, which makes a row of six lines.
    AZeilen.push_back("<tr><td class=\"zahl\">" + std::to_string(ASpielNr) + "</td>");
    for (std::size_t i = 0; i < AZellen.size(); ++i) {
        AZeilen.push_back("<td>" + AZellen[i] + (i + 1 == AZellen.size() ? "</td></tr>" : "</td>"));
    }
}

// Column descriptions shared by the hall schedules and the referee overview; their keys are the
// team schedule captions, so both documents print the same words.
constexpr TVorabSpalte SpalteSpiel{"zahl", "cSpMannschaftsplanSpielText", "Spiel"};
constexpr TVorabSpalte SpalteZeit{"zeit", "cSpMannschaftsplanZeitText", "Zeit"};
constexpr TVorabSpalte SpalteRunde{"runde", "cSpMannschaftsplanRundeText", "Runde"};
constexpr TVorabSpalte SpalteMannschaft1{"", "cSpVorabMannschaft1Text", "Mannschaft 1"};
constexpr TVorabSpalte SpalteMannschaft2{"", "cSpVorabMannschaft2Text", "Mannschaft 2"};

// Used both for every hall page header and as the document title in Hallen mode.
std::string HallenTitel() {
    return PlanText("cSpVorabHallenTitelText", "Hallenspielplan zum handschriftlichen Ausfüllen");
}

// One page per hall: ASpiele must be ordered by hall, because a new page starts whenever the hall
// name differs from the previous match's, compared without ASCII case. Example: names A, a, B give
// two pages, while A, B, A gives three.
TZeilen Hallenplaene(const TVorabKontext& AKontext, const TSpieleListe& ASpiele) {
    TZeilen Zeilen;
    std::string Halle;
    bool OffenS = false;
    for (const auto& Spiel : ASpiele) {
        const std::string Name = HallenNameText(AKontext.Daten.Hallen, Spiel.IdHalle);
        // OffenS marks an unfinished page; the first match opens one, and each hall change closes
        // the previous page before the next starts.
        if (!OffenS || !AsciiGleichOhneFall(Name, Halle)) {
            if (OffenS) {
                Zeilen.emplace_back("</tbody></table>");
                Zeilen.emplace_back("</div>");
            }
            Halle = Name;
            OffenS = true;
            Zeilen.emplace_back("<div class=\"page\">");
            Anhaengen(Zeilen, VorabKopf(AKontext, HallenTitel(), Name));
            Zeilen.push_back(Hinweis());
            Anhaengen(Zeilen, VorabTabellenKopf({SpalteSpiel,
                                                 SpalteZeit,
                                                 SpalteRunde,
                                                 SpalteMannschaft1,
                                                 SpalteMannschaft2,
                                                 {"zeit", "cSpVorabErgebnisText", "Ergebnis"}}));
        }
        VorabTabellenZeile(Zeilen, Spiel.SpielNr,
                           {HtmlEscape(SpielZeitText(AKontext.Daten.Spielplan, Spiel.Zeit)),
                            HtmlEscape(RundeAnzeigeText(AKontext.Basis, Spiel)),
                            SeitenZelle(AKontext.Basis, Spiel.IdM1), SeitenZelle(AKontext.Basis, Spiel.IdM2),
                            "<span class=\"schreiblinie kurz\"></span>"});
    }
    // Closes the last page; with no matches no page was opened and the result is empty.
    if (OffenS) {
        Zeilen.emplace_back("</tbody></table>");
        Zeilen.emplace_back("</div>");
    }
    return Zeilen;
}

// Info block for one side of a blank protocol: a known team shows its name, plus club and nation
// only where the data enables those fields and they are non-empty; an unknown side gets a long
// write line with its source note. ASeite is the 1 or 2 in the caption.
TZeilen BlankoTeamBlock(const TVorabKontext& AKontext, int32_t AId, int ASeite) {
    TZeilen Zeilen = {
        "<div class=\"teaminfo\"><strong>" +
        HtmlEscape(Format(PlanText("cSpVorabMannschaftNrText", "Mannschaft %d"), {int64_t{ASeite}})) +
        ":</strong> "};
    const TMannschaftRec* Team = AKontext.Basis.Mannschaft(AId);
    if (Team != nullptr) {
        Zeilen.push_back(HtmlEscape(VorabSeitenText(AKontext.Basis, AId)));
        if (AKontext.Daten.Mannschaften.VereinS && !IstLeer(Team->Verein)) {
            Zeilen.push_back("<br><strong>" + HtmlEscape(DirektText("Club", "Verein")) + ":</strong> " +
                             HtmlEscape(Team->Verein));
        }
        if (AKontext.Daten.Mannschaften.NationS && !IstLeer(Team->Nation)) {
            Zeilen.push_back("<br><strong>" + HtmlEscape(DirektText("Nation", "Nation")) + ":</strong> " +
                             HtmlEscape(Team->Nation));
        }
    } else {
        Zeilen.emplace_back("<span class=\"schreiblinie\"></span>");
        // Whatever does not name a team yet is described by the placeholder text ("Offen" when
        // it is no code at all).
        Zeilen.push_back(Einzutragen(AId));
    }
    Zeilen.emplace_back("</div>");
    Zeilen.push_back(DirektText("ScorersNoCodeHtml", "<strong>Torschützen mit Nummer/Kürzel:</strong>"));
    // Team is null for an unknown side and is passed to SpielerTabelle as such.
    Anhaengen(Zeilen, SpielerTabelle(Team, false));
    return Zeilen;
}

// One page per match in the order given (by hall in VorabUnterlagenHtml): match details, the hint,
// both sides' blocks next to each other in the teams table, then the report fields.
TZeilen BlankoProtokolle(const TVorabKontext& AKontext, const TSpieleListe& ASpiele) {
    TZeilen Zeilen;
    // Separator between items on one details line; it opens the strong tag that the following
    // caption closes.
    const std::string Abstand = "&nbsp;&nbsp; <strong>";
    for (const auto& Spiel : ASpiele) {
        Zeilen.emplace_back("<div class=\"page\">");
        Anhaengen(
            Zeilen,
            VorabKopf(AKontext, PlanText("cSpVorabTischprotokolleTitelText", "Blanko-Tischprotokoll"), {}));
        Zeilen.push_back(
            "<div class=\"meta\"><strong>" + E("cSpMannschaftsplanSpielText", "Spiel") + ":</strong> " +
            std::to_string(Spiel.SpielNr) + Abstand + E("cSpMannschaftsplanZeitText", "Zeit") +
            ":</strong> " + HtmlEscape(SpielZeitText(AKontext.Daten.Spielplan, Spiel.Zeit)) + Abstand +
            E("cSpMannschaftsplanHalleText", "Halle/Tisch") + ":</strong> " +
            HtmlEscape(HallenNameText(AKontext.Daten.Hallen, Spiel.IdHalle)) + "<br><strong>" +
            E("cSpMannschaftsplanKategorieText", "Kategorie") + ":</strong> " +
            HtmlEscape(KategorieWortText(KategorieVonSpiel(Spiel, AKontext.Daten.Mannschaften))) + Abstand +
            E("cSpMannschaftsplanRundeText", "Runde") + ":</strong> " +
            HtmlEscape(RundeAnzeigeText(AKontext.Basis, Spiel)) + "</div>");
        Zeilen.push_back(Hinweis());
        Zeilen.emplace_back("<table class=\"teams\"><tr><td>");
        Anhaengen(Zeilen, BlankoTeamBlock(AKontext, Spiel.IdM1, 1));
        Zeilen.emplace_back("</td><td>");
        Anhaengen(Zeilen, BlankoTeamBlock(AKontext, Spiel.IdM2, 2));
        Zeilen.emplace_back("</td></tr></table>");
        Anhaengen(Zeilen, SpielberichtFelder(false));
        Zeilen.emplace_back("</div>");
    }
    return Zeilen;
}

// One slip for side ASeite of a match: team and opponent are left blank for writing, with the
// descriptions of ASeite and AGegner telling which qualification fills each.
TZeilen Zettel(const TVorabKontext& AKontext, const TSpielRec& ASpiel, int32_t ASeite, int32_t AGegner) {
    return {
        "<div class=\"zettel\">",
        "<h2>" + E("cSpVorabFolgespielZettelTitelText", "Folgespiel-Zettel") + "</h2>",
        "<div class=\"zettelzeile\"><strong>" + E("cSpVorabMannschaftText", "Mannschaft") +
            ":</strong> <span class=\"schreiblinie\"></span></div>",
        "<div class=\"quelle\"><strong>" + E("cSpVorabQualifikationText", "Qualifikation") + ":</strong> " +
            HtmlEscape(VorabSeitenText(AKontext.Basis, ASeite)) + "</div>",
        "<div class=\"zettelzeile\"><strong>" + E("cSpMannschaftsplanSpielText", "Spiel") + ":</strong> " +
            std::to_string(ASpiel.SpielNr) + " - " + HtmlEscape(RundeAnzeigeText(AKontext.Basis, ASpiel)) +
            "</div>",
        "<div class=\"zettelzeile\"><strong>" + E("cSpMannschaftsplanZeitText", "Zeit") + ":</strong> " +
            HtmlEscape(SpielZeitText(AKontext.Daten.Spielplan, ASpiel.Zeit)) + "&nbsp;&nbsp; <strong>" +
            E("cSpMannschaftsplanHalleText", "Halle/Tisch") + ":</strong> " +
            HtmlEscape(HallenNameText(AKontext.Daten.Hallen, ASpiel.IdHalle)) + "</div>",
        "<div class=\"zettelzeile\"><strong>" + E("cSpVorabGegnerText", "Gegner") +
            ":</strong> <span class=\"schreiblinie\"></span></div>",
        "<div class=\"quelle\"><strong>" + E("cSpVorabGegnerQuelleText", "Gegner wird bestimmt durch") +
            ":</strong> " + HtmlEscape(VorabSeitenText(AKontext.Basis, AGegner)) + "</div>",
        "</div>",
    };
}

// Each match with a placeholder on either side gets a page with two slips, one per side, so an
// already known side still gets its slip, showing its team name as the source.
TZeilen FolgespielZettel(const TVorabKontext& AKontext, const TSpieleListe& ASpiele) {
    TZeilen Zeilen;
    for (const auto& Spiel : ASpiele) {
        if (!HatPlatzhalterS(Spiel)) {
            continue;
        }
        Zeilen.emplace_back("<div class=\"page\">");
        Anhaengen(Zeilen, Zettel(AKontext, Spiel, Spiel.IdM1, Spiel.IdM2));
        Anhaengen(Zeilen, Zettel(AKontext, Spiel, Spiel.IdM2, Spiel.IdM1));
        Zeilen.emplace_back("</div>");
    }
    return Zeilen;
}

// A single page listing every match with a placeholder; page, header and table head are written
// even when no match qualifies.
TZeilen Spielleiteruebersicht(const TVorabKontext& AKontext, const TSpieleListe& ASpiele) {
    TZeilen Zeilen = {"<div class=\"page\">"};
    Anhaengen(Zeilen,
              VorabKopf(AKontext,
                        PlanText("cSpVorabSpielleiterTitelText", "Spielleiterübersicht für Folgespiele"),
                        {}));
    Zeilen.push_back(Hinweis());
    Anhaengen(Zeilen, VorabTabellenKopf({SpalteSpiel,
                                         SpalteZeit,
                                         {"halle", "cSpMannschaftsplanHalleText", "Halle/Tisch"},
                                         SpalteRunde,
                                         SpalteMannschaft1,
                                         SpalteMannschaft2}));
    for (const auto& Spiel : ASpiele) {
        if (HatPlatzhalterS(Spiel)) {
            VorabTabellenZeile(Zeilen, Spiel.SpielNr,
                               {HtmlEscape(SpielZeitText(AKontext.Daten.Spielplan, Spiel.Zeit)),
                                HtmlEscape(HallenNameText(AKontext.Daten.Hallen, Spiel.IdHalle)),
                                HtmlEscape(RundeAnzeigeText(AKontext.Basis, Spiel)),
                                SeitenZelle(AKontext.Basis, Spiel.IdM1),
                                SeitenZelle(AKontext.Basis, Spiel.IdM2)});
        }
    }
    // Closes the body, the table and the page in one line, pairing with VorabTabellenKopf and the
    // page div opened above.
    Zeilen.emplace_back("</tbody></table></div>");
    return Zeilen;
}

} // namespace

// Values 0 to 3 are cast directly; any other number, such as -1 or 7, becomes Alle.
TMannschaftsplanModus MannschaftsplanModus(int AModus) {
    return AModus >= 0 && AModus <= 3 ? static_cast<TMannschaftsplanModus>(AModus)
                                      : TMannschaftsplanModus::Alle;
}

// Chooses the teams that get a page, the file name and the message for an empty selection. Each id
// is taken once, in first-seen order, and only if it names a team in the data, so placeholder
// codes and unknown ids never enter.
TMannschaftsplanAuswahl MannschaftsplanAuswahl(const TDaten& ADaten, TMannschaftsplanModus AModus,
                                               std::optional<int32_t> AMarkiertId) {
    TMannschaftsplanAuswahl Auswahl;
    const auto Aufnehmen = [&](int32_t AId) {
        if (ADaten.Mannschaften.FindIndex(AId) >= 0 &&
            std::find(Auswahl.Mannschaften.begin(), Auswahl.Mannschaften.end(), AId) ==
                Auswahl.Mannschaften.end()) {
            Auswahl.Mannschaften.push_back(AId);
        }
    };
    // Fetched once for use by the Offen and Ergaenzung loops.
    const auto Spiele = ADaten.Spielplan.GetListe();
    switch (AModus) {
    case TMannschaftsplanModus::Alle:
        // Alle takes every team in list order, even teams without matches; they later get a page
        // with the no-matches row.
        for (int i = 0; i < ADaten.Mannschaften.Count(); ++i) {
            Aufnehmen(ADaten.Mannschaften.Get(i).Id);
        }
        Auswahl.Dateiname =
            PlanText("cSpMannschaftsplaeneHtmlDateinameAlle", "mannschaftsspielplaene_alle.html");
        Auswahl.Meldung = PlanText("cSpMannschaftsplaeneHtmlKeineSpieleText",
                                   "Es sind keine Mannschaftsspiele für die Ausgabe vorhanden.");
        break;
    case TMannschaftsplanModus::Offen:
    case TMannschaftsplanModus::Ergaenzung: {
        const bool NeuS = AModus == TMannschaftsplanModus::Ergaenzung;
        for (const auto& Spiel : Spiele) {
            if (Spiel.SpielStatus != TSpielStatus::ssOffen) {
                continue;
            }
            // Offen takes both sides of each open match; Ergaenzung takes a side only when its own
            // flag is set. Example: an open match with flags {false, true} adds only IdM2 in
            // Ergaenzung.
            if (!NeuS || Spiel.MannschaftsplanNeuS[0]) {
                Aufnehmen(Spiel.IdM1);
            }
            if (!NeuS || Spiel.MannschaftsplanNeuS[1]) {
                Aufnehmen(Spiel.IdM2);
            }
        }
        if (NeuS) {
            Auswahl.Dateiname =
                PlanText("cSpMannschaftsplaeneHtmlDateinameNeu", "mannschaftsspielplaene_ergaenzungen.html");
            Auswahl.Meldung = PlanText("cSpMannschaftsplaeneHtmlKeineNeuenText",
                                       "Es gibt keine Ergänzungen für neu aufgelöste Spiele.");
        } else {
            Auswahl.Dateiname = PlanText("cSpMannschaftsplaeneHtmlDateinameOffen",
                                         "mannschaftsspielplaene_offene_spiele.html");
            Auswahl.Meldung = PlanText("cSpMannschaftsplaeneHtmlKeineOffenenText",
                                       "Es sind keine offenen Mannschaftsspiele für die Ausgabe vorhanden.");
        }
        break;
    }
    case TMannschaftsplanModus::Markiert:
        // Without a marked id, or when the schedule lacks it, Index is -1 and no team is taken, so
        // the marked-match message remains.
        if (const int Index = AMarkiertId ? ADaten.Spielplan.FindIndex(*AMarkiertId) : -1; Index >= 0) {
            const auto Spiel = ADaten.Spielplan.Get(Index);
            Aufnehmen(Spiel.IdM1);
            Aufnehmen(Spiel.IdM2);
        }
        Auswahl.Dateiname = PlanText("cSpMannschaftsplaeneHtmlDateinameMarkiert",
                                     "mannschaftsspielplaene_markiertes_spiel.html");
        Auswahl.Meldung = PlanText("cSpMannschaftsplaeneHtmlKeinMarkiertesText",
                                   "Das markierte Spiel enthält noch keine feststehenden Mannschaften.");
        break;
    }
    // The message survives only for an empty selection.
    if (!Auswahl.Mannschaften.empty()) {
        Auswahl.Meldung.clear();
    }
    return Auswahl;
}

// For each selected team still present in the evaluation base, filters its matches with
// PlanSpielS, skips it only in Ergaenzung mode when nothing is left, sorts the matches and renders
// its page.
TZeilen MannschaftsplaeneHtml(const TDaten& ADaten, const TMannschaftsplanAuswahl& AAuswahl,
                              TMannschaftsplanModus AModus, const TDokumentUmgebung& AUmgebung) {
    const std::string Logo = LogoDataUri(ADaten);
    const TAuswertungsbasis Basis(ADaten);
    TZeilen Rumpf;
    for (const int32_t Id : AAuswahl.Mannschaften) {
        const auto* Team = Basis.Mannschaft(Id);
        if (Team == nullptr) {
            continue;
        }
        TSpieleListe Spiele;
        for (const auto& Spiel : Basis.Spiele()) {
            if (PlanSpielS(Spiel, Id, AModus)) {
                Spiele.push_back(Spiel);
            }
        }
        if (Spiele.empty() && AModus == TMannschaftsplanModus::Ergaenzung) {
            continue;
        }
        // Sorted by time, then match number; stable_sort keeps the base order for equal pairs.
        // Example: 10:00 #7 and 9:30 #9 put #9 first.
        std::stable_sort(Spiele.begin(), Spiele.end(), [](const TSpielRec& A, const TSpielRec& B) {
            return A.Zeit != B.Zeit ? A.Zeit < B.Zeit : A.SpielNr < B.SpielNr;
        });
        Anhaengen(Rumpf, TeamSeite(ADaten, Basis, *Team, Spiele, AModus, !Logo.empty()));
    }
    return HtmlDokument(AUmgebung, PlanText("cSpMannschaftsplanTitelText", "Mannschaftsspielplan"),
                        PlanStil(Logo), Rumpf);
}

// Clears the flag of every flagged side whose team is in the list and returns how many were
// cleared, e.g. 2 for one match with both listed sides flagged. In Offen mode only open matches
// are touched; in every other mode all matches are, whatever their status.
int MannschaftsplanFlagsLoeschen(TSpielplan& ASpielplan, const std::vector<int32_t>& AMannschaften,
                                 TMannschaftsplanModus AModus) {
    int Geloescht = 0;
    for (int i = 0; i < ASpielplan.Count(); ++i) {
        // Works on a copy and writes it back with Put only when a flag changed, so untouched
        // records are not rewritten.
        TSpielRec Spiel = ASpielplan.Get(i);
        if (AModus == TMannschaftsplanModus::Offen && Spiel.SpielStatus != TSpielStatus::ssOffen) {
            continue;
        }
        bool GeaendertS = false;
        for (std::size_t Seite = 0; Seite < 2; ++Seite) {
            const int32_t Id = Seite == 0 ? Spiel.IdM1 : Spiel.IdM2;
            if (Spiel.MannschaftsplanNeuS[Seite] &&
                std::find(AMannschaften.begin(), AMannschaften.end(), Id) != AMannschaften.end()) {
                Spiel.MannschaftsplanNeuS[Seite] = false;
                GeaendertS = true;
                ++Geloescht;
            }
        }
        if (GeaendertS) {
            ASpielplan.Put(i, Spiel);
        }
    }
    return Geloescht;
}

// The format expects a number and four strings in this order: match number, hall, time, side 1 and
// side 2, each side named as GegnerText does.
std::string MannschaftsplanBestaetigenText(const TDaten& ADaten, const TSpielRec& ASpiel) {
    const TAuswertungsbasis Basis(ADaten);
    return Format(
        PlanText("cSpMannschaftsplaeneHtmlMarkiertBestaetigenText",
                 "Markiertes Spiel für die Mannschaftsplan-Ausgabe:\r\nSpiel %d, Halle/Tisch: %s, Zeit: %s "
                 "h\r\n%s gegen %s\r\n\r\nFür die bereits feststehenden Mannschaften dieses Spiels die "
                 "vollständigen Mannschaftsspielpläne als HTML speichern?"),
        {int64_t{ASpiel.SpielNr}, HallenNameText(ADaten.Hallen, ASpiel.IdHalle),
         SpielZeitText(ADaten.Spielplan, ASpiel.Zeit), GegnerText(Basis, ASpiel.IdM1),
         GegnerText(Basis, ASpiel.IdM2)});
}

// Resolves mode and selection, builds a confirmation question only in Markiert mode with a
// non-empty selection, and hands everything to DokumentBefehl. Returns true only when the
// flag-clearing callback ran and cleared at least one flag.
bool MannschaftsplaeneHtmlSpeichern(TDaten& ADaten, int AModus, std::optional<int32_t> AMarkiertId,
                                    TRueckfragen& ARueckfragen, const TDokumentUmgebung& AUmgebung) {
    const auto Modus = MannschaftsplanModus(AModus);
    const auto Auswahl = MannschaftsplanAuswahl(ADaten, Modus, AMarkiertId);
    std::optional<TDokumentFrage> Frage;
    if (Modus == TMannschaftsplanModus::Markiert && !Auswahl.Mannschaften.empty()) {
        // A team of the selection was found in the marked match, so the match exists.
        Frage =
            TDokumentFrage{PlanText("cSpMannschaftsplaeneHtmlMarkiertBestaetigenTitelText",
                                    "Mannschaftsspielpläne speichern"),
                           MannschaftsplanBestaetigenText(
                               ADaten, ADaten.Spielplan.Get(ADaten.Spielplan.FindIndex(*AMarkiertId))),
                           Translate("ScheduleDialogs", "SaveTeamSchedules", "Mannschaftspläne &speichern"),
                           Translate("Common", "Cancel", "&Abbrechen")};
    }
    int Geloescht = 0;
    // The first callback builds the document, the second clears the selected teams' flags;
    // Geloescht is captured by reference and stays 0 unless DokumentBefehl runs the second one.
    DokumentBefehl(
        ADaten.Spielplan, ARueckfragen, Auswahl.Meldung, Frage,
        {PlanText("cSpMannschaftsplaeneHtmlDialogTitel", "Mannschaftsspielpläne als HTML speichern"),
         Auswahl.Dateiname,
         PlanText("cSpMannschaftsplaeneHtmlFehlerText",
                  "Die HTML-Datei mit den Mannschaftsspielplänen konnte nicht gespeichert werden:")},
        [&] { return MannschaftsplaeneHtml(ADaten, Auswahl, Modus, AUmgebung); },
        [&] { Geloescht = MannschaftsplanFlagsLoeschen(ADaten.Spielplan, Auswahl.Mannschaften, Modus); });
    return Geloescht > 0;
}

// Values 0 to 4 are cast directly; any other number falls back to Komplett.
TVorabModus VorabModus(int AModus) {
    return AModus >= 0 && AModus <= 4 ? static_cast<TVorabModus>(AModus) : TVorabModus::Komplett;
}

// Stops at the first match with a placeholder; an empty schedule gives false.
bool PlatzhalterVorhanden(const TSpielplan& ASpielplan) {
    for (int i = 0; i < ASpielplan.Count(); ++i) {
        if (HatPlatzhalterS(ASpielplan.Get(i))) {
            return true;
        }
    }
    return false;
}

// Komplett and any mode not named here share the default file name.
std::string VorabDateiname(TVorabModus AModus) {
    switch (AModus) {
    case TVorabModus::Hallen:
        return PlanText("cSpVorabDateinameHallen", "vorabunterlagen_hallenspielplaene.html");
    case TVorabModus::Tischprotokolle:
        return PlanText("cSpVorabDateinameTischprotokolle", "vorabunterlagen_blanko_tischprotokolle.html");
    case TVorabModus::FolgespielZettel:
        return PlanText("cSpVorabDateinameFolgespielZettel", "vorabunterlagen_folgespiel_zettel.html");
    case TVorabModus::Spielleiter:
        return PlanText("cSpVorabDateinameSpielleiter", "vorabunterlagen_spielleiteruebersicht.html");
    default:
        return PlanText("cSpVorabDateinameKomplett", "vorabunterlagen_komplett.html");
    }
}

// Returns the reason not to save, or an empty string: the no-schedule text first, then, for the
// two follow-up modes only, a note when no match has a placeholder.
std::string VorabMeldung(const TDaten& ADaten, TVorabModus AModus) {
    if (auto Text = KeinSpielplanText(ADaten.Spielplan); !Text.empty()) {
        return Text;
    }
    if ((AModus == TVorabModus::FolgespielZettel || AModus == TVorabModus::Spielleiter) &&
        !PlatzhalterVorhanden(ADaten.Spielplan)) {
        return PlanText("cSpVorabKeineFolgespieleText",
                        "Es sind keine Spiele mit noch nicht aufgelösten Platzhaltern vorhanden.");
    }
    return {};
}

// Hall-ordered copies feed the hall schedules and blank protocols; time-ordered copies feed the
// slips and the referee overview.
TZeilen VorabUnterlagenHtml(const TDaten& ADaten, TVorabModus AModus, const TDokumentUmgebung& AUmgebung) {
    const std::string Logo = LogoDataUri(ADaten);
    const TAuswertungsbasis Basis(ADaten);
    const TVorabKontext Kontext{ADaten, Basis, !Logo.empty()};
    auto NachHalle = ADaten.Spielplan.GetListe();
    NachHalleSortieren(NachHalle, ADaten.Hallen);
    auto NachZeit = ADaten.Spielplan.GetListe();
    NachZeitSortieren(NachZeit, ADaten.Hallen);

    TZeilen Rumpf;
    std::string Titel;
    switch (AModus) {
    case TVorabModus::Komplett:
        Titel = PlanText("cSpVorabKomplettTitelText", "Vorab-Unterlagen zum handschriftlichen Ausfüllen");
        Rumpf = Hallenplaene(Kontext, NachHalle);
        Anhaengen(Rumpf, BlankoProtokolle(Kontext, NachHalle));
        // Komplett adds the follow-up sections only when a placeholder exists, so it never prints
        // an empty referee overview.
        if (PlatzhalterVorhanden(ADaten.Spielplan)) {
            Anhaengen(Rumpf, FolgespielZettel(Kontext, NachZeit));
            Anhaengen(Rumpf, Spielleiteruebersicht(Kontext, NachZeit));
        }
        break;
    case TVorabModus::Hallen:
        Titel = HallenTitel();
        Rumpf = Hallenplaene(Kontext, NachHalle);
        break;
    case TVorabModus::Tischprotokolle:
        Titel = PlanText("cSpVorabTischprotokolleTitelText", "Blanko-Tischprotokoll");
        Rumpf = BlankoProtokolle(Kontext, NachHalle);
        break;
    case TVorabModus::FolgespielZettel:
        Titel = PlanText("cSpVorabFolgespielZettelTitelText", "Folgespiel-Zettel");
        Rumpf = FolgespielZettel(Kontext, NachZeit);
        break;
    case TVorabModus::Spielleiter:
        Titel = PlanText("cSpVorabSpielleiterTitelText", "Spielleiterübersicht für Folgespiele");
        Rumpf = Spielleiteruebersicht(Kontext, NachZeit);
        break;
    }
    // VorabStil gets the same logo that set the context flag, so the logo rule and element match.
    return HtmlDokument(AUmgebung, Titel, VorabStil(Logo), Rumpf);
}

// Passes no confirmation question and an empty second callback, so saving this document changes
// nothing in the data.
void VorabUnterlagenHtmlSpeichern(const TDaten& ADaten, int AModus, TRueckfragen& ARueckfragen,
                                  const TDokumentUmgebung& AUmgebung) {
    const auto Modus = VorabModus(AModus);
    DokumentBefehl(ADaten.Spielplan, ARueckfragen, VorabMeldung(ADaten, Modus), std::nullopt,
                   {PlanText("cSpVorabDialogTitel", "Vorab-Unterlagen als HTML speichern"),
                    VorabDateiname(Modus),
                    PlanText("cSpVorabFehlerText",
                             "Die HTML-Datei mit den Vorab-Unterlagen konnte nicht gespeichert werden:")},
                   [&] { return VorabUnterlagenHtml(ADaten, Modus, AUmgebung); }, {});
}

} // namespace rundora

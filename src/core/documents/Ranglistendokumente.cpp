/*
 * Produces the ranking and scorer outputs, both as tab-separated clipboard text and as printable
 * HTML. RanglistenAnsicht turns one evaluation of one category into visible column titles and
 * rows. RanglisteKopieren and the HTML sections both consume it, so the column choice and number
 * alignment are the same in every output. Mode 0 covers the shown category and mode 1 men then
 * women; for the ranking report, mode 2 covers every used evaluation of both. The HTML path runs
 * RanglisteZeilen, RanglistenBericht, the section writers and HtmlDokument, and the save commands
 * wrap it with the file dialog. An empty ranking yields no document, a false flag or a
 * TDatenFehler, depending on the caller.
 */
#include "documents/Ranglistendokumente.h"

#include "data/DatenFehler.h"
#include "documents/DokumentTexte.h"
#include "evaluation/Auswertungen.h"
#include "evaluation/Endstand.h"
#include "evaluation/Erklaerungen.h"
#include "evaluation/Rangliste.h"
#include "evaluation/Torschuetzen.h"
#include "texts/Format.h"
#include "texts/Sprache.h"
#include "texts/Textwerkzeuge.h"

#include <algorithm>

namespace rundora {

namespace {

// Indices into the twelve padded column titles. The team and info columns hold text and stay left
// aligned; D is relabelled for the statistics.
constexpr std::size_t SpalteMannschaft = 1;
constexpr std::size_t SpalteD = 8;
constexpr std::size_t SpalteInfo = 11;

// Only these two statistic evaluations drop the win, draw, loss, point and penalty columns.
bool StatistikAuswahl(int32_t AAuswahl) {
    return AAuswahl == AuswahlBesteOffensive || AAuswahl == AuswahlBesteDefensive;
}

// A category without any team is skipped entirely by every report and copy.
bool MannschaftenVorhanden(const TAuswertungsbasis& ABasis, bool ADamenS) {
    const auto& M = ABasis.Mannschaften();
    return std::any_of(M.begin(), M.end(), [ADamenS](const auto& R) { return R.DamenS == ADamenS; });
}

bool GastVorhanden(const TAuswertungsbasis& ABasis, bool ADamenS) {
    const auto& M = ABasis.Mannschaften();
    return std::any_of(M.begin(), M.end(),
                       [ADamenS](const auto& R) { return R.DamenS == ADamenS && R.GastS; });
}

// Mode 1 yields men (false) before women (true); any other value yields only the given category.
std::vector<bool> Kategorien(int AModus, bool ADamenS) {
    return AModus == 1 ? std::vector<bool>{false, true} : std::vector<bool>{ADamenS};
}

// Heading line of the copied table; it says "championship" only when that view is chosen and a
// guest team plays in the first or last category copied.
std::string KopierWertungsZeile(const TAuswertungsbasis& ABasis, const std::vector<bool>& AKategorien,
                                bool AMeisterschaftGewaehltS) {
    // With one category, front and back are the same entry; with two, both are checked. So the
    // championship line needs a guest team in a copied category, not just the chosen view.
    const bool MeisterschaftS = AMeisterschaftGewaehltS && (GastVorhanden(ABasis, AKategorien.front()) ||
                                                            GastVorhanden(ABasis, AKategorien.back()));
    return MeisterschaftS
               ? DirektText("EvaluationModeChampionship",
                            "Wertung: Meisterschaftswertung ohne Gastmannschaften und Gastspiele.")
               : DirektText("EvaluationModeTournament",
                            "Wertung: Turnierwertung einschließlich Gastmannschaften und Gastspiele.");
}

// ---- HTML ----

// The style rules of both reports that differ only in a few lines.
TZeilen KopfStil() {
    return {".kopf { display: flex; justify-content: space-between; align-items: flex-start; "
            "border-bottom: 1px solid #000; padding-bottom: 3mm; margin-bottom: 4mm; }",
            ".titel { font-size: 18pt; font-weight: bold; margin-bottom: 1mm; }",
            ".untertitel { font-size: 14pt; font-weight: bold; margin-bottom: 1mm; }",
            ".meta { line-height: 1.4; }"};
}

// The logo is the CSS background of a fixed 45 by 25 mm box. The rule is added only when there is
// a logo, just as SektionsKopf adds the box only then.
void LogoStil(TZeilen& AStil, const std::string& ALogo) {
    if (!ALogo.empty()) {
        AStil.push_back(".logoBox { width: 45mm; height: 25mm; flex: 0 0 45mm; background-image: url(\"" +
                        ALogo +
                        "\"); background-repeat: no-repeat; background-position: right top; "
                        "background-size: contain; }");
    }
}

TZeilen RanglistenStil(const std::string& ALogo) {
    // Landscape A4; a section marked folgeseite starts on a new page, while an unmarked first
    // section does not.
    TZeilen Stil = {"@page { size: A4 landscape; margin: 10mm; }",
                    "body { font-family: Arial, sans-serif; font-size: 10pt; color: #000; margin: 0; }",
                    ".auswertung { break-inside: auto; }",
                    ".auswertung.folgeseite { page-break-before: always; break-before: page; }"};
    for (auto& Z : KopfStil()) {
        Stil.push_back(std::move(Z));
    }
    LogoStil(Stil, ALogo);
    // Table headers repeat on every printed page, and rows are kept whole across page breaks.
    for (const char* Z :
         {"table { width: 100%; border-collapse: collapse; table-layout: auto; font-size: 9.2pt; }",
          "thead { display: table-header-group; }", "tr { break-inside: avoid; page-break-inside: avoid; }",
          "th, td { border: 1px solid #000; padding: 1.25mm; vertical-align: top; }",
          "th { background: #eee; text-align: left; }", ".zahl { text-align: center; white-space: nowrap; }",
          ".hinweis { margin-top: 3mm; font-size: 9pt; line-height: 1.35; }",
          ".legende { margin-top: 5mm; padding-top: 3mm; border-top: 1px solid #000; font-size: 9pt; "
          "line-height: 1.35; }"}) {
        Stil.emplace_back(Z);
    }
    return Stil;
}

// The same layout as the ranking style, with slightly larger table text and padding, plus a
// centred style for the row shown when the list is empty.
TZeilen TorschuetzenStil(const std::string& ALogo) {
    TZeilen Stil = {"@page { size: A4 landscape; margin: 10mm; }",
                    "body { font-family: Arial, sans-serif; font-size: 10pt; color: #000; margin: 0; }",
                    ".kategorie { break-inside: auto; }",
                    ".kategorie.folgeseite { page-break-before: always; break-before: page; }"};
    for (auto& Z : KopfStil()) {
        Stil.push_back(std::move(Z));
    }
    LogoStil(Stil, ALogo);
    for (const char* Z :
         {"table { width: 100%; border-collapse: collapse; table-layout: auto; font-size: 9.5pt; }",
          "thead { display: table-header-group; }", "tr { break-inside: avoid; page-break-inside: avoid; }",
          "th, td { border: 1px solid #000; padding: 1.4mm; vertical-align: top; }",
          "th { background: #eee; text-align: left; }", ".zahl { text-align: center; white-space: nowrap; }",
          ".legende { margin-top: 3mm; font-size: 9pt; line-height: 1.35; }",
          ".leer { text-align: center; padding: 5mm; }"}) {
        Stil.emplace_back(Z);
    }
    return Stil;
}

// The header block of a section: title, subtitle, championship line, the tournament's details
// with the time stamp, and the logo.
void SektionsKopf(TZeilen& AZeilen, const TDaten& ADaten, const TDokumentUmgebung& AUmgebung,
                  const std::string& ALogo, const std::string& ATitel, const std::string& AUntertitel,
                  const std::string& AWertung) {
    // The head is a flex row: the text block on the left, the logo box on the right, with a rule
    // below.
    AZeilen.emplace_back("<div class=\"kopf\">");
    AZeilen.emplace_back("<div>");
    AZeilen.push_back("<div class=\"titel\">" + HtmlEscape(ATitel) + "</div>");
    AZeilen.push_back("<div class=\"untertitel\">" + HtmlEscape(AUntertitel) + "</div>");
    AZeilen.push_back("<div>" + HtmlEscape(AWertung) + "</div>");
    AZeilen.emplace_back("<div class=\"meta\">");
    // KopfDetailZeilen supplies the tournament details, which are appended unchanged.
    for (auto& Z : KopfDetailZeilen(ADaten)) {
        AZeilen.push_back(std::move(Z));
    }
    // The stamp is taken from AUmgebung.Jetzt and escaped before Format puts it into the
    // translated pattern.
    AZeilen.push_back(
        DirektText("UpdatedHtmlPrefix", "<strong>Stand:</strong> ") +
        Format(DirektText("UpdatedHtmlValue", "%s h"), {HtmlEscape(DokumentZeitText(AUmgebung.Jetzt))}));
    AZeilen.emplace_back("</div>");
    AZeilen.emplace_back("</div>");
    // The box has no content; the image comes from the .logoBox rule that LogoStil added for the
    // same logo.
    if (!ALogo.empty()) {
        AZeilen.push_back(
            DirektText("TournamentLogoAriaHtml", "<div class=\"logoBox\" aria-label=\"Turnierlogo\"></div>"));
    }
    AZeilen.emplace_back("</div>");
}

std::string RanglisteTitel() {
    return PlanText("cSpT3HtmlTitelText", "Ranglistenbericht");
}

std::string TorschuetzenTitel() {
    return PlanText("cSpT4HtmlTitelText", "Torschützenliste");
}

// ASektionen is the caller's count across all categories and evaluations. The first section starts
// without a page break and every later one with it; RanglistenBericht reads the count to tell
// whether anything was written.
void RanglistenSektion(TZeilen& AZeilen, int& ASektionen, const TDaten& ADaten,
                       const TAuswertungsbasis& ABasis, const TRanglistenAnsicht& AAnsicht,
                       bool AMeisterschaftGewaehltS, const TDokumentUmgebung& AUmgebung,
                       const std::string& ALogo) {
    AZeilen.emplace_back(ASektionen == 0 ? "<section class=\"auswertung\">"
                                         : "<section class=\"auswertung folgeseite\">");
    ++ASektionen;
    SektionsKopf(AZeilen, ADaten, AUmgebung, ALogo, RanglisteTitel(),
                 AusgabeKategorieWort(AAnsicht.DamenS) + " - " + AAnsicht.Titel,
                 WertungsZeile(ABasis, AAnsicht.DamenS, AMeisterschaftGewaehltS));
    // Header and body cells look up the same ZahlS flags. RanglistenAnsicht builds Spalten, ZahlS
    // and every row from the same visible indices, so cell k of a row lines up with title k.
    const auto Zelle = [&AAnsicht](std::size_t k, const char* AArt) {
        return std::string("<") + AArt + (AAnsicht.ZahlS[k] ? " class=\"zahl\">" : ">");
    };
    AZeilen.emplace_back("<table>");
    AZeilen.emplace_back("<thead><tr>");
    for (std::size_t k = 0; k < AAnsicht.Spalten.size(); ++k) {
        AZeilen.push_back(Zelle(k, "th") + HtmlEscape(AAnsicht.Spalten[k]) + "</th>");
    }
    AZeilen.emplace_back("</tr></thead>");
    AZeilen.emplace_back("<tbody>");
    for (const auto& Zeile : AAnsicht.Zeilen) {
        AZeilen.emplace_back("<tr>");
        for (std::size_t k = 0; k < Zeile.size(); ++k) {
            AZeilen.push_back(Zelle(k, "td") + HtmlEscape(Zeile[k]) + "</td>");
        }
        AZeilen.emplace_back("</tr>");
    }
    AZeilen.emplace_back("</tbody>");
    AZeilen.emplace_back("</table>");
    // Only evaluations for which AuswertungsHinweis returns text get a note below their table.
    if (const auto Hinweis = AuswertungsHinweis(AAnsicht.Auswahl); !Hinweis.empty()) {
        AZeilen.emplace_back("<div class=\"hinweis\">");
        AZeilen.push_back(HtmlEscapeLines(Hinweis));
        AZeilen.emplace_back("</div>");
    }
    AZeilen.emplace_back("</section>");
}

// The evaluations of a full report: every entry of the list that is not marked unused.
std::vector<int32_t> BerichtsAuswertungen(const TAuswertungsbasis& ABasis, bool ADamenS,
                                          bool AMeisterschaftGewaehltS) {
    // An entry is dropped when its text contains the translated marker in parentheses, compared in
    // lower case. With the default text, any entry containing (nicht verwendet), in any letter
    // case, is left out.
    const std::string Unbenutzt = "(" + Klein(DirektText("StatusUnused", "nicht verwendet")) + ")";
    std::vector<int32_t> Liste;
    for (const auto& E : AuswertungsListe(ABasis, ADamenS, AMeisterschaftGewaehltS)) {
        if (Klein(E.Text).find(Unbenutzt) == std::string::npos) {
            Liste.push_back(E.Auswahl);
        }
    }
    return Liste;
}

void TorschuetzenSektion(TZeilen& AZeilen, const TDaten& ADaten, const TAuswertungsbasis& ABasis,
                         bool ADamenS, bool AFolgeseiteS, bool AMeisterschaftGewaehltS,
                         const TDokumentUmgebung& AUmgebung, const std::string& ALogo) {
    // The club and nation flags decide both the header cells here and the row cells below, which
    // keeps them aligned.
    const bool VereinS = ADaten.Mannschaften.VereinS;
    const bool NationS = ADaten.Mannschaften.NationS;
    AZeilen.emplace_back(AFolgeseiteS ? "<section class=\"kategorie folgeseite\">"
                                      : "<section class=\"kategorie\">");
    // The subtitle is only the category word; the evaluation line still depends on the guest teams
    // of that category.
    SektionsKopf(AZeilen, ADaten, AUmgebung, ALogo, TorschuetzenTitel(), AusgabeKategorieWort(ADamenS),
                 WertungsZeile(ABasis, ADamenS, AMeisterschaftGewaehltS));
    AZeilen.emplace_back("<table>");
    AZeilen.emplace_back("<thead><tr>");
    AZeilen.push_back(DirektText("PlaceThHtml", "<th class=\"zahl\">Platz</th>"));
    AZeilen.push_back(DirektText("NoCodeThHtml", "<th>Nr./Kürzel</th>"));
    AZeilen.push_back(DirektText("PlayerThHtml", "<th>Spieler</th>"));
    AZeilen.push_back(DirektText("TeamThHtml", "<th>Mannschaft</th>"));
    if (VereinS) {
        AZeilen.push_back(DirektText("ClubThHtml", "<th>Verein</th>"));
    }
    if (NationS) {
        AZeilen.push_back(DirektText("NationThHtml", "<th>Nation</th>"));
    }
    AZeilen.push_back(DirektText("TotalThHtml", "<th class=\"zahl\">Gesamt</th>"));
    // Four abbreviation columns follow the total, in the same order as the values in each row.
    for (const auto& [Key, Vorgabe] : {std::pair{"GoalAbbrev", "T"}, std::pair{"ExtraTimeAbbrev", "VL"},
                                       std::pair{"PenaltyAbbrev", "FW"}, std::pair{"OwnGoalAbbrev", "ET"}}) {
        AZeilen.push_back("<th class=\"zahl\">" + HtmlEscape(DirektText(Key, Vorgabe)) + "</th>");
    }
    AZeilen.emplace_back("</tr></thead>");
    AZeilen.emplace_back("<tbody>");
    // The list is computed for this category only and follows the championship choice.
    const auto Liste = TorschuetzenlisteBerechnen(ABasis, ADamenS, AMeisterschaftGewaehltS);
    const auto Zahl = [](int64_t AWert) { return "<td class=\"zahl\">" + std::to_string(AWert) + "</td>"; };
    const auto Text = [](const std::string& AWert) { return "<td>" + HtmlEscape(AWert) + "</td>"; };
    for (const auto& R : Liste) {
        AZeilen.emplace_back("<tr>");
        AZeilen.push_back(Zahl(R.Platz));
        AZeilen.push_back(Text(R.Nummer));
        AZeilen.push_back(Text(R.SpielerName));
        AZeilen.push_back(Text(R.MannschaftName));
        if (VereinS) {
            AZeilen.push_back(Text(R.Verein));
        }
        if (NationS) {
            AZeilen.push_back(Text(R.Nation));
        }
        // The total adds regular, extra-time and deciding free-throw goals, and leaves out own
        // goals: 3, 1 and 2 give 6 whatever the own goals are.
        AZeilen.push_back(Zahl(R.Tore + R.VerlaengerungTore + R.FreiwurfTreffer));
        AZeilen.push_back(Zahl(R.Tore));
        AZeilen.push_back(Zahl(R.VerlaengerungTore));
        AZeilen.push_back(Zahl(R.FreiwurfTreffer));
        AZeilen.push_back(Zahl(R.Eigentore));
        AZeilen.emplace_back("</tr>");
    }
    if (Liste.empty()) {
        // The cell spans every column. Place, number, player, team, total and the four
        // abbreviations make 9, plus club and nation when shown, so at most 11.
        const int Spalten = 9 + (VereinS ? 1 : 0) + (NationS ? 1 : 0);
        AZeilen.push_back("<tr><td class=\"leer\" colspan=\"" + std::to_string(Spalten) + "\">" +
                          HtmlEscape(PlanText("cSpT4HtmlKeineEintraegeText",
                                              "Für diese Kategorie sind noch keine Torschützen vorhanden.")) +
                          "</td></tr>");
    }
    AZeilen.emplace_back("</tbody>");
    AZeilen.emplace_back("</table>");
    AZeilen.push_back(
        DirektText("ScorerLegendHtml1",
                   "<div class=\"legende\"><strong>Legende:</strong> Gesamt = T + VL + FW; ") +
        DirektText("ScorerLegendHtml2",
                   "T = Tore in der regulären Spielzeit einschließlich Strafwurftoren im Spiel; ") +
        DirektText("ScorerLegendHtml3", "VL = Verlängerungstore; FW = Freiwurftreffer zur Entscheidung; ") +
        DirektText("ScorerLegendHtml4", "ET = Eigentore einschließlich Eigentore in der Verlängerung. ") +
        DirektText("ScorerLegendHtml5", "Eigentore beeinflussen die Platzierung nicht.</div>"));
    AZeilen.emplace_back("</section>");
}

// The ranking report for the categories in order: one section per evaluation with rows
// (AAuswahl, or every used evaluation when it is empty), then the legend. Nothing without a
// section.
std::optional<TZeilen> RanglistenBericht(const TDaten& ADaten, const std::vector<bool>& AKategorien,
                                         std::optional<int32_t> AAuswahl, bool AMeisterschaftGewaehltS,
                                         const TDokumentUmgebung& AUmgebung, const TRangSpalten& ASichtbar) {
    // The basis and the logo are built once and shared by every section.
    const TAuswertungsbasis Basis(ADaten);
    const std::string Logo = LogoDataUri(ADaten);
    TZeilen Rumpf;
    int Sektionen = 0;
    // Categories run in the given order; one without teams adds nothing.
    for (const bool DamenS : AKategorien) {
        if (!MannschaftenVorhanden(Basis, DamenS)) {
            continue;
        }
        // An explicit selection gives one candidate section per category; without one, every used
        // evaluation of that category is a candidate.
        const auto Auswertungen = AAuswahl ? std::vector<int32_t>{*AAuswahl}
                                           : BerichtsAuswertungen(Basis, DamenS, AMeisterschaftGewaehltS);
        for (const auto Auswahl : Auswertungen) {
            const auto Ansicht =
                RanglistenAnsicht(Basis, DamenS, Auswahl, AMeisterschaftGewaehltS, ASichtbar);
            // A view without rows, such as an evaluation with no matches yet, adds no section and
            // is not counted.
            if (!Ansicht.Zeilen.empty()) {
                RanglistenSektion(Rumpf, Sektionen, ADaten, Basis, Ansicht, AMeisterschaftGewaehltS,
                                  AUmgebung, Logo);
            }
        }
    }
    // No section at all means there is nothing to print; the callers turn this into a message or
    // an exception.
    if (Sektionen == 0) {
        return std::nullopt;
    }
    // The legend appears once, after the last section, not once per section.
    Rumpf.emplace_back("<div class=\"legende\">");
    Rumpf.push_back(HtmlEscapeLines(LegendeText()));
    Rumpf.emplace_back("</div>");
    return HtmlDokument(AUmgebung, RanglisteTitel(), RanglistenStil(Logo), Rumpf);
}

TZeilen TorschuetzenZeilen(const TDaten& ADaten, int AModus, bool ADamenS, bool AMeisterschaftGewaehltS,
                           const TDokumentUmgebung& AUmgebung) {
    // Any mode other than 1 counts as the single category.
    const int Modus = AModus == 1 ? 1 : 0;
    const TAuswertungsbasis Basis(ADaten);
    const std::string Logo = LogoDataUri(ADaten);
    TZeilen Rumpf;
    // In mode 1 with both categories, the men's section comes first, so the women's section gets
    // the page break. Without men, the women's section is the first and gets none.
    const bool HerrenS = MannschaftenVorhanden(Basis, false);
    for (const bool DamenS : Kategorien(Modus, ADamenS)) {
        if (MannschaftenVorhanden(Basis, DamenS)) {
            TorschuetzenSektion(Rumpf, ADaten, Basis, DamenS, Modus == 1 && DamenS && HerrenS,
                                AMeisterschaftGewaehltS, AUmgebung, Logo);
        }
    }
    // The document is returned even when no category has teams; its body is then empty.
    return HtmlDokument(AUmgebung, TorschuetzenTitel(), TorschuetzenStil(Logo), Rumpf);
}

std::optional<TZeilen> RanglisteZeilen(const TDaten& ADaten, int AModus, bool ADamenS, int32_t AAuswahl,
                                       bool AMeisterschaftGewaehltS, const TDokumentUmgebung& AUmgebung,
                                       const TRangSpalten& ASichtbar) {
    // Mode 0 is one evaluation of one category, mode 1 the same evaluation for both categories,
    // and mode 2 every used evaluation of both. Unknown modes count as 0.
    const int Modus = (AModus == 1 || AModus == 2) ? AModus : 0;
    return RanglistenBericht(ADaten, Kategorien(Modus == 0 ? 0 : 1, ADamenS),
                             Modus == 2 ? std::nullopt : std::optional<int32_t>(AAuswahl),
                             AMeisterschaftGewaehltS, AUmgebung, ASichtbar);
}

// Labels and patterns alternate, separated by vertical bars.
std::string HtmlDateiFilter() {
    return PlanText("cSpSpielprotokolleHtmlFilter", "HTML-Dateien (*.html)|*.html|Alle Dateien (*.*)|*.*");
}

} // namespace

std::string AusgabeKategorieWort(bool ADamenS) {
    return ADamenS ? PlanText("cSpT4KategorieDamenText", "Damen")
                   : PlanText("cSpT4KategorieHerrenText", "Herren");
}

// The single-category form of the copy heading, used in the section heads.
std::string WertungsZeile(const TAuswertungsbasis& ABasis, bool ADamenS, bool AMeisterschaftGewaehltS) {
    return KopierWertungsZeile(ABasis, {ADamenS}, AMeisterschaftGewaehltS);
}

TRanglistenAnsicht RanglistenAnsicht(const TAuswertungsbasis& ABasis, bool ADamenS, int32_t AAuswahl,
                                     bool AMeisterschaftGewaehltS, const TRangSpalten& ASichtbar) {
    // For a given evaluation, the titles and visibility are the same for both categories, since
    // neither depends on ADamenS.
    TRanglistenAnsicht Ansicht;
    Ansicht.DamenS = ADamenS;
    Ansicht.Auswahl = AAuswahl;
    auto Titel = RangSpaltenTitel();
    // Padding to twelve lets the fixed indices below and the positions of ASichtbar be used
    // whatever RangSpaltenTitel returns.
    Titel.resize(12);
    const bool StatistikS = StatistikAuswahl(AAuswahl);
    // The cleared titles are later dropped by the IstLeer check, whatever ASichtbar says for them.
    if (StatistikS) {
        // The statistics have no wins, draws, losses, points or penalties; D holds the average.
        for (const std::size_t k : {3, 4, 5, 9, 10}) {
            Titel[k].clear();
        }
        Titel[SpalteD] = DirektText("AverageColumn", "Schnitt");
    }
    std::vector<std::size_t> Sichtbar;
    for (std::size_t k = 0; k < Titel.size(); ++k) {
        // A column is shown only when it is switched on and still has a title.
        if (ASichtbar[k] && !IstLeer(Titel[k])) {
            Sichtbar.push_back(k);
            Ansicht.Spalten.push_back(Titel[k]);
            Ansicht.ZahlS.push_back(k != SpalteMannschaft && k != SpalteInfo);
        }
    }
    std::string Status;
    // Without matches no table is computed. The view gets no rows, which every caller treats as
    // nothing to output, and only the status is taken from an empty result.
    if (AuswertungHatSpiele(ABasis, ADamenS, AAuswahl)) {
        const auto Tabelle = AuswertungBerechnen(ABasis, ADamenS, AAuswahl, AMeisterschaftGewaehltS);
        for (std::size_t i = 0; i < Tabelle.Zeilen.size(); ++i) {
            auto Zellen = AuswertungZellen(ABasis, Tabelle, i);
            // Padding keeps the picks by index valid if fewer than twelve cells come back; each
            // row then holds exactly the visible columns.
            Zellen.resize(12);
            std::vector<std::string> Zeile;
            for (const auto k : Sichtbar) {
                Zeile.push_back(std::move(Zellen[k]));
            }
            Ansicht.Zeilen.push_back(std::move(Zeile));
        }
        Status = AuswertungStatus(ABasis, Tabelle, AMeisterschaftGewaehltS);
    } else {
        TRanglistenErgebnis Leer;
        Leer.Auswahl = AAuswahl;
        Leer.DamenS = ADamenS;
        Status = AuswertungStatus(ABasis, Leer, AMeisterschaftGewaehltS);
    }
    // The title is the evaluation's name with its status in parentheses.
    Ansicht.Titel = AuswahlName(AAuswahl) + " (" + Status + ")";
    return Ansicht;
}

TZwischenablageText RanglisteKopieren(const TDaten& ADaten, int AModus, bool ADamenS, int32_t AAuswahl,
                                      bool AMeisterschaftGewaehltS, const TRangSpalten& ASichtbar) {
    // The copy has no full-report mode; anything but 1 is the single category.
    const int Modus = AModus == 1 ? 1 : 0;
    const TAuswertungsbasis Basis(ADaten);
    const auto Bereich = Kategorien(Modus, ADamenS);
    // What the table is, for whoever pastes it: the category (one only) and the evaluation.
    const std::string Titel = RanglisteTitel() + ": " +
                              (Modus == 0 ? AusgabeKategorieWort(ADamenS) + " - " : std::string()) +
                              AuswahlName(AAuswahl);
    // The heading, the evaluation mode line and an empty line come before the table.
    std::vector<std::string> Zeilen = {Titel, KopierWertungsZeile(Basis, Bereich, AMeisterschaftGewaehltS),
                                       ""};
    // The column row is written once, just before the first data row, so it is not repeated for
    // the second category. The titles match for both categories, since they depend only on
    // AAuswahl and ASichtbar.
    bool KopfS = false;
    for (const bool DamenS : Bereich) {
        if (!MannschaftenVorhanden(Basis, DamenS)) {
            continue;
        }
        // The view is built per category; a category that has teams but no matches brings no rows.
        const auto Ansicht = RanglistenAnsicht(Basis, DamenS, AAuswahl, AMeisterschaftGewaehltS, ASichtbar);
        for (const auto& Zeile : Ansicht.Zeilen) {
            if (!KopfS) {
                auto Kopf = Ansicht.Spalten;
                // In mode 1 each row starts with its category, and the header with the matching
                // title.
                if (Modus == 1) {
                    Kopf.insert(Kopf.begin(), DirektText("CategoryHeader", "Kategorie"));
                }
                Zeilen.push_back(TabZeile(Kopf, false));
                KopfS = true;
            }
            auto Felder = Zeile;
            if (Modus == 1) {
                Felder.insert(Felder.begin(), AusgabeKategorieWort(DamenS));
            }
            Zeilen.push_back(TabZeile(Felder, false));
        }
    }
    // When no copied category has a row, nothing goes to the clipboard and the message says there
    // are no entries.
    if (!KopfS) {
        return {"",
                PlanText("cSpT3KopierenKeineEintraegeText",
                         "Für die gewählte Auswertung sind noch keine Ranglisteneinträge vorhanden."),
                false};
    }
    return {CrLfText(Zeilen),
            Modus == 1 ? PlanText("cSpT3BeideKopiertText",
                                  "Die gewählte Auswertung für Herren und Damen wurde in die Zwischenablage "
                                  "kopiert. Die Tabelle kann in ein Tabellenprogramm eingefügt werden.")
                       : PlanText("cSpT3AktuelleAuswertungKopiertText",
                                  "Die aktuell angezeigte Rangliste wurde in die Zwischenablage kopiert. Die "
                                  "Tabelle kann in ein Tabellenprogramm eingefügt werden."),
            true};
}

TZwischenablageText TorschuetzenKopieren(const TDaten& ADaten, int AModus, bool ADamenS,
                                         bool AMeisterschaftGewaehltS) {
    const int Modus = AModus == 1 ? 1 : 0;
    const TAuswertungsbasis Basis(ADaten);
    const bool VereinS = ADaten.Mannschaften.VereinS;
    const bool NationS = ADaten.Mannschaften.NationS;
    const auto Bereich = Kategorien(Modus, ADamenS);
    // Mode 0 names the category in the title; in mode 1 the category column names it for each row.
    const std::string Titel =
        TorschuetzenTitel() + (Modus == 0 ? ": " + AusgabeKategorieWort(ADamenS) : std::string());
    std::vector<std::string> Zeilen = {Titel, KopierWertungsZeile(Basis, Bereich, AMeisterschaftGewaehltS),
                                       ""};
    // Unlike the ranking copy, the header is built up front, but it reaches the clipboard only if
    // at least one scorer row follows.
    std::vector<std::string> Kopf;
    if (Modus == 1) {
        Kopf.push_back(DirektText("CategoryHeader", "Kategorie"));
    }
    Kopf.push_back(DirektText("Place", "Platz"));
    Kopf.push_back(DirektText("NoCode", "Nr./Kürzel"));
    Kopf.push_back(DirektText("Player", "Spieler"));
    Kopf.push_back(DirektText("Team", "Mannschaft"));
    if (VereinS) {
        Kopf.push_back(DirektText("Club", "Verein"));
    }
    if (NationS) {
        Kopf.push_back(DirektText("Nation", "Nation"));
    }
    for (const auto& [Key, Vorgabe] :
         {std::pair{"Total", "Gesamt"}, std::pair{"GoalAbbrev", "T"}, std::pair{"ExtraTimeAbbrev", "VL"},
          std::pair{"PenaltyAbbrev", "FW"}, std::pair{"OwnGoalAbbrev", "ET"}}) {
        Kopf.push_back(DirektText(Key, Vorgabe));
    }
    Zeilen.push_back(TabZeile(Kopf, false));
    bool ZeileS = false;
    for (const bool DamenS : Bereich) {
        if (!MannschaftenVorhanden(Basis, DamenS)) {
            continue;
        }
        for (const auto& R : TorschuetzenlisteBerechnen(Basis, DamenS, AMeisterschaftGewaehltS)) {
            std::vector<std::string> Felder;
            if (Modus == 1) {
                Felder.push_back(AusgabeKategorieWort(DamenS));
            }
            Felder.push_back(std::to_string(R.Platz));
            Felder.push_back(R.Nummer);
            Felder.push_back(R.SpielerName);
            Felder.push_back(R.MannschaftName);
            if (VereinS) {
                Felder.push_back(R.Verein);
            }
            if (NationS) {
                Felder.push_back(R.Nation);
            }
            // Same order as the header: the total of regular, extra-time and free-throw goals,
            // then each part and the own goals.
            for (const int64_t Wert : {R.Tore + R.VerlaengerungTore + R.FreiwurfTreffer, R.Tore,
                                       R.VerlaengerungTore, R.FreiwurfTreffer, R.Eigentore}) {
                Felder.push_back(std::to_string(Wert));
            }
            Zeilen.push_back(TabZeile(Felder, false));
            ZeileS = true;
        }
    }
    // When no scorer exists in any copied category, the header alone is discarded and nothing is
    // copied.
    if (!ZeileS) {
        return {"",
                PlanText("cSpT4KopierenKeineEintraegeText",
                         "Für die gewählte Ausgabe sind noch keine Torschützen vorhanden."),
                false};
    }
    return {CrLfText(Zeilen),
            Modus == 1
                ? PlanText("cSpT4BeideKopiertText",
                           "Die Torschützenlisten für Herren und Damen wurden in die Zwischenablage "
                           "kopiert. Die Tabelle kann in ein Tabellenprogramm eingefügt werden.")
                : PlanText("cSpT4AktuelleKategorieKopiertText",
                           "Die aktuell angezeigte Torschützenliste wurde in die Zwischenablage kopiert. "
                           "Die Tabelle kann in ein Tabellenprogramm eingefügt werden."),
            true};
}

// No ranking section yields no document rather than an empty page.
std::optional<std::string> RanglisteHtmlDokument(const TDaten& ADaten, int AModus, bool ADamenS,
                                                 int32_t AAuswahl, bool AMeisterschaftGewaehltS,
                                                 const TDokumentUmgebung& AUmgebung,
                                                 const TRangSpalten& ASichtbar) {
    const auto Zeilen =
        RanglisteZeilen(ADaten, AModus, ADamenS, AAuswahl, AMeisterschaftGewaehltS, AUmgebung, ASichtbar);
    if (!Zeilen) {
        return std::nullopt;
    }
    return CrLfText(*Zeilen);
}

std::string TorschuetzenHtmlDokument(const TDaten& ADaten, int AModus, bool ADamenS,
                                     bool AMeisterschaftGewaehltS, const TDokumentUmgebung& AUmgebung) {
    return CrLfText(TorschuetzenZeilen(ADaten, AModus, ADamenS, AMeisterschaftGewaehltS, AUmgebung));
}

// When KeinSpielplanText has a message, it is shown and no file dialog opens.
bool RanglisteHtmlSpeichern(const TDaten& ADaten, int AModus, bool ADamenS, int32_t AAuswahl,
                            bool AMeisterschaftGewaehltS, const TRangSpalten& ASichtbar,
                            TRueckfragen& ARueckfragen, const TDokumentUmgebung& AUmgebung) {
    if (const auto Text = KeinSpielplanText(ADaten.Spielplan); !Text.empty()) {
        ARueckfragen.Information(Text);
        return false;
    }
    const TDokumentAuftrag Auftrag{RanglisteHtmlDialogTitel(), RanglisteHtmlDateiname(AModus),
                                   RanglisteHtmlFehlerText()};
    const auto Zeilen =
        RanglisteZeilen(ADaten, AModus, ADamenS, AAuswahl, AMeisterschaftGewaehltS, AUmgebung, ASichtbar);
    // Zeilen is empty only when RanglistenBericht found no evaluation with rows.
    if (!Zeilen) {
        // The user learns that there is nothing to save only after choosing the name, as with
        // every other document whose content is decided while it is built.
        if (ARueckfragen.DateiZumSpeichernWaehlen(
                {Auftrag.DialogTitel, {}, Auftrag.Dateiname, HtmlDateiFilter()})) {
            ARueckfragen.Information(RanglisteHtmlLeerText());
        }
        return false;
    }
    // The lines are already built; the callback only hands back a copy of them.
    return DokumentSpeichern(ARueckfragen, Auftrag, [&Zeilen] { return *Zeilen; }, {});
}

bool TorschuetzenHtmlSpeichern(const TDaten& ADaten, int AModus, bool ADamenS, bool AMeisterschaftGewaehltS,
                               TRueckfragen& ARueckfragen, const TDokumentUmgebung& AUmgebung) {
    // TorschuetzenZeilen always produces a document, so this command needs no empty case as
    // RanglisteHtmlSpeichern does.
    return DokumentBefehl(
        ADaten.Spielplan, ARueckfragen, {}, std::nullopt,
        {TorschuetzenHtmlDialogTitel(), TorschuetzenHtmlDateiname(AModus, ADamenS),
         TorschuetzenHtmlFehlerText()},
        [&] { return TorschuetzenZeilen(ADaten, AModus, ADamenS, AMeisterschaftGewaehltS, AUmgebung); }, {});
}

// Mode 0 gives only the given evaluation of the given category. An empty result is thrown as a
// TDatenFehler carrying the same text the save command shows.
std::string AuswertungHtml(const TDaten& ADaten, bool ADamenS, int AAuswahl, bool AMeisterschaftS,
                           const TDokumentUmgebung& AUmgebung) {
    auto Dokument = RanglisteHtmlDokument(ADaten, 0, ADamenS, AAuswahl, AMeisterschaftS, AUmgebung);
    if (!Dokument) {
        throw TDatenFehler(RanglisteHtmlLeerText());
    }
    return std::move(*Dokument);
}

// One category, every used evaluation and all columns visible; if no evaluation has rows,
// TDatenFehler is thrown.
std::string GesamtberichtHtml(const TDaten& ADaten, bool ADamenS, bool AMeisterschaftS,
                              const TDokumentUmgebung& AUmgebung) {
    const auto Zeilen =
        RanglistenBericht(ADaten, {ADamenS}, std::nullopt, AMeisterschaftS, AUmgebung, AlleRangSpalten);
    if (!Zeilen) {
        throw TDatenFehler(RanglisteHtmlLeerText());
    }
    return CrLfText(*Zeilen);
}

std::string TorschuetzenHtml(const TDaten& ADaten, bool ADamenS, bool AMeisterschaftS,
                             const TDokumentUmgebung& AUmgebung) {
    // Mode 0 gives only the given category.
    return TorschuetzenHtmlDokument(ADaten, 0, ADamenS, AMeisterschaftS, AUmgebung);
}

// Each entry's number is the mode passed on for that action. The flag is set only on the copy
// entries, and the entry with empty text sits between the copy group and the save group.
std::vector<TAusgabeMenuEintrag> RanglistenAusgabeMenue() {
    return {
        {PlanText("cSpT3PuAktuelleAuswertungKopierenCaption", "&Aktuelle Auswertung kopieren"), true, 0},
        {PlanText("cSpT3PuBeideKategorienKopierenCaption", "&Herren und Damen dieser Auswertung kopieren"),
         true, 1},
        {"", false, 0},
        {PlanText("cSpT3PuAktuelleAuswertungHtmlCaption", "Aktuelle Auswertung als HT&ML speichern..."),
         false, 0},
        {PlanText("cSpT3PuBeideKategorienHtmlCaption",
                  "Herren und Damen dieser Auswertung als H&TML speichern..."),
         false, 1},
        {PlanText("cSpT3PuVollstaendigerBerichtHtmlCaption",
                  "&Vollständigen Ranglistenbericht als HTML speichern..."),
         false, 2}};
}

// The scorer menu has no full-report entry, since the scorer functions know only modes 0 and 1.
std::vector<TAusgabeMenuEintrag> TorschuetzenAusgabeMenue() {
    return {
        {PlanText("cSpT4PuAktuelleKategorieKopierenCaption", "&Aktuelle Kategorie kopieren"), true, 0},
        {PlanText("cSpT4PuBeideKategorienKopierenCaption", "&Herren und Damen kopieren"), true, 1},
        {"", false, 0},
        {PlanText("cSpT4PuAktuelleKategorieCaption", "Aktuelle Kategorie als HT&ML speichern..."), false, 0},
        {PlanText("cSpT4PuBeideKategorienCaption", "Herren und Damen als H&TML speichern..."), false, 1}};
}

// Output needs at least one row.
bool AusgabeMoeglich(std::size_t AZeilenAnzahl) {
    return AZeilenAnzahl > 0;
}

std::string RanglisteHtmlDateiname(int AModus) {
    // The default covers mode 0 and any unknown mode, matching the clamping in RanglisteZeilen.
    switch (AModus) {
    case 1:
        return PlanText("cSpT3HtmlDateinameBeide", "rangliste_herren_damen.html");
    case 2:
        return PlanText("cSpT3HtmlDateinameVollstaendig", "ranglistenbericht_vollstaendig.html");
    default:
        return PlanText("cSpT3HtmlDateinameAktuell", "rangliste_aktuelle_auswertung.html");
    }
}

std::string TorschuetzenHtmlDateiname(int AModus, bool ADamenS) {
    // Mode 1 names both categories; otherwise the file name follows the category.
    if (AModus == 1) {
        return PlanText("cSpT4HtmlDateinameBeide", "torschuetzenliste_herren_damen.html");
    }
    return ADamenS ? PlanText("cSpT4HtmlDateinameDamen", "torschuetzenliste_damen.html")
                   : PlanText("cSpT4HtmlDateinameHerren", "torschuetzenliste_herren.html");
}

std::string RanglisteHtmlDialogTitel() {
    return PlanText("cSpT3HtmlDialogTitel", "Rangliste als HTML speichern");
}

std::string TorschuetzenHtmlDialogTitel() {
    return PlanText("cSpT4HtmlDialogTitel", "Torschützenliste als HTML speichern");
}

std::string RanglisteHtmlFehlerText() {
    return PlanText("cSpT3HtmlFehlerText", "Die Rangliste konnte nicht als HTML-Datei gespeichert werden:");
}

std::string TorschuetzenHtmlFehlerText() {
    return PlanText("cSpT4HtmlFehlerText",
                    "Die Torschützenliste konnte nicht als HTML-Datei gespeichert werden:");
}

// The same text is the message after the save dialog and the TDatenFehler message.
std::string RanglisteHtmlLeerText() {
    return PlanText("cSpT3HtmlKeineEintraegeText",
                    "Für die gewählte HTML-Ausgabe sind noch keine Ranglisteneinträge vorhanden.");
}

} // namespace rundora

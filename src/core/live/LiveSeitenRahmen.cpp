/*
 * Builds the common frame of every live page and the table markup the page builders use.
 * LiveHtmlSeite collects a page line by line in a TZeilen list: the head from KopfAnfuegen, a body
 * carrying the set's Nummer in data-stand, a skip link, a header with the empty announcement
 * region, the links from NavAnfuegen, then a main element with heading, reload link and the
 * caller's lines, and finally joins everything into one text. The ids "meldungen" and "inhalt",
 * the class "projektor" and the data-stand attribute written here are what the shared script
 * reads, so they must change together with it.
 */
#include "live/LiveSeitenTeile.h"

#include "texts/Format.h"
#include "texts/Sprache.h"
#include "texts/Textwerkzeuge.h"

#include <cstdio>

namespace rundora {

namespace {

// One navigation link: the page's path, and its label already translated through LiveText.
struct TNavEintrag {
    std::string_view Pfad;
    std::string Text;
};

// The list is rebuilt on each call, so the labels follow the language that is active at that
// moment; the order here is the order of the links on every page.
std::vector<TNavEintrag> NavEintraege() {
    return {{LivePfadUebersicht, LiveText("NavOverview", "Übersicht")},
            {LivePfadSpielplan, LiveText("NavSchedule", "Spielplan")},
            {LivePfadTabellen, LiveText("NavTables", "Tabellen")},
            {LivePfadEndstand, LiveText("NavFinal", "Endstand")},
            {LivePfadTorschuetzen, LiveText("NavScorers", "Torschützen")},
            {LivePfadMannschaften, LiveText("NavTeams", "Mannschaften")},
            {LivePfadProjektor, LiveText("NavProjector", "Projektor")}};
}

void KopfAnfuegen(TZeilen& AZeilen, const TLiveKontext& AKontext, const std::string& ATitel) {
    // An empty Sprache in the context falls back to the program's active language, the same rule
    // LiveStandErstellen applies.
    const std::string Sprache = AKontext.Sprache.empty() ? ActiveLanguageCode() : AKontext.Sprache;
    AZeilen.emplace_back("<!DOCTYPE html>");
    AZeilen.push_back("<html lang=\"" + HtmlEscape(Sprache) + "\">");
    AZeilen.emplace_back("<head>");
    AZeilen.emplace_back("<meta charset=\"utf-8\">");
    AZeilen.emplace_back("<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">");
    AZeilen.push_back("<title>" + HtmlEscape(ATitel) + "</title>");
    // Both references are relative, so they resolve against the directory of the page that loads
    // them, like the links from LiveLink.
    AZeilen.emplace_back("<link rel=\"stylesheet\" href=\"live.css\">");
    AZeilen.emplace_back("<script src=\"live.js\" defer></script>");
    AZeilen.emplace_back("</head>");
}

// The links to every page; the page on display is marked for screen readers.
void NavAnfuegen(TZeilen& AZeilen, std::string_view APfad) {
    AZeilen.push_back("<nav aria-label=\"" + HtmlEscape(LiveText("NavLabel", "Seiten")) + "\">");
    AZeilen.emplace_back("<ul>");
    for (const auto& E : NavEintraege()) {
        // Paths are compared exactly, so a team page, whose path is not in the list, marks no link
        // as current.
        const std::string Aktuell = E.Pfad == APfad ? " aria-current=\"page\"" : "";
        AZeilen.push_back("<li><a href=\"" + LiveLink(E.Pfad) + "\"" + Aktuell + ">" + HtmlEscape(E.Text) +
                          "</a></li>");
    }
    AZeilen.emplace_back("</ul>");
    AZeilen.emplace_back("</nav>");
}

// "Stand: hh:mm, neu laden" as a link to the page itself: with the script off it is the way to
// fresh results (an automatic refresh would make screen readers start the page again).
std::string StandLink(const TLiveKontext& AKontext, std::string_view APfad) {
    // Only the hour and minute of the set's Stand time are shown; the zero padding turns 9 and 5
    // into "09:05".
    char Uhrzeit[16];
    std::snprintf(Uhrzeit, sizeof Uhrzeit, "%02d:%02d", AKontext.Stand.Stunde, AKontext.Stand.Minute);
    return "<p class=\"stand\"><a href=\"" + HtmlEscape(LiveLink(APfad)) + "\">" +
           HtmlEscape(Format(LiveText("ReloadLink", "Stand: %s, neu laden"), {std::string(Uhrzeit)})) +
           "</a></p>";
}

} // namespace

// Drops one leading slash so every link is relative: LivePfadMannschaft(7), which is
// "/mannschaft-7.html", becomes "mannschaft-7.html", and "/" becomes an empty href, which points
// at the current document.
std::string LiveLink(std::string_view APfad) {
    return std::string(APfad.starts_with('/') ? APfad.substr(1) : APfad);
}

std::string LivePfadMannschaft(int32_t AId) {
    return "/mannschaft-" + std::to_string(AId) + ".html";
}

// Every live text is looked up in the "Live" group of the translations, with the German text as
// the fallback.
std::string LiveText(std::string_view AKey, std::string_view ADefault) {
    return Translate("Live", AKey, ADefault);
}

// When IstLeer reports the tournament name empty, the translated default title is used; otherwise
// the name with Trimmen applied.
std::string LiveTurnierTitel(const TDaten& ADaten) {
    return IstLeer(ADaten.Name) ? LiveText("DefaultTitle", "Live-Ergebnisse") : Trimmen(ADaten.Name);
}

std::string LiveHtmlSeite(const TLiveKontext& AKontext, std::string_view APfad,
                          const std::string& AUeberschrift, const TZeilen& AInhalt, bool AProjektorS) {
    const std::string Turnier = LiveTurnierTitel(AKontext.Daten);
    TZeilen Z;
    // The overview passes the tournament title itself as its heading; comparing the two keeps its
    // title as "Cup" instead of "Cup – Cup".
    KopfAnfuegen(Z, AKontext,
                 AUeberschrift == Turnier
                     ? Turnier
                     : Format(LiveText("PageTitle", "%s – %s"), {AUeberschrift, Turnier}));
    // data-stand holds the set's Nummer; the script compares it with the number in "/stand.json"
    // to decide whether to fetch the page again.
    Z.push_back(std::string("<body") + (AProjektorS ? " class=\"projektor\"" : "") + " data-stand=\"" +
                std::to_string(AKontext.Nummer) + "\">");
    Z.push_back("<a class=\"sprung\" href=\"#inhalt\">" +
                HtmlEscape(LiveText("SkipLink", "Zum Inhalt springen")) + "</a>");
    Z.emplace_back("<header>");
    Z.push_back("<p class=\"turnier\">" + HtmlEscape(Turnier) + "</p>");
    // Present from the start, so that screen readers watch it before anything is put in.
    Z.emplace_back("<div id=\"meldungen\" class=\"meldungen\" role=\"status\" aria-live=\"polite\"></div>");
    Z.emplace_back("</header>");
    NavAnfuegen(Z, APfad);
    // A tabindex of -1 lets the skip link's target take focus without adding main to the tab
    // order; the style sheet hides its focus outline.
    Z.emplace_back("<main id=\"inhalt\" tabindex=\"-1\">");
    Z.push_back(Ueberschrift(1, AUeberschrift));
    Z.push_back(StandLink(AKontext, APfad));
    // The caller's lines are inserted unchanged, so they must already be escaped HTML.
    Z.insert(Z.end(), AInhalt.begin(), AInhalt.end());
    Z.emplace_back("</main>");
    Z.emplace_back("</body>");
    Z.emplace_back("</html>");
    // Every line, including the last, ends with a newline.
    std::string Text;
    for (const auto& Zeile : Z) {
        Text += Zeile;
        Text += '\n';
    }
    return Text;
}

std::string Ueberschrift(int AEbene, const std::string& AText) {
    const std::string N = std::to_string(AEbene);
    return "<h" + N + ">" + HtmlEscape(AText) + "</h" + N + ">";
}

std::string Absatz(const std::string& AText) {
    return "<p>" + HtmlEscape(AText) + "</p>";
}

// Writes a table with a caption, a header row and one row per entry in Zeilen; every text cell is
// passed through HtmlEscape.
void TabelleAnfuegen(TZeilen& AZeilen, const TLiveTabelle& ATabelle) {
    // Columns beyond the length of ZahlS get no class, so a shorter ZahlS is allowed.
    const auto Klasse = [&ATabelle](std::size_t k) {
        return k < ATabelle.ZahlS.size() && ATabelle.ZahlS[k] ? std::string(" class=\"zahl\"")
                                                              : std::string();
    };
    AZeilen.emplace_back("<table>");
    AZeilen.push_back("<caption>" + HtmlEscape(ATabelle.Beschriftung) + "</caption>");
    AZeilen.emplace_back("<thead><tr>");
    for (std::size_t k = 0; k < ATabelle.Spalten.size(); ++k) {
        AZeilen.push_back("<th scope=\"col\"" + Klasse(k) + ">" + HtmlEscape(ATabelle.Spalten[k]) + "</th>");
    }
    AZeilen.emplace_back("</tr></thead>");
    AZeilen.emplace_back("<tbody>");
    for (const auto& Zeile : ATabelle.Zeilen) {
        std::string Text = "<tr>";
        // Each row is walked over its own length rather than the number of column titles.
        for (std::size_t k = 0; k < Zeile.size(); ++k) {
            // The cell at index Zeilenkopf becomes a row header, so a screen reader can name the
            // row by it.
            const bool KopfS = k == ATabelle.Zeilenkopf;
            Text += (KopfS ? "<th scope=\"row\"" : "<td") + Klasse(k) + ">" + HtmlEscape(Zeile[k]) +
                    (KopfS ? "</th>" : "</td>");
        }
        AZeilen.push_back(Text + "</tr>");
    }
    AZeilen.emplace_back("</tbody>");
    AZeilen.emplace_back("</table>");
}

} // namespace rundora

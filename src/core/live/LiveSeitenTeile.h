#pragma once

// The pieces the live pages are built from, shared by the files of the live pages only: what a
// page needs to know while it is built, the page frame, tables and the sections that the
// overview and the projector have in common.

#include "data/Daten.h"
#include "documents/HtmlGrundlagen.h"
#include "evaluation/Auswertungsbasis.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rundora {

// Paths of the pages, so that the links, the server and the tests agree.
inline constexpr std::string_view LivePfadUebersicht = "/index.html";
inline constexpr std::string_view LivePfadSpielplan = "/spielplan.html";
inline constexpr std::string_view LivePfadTabellen = "/tabellen.html";
inline constexpr std::string_view LivePfadEndstand = "/endstand.html";
inline constexpr std::string_view LivePfadTorschuetzen = "/torschuetzen.html";
inline constexpr std::string_view LivePfadMannschaften = "/mannschaften.html";
inline constexpr std::string_view LivePfadProjektor = "/projektor.html";
std::string LivePfadMannschaft(int32_t AId);
// A path as a link between the pages: relative, so that a published folder works below any
// address of a web host, not only at its root.
std::string LiveLink(std::string_view APfad);

// Everything one build of the pages shares.
struct TLiveKontext {
    const TDaten& Daten;
    const TAuswertungsbasis& Basis;
    uint64_t Nummer = 0;
    TZeitpunkt Stand;
    std::string Sprache;
};

// A text of section "Live".
std::string LiveText(std::string_view AKey, std::string_view ADefault);

// The tournament's name, or "Live-Ergebnisse" when it has none.
std::string LiveTurnierTitel(const TDaten& ADaten);

// A whole page: head, skip link, header with the live region, navigation, and AInhalt inside
// <main id="inhalt">, beginning with the one h1 and the "Stand" link.
std::string LiveHtmlSeite(const TLiveKontext& AKontext, std::string_view APfad,
                          const std::string& AUeberschrift, const TZeilen& AInhalt, bool AProjektorS = false);

// A data table. Cells are plain text; the column AZeilenkopf heads its row.
struct TLiveTabelle {
    std::string Beschriftung;
    std::vector<std::string> Spalten;
    std::vector<bool> ZahlS;
    std::size_t Zeilenkopf = 0;
    std::vector<std::vector<std::string>> Zeilen;
};
void TabelleAnfuegen(TZeilen& AZeilen, const TLiveTabelle& ATabelle);
// "<hN>text</hN>" with the text escaped.
std::string Ueberschrift(int AEbene, const std::string& AText);
// "<p>text</p>" with the text escaped.
std::string Absatz(const std::string& AText);

// The columns a table of matches can show.
enum class TSpielSpalte { Zeit, Nummer, Kategorie, Halle, Runde, Mannschaft1, Mannschaft2, Ergebnis };
TLiveTabelle SpielTabelle(const TLiveKontext& AKontext, const std::string& ABeschriftung,
                          const std::vector<TSpielRec>& ASpiele, const std::vector<TSpielSpalte>& ASpalten);

// The match has a result entered (any state but open).
bool HatErgebnis(const TSpielRec& ASpiel);
// The result as the schedule list writes it, with the free-throw winner named.
std::string LiveErgebnisText(const TDaten& ADaten, const TSpielRec& ASpiel);

// Sections that the overview and the projector share; AEbene is the level of their heading.
TZeilen NeuesteErgebnisse(const TLiveKontext& AKontext, int AEbene);
TZeilen NaechsteSpiele(const TLiveKontext& AKontext, int AEbene);
// One section per evaluation with rows, as the tables page lists them: the heading names the
// category when AMitKategorieS (the projector has no category headings above).
std::vector<TZeilen> RanglistenAbschnitte(const TLiveKontext& AKontext, bool ADamenS, int AEbene,
                                          bool AMitKategorieS);

// The pages.
std::string UebersichtSeite(const TLiveKontext& AKontext);
std::string SpielplanSeite(const TLiveKontext& AKontext);
std::string MannschaftenSeite(const TLiveKontext& AKontext);
std::string MannschaftSeite(const TLiveKontext& AKontext, const TMannschaftRec& AMannschaft);
std::string TabellenSeite(const TLiveKontext& AKontext);
std::string EndstandSeite(const TLiveKontext& AKontext);
std::string TorschuetzenSeite(const TLiveKontext& AKontext);
std::string ProjektorSeite(const TLiveKontext& AKontext);
std::string LiveSkript();
std::string LiveStil();

} // namespace rundora

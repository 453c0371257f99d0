#pragma once

// The ranking and scorer outputs of the ranking and scorer tabs: tab-separated texts for the
// clipboard and printable HTML reports. They are built from the computed evaluation rows, never
// from a list control, so the command line and the tests get exactly what the tabs would show.

#include "data/Daten.h"
#include "documents/HtmlGrundlagen.h"
#include "evaluation/Auswertungsbasis.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rundora {

// Which of the ranking list's twelve columns are shown, in list order; a column the user shrank
// to nothing is false and left out of every output.
using TRangSpalten = std::array<bool, 12>;
inline constexpr TRangSpalten AlleRangSpalten = {true, true, true, true, true, true,
                                                 true, true, true, true, true, true};

// One evaluation of one category as the ranking tab shows it: its caption with the status,
// the captions of the visible columns and the cell texts of those columns.
struct TRanglistenAnsicht {
    bool DamenS = false;
    int32_t Auswahl = 0;
    std::string Titel; // "Endstand (fertig)"
    std::vector<std::string> Spalten;
    std::vector<bool> ZahlS; // centred number columns
    std::vector<std::vector<std::string>> Zeilen;
};

TRanglistenAnsicht RanglistenAnsicht(const TAuswertungsbasis& ABasis, bool ADamenS, int32_t AAuswahl,
                                     bool AMeisterschaftGewaehltS,
                                     const TRangSpalten& ASichtbar = AlleRangSpalten);

// "Herren" or "Damen" as these outputs name a category.
std::string AusgabeKategorieWort(bool ADamenS);
// The championship line of one category: championship wording only when the view is chosen and
// the category has a guest team.
std::string WertungsZeile(const TAuswertungsbasis& ABasis, bool ADamenS, bool AMeisterschaftGewaehltS);

// What a copy command puts on the clipboard and what it tells the user. Text is empty when there
// was nothing to copy; the clipboard must then stay as it is.
struct TZwischenablageText {
    std::string Text; // lines ended by CR LF
    std::string Meldung;
    bool KopiertS = false;
};

// Mode 0: the category on display; mode 1: men, then women, each with a category column. Any
// other mode counts as 0.
TZwischenablageText RanglisteKopieren(const TDaten& ADaten, int AModus, bool ADamenS, int32_t AAuswahl,
                                      bool AMeisterschaftGewaehltS,
                                      const TRangSpalten& ASichtbar = AlleRangSpalten);
TZwischenablageText TorschuetzenKopieren(const TDaten& ADaten, int AModus, bool ADamenS,
                                         bool AMeisterschaftGewaehltS);

// The ranking report in a mode: 0 the evaluation of the category on display, 1 the same
// evaluation for men and women, 2 every used evaluation of both categories. Nothing when no
// section would have a row; the caller then shows RanglisteHtmlLeerText() and writes no file.
std::optional<std::string> RanglisteHtmlDokument(const TDaten& ADaten, int AModus, bool ADamenS,
                                                 int32_t AAuswahl, bool AMeisterschaftGewaehltS,
                                                 const TDokumentUmgebung& AUmgebung,
                                                 const TRangSpalten& ASichtbar = AlleRangSpalten);
// The scorer list: mode 0 the category on display, 1 men and women. Always a document, with a
// note row for a category without scorers.
std::string TorschuetzenHtmlDokument(const TDaten& ADaten, int AModus, bool ADamenS,
                                     bool AMeisterschaftGewaehltS, const TDokumentUmgebung& AUmgebung);

// The documents come as their lines, each ended by CR LF, without the byte-order mark that
// writing the file adds.
// The reports the export command writes. The first two raise TDatenFehler with
// RanglisteHtmlLeerText() when there is nothing to report.
std::string AuswertungHtml(const TDaten& ADaten, bool ADamenS, int AAuswahl, bool AMeisterschaftS,
                           const TDokumentUmgebung& AUmgebung);
// Every used evaluation of one category.
std::string GesamtberichtHtml(const TDaten& ADaten, bool ADamenS, bool AMeisterschaftS,
                              const TDokumentUmgebung& AUmgebung);
std::string TorschuetzenHtml(const TDaten& ADaten, bool ADamenS, bool AMeisterschaftS,
                             const TDokumentUmgebung& AUmgebung);

// The HTML commands as the tabs run them: nothing without a schedule, then the shared save flow.
// A ranking report without any row ends, after the file was chosen, with the information that
// there is nothing to save. True when a file was written.
bool RanglisteHtmlSpeichern(const TDaten& ADaten, int AModus, bool ADamenS, int32_t AAuswahl,
                            bool AMeisterschaftGewaehltS, const TRangSpalten& ASichtbar,
                            TRueckfragen& ARueckfragen, const TDokumentUmgebung& AUmgebung);
bool TorschuetzenHtmlSpeichern(const TDaten& ADaten, int AModus, bool ADamenS, bool AMeisterschaftGewaehltS,
                               TRueckfragen& ARueckfragen, const TDokumentUmgebung& AUmgebung);

// The output menus of the two tabs. A separator has an empty Text.
struct TAusgabeMenuEintrag {
    std::string Text;
    bool KopierenS = false; // clipboard, else HTML
    int Modus = 0;
    bool operator==(const TAusgabeMenuEintrag&) const = default;
};
std::vector<TAusgabeMenuEintrag> RanglistenAusgabeMenue();
std::vector<TAusgabeMenuEintrag> TorschuetzenAusgabeMenue();
// The output button and its menu are usable only while the tab's list shows a row.
bool AusgabeMoeglich(std::size_t AZeilenAnzahl);

// Texts of the save flow.
std::string RanglisteHtmlDateiname(int AModus);
std::string TorschuetzenHtmlDateiname(int AModus, bool ADamenS);
std::string RanglisteHtmlDialogTitel();
std::string TorschuetzenHtmlDialogTitel();
std::string RanglisteHtmlFehlerText();
std::string TorschuetzenHtmlFehlerText();
std::string RanglisteHtmlLeerText();

} // namespace rundora

#pragma once

// What every HTML document shares: escaping, the embedded logo, the file skeleton with its header
// block, the short texts that describe teams and matches, and writing the finished file. A
// document is built as a list of lines and written in one go, so a failed write never leaves half
// a document under the chosen name.

#include "data/Daten.h"
#include "data/Zeitpunkt.h"
#include "texts/Rueckfragen.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace rundora {

class TAuswertungsbasis;

// The lines of a document, without line ends.
using TZeilen = std::vector<std::string>;

// What a document takes from outside the tournament. The clock is part of it, so that a
// document built twice from the same tournament is the same byte for byte.
struct TDokumentUmgebung {
    TZeitpunkt Jetzt;
    // The html element's language; empty means the language active when the document is built.
    std::string Sprache;
};

// The local clock and the active language.
TDokumentUmgebung DokumentUmgebungJetzt();

// "YYYY-MM-DD hh:mm" (as the command line takes it); nothing for anything else or an impossible
// date.
std::optional<TZeitpunkt> DokumentZeitLesen(std::string_view AText);
// "dd.mm.yyyy hh:nn".
std::string DokumentZeitText(const TZeitpunkt& AZeit);

// "&", "<", ">" and the double quote as entities; every other byte stays.
std::string HtmlEscape(std::string_view AText);
// HtmlEscape, then every CR LF, lone CR and lone LF as "<br>".
std::string HtmlEscapeLines(std::string_view AText);

// Standard Base64 with padding, in one line.
std::string Base64Text(const std::vector<uint8_t>& ADaten);
// "data:image/...;base64,..." for a png, jpg/jpeg or bmp logo; empty without a usable logo.
std::string LogoDataUri(const TDaten& ADaten);

// The whole file: doctype, html with the language, head with title and style sheet, body.
TZeilen HtmlDokument(const TDokumentUmgebung& AUmgebung, std::string_view ATitel, const TZeilen& AStil,
                     const TZeilen& ARumpf);

// The detail lines of the header block: tournament, period and organiser, each only when not
// blank. Without AVeranstalterUmbruchS the organiser's line ends without "<br>".
TZeilen KopfDetailZeilen(const TDaten& ADaten, bool AVeranstalterUmbruchS = true);
// The logo element of a header: an empty box whose background is the logo. AMitRolleS adds
// role="img" (match sheets and team schedules carry it, the hand-fill documents do not).
std::string LogoElement(bool AMitRolleS);

// A team's name with the nation and guest suffix. With ANationTrimmenS a nation of blanks counts
// as none (the team schedules' rule).
std::string TeamAnzeigeText(const TMannschaftRec& AMannschaft, bool ANationS, bool ANationTrimmenS = false);
// A side of a match: the team, the placeholder's description, or the id as a number.
std::string SeitenText(const TMannschaften& AMannschaften, int32_t AId);
// "Herren" or "Damen" as the schedule list shows the category.
std::string KategorieWortText(bool ADamenS);
std::string HallenNameText(const THallen& AHallen, int32_t AId);
// "hh:nn", with the tournament day in front when the tournament lasts several days.
std::string SpielZeitText(const TSpielplan& ASpielplan, TDateTime AZeit);
// The round as the schedule list shows it: the first place a placement match decides, when it
// is known, else the round's name.
std::string RundeAnzeigeText(const TAuswertungsbasis& ABasis, const TSpielRec& ASpiel);

// Matches ordered by hall name (ASCII case ignored), time and number, as the sheets per hall
// are printed.
void NachHalleSortieren(TSpieleListe& ASpiele, const THallen& AHallen);
// Matches ordered by time, hall name and number.
void NachZeitSortieren(TSpieleListe& ASpiele, const THallen& AHallen);

// A file could not be written; the text is the system's reason.
class TDokumentFehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A name without extension gets ".html"; any other extension stays.
std::filesystem::path MitHtmlEndung(const std::filesystem::path& APfad);
// The lines as UTF-8 with byte-order mark, each ended by CR LF.
std::string DokumentInhalt(const TZeilen& AZeilen);
// The lines joined, each ended by CR LF (the last one too).
std::string CrLfText(const std::vector<std::string>& AZeilen);

// One row of a tab-separated text for the clipboard. Tabs and line breaks inside a value become
// spaces, so that a name typed with one cannot shift the columns; with ACrLfEinLeerzeichenS a
// CR LF pair becomes a single space, otherwise every such character becomes one.
std::string TabZeile(const std::vector<std::string>& AWerte, bool ACrLfEinLeerzeichenS);
// Writes the document into a temporary file beside the target, which replaces the target only
// once it is complete. Throws TDokumentFehler.
void HtmlDateiSchreiben(const std::filesystem::path& APfad, const TZeilen& AZeilen);
// The same for a document that is already one text with CR LF line ends (the byte-order mark
// is added here).
void HtmlTextSchreiben(const std::filesystem::path& APfad, std::string_view ADokument);

// What differs between the documents in the shared save flow.
struct TDokumentAuftrag {
    std::string DialogTitel;
    std::string Dateiname; // proposed name
    std::string FehlerText;
};

// Steps after the selection: file dialog, ".html", building and writing, the bookkeeping
// (only after a complete write), the saved-file dialog and what the user chose there. True when
// the file was written.
bool DokumentSpeichern(TRueckfragen& ARueckfragen, const TDokumentAuftrag& AAuftrag,
                       const std::function<TZeilen()>& AErstellen,
                       const std::function<void()>& ANachbereiten);

// "Es ist kein Spielplan vorhanden." when the schedule holds no match; empty otherwise.
std::string KeinSpielplanText(const TSpielplan& ASpielplan);

// The question asked before the documents of the marked match are saved.
struct TDokumentFrage {
    std::string Titel;
    std::string Text;
    std::string Ja;
    std::string Nein;
};

// A document command from its start: without any match, or when the selection is empty
// (AAuswahlMeldung says why), the user is told and nothing happens; a question, when there is
// one, must be answered with yes; then the shared save flow. True when the file was written.
bool DokumentBefehl(const TSpielplan& ASpielplan, TRueckfragen& ARueckfragen,
                    const std::string& AAuswahlMeldung, const std::optional<TDokumentFrage>& AFrage,
                    const TDokumentAuftrag& AAuftrag, const std::function<TZeilen()>& AErstellen,
                    const std::function<void()>& ANachbereiten);

// The text of the saved-file dialog for a file.
std::string GespeichertText(const std::filesystem::path& ADatei);

enum class TGespeichertWahl { Oeffnen, OrdnerAnzeigen, Schliessen };
// The saved-file dialog: open the file, show it in its folder, or close.
TGespeichertWahl GespeichertFragen(TRueckfragen& ARueckfragen, const std::filesystem::path& ADatei);

} // namespace rundora

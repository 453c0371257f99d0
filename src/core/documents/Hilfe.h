#pragma once

// The help pages: Markdown sources, one folder per language, turned into HTML pages at every
// start and opened in the user's browser. The pages are written into a folder of the user's own
// (the program's folder may be read-only), first into a working folder, so that a faulty source
// leaves the pages of the last good run in place.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace rundora {

// The pages in a fixed order; hiKeine is no page.
enum THilfeId : int {
    hiKeine = 0,
    hiHilfe,
    hiSchnellstart,
    hiKurztasten,
    hiHauptfenster,
    hiTurnierinformationen,
    hiHallen,
    hiHalleBearbeiten,
    hiMannschaften,
    hiMannschaftBearbeiten,
    hiSpielerBearbeiten,
    hiSpielplanUeberblick,
    hiSpielplanEinstellungen,
    hiSpielplanSpiele,
    hiSpielplanRangliste,
    hiSpielplanTorschuetzen,
    hiSpielBearbeiten,
    hiErgebnisEingeben,
    hiTorschuetzenEingeben,
    hiSchrifteinstellungen,
    hiSicherungseinstellungen,
    hiSicherungWiederherstellen,
    hiTabellenentscheidung,
    hiFolgerunden,
    hiHinweiseFragen,
    hiProtokolle,
    hiVorabUnterlagen,
    hiSprache,
    hiHaeufigeFragen,
    hiImpressum,
    hiLiveErgebnisse,
};
inline constexpr int HilfeSeitenAnzahl = hiLiveErgebnisse;

// A number from outside as a page: 1 to 30 stay, everything else is the start page.
THilfeId HilfeSeiteAusZahl(int AWert);

// "Schnellstart.html"; empty for hiKeine and values out of range.
std::string HilfeSeitenDatei(THilfeId AId);
// "Schnellstart.md".
std::string HilfeQuellDatei(THilfeId AId);

// The title of a Markdown source: the text of its first line that, trimmed, starts with "# ".
// Empty when there is none.
std::string HilfeUeberschrift(std::string_view AMarkdown);

struct THilfeOrdner {
    // One folder per language code, each with its sources, templates and style sheet.
    std::filesystem::path Quellen;
    // The generated pages: one folder per language code.
    std::filesystem::path Ausgabe;
    // Where each language is put together before it replaces the pages in Ausgabe.
    std::filesystem::path Arbeit;
    // Part of the working folder's name, so that two starts at once do not share it.
    long ProzessId = 0;
};

// The folders of one user: the pages in "Hilfe" of the user's own folder, put together in a
// folder inside it that the next start clears if a run was cut off. Nothing goes to a temporary
// folder that all users of the computer share: what the first user made there is private, and
// the second would get no help.
THilfeOrdner HilfeOrdnerDesBenutzers(std::filesystem::path AQuellen,
                                     const std::filesystem::path& ABenutzerOrdner, long AProzessId);

class THilfeSystem {
public:
    // AVersion as "V1.0.0 (Beta 2)", AHeute as "yyyy-mm-dd".
    THilfeSystem(THilfeOrdner AOrdner, std::string AVersion, std::string AHeute);

    // Regenerates the pages of every language that has a start page source. False on the first
    // error, whose message LetzterFehler() then gives; languages done before keep their new pages.
    bool HtmlDateienErzeugen();
    const std::string& LetzterFehler() const { return FLetzterFehler; }

    // The page to open: the page in the language, in German, the start page in the language, the
    // start page in German; the first that exists. Nothing when none does.
    std::optional<std::filesystem::path> SeiteSuchen(THilfeId AId, std::string_view ASprache) const;

    const THilfeOrdner& Ordner() const { return FOrdner; }

private:
    void SpracheErzeugen(const std::string& ACode, const std::filesystem::path& AQuelle);
    void SeitenSchreiben(const std::string& ACode, const std::filesystem::path& AQuelle,
                         const std::filesystem::path& AArbeit);

    THilfeOrdner FOrdner;
    std::string FVersion;
    std::string FHeute;
    std::string FLetzterFehler;
};

// False in a build without a Markdown converter, which generates nothing.
bool HilfeUmwandlungVorhanden();

// Today's date as "yyyy-mm-dd" in local time.
std::string HeutigesDatum();

} // namespace rundora

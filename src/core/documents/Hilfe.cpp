/*
 * Builds the HTML help from Markdown sources, one subfolder per language, and finds a page to
 * show. HtmlDateienErzeugen first removes leftover working folders. It then treats every source
 * subfolder holding the start page as a language and hands it to SpracheErzeugen; the first
 * language that fails stops the run, and its message stays in FLetzterFehler. SpracheErzeugen has
 * SeitenSchreiben fill a fresh private working folder with every page, each wrapped in the shared
 * HTML templates, and only then copies pages and stylesheet into the language's output folder.
 * SeiteSuchen later picks from that output, with German as the fallback.
 */
#include "documents/Hilfe.h"

#include "data/DateiZugriff.h"
#include "data/Systemgrund.h"

#include "texts/Format.h"
#include "texts/Pfadtext.h"
#include "texts/Sprache.h"
#include "texts/Textwerkzeuge.h"

#ifdef RUNDORA_CMARK
#include <cmark.h>
#endif

#include <array>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace rundora {

namespace fs = std::filesystem;

namespace {

// Indexed by THilfeId value: entry 0 is empty, so each page's name sits at its own number; the
// source name adds ".md" and the page name ".html".
constexpr std::array<const char*, HilfeSeitenAnzahl + 1> SeitenNamen = {
    "",
    "Rundora-Hilfe",
    "Schnellstart",
    "Kurztasten",
    "FensterHauptfenster",
    "FensterTurnierinformationen",
    "FensterHallen",
    "FensterHalleBearbeiten",
    "FensterMannschaften",
    "FensterMannschaftBearbeiten",
    "FensterSpielerBearbeiten",
    "FensterSpielplan",
    "RegisterEinstellungen",
    "RegisterSpielplan",
    "RegisterRangliste",
    "RegisterTorschuetzen",
    "FensterSpielBearbeiten",
    "FensterErgebnisEingeben",
    "FensterTorschuetzenEingeben",
    "FensterSchrifteinstellungen",
    "FensterSicherungseinstellungen",
    "FensterSicherungWiederherstellen",
    "FensterTabellenentscheidung",
    "FensterFolgerunden",
    "FensterHinweiseFragen",
    "ProtokolleUndMannschaftsplaene",
    "VorabUnterlagen",
    "SpracheUndRueckfall",
    "HaeufigeFragen",
    "Impressum",
    "FensterLiveErgebnisse",
};

constexpr const char* StartseitenQuelle = "Rundora-Hilfe.md";
constexpr const char* Stilvorlage = "aussehen.css";
constexpr const char* Deutsch = "de";
// Folders left behind by an interrupted run of an earlier version start like this.
constexpr std::string_view ResteAnfang = ".__hilfe_";

// An error of one language; its text is what the start-up warning shows.
class THilfeFehler : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

void AllesErsetzen(std::string& AText, std::string_view AMuster, std::string_view AErsatz) {
    // The search resumes after the inserted text, so a replacement that contains the pattern is
    // not replaced again and the loop ends.
    for (std::size_t Pos = AText.find(AMuster); Pos != std::string::npos;
         Pos = AText.find(AMuster, Pos + AErsatz.size()))
        AText.replace(Pos, AMuster.size(), AErsatz);
}

std::string DateiLesen(const fs::path& APfad) {
    std::ifstream Datei(APfad, std::ios::binary);
    if (!Datei)
        throw THilfeFehler(
            fs::filesystem_error("", APfad, std::make_error_code(std::errc::no_such_file_or_directory))
                .what());
    std::ostringstream Inhalt;
    Inhalt << Datei.rdbuf();
    std::string Text = std::move(Inhalt).str();
    // Removes a UTF-8 byte order mark so it cannot land in the middle of a page joined from
    // templates and converted text.
    if (Text.starts_with("\xEF\xBB\xBF"))
        Text.erase(0, 3);
    return Text;
}

// The help lives in the user's own folder: the folders made here are the user's alone. A folder
// that exists stays as it is (the tests' temporary folder is everybody's).
void PrivatenOrdnerAnlegen(const fs::path& AOrdner, std::error_code& AFehler) {
    OrdnerAnlegen(AOrdner, TDateiRechte::Privat, AFehler);
}

// Through the one safe writer, private to the user; a failure names the file and the reason.
void Schreiben(const fs::path& APfad, std::string_view AInhalt) {
    std::string Grund;
    if (!DateiSicherErsetzen(APfad, AInhalt, Grund, TDateiRechte::Privat))
        throw THilfeFehler(Format("\"%s\": %s", {PfadNachUtf8(APfad), Grund}));
}

// Written as UTF-8 with BOM and Windows line ends, so that every browser reads the page alike.
void SeiteSchreiben(const fs::path& APfad, std::string_view AText) {
    std::string Ausgabe = "\xEF\xBB\xBF";
    // Room for the text, one extra byte per 20 characters for widened line ends, and the 3 BOM
    // bytes.
    Ausgabe.reserve(AText.size() + AText.size() / 20 + 3);
    for (std::size_t I = 0; I < AText.size(); ++I) {
        const char Z = AText[I];
        // Every line end becomes CRLF: "a\rb\nc\r\n" gives "a\r\nb\r\nc\r\n", and a CR LF pair
        // counts as one line end, not two.
        if (Z == '\r') {
            if (I + 1 < AText.size() && AText[I + 1] == '\n')
                ++I;
            Ausgabe += "\r\n";
        } else if (Z == '\n') {
            Ausgabe += "\r\n";
        } else {
            Ausgabe += Z;
        }
    }
    Schreiben(APfad, Ausgabe);
}

// Read and written anew through the safe writer: a full disk leaves the page of the last run.
void Kopieren(const fs::path& AVon, const fs::path& ANach) {
    std::ifstream Quelle(AVon, std::ios::binary);
    std::ostringstream Inhalt;
    Inhalt << Quelle.rdbuf();
    // An unopened source shows up as a failed stream here, and its reason is reported as a missing
    // file.
    if (!Quelle)
        throw THilfeFehler(
            Format("\"%s\": %s", {PfadNachUtf8(AVon),
                                  Systemgrund(std::make_error_code(std::errc::no_such_file_or_directory))}));
    Schreiben(ANach, Inhalt.view());
}

// A folder that will not go at once (a virus scanner, a browser reading a page) gets two more
// tries; after that it is left, as nothing depends on its removal.
void OrdnerLoeschen(const fs::path& AOrdner) {
    // Three tries with 50 ms pauses between them, so a stubborn folder costs about 100 ms before
    // it is left.
    for (int Versuch = 1; Versuch <= 3; ++Versuch) {
        std::error_code Fehler;
        if (!fs::exists(AOrdner, Fehler))
            return;
        fs::remove_all(AOrdner, Fehler);
        if (!Fehler && !fs::exists(AOrdner, Fehler))
            return;
        if (Versuch < 3)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

void ResteEntfernen(const fs::path& AAusgabe) {
    std::error_code Fehler;
    std::vector<fs::path> Reste;
    // Paths are collected first and removed after the scan, so the directory iteration never runs
    // over entries being deleted. Any error ends the scan, and what was found up to then is still
    // removed.
    for (fs::directory_iterator Eintrag(AAusgabe, Fehler), Ende; !Fehler && Eintrag != Ende;
         Eintrag.increment(Fehler))
        if (Eintrag->is_directory(Fehler) &&
            AsciiKlein(PfadNachUtf8(Eintrag->path().filename())).starts_with(ResteAnfang))
            Reste.push_back(Eintrag->path());
    for (const fs::path& Rest : Reste)
        OrdnerLoeschen(Rest);
}

std::string MarkdownNachHtml(const std::string& AMarkdown) {
#ifdef RUNDORA_CMARK
    // Without CMARK_OPT_UNSAFE raw HTML and dangerous links are left out.
    const std::unique_ptr<char, decltype(&std::free)> Html(
        cmark_markdown_to_html(AMarkdown.data(), AMarkdown.size(), CMARK_OPT_DEFAULT), &std::free);
    if (!Html)
        throw THilfeFehler("cmark");
    return Html.get();
#else
    (void)AMarkdown;
    // Never reached through HtmlDateienErzeugen, which returns early when HilfeUmwandlungVorhanden
    // is false.
    return {};
#endif
}

// Deletes the working folder when a language is done, also after an error.
class TArbeitsordner {
public:
    explicit TArbeitsordner(fs::path AOrdner) : FOrdner(std::move(AOrdner)) {
        // Removes any folder of the same name from an earlier run first, so each language starts
        // in an empty folder.
        OrdnerLoeschen(FOrdner);
        std::error_code Fehler;
        PrivatenOrdnerAnlegen(FOrdner, Fehler);
        if (Fehler)
            throw THilfeFehler(fs::filesystem_error("", FOrdner, Fehler).what());
    }
    ~TArbeitsordner() { OrdnerLoeschen(FOrdner); }
    TArbeitsordner(const TArbeitsordner&) = delete;
    TArbeitsordner& operator=(const TArbeitsordner&) = delete;
    const fs::path& Pfad() const { return FOrdner; }

private:
    fs::path FOrdner;
};

struct TVorlagen {
    std::string Oben, Unten, Zurueck, Copyright;
};

bool DateiVorhanden(const fs::path& APfad) {
    std::error_code Fehler;
    return fs::is_regular_file(APfad, Fehler);
}

} // namespace

THilfeOrdner HilfeOrdnerDesBenutzers(fs::path AQuellen, const fs::path& ABenutzerOrdner, long AProzessId) {
    const fs::path Ausgabe = ABenutzerOrdner / "Hilfe";
    // The working folder lies inside the output folder and its name starts with ResteAnfang, so
    // whatever an interrupted run leaves there is removed by ResteEntfernen at the next start.
    return THilfeOrdner{std::move(AQuellen), Ausgabe, Ausgabe / (std::string(ResteAnfang) + "arbeit"),
                        AProzessId};
}

THilfeId HilfeSeiteAusZahl(int AWert) {
    // Any number outside hiHilfe to HilfeSeitenAnzahl falls back to the start page rather than
    // failing.
    return AWert >= hiHilfe && AWert <= HilfeSeitenAnzahl ? static_cast<THilfeId>(AWert) : hiHilfe;
}

std::string HilfeSeitenDatei(THilfeId AId) {
    if (AId < hiHilfe || AId > HilfeSeitenAnzahl)
        return {};
    return std::string(SeitenNamen[static_cast<std::size_t>(AId)]) + ".html";
}

std::string HilfeQuellDatei(THilfeId AId) {
    if (AId < hiHilfe || AId > HilfeSeitenAnzahl)
        return {};
    return std::string(SeitenNamen[static_cast<std::size_t>(AId)]) + ".md";
}

std::string HilfeUeberschrift(std::string_view AMarkdown) {
    for (const std::string& Zeile : Zeilenweise(AMarkdown)) {
        const std::string Getrimmt = Trimmen(Zeile);
        // Only a level-one heading counts: "  # Start " gives "Start", while "## Start" does not
        // match, as its second character is not a space.
        if (Getrimmt.starts_with("# "))
            return Trimmen(std::string_view(Getrimmt).substr(2));
    }
    return {};
}

bool HilfeUmwandlungVorhanden() {
#ifdef RUNDORA_CMARK
    return true;
#else
    return false;
#endif
}

std::string HeutigesDatum() {
    const std::time_t Jetzt = std::time(nullptr);
    std::tm Teile{};
#ifdef _WIN32
    // The Windows C runtime keeps this result per thread.
    if (const std::tm* Lokal = std::localtime(&Jetzt))
        Teile = *Lokal;
#else
    localtime_r(&Jetzt, &Teile);
#endif
    char Text[16];
    // "%Y-%m-%d" yields ten characters, which fit the 16-byte buffer with the terminator.
    std::strftime(Text, sizeof Text, "%Y-%m-%d", &Teile);
    return Text;
}

THilfeSystem::THilfeSystem(THilfeOrdner AOrdner, std::string AVersion, std::string AHeute)
    : FOrdner(std::move(AOrdner)), FVersion(std::move(AVersion)), FHeute(std::move(AHeute)) {}

bool THilfeSystem::HtmlDateienErzeugen() {
    FLetzterFehler.clear();
    // Runs even when nothing is converted, so leftovers are cleared at every start.
    ResteEntfernen(FOrdner.Ausgabe);
    std::error_code Fehler;
    // A build without a converter keeps whatever pages there are rather than fail every start.
    if (!HilfeUmwandlungVorhanden() || !fs::is_directory(FOrdner.Quellen, Fehler))
        return true;
    std::vector<std::pair<std::string, fs::path>> Sprachen;
    for (fs::directory_iterator Eintrag(FOrdner.Quellen, Fehler), Ende; !Fehler && Eintrag != Ende;
         Eintrag.increment(Fehler))
        if (DateiVorhanden(Eintrag->path() / StartseitenQuelle))
            Sprachen.emplace_back(PfadNachUtf8(Eintrag->path().filename()), Eintrag->path());
    // The try encloses the whole loop, so after a failing language the remaining ones are not
    // built and their output folders stay untouched.
    try {
        for (const auto& [Code, Quelle] : Sprachen)
            SpracheErzeugen(Code, Quelle);
    } catch (const std::exception& E) {
        FLetzterFehler = E.what();
    }
    // The folder the languages were put together in goes once it is empty.
    fs::remove(FOrdner.Arbeit, Fehler);
    return FLetzterFehler.empty();
}

void THilfeSystem::SpracheErzeugen(const std::string& ACode, const fs::path& AQuelle) {
    // The process id in the name keeps the working folders of two running processes apart;
    // "Hilfe_1234_de" is the one for process 1234 and German.
    const TArbeitsordner Arbeit(FOrdner.Arbeit /
                                Utf8NachPfad("Hilfe_" + std::to_string(FOrdner.ProzessId) + "_" + ACode));
    SeitenSchreiben(ACode, AQuelle, Arbeit.Pfad());
    // Pages and stylesheet are complete in the working folder before the output folder is touched,
    // so a conversion error or a missing stylesheet leaves the language's previous output as it
    // was.
    Kopieren(AQuelle / Stilvorlage, Arbeit.Pfad() / Stilvorlage);

    const fs::path Ziel = FOrdner.Ausgabe / Utf8NachPfad(ACode);
    std::error_code Fehler;
    PrivatenOrdnerAnlegen(Ziel, Fehler);
    if (Fehler)
        throw THilfeFehler(fs::filesystem_error("", Ziel, Fehler).what());
    for (int Id = hiHilfe; Id <= HilfeSeitenAnzahl; ++Id) {
        const std::string Datei = HilfeSeitenDatei(static_cast<THilfeId>(Id));
        Kopieren(Arbeit.Pfad() / Datei, Ziel / Datei);
    }
    Kopieren(Arbeit.Pfad() / Stilvorlage, Ziel / Stilvorlage);
}

void THilfeSystem::SeitenSchreiben(const std::string& ACode, const fs::path& AQuelle,
                                   const fs::path& AArbeit) {
    TVorlagen Vorlagen{DateiLesen(AQuelle / "_oben.html"), DateiLesen(AQuelle / "_unten.html"),
                       DateiLesen(AQuelle / "_zurueck.html"), DateiLesen(AQuelle / "_copyright.html")};
    AllesErsetzen(Vorlagen.Copyright, "{{YEAR}}", "2026");
    AllesErsetzen(Vorlagen.Copyright, "{{VERSION}}", FVersion);

    // The index lists every other page that has a source, titled by its heading.
    std::string Inhalt;
    // The index starts at hiSchnellstart, leaving out the start page itself; a page without a
    // source is skipped here but fails the loop below.
    for (int Id = hiSchnellstart; Id <= HilfeSeitenAnzahl; ++Id) {
        const auto Seite = static_cast<THilfeId>(Id);
        const fs::path Quelle = AQuelle / HilfeQuellDatei(Seite);
        if (!DateiVorhanden(Quelle))
            continue;
        std::string Titel = HilfeUeberschrift(DateiLesen(Quelle));
        if (Titel.empty())
            Titel = SeitenNamen[static_cast<std::size_t>(Id)];
        // Each entry is a Markdown list line such as "- [Schnellstart](Schnellstart.html)", ended
        // with CRLF.
        Inhalt += "- [" + Titel + "](" + HilfeSeitenDatei(Seite) + ")\r\n";
    }

    for (int Id = hiHilfe; Id <= HilfeSeitenAnzahl; ++Id) {
        const auto Seite = static_cast<THilfeId>(Id);
        const fs::path Quelle = AQuelle / HilfeQuellDatei(Seite);
        if (!DateiVorhanden(Quelle))
            throw THilfeFehler(
                Format(Translate("Messages", "HelpSourceMissing", "Die Hilfetextdatei \"%s\" fehlt."),
                       {PfadNachUtf8(Quelle)}));
        std::string Markdown = DateiLesen(Quelle);
        // Only the start page's "{inhalt}" gets the index; as the index is Markdown, it is
        // converted along with the page.
        if (Seite == hiHilfe)
            AllesErsetzen(Markdown, "{inhalt}", Inhalt);
        const std::string Titel = HilfeUeberschrift(Markdown);
        const std::string Html = MarkdownNachHtml(Markdown);
        // A non-empty source whose HTML has no "<h1", matched regardless of case, is refused, so
        // every page needs a level-one heading.
        if (!IstLeer(Markdown) && AsciiKlein(Html).find("<h1") == std::string::npos)
            throw THilfeFehler(Format(Translate("Messages", "HelpContentEmpty",
                                                "Der Inhalt der Hilfetextdatei \"%s\" konnte nicht in HTML "
                                                "umgewandelt werden."),
                                      {PfadNachUtf8(Quelle)}));
        std::string Kopf = Vorlagen.Oben;
        AllesErsetzen(Kopf, "{{LANG}}", ACode);
        AllesErsetzen(Kopf, "{{TITLE}}", Titel);
        AllesErsetzen(Kopf, "{{DATE}}", FHeute);
        AllesErsetzen(Kopf, "{{VERSION}}", FVersion);
        std::string Seitentext = Kopf + Html;
        if (Seite != hiHilfe)
            Seitentext += Vorlagen.Zurueck;
        Seitentext += Vorlagen.Copyright + Vorlagen.Unten;
        SeiteSchreiben(AArbeit / HilfeSeitenDatei(Seite), Seitentext);
    }
}

std::optional<fs::path> THilfeSystem::SeiteSuchen(THilfeId AId, std::string_view ASprache) const {
    // An id outside the known pages is looked up as the start page.
    const THilfeId Seite = HilfeSeiteAusZahl(AId);
    const fs::path Sprache = FOrdner.Ausgabe / Utf8NachPfad(NormalizeLanguageCode(ASprache));
    const fs::path Deutschordner = FOrdner.Ausgabe / Deutsch;
    // The search order is the page in the requested language, the page in German, the start page
    // in the requested language, then the start page in German. The first existing file wins, and
    // none gives nullopt.
    for (const fs::path& Kandidat :
         {Sprache / HilfeSeitenDatei(Seite), Deutschordner / HilfeSeitenDatei(Seite),
          Sprache / HilfeSeitenDatei(hiHilfe), Deutschordner / HilfeSeitenDatei(hiHilfe)})
        if (DateiVorhanden(Kandidat))
            return Kandidat;
    return std::nullopt;
}

} // namespace rundora

/*
 * Implements the `text` sub-command, which splits the arguments, maps --notice to one of five text
 * kinds and checks that only the options meant for that kind are given. It then loads the
 * tournament file and asks the documents layer for the clipboard text. All options are checked
 * before the file is loaded, so a wrong call is reported without the file being read. A text the
 * documents layer declines becomes a TCliFehler with ExitAbgelehnt; otherwise the text goes to the
 * output stream as produced, CR LF line ends included.
 */
#include "cli/BefehlText.h"

#include "cli/Argumente.h"
#include "cli/CliFehler.h"
#include "documents/HtmlGrundlagen.h"
#include "documents/Notizen.h"
#include "documents/Ranglistendokumente.h"
#include "texts/Format.h"
#include "texts/Sprache.h"

#include <array>
#include <ostream>
#include <string_view>

namespace rundora {

namespace {

// Section of the translation table shared by the messages of the command line.
constexpr std::string_view Abschnitt = "CommandLine";

enum class TTextArt { Aushang, Tischuebersicht, Spielprotokolle, Rangliste, Torschuetzen };

struct TTextArtName {
    std::string_view Name;
    TTextArt Art;
};

// Maps the --notice values to kinds; ArtLesen compares them exactly, so a spelling such as
// "Ranking" is not recognised.
constexpr std::array<TTextArtName, 5> Arten = {{{"notice-board", TTextArt::Aushang},
                                                {"table-overview", TTextArt::Tischuebersicht},
                                                {"sheets-per-hall", TTextArt::Spielprotokolle},
                                                {"ranking", TTextArt::Rangliste},
                                                {"scorers", TTextArt::Torschuetzen}}};

// Returns the kind named by --notice; a missing option and a value not in Arten are both reported
// through FalscheArgumente with this command's usage line.
TTextArt ArtLesen(const TArgumente& AArgumente) {
    const auto* Wert = AArgumente.Wert("--notice");
    if (Wert == nullptr) {
        FalscheArgumente(TextAufruf(),
                         Translate(Abschnitt, "MissingNotice",
                                   "Die Art des Textes fehlt (--notice notice-board|table-overview|"
                                   "sheets-per-hall|ranking|scorers)."));
    }
    for (const auto& A : Arten) {
        if (A.Name == *Wert) {
            return A.Art;
        }
    }
    // The message lists every accepted name, so the user can correct the call from it alone.
    FalscheArgumente(TextAufruf(),
                     Format(Translate(Abschnitt, "InvalidNotice",
                                      "Unbekannte Art des Textes \"%s\": erwartet wird notice-board, "
                                      "table-overview, sheets-per-hall, ranking oder scorers."),
                            {*Wert}));
}

// The notices know nothing of categories and evaluations; an option given for them is a mistake
// the user should hear about rather than see silently ignored.
void NurErlaubt(const TArgumente& AArgumente, const std::string& AArt,
                std::initializer_list<std::string_view> AErlaubt) {
    // --notice and --now are accepted for every kind; FremdeOption looks for a given option
    // outside those and AErlaubt, and the one it returns is named together with the kind, e.g.
    // "--evaluation" with "scorers".
    if (const auto Fremd = FremdeOption(AArgumente, {"--notice", "--now"}, AErlaubt)) {
        FalscheArgumente(TextAufruf(), Format(Translate(Abschnitt, "OptionNotForNotice",
                                                        "Die Option \"%s\" gilt nicht für die Art \"%s\"."),
                                              {*Fremd, AArt}));
    }
}

} // namespace

// The usage line shown in the general help and passed to FalscheArgumente with each argument error
// of this command.
std::string TextAufruf() {
    return Translate(Abschnitt, "TextUsage",
                     "text DATEI.rdx --notice notice-board|table-overview|sheets-per-hall|ranking|scorers "
                     "[--category men|women] [--evaluation N] [--championship] [--both] "
                     "[--now \"JJJJ-MM-TT hh:mm\"]");
}

std::string TextBeschreibung() {
    return Translate(Abschnitt, "TextDescription",
                     "gibt einen Text aus, wie er in die Zwischenablage käme (CR LF am Zeilenende): "
                     "Spielplan für Aushang, Tischübersicht je Halle, Spielprotokolle je Halle, Rangliste "
                     "(--category, --evaluation) oder Torschützenliste (--category); --both nimmt Herren "
                     "und Damen");
}

int BefehlText(const TBefehlsAufruf& AAufruf) {
    const auto Aufruf = TextAufruf();
    // Nothing here reads standard input, so a lone "-" is taken for a mistyped option.
    const auto Argumente = ArgumenteZerlegen(
        AAufruf.Argumente, {.Aufruf = Aufruf,
                            .WertOptionen = {"--notice", "--category", "--evaluation", "--now"},
                            .Schalter = {"--championship", "--both"},
                            .StrichIstPositionS = false});
    // ArtLesen returns only for a known name, so the --notice value dereferenced on the next line
    // is present.
    const TTextArt Art = ArtLesen(Argumente);
    const std::string& ArtName = *Argumente.Wert("--notice");
    if (const auto* Jetzt = Argumente.Wert("--now"); Jetzt != nullptr && !DokumentZeitLesen(*Jetzt)) {
        // No clipboard text carries a time stamp; the option is taken for the same calls as export.
        FalscheArgumente(Aufruf, Format(Translate(Abschnitt, "InvalidNow",
                                                  "Ungültiger Zeitpunkt \"%s\": erwartet wird \"JJJJ-MM-TT "
                                                  "hh:mm\"."),
                                        {*Jetzt}));
    }
    // Defaults for the kinds that take neither option: men's category and evaluation 0; only
    // ranking and scorers overwrite them.
    bool DamenS = false;
    int32_t Auswahl = 0;
    // Each kind gets its own set of allowed options; the three notices allow nothing beyond
    // --notice and --now.
    switch (Art) {
    case TTextArt::Rangliste:
        NurErlaubt(Argumente, ArtName, {"--category", "--evaluation", "--championship", "--both"});
        DamenS = KategorieLesen(Argumente, Aufruf);
        Auswahl = AuswertungLesen(Argumente, Aufruf);
        break;
    case TTextArt::Torschuetzen:
        NurErlaubt(Argumente, ArtName, {"--category", "--championship", "--both"});
        DamenS = KategorieLesen(Argumente, Aufruf);
        break;
    default:
        NurErlaubt(Argumente, ArtName, {});
        break;
    }

    // The file is loaded only after all options passed their checks, so an argument error is
    // reported before any load failure could be.
    TDaten Daten;
    TurnierDateiLaden(Argumente.Positionen[0], Daten);
    const bool MeisterschaftS = Argumente.SchalterS("--championship");
    // 1 when --both asks for men and women together, else 0 for the single category read above.
    const int Modus = Argumente.SchalterS("--both") ? 1 : 0;
    TZwischenablageText Ergebnis;
    switch (Art) {
    case TTextArt::Aushang:
        Ergebnis = AushangKopieren(Daten, AushangSpielplan);
        break;
    case TTextArt::Tischuebersicht:
        Ergebnis = AushangKopieren(Daten, AushangTischuebersicht);
        break;
    case TTextArt::Spielprotokolle:
        Ergebnis = AushangKopieren(Daten, AushangSpielprotokolle);
        break;
    case TTextArt::Rangliste:
        Ergebnis = RanglisteKopieren(Daten, Modus, DamenS, Auswahl, MeisterschaftS);
        break;
    case TTextArt::Torschuetzen:
        Ergebnis = TorschuetzenKopieren(Daten, Modus, DamenS, MeisterschaftS);
        break;
    }
    // KopiertS false means the documents layer declined to produce the text; its Meldung becomes
    // the error message with exit status 1.
    if (!Ergebnis.KopiertS) {
        throw TCliFehler(Ergebnis.Meldung, ExitAbgelehnt);
    }
    // Written unchanged, so the CR LF line ends of the clipboard text reach the stream.
    AAufruf.Ausgabe << Ergebnis.Text;
    return AusgabeAbschliessen(AAufruf.Ausgabe);
}

} // namespace rundora

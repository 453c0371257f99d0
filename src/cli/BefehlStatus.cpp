/*
 * Implements the `status` command. It parses the options, checks that the report kind and the
 * options fit each other, loads the tournament file and prints one status report. All argument
 * checks come before the file is loaded, so a wrong call never reads the file.
 */
#include "cli/BefehlStatus.h"

#include "cli/Argumente.h"
#include "evaluation/Auswertungen.h"
#include "evaluation/Rangliste.h"
#include "schedule/Statusberichte.h"
#include "texts/Format.h"
#include "texts/Sprache.h"

#include <ostream>
#include <string_view>

namespace rundora {

namespace {

constexpr std::string_view Abschnitt = "CommandLine";

} // namespace

// The German usage text is the default handed to Translate for the "StatusUsage" key in this
// section.
std::string StatusAufruf() {
    return Translate(Abschnitt, "StatusUsage",
                     "status DATEI.rdx --report settings|schedule|ranking|scorers [--category men|women] "
                     "[--evaluation N]");
}

std::string StatusBeschreibung() {
    return Translate(
        Abschnitt, "StatusDescription",
        "gibt einen Statusbericht aus: Einstellungen und Struktur einer Kategorie, den ganzen "
        "Spielplan, eine Auswertung der Rangliste (ohne --evaluation die zuerst gezeigte) oder die "
        "Vollständigkeit der Torschützen; ohne --category gilt men");
}

int BefehlStatus(const TBefehlsAufruf& AAufruf) {
    const auto Aufruf = StatusAufruf();
    // Only value options are declared here, and the report's file name is taken later as
    // Positionen[0].
    const auto Argumente = ArgumenteZerlegen(
        AAufruf.Argumente, {.Aufruf = Aufruf, .WertOptionen = {"--report", "--category", "--evaluation"}});
    const auto* Bericht = Argumente.Wert("--report");
    if (Bericht == nullptr) {
        FalscheArgumente(Aufruf,
                         Translate(Abschnitt, "StatusMissingReport",
                                   "Der Bericht fehlt (--report settings|schedule|ranking|scorers)."));
    }
    const std::string& Art = *Bericht;
    // The four report names are compared exactly, so a differently cased name such as "Ranking" is
    // refused as invalid.
    if (Art != "settings" && Art != "schedule" && Art != "ranking" && Art != "scorers") {
        FalscheArgumente(Aufruf,
                         Format(Translate(Abschnitt, "StatusInvalidReport",
                                          "Ungültiger Bericht \"%s\": erwartet wird settings, schedule, "
                                          "ranking oder scorers."),
                                {Art}));
    }
    // Only the ranking report takes an evaluation, and the schedule report covers both categories.
    const auto Fremd = Art == "schedule" ? FremdeOption(Argumente, {"--report"}, {})
                       : Art == "ranking"
                           ? FremdeOption(Argumente, {"--report"}, {"--category", "--evaluation"})
                           : FremdeOption(Argumente, {"--report"}, {"--category"});
    // FremdeOption yields an option that was given but is not allowed for the chosen report, and
    // the error message names it.
    if (Fremd) {
        FalscheArgumente(Aufruf, Format(Translate(Abschnitt, "StatusOptionNotApplicable",
                                                  "Die Option \"%s\" passt nicht zu diesem Bericht."),
                                        {*Fremd}));
    }
    // Without a category the men's figures are shown.
    const bool DamenS = Argumente.Wert("--category") != nullptr && KategorieLesen(Argumente, Aufruf);
    // -1: none given, the ranking tab's default applies.
    const int32_t Auswahl =
        Argumente.Wert("--evaluation") != nullptr ? AuswertungLesen(Argumente, Aufruf) : -1;

    // The file is read only once the report, its options, the category and the evaluation have all
    // passed their checks.
    TDaten Daten;
    TurnierDateiLaden(Argumente.Positionen[0], Daten);
    TStatusbericht Ergebnis;
    if (Art == "settings") {
        Ergebnis = EinstellungenStatusbericht(Daten.Spielplan, Daten.Mannschaften, DamenS);
    } else if (Art == "schedule") {
        Ergebnis = SpielplanStatusbericht(Daten.Spielplan, Daten.Mannschaften, Daten.Hallen, 1);
    } else if (Art == "ranking") {
        // Auswahl is only zero or more when --evaluation was given; otherwise StandardAuswertung
        // picks the evaluation from the loaded data for the chosen category.
        const int32_t Gewaehlt =
            Auswahl >= 0 ? Auswahl : StandardAuswertung(TAuswertungsbasis(Daten), DamenS, false);
        Ergebnis = RanglisteStatusbericht(Daten.Spielplan, Daten.Mannschaften, DamenS, Gewaehlt, false);
    } else {
        Ergebnis = TorschuetzenStatusbericht(Daten.Spielplan, Daten.Mannschaften, DamenS);
    }
    // The output is the title, an empty line, the report text passed through MitZeilenvorschub,
    // and then one more line end.
    AAufruf.Ausgabe << Ergebnis.Titel << "\n\n" << MitZeilenvorschub(Ergebnis.Text) << '\n';
    // The exit code comes from AusgabeAbschliessen on the output stream, not from the report
    // itself.
    return AusgabeAbschliessen(AAufruf.Ausgabe);
}

} // namespace rundora

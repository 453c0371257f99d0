/*
 * Runs the `check` command. It parses the single file argument, loads the tournament and runs the
 * schedule check over halls, teams and schedule. It then prints the report and maps the check's
 * error list to the exit status.
 */
#include "cli/BefehlCheck.h"

#include "cli/Argumente.h"
#include "cli/CliFehler.h"
#include "schedule/Spielplanpruefung.h"
#include "texts/Sprache.h"

#include <ostream>
#include <string_view>

namespace rundora {

namespace {

constexpr std::string_view Abschnitt = "CommandLine";

} // namespace

std::string CheckAufruf() {
    return Translate(Abschnitt, "CheckUsage", "check DATEI.rdx");
}

std::string CheckBeschreibung() {
    return Translate(
        Abschnitt, "CheckDescription",
        "prüft den Spielplan (Kollisionen, Hallen, Tageszeiten, Struktur, Torschützen) und gibt den "
        "Prüfbericht aus; Exit-Status 1, wenn Fehler gefunden wurden");
}

int BefehlCheck(const TBefehlsAufruf& AAufruf) {
    const auto Argumente = ArgumenteZerlegen(AAufruf.Argumente, {.Aufruf = CheckAufruf()});
    TDaten Daten;
    TurnierDateiLaden(Argumente.Positionen[0], Daten);
    const auto Ergebnis = SpielplanPruefen(Daten.Hallen, Daten.Mannschaften, Daten.Spielplan);
    // The report is made for the windows' text boxes; the terminal gets it with a final line feed.
    AAufruf.Ausgabe << MitZeilenvorschub(Ergebnis.SpielplanVorhandenS ? Ergebnis.Bericht
                                                                      : KeinSpielplanText())
                    << '\n';
    AusgabeAbschliessen(AAufruf.Ausgabe);
    // When there is no schedule, only the no-schedule text is printed, and the exit status still
    // follows the check's error list.
    return Ergebnis.Fehler.empty() ? ExitErfolg : ExitAbgelehnt;
}

} // namespace rundora

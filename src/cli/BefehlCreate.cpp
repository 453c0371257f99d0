/*
 * Runs the `create` command. Zerlegen turns the arguments into a file, an optional output path, a
 * category code and the day-end switch. BefehlCreate then loads the tournament and builds a new
 * schedule, either through the day-end path or for the chosen category. It saves the file only
 * when creation succeeded, and any questions the creation asks go to a console responder bound to
 * the error stream.
 */
#include "cli/BefehlCreate.h"

#include "cli/Argumente.h"
#include "cli/CliFehler.h"
#include "cli/KonsolenRueckfragen.h"
#include "data/Zufall.h"
#include "schedule/creation/Erstellung.h"
#include "schedule/creation/Tagesende.h"
#include "texts/Format.h"
#include "texts/Sprache.h"

#include <optional>
#include <ostream>
#include <string_view>
#include <vector>

namespace rundora {

namespace {

constexpr std::string_view Abschnitt = "CommandLine";

[[noreturn]] void Falsch(const std::string& AGrund) {
    FalscheArgumente(CreateAufruf(), AGrund);
}

struct TCreateArgumente {
    std::string Datei;
    std::optional<std::string> Ausgabe;
    // -1 for all categories, 0 for men, 1 for women, as KategorieLesen maps them.
    int32_t Kategorie = -1;
    bool TagesendeS = false;
};

// Maps the three accepted words to the category codes; any other word ends the call through
// Falsch, which does not return.
int32_t KategorieLesen(const std::string& AWert) {
    if (AWert == "all") {
        return -1;
    }
    if (AWert == "men") {
        return 0;
    }
    if (AWert == "women") {
        return 1;
    }
    Falsch(Format(Translate(Abschnitt, "InvalidCreateCategory",
                            "Ungültige Kategorie \"%s\": erwartet wird all, men oder women."),
                  {AWert}));
}

TCreateArgumente Zerlegen(const std::vector<std::string>& AArgumente) {
    // A bad category is named as soon as it is read, before any later fault of the line.
    const auto Argumente =
        ArgumenteZerlegen(AArgumente, {.Aufruf = CreateAufruf(),
                                       .WertOptionen = {"-o", "--category"},
                                       .Schalter = {"--fit-day-end"},
                                       .Aliase = {{"--output", "-o"}},
                                       .WertPruefen = [](std::string_view AName, const std::string& AWert) {
                                           // Runs while the arguments are parsed, so a bad
                                           // category is refused at the point it is read; the
                                           // result is dropped here and read again below.
                                           if (AName == "--category") {
                                               KategorieLesen(AWert);
                                           }
                                       }});
    TCreateArgumente Ergebnis;
    Ergebnis.Datei = Argumente.Positionen[0];
    if (const auto* Ziel = Argumente.Wert("-o")) {
        Ergebnis.Ausgabe = *Ziel;
    }
    if (const auto* Kategorie = Argumente.Wert("--category")) {
        Ergebnis.Kategorie = KategorieLesen(*Kategorie);
    }
    Ergebnis.TagesendeS = Argumente.SchalterS("--fit-day-end");
    // The adjustment moves the day ends of both categories from a run of both.
    if (Ergebnis.TagesendeS && Ergebnis.Kategorie != -1) {
        Falsch(Translate(Abschnitt, "FitDayEndCategory",
                         "--fit-day-end ist nur zusammen mit --category all möglich."));
    }
    return Ergebnis;
}

} // namespace

std::string CreateAufruf() {
    return Translate(Abschnitt, "CreateUsage",
                     "create DATEI.rdx [--category all|men|women] [--seed N] [-o AUS.rdx] [--fit-day-end]");
}

std::string CreateBeschreibung() {
    return Translate(Abschnitt, "CreateDescription",
                     "erstellt den Spielplan neu und speichert das Turnier (ohne -o in DATEI.rdx); "
                     "--fit-day-end verlegt an einem einzigen Turniertag die Tagesenden, wenn der Spielplan "
                     "sonst nicht hineinpasst");
}

int BefehlCreate(const TBefehlsAufruf& AAufruf) {
    const TCreateArgumente Argumente = Zerlegen(AAufruf.Argumente);
    TDaten Daten;
    TurnierDateiLaden(Argumente.Datei, Daten);

    // As the create button: the edited settings become the settings of the new schedule.
    Daten.Spielplan.PlanEinstellungen = Daten.Spielplan.AktEinstellungen;
    // The seed comes from the call's general options, not from this command's own list. Without
    // one, the generator is seeded from the clock, so two runs can give different schedules.
    TStandardZufall Zufall =
        AAufruf.Optionen.Seed ? TStandardZufall(*AAufruf.Optionen.Seed) : TStandardZufall::AusUhr();
    // --fit-day-end answers the day-end question as a user who agrees, and shows what was agreed to.
    TKonsolenRueckfragen Konsole(AAufruf.Fehler, Argumente.TagesendeS);
    const TErstellungsUmgebung Umgebung{Daten.Hallen, Daten.Mannschaften, Zufall, &Konsole};

    bool OkS = false;
    if (Argumente.TagesendeS) {
        std::vector<std::string> Uebernommen;
        // Uebernommen collects the lines describing what was agreed to; they are printed after
        // creation and flushed at once.
        OkS = ErstellenMitTagesende(Daten.Spielplan, Umgebung, &Uebernommen);
        for (const std::string& Zeile : Uebernommen) {
            AAufruf.Ausgabe << Meldungszeilen(Zeile);
        }
        AAufruf.Ausgabe << std::flush;
    } else {
        OkS = ErstellenAufKopie(Daten.Spielplan, Argumente.Kategorie, true, Umgebung);
    }
    // A failed creation saves nothing, and the file stays as it was.
    if (!OkS) {
        return ExitAbgelehnt;
    }
    // Without -o, the input file is overwritten.
    TurnierDateiSpeichern(Daten, Argumente.Ausgabe.value_or(Argumente.Datei));
    return ExitErfolg;
}

} // namespace rundora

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
    int32_t Kategorie = -1;
    bool TagesendeS = false;
};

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
    TCreateArgumente Ergebnis;
    std::vector<std::string> Positionen;
    bool NurPositionenS = false;
    for (std::size_t i = 0; i < AArgumente.size(); ++i) {
        const std::string& A = AArgumente[i];
        const auto Wert = [&]() -> std::string {
            const auto Gleich = A.find('=');
            if (Gleich != std::string::npos) {
                return A.substr(Gleich + 1);
            }
            if (i + 1 >= AArgumente.size()) {
                Falsch(Format(Translate(Abschnitt, "MissingValue", "Die Option \"%s\" braucht einen Wert."),
                              {A}));
            }
            return AArgumente[++i];
        };
        const std::string Name = A.substr(0, A.find('='));
        if (NurPositionenS || A == "-" || A.empty() || A[0] != '-') {
            Positionen.push_back(A);
        } else if (A == "--") {
            NurPositionenS = true;
        } else if (Name == "-o" || Name == "--output") {
            Ergebnis.Ausgabe = Wert();
        } else if (Name == "--category") {
            Ergebnis.Kategorie = KategorieLesen(Wert());
        } else if (A == "--fit-day-end") {
            Ergebnis.TagesendeS = true;
        } else {
            Falsch(Format(Translate(Abschnitt, "UnknownOption", "Unbekannte Option \"%s\"."), {A}));
        }
    }
    if (Positionen.size() != 1) {
        Falsch(Translate(Abschnitt, "WrongArguments", "Falsche Anzahl von Argumenten."));
    }
    Ergebnis.Datei = Positionen[0];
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
    TStandardZufall Zufall =
        AAufruf.Optionen.Seed ? TStandardZufall(*AAufruf.Optionen.Seed) : TStandardZufall::AusUhr();
    // --fit-day-end answers the day-end question as a user who agrees, and shows what was agreed to.
    TKonsolenRueckfragen Konsole(AAufruf.Fehler, Argumente.TagesendeS);
    const TErstellungsUmgebung Umgebung{Daten.Hallen, Daten.Mannschaften, Zufall, &Konsole};

    bool OkS = false;
    if (Argumente.TagesendeS) {
        std::vector<std::string> Uebernommen;
        OkS = ErstellenMitTagesende(Daten.Spielplan, Umgebung, &Uebernommen);
        for (const std::string& Zeile : Uebernommen) {
            AAufruf.Ausgabe << Meldungszeilen(Zeile);
        }
        AAufruf.Ausgabe << std::flush;
    } else {
        OkS = ErstellenAufKopie(Daten.Spielplan, Argumente.Kategorie, true, Umgebung);
    }
    if (!OkS) {
        return ExitAbgelehnt;
    }
    TurnierDateiSpeichern(Daten, Argumente.Ausgabe.value_or(Argumente.Datei));
    return ExitErfolg;
}

} // namespace rundora

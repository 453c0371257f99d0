#pragma once

// The full check of a schedule against the tournament's teams, players, halls and plan settings.
// It changes nothing: every inconsistency becomes an error, a warning or a notice, and the report
// adds statistics, a team overview and the target/actual structure of both categories.

#include "data/Hallen.h"
#include "data/Mannschaften.h"
#include "data/Spielplan.h"
#include "texts/Rueckfragen.h"

#include <string>
#include <vector>

namespace rundora {

struct TSpielplanpruefung {
    bool SpielplanVorhandenS = false; // without any match nothing else is filled
    std::vector<std::string> Fehler;  // plain findings, not numbered
    std::vector<std::string> Warnungen;
    std::vector<std::string> Hinweise;
    std::string Bericht;         // the whole report, lines separated by CR LF
    std::string Zusammenfassung; // the one-line summary that is announced

    TMeldungsklang Klang() const {
        return !Fehler.empty() ? TMeldungsklang::Fehler
                               : (!Warnungen.empty() ? TMeldungsklang::Warnung : TMeldungsklang::Information);
    }
};

TSpielplanpruefung SpielplanPruefen(const THallen& AHallen, const TMannschaften& AMannschaften,
                                    const TSpielplan& ASpielplan);

// "Spielplan-Prüfung"
std::string SpielplanPruefungTitel();
// "Es ist kein Spielplan vorhanden."
std::string KeinSpielplanText();
// "Keine Fehler gefunden."
std::string KeineFehlerText();
// The lines separated by CR LF, as the report dialogs show them.
std::string ZeilenText(const std::vector<std::string>& AZeilen);
// The entries numbered "1. ...", "2. ..." and separated by CR LF.
std::string NummerierteListe(const std::vector<std::string>& AEintraege);

// Runs the check, announces its summary and shows the report (or only the note that there is
// no schedule). Returns the result for callers that keep counts of the last check.
TSpielplanpruefung SpielplanPruefenUndZeigen(const THallen& AHallen, const TMannschaften& AMannschaften,
                                             const TSpielplan& ASpielplan, TRueckfragen& ARueckfragen);

} // namespace rundora

/*
 * Decides whether a schedule may be created and supplies the titles, questions and button texts of
 * the dialogs around creation. The check stops at the first obstacle: first missing halls, then
 * too few teams. Only when both pass does it list the categories whose CountWertung is zero, for
 * the guest-team question. Every text goes through Translate with a German fallback, and Format
 * fills its %d or %s placeholders.
 */
#include "schedule/creation/Voraussetzungen.h"

#include "data/Hallen.h"
#include "data/Mannschaften.h"
#include "data/Spielplan.h"
#include "schedule/creation/Tagesende.h"
#include "texts/Format.h"
#include "texts/Sprache.h"

namespace rundora {

TErstellungsVoraussetzungen ErstellungsVoraussetzungenPruefen(const THallen& AHallen,
                                                              const TMannschaften& AMannschaften,
                                                              const TSpielplan& AArbeitskopie) {
    TErstellungsVoraussetzungen Ergebnis;
    // This is set before any early return, so every result tells whether a schedule already
    // exists, whatever the obstacle.
    Ergebnis.SpielplanVorhandenS = AArbeitskopie.Count() > 0;
    if (AHallen.Count() == 0) {
        Ergebnis.Hindernis = TErstellungsHindernis::Hallen;
        return Ergebnis;
    }
    // One or two teams in a category block creation. None is allowed, because the category is then
    // empty. Three or more pass, which is the minimum that MannschaftenErforderlichText states.
    const auto ZuWenige = [&](bool ADamenS) {
        const int Anzahl = AMannschaften.Count(ADamenS);
        return Anzahl == 1 || Anzahl == 2;
    };
    // A Count() of zero blocks creation even though neither category then counts as too few.
    if (AMannschaften.Count() == 0 || ZuWenige(false) || ZuWenige(true)) {
        Ergebnis.Hindernis = TErstellungsHindernis::Mannschaften;
        return Ergebnis;
    }
    // A category with teams but a CountWertung of zero gets a line with a leading dash; Hindernis
    // keeps its default value.
    for (const bool DamenS : {false, true})
        if (AMannschaften.Count(DamenS) > 0 && AMannschaften.CountWertung(DamenS) == 0)
            Ergebnis.NurGastKategorien.push_back("- " + KategorieNameSpielplan(DamenS));
    return Ergebnis;
}

std::string HallenErforderlichTitel() {
    return Translate("Schedule", "cSpMinHallenTitelText", "Hallen erforderlich");
}

std::string HallenErforderlichText() {
    // The minimum of one hall is passed as the %d argument rather than written into the text.
    return Format(
        Translate("Schedule", "cSpMinHallenText",
                  "Es muss mindestens %d Halle vorhanden sein.\r\n\r\nOhne Halle kann kein Spielplan "
                  "erstellt werden.\r\nSollen jetzt Hallen bearbeitet werden?"),
        {int64_t(1)});
}

std::string MannschaftenErforderlichTitel() {
    return Translate("Schedule", "cSpMinMannschaftenTitelText", "Mannschaften erforderlich");
}

std::string MannschaftenErforderlichText() {
    return Format(
        Translate("Schedule", "cSpMinMannschaftenText",
                  "Wenn Herrenmannschaften erstellt wurden, müssen mindestens %d Herrenmannschaften "
                  "vorhanden sein.\r\nDasselbe gilt für Damenmannschaften.\r\n\r\nSollen jetzt "
                  "Mannschaften bearbeitet werden?"),
        {int64_t(3)});
}

std::string NurGastmannschaftenFrage(const std::vector<std::string>& AZeilen) {
    std::string Zeilen;
    // Lines are joined with CRLF only between them, so a single category gives no trailing break.
    for (const std::string& Zeile : AZeilen)
        Zeilen += (Zeilen.empty() ? "" : "\r\n") + Zeile;
    return Format(
        Translate(
            "Schedule", "cSpNurGastmannschaftenFrageText",
            "In folgenden Kategorien sind ausschließlich Gastmannschaften vorhanden:\r\n%s\r\n\r\nDas "
            "Turnier "
            "kann vollständig gespielt werden. Eine Meisterschaftswertung ohne Gastmannschaften enthält für "
            "diese Kategorien jedoch keine Mannschaften.\r\nSind Folge- oder Finalrunden vorgesehen, muss "
            "Gastmannschaften dürfen weiterkommen aktiviert sein, damit Qualifikationsplätze besetzt werden "
            "können.\r\n\r\nSoll der Spielplan trotzdem erstellt werden?"),
        {Zeilen});
}

std::string SpielplanNeuErstellenTitel() {
    return Translate("Schedule", "cSpPlanErstellenTitelText", "Spielplan neu erstellen");
}

std::string SpielplanNeuErstellenFrage() {
    return Translate(
        "Schedule", "cSpPlanErstellenFrageText",
        "Es ist bereits ein Spielplan vorhanden.\r\n\r\nWenn der Spielplan neu erstellt wird, werden "
        "alle bisherigen Spiele, Ergebnisse, Sonderwertungen, Platzhalter, Tabellenentscheidungen und "
        "Torschützen ersetzt.\r\nEinstellungen, Mannschaften und Hallen bleiben erhalten.\r\n\r\nSoll "
        "der Spielplan wirklich neu erstellt werden?");
}

// The & in these button texts marks the access-key letter.
std::string HallenBearbeitenKnopf() {
    return Translate("ScheduleDialogs", "EditHalls", "&Hallen bearbeiten");
}

std::string MannschaftenBearbeitenKnopf() {
    return Translate("ScheduleDialogs", "EditTeams", "&Mannschaften bearbeiten");
}

std::string SpielplanNeuErstellenKnopf() {
    return Translate("ScheduleDialogs", "RecreateSchedule", "Spielplan &neu erstellen");
}

} // namespace rundora

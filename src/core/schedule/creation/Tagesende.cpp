/*
 * Creates the schedule and, when a single-day tournament does not fit its day ends, works out
 * later ends that would hold it. A first scratch run uses the settings in force and is kept if it
 * succeeds. Otherwise a second scratch run with both day ends at 23:59 shows how late each
 * category's last match really ends. Only after a Yes to the offered lines does the working copy
 * take that schedule and those ends.
 */
#include "schedule/creation/Tagesende.h"

#include "data/Daten.h"
#include "data/Mannschaften.h"
#include "data/Spielplan.h"
#include "data/Turniertage.h"
#include "schedule/creation/Erstellung.h"
#include "schedule/creation/Platzierung.h"
#include "texts/Format.h"
#include "texts/Sprache.h"

#include <algorithm>

namespace rundora {

std::string KategorieNameSpielplan(bool ADamenS) {
    return ADamenS ? Translate("ScheduleDirect", "Women", "Damen")
                   : Translate("ScheduleDirect", "Men", "Herren");
}

namespace {

// Shows the reason of a run that failed. The reason is kept from the run itself: a new run
// would shuffle anew and might fail differently or not at all.
bool Melden(const TErstellungsUmgebung& AUmgebung, const std::optional<std::string>& AGrund) {
    // Returns false in every case, so callers can return its result directly; without Rueckfragen
    // the reason is not shown.
    if (AGrund && AUmgebung.Rueckfragen)
        AUmgebung.Rueckfragen->Information(*AGrund);
    return false;
}

std::string Verbinden(const std::vector<std::string>& AZeilen) {
    std::string Text;
    for (const std::string& Zeile : AZeilen)
        Text += (Text.empty() ? "" : "\r\n") + Zeile;
    return Text;
}

} // namespace

bool ErstellenMitTagesende(TSpielplan& AArbeitskopie, const TErstellungsUmgebung& AUmgebung,
                           std::vector<std::string>* AUebernommen) {
    TSpielplan Erste = Schmierkopie(AArbeitskopie);
    const auto ErsterGrund = Erste.Erstellen(-1, AUmgebung);
    if (!ErsterGrund) {
        AArbeitskopie.Assign(Erste);
        return true;
    }
    // Later day ends are only proposed for a single day; with more days the first run's reason is
    // shown.
    if (Erste.TurniertageAnzahl > 1)
        return Melden(AUmgebung, ErsterGrund);

    // The day ends in force, and those the schedule needs when the days last until 23:59.
    std::array<TDateTime, 2> Alt{};
    // Neu starts at a zero time of day and only grows, to the latest match end found.
    std::array<TDateTime, 2> Neu{};
    for (int k = 0; k < 2; ++k)
        Alt[k] = Erste.PlanEinstellungen[k].Ende;

    TSpielplan Zweite = Schmierkopie(AArbeitskopie);
    for (int k = 0; k < 2; ++k) {
        Zweite.AktEinstellungen[k].Ende = Uhrzeit(23, 59);
        Zweite.PlanEinstellungen[k].Ende = Uhrzeit(23, 59);
    }
    // If even 23:59 does not hold the schedule, the reason shown is the one from this second run.
    if (const auto Grund = Zweite.Erstellen(-1, AUmgebung))
        return Melden(AUmgebung, Grund);
    for (const TSpielRec& Spiel : Zweite.GetListe()) {
        const int k = KategorieIndex(KategorieVonSpiel(Spiel, AUmgebung.Mannschaften));
        // A match ends at its minute of the day plus the category's match duration. For example, a
        // start at 17:30 (1050) with 20 minutes ends at 1070, which is stored as 1070/1440 of a
        // day. The clamp keeps the end at 23:59 at most.
        const int64_t Ende =
            TageszeitMinuten(Spiel.Zeit) + platzierung::DauerMinuten(Zweite.PlanEinstellungen[k].Minuten);
        if (TageszeitMinuten(Neu[k]) < Ende)
            Neu[k] = static_cast<double>(std::clamp<int64_t>(Ende, 0, 23 * 60 + 59)) / 1440.0;
    }

    std::array<bool, 2> AnpassenS{};
    std::vector<std::string> Zeilen;
    for (int k = 0; k < 2; ++k) {
        // A category is proposed only if it has teams and needs a later end than it has now.
        AnpassenS[k] =
            AUmgebung.Mannschaften.Count(k == 1) > 0 && TageszeitMinuten(Alt[k]) < TageszeitMinuten(Neu[k]);
        if (AnpassenS[k])
            Zeilen.push_back(
                Format(Translate("Schedule", "cSpEndzeitAnpassenZeileText", "%s: von %s auf %s"),
                       {KategorieNameSpielplan(k == 1), UhrzeitText(Alt[k]), UhrzeitText(Neu[k])}));
    }
    if (Zeilen.empty())
        return Melden(AUmgebung, ErsterGrund);
    const std::string Frage = Format(
        Translate("Schedule", "cSpEndzeitAnpassenFrageText",
                  "Der Spielplan kann mit den eingestellten Tagesenden nicht vollständig erstellt "
                  "werden.\r\n\r\n%s\r\n\r\nSollen die genannten Tagesenden übernommen und der Spielplan "
                  "erstellt werden?"),
        {Verbinden(Zeilen)});
    // With no question channel, or after a No, the working copy stays unchanged and no reason is
    // shown.
    if (!AUmgebung.Rueckfragen || !AUmgebung.Rueckfragen->JaNein(Frage))
        return false;
    if (AUebernommen)
        *AUebernommen = Zeilen;

    AArbeitskopie.Assign(Zweite);
    for (int k = 0; k < 2; ++k) {
        // The trial's 23:59 must not stay: adjusted categories get their computed end, and the
        // others get back their old one.
        const TDateTime Ende = AnpassenS[k] ? Neu[k] : Alt[k];
        AArbeitskopie.AktEinstellungen[k].Ende = Ende;
        AArbeitskopie.PlanEinstellungen[k].Ende = Ende;
    }
    return true;
}

} // namespace rundora

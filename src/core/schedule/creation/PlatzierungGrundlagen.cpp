/*
 * Holds what both placement searches share. SpielePlatzieren picks the fast or the reference
 * search. Tagesfenster turns a plan's day times into per-day minute windows, which Einpassen uses
 * to push a candidate start into the first window that still fits it.
 */
#include "data/Spielplan.h"
#include "data/Turniertage.h"
#include "schedule/Hallenregel.h"
#include "schedule/creation/Platzierung.h"

namespace rundora {

TPlatzierungsErgebnis SpielePlatzieren(TPlatzierungsart AArt, TSpielplan& APlan,
                                       const TPlatzierungsAuftrag& AAuftrag,
                                       const TMannschaften& AMannschaften) {
    return AArt == TPlatzierungsart::Referenz ? PlatzierenReferenz(APlan, AAuftrag, AMannschaften)
                                              : PlatzierenSchnell(APlan, AAuftrag, AMannschaften);
}

namespace platzierung {

int64_t DauerMinuten(int32_t AMinuten) {
    return rundora::SpieldauerMinuten(AMinuten);
}

// Example with Dauer 20 and a day 1 window of 540 to 1080: t 500 is first raised to 540. t 1070
// would end at 1090, past the window, so it moves to Beginn[2]. A t past the last day returns
// nothing at once.
std::optional<int64_t> TTagesfenster::Einpassen(int64_t t) const {
    int32_t Tag = TagVonMinute(t);
    while (Tag <= Tage) {
        if (Beginn[static_cast<std::size_t>(Tag)] > t)
            t = Beginn[static_cast<std::size_t>(Tag)];
        if (t + Dauer <= Ende[static_cast<std::size_t>(Tag)])
            return t;
        ++Tag;
        if (Tag <= Tage)
            t = Beginn[static_cast<std::size_t>(Tag)];
    }
    return std::nullopt;
}

TTagesfenster Tagesfenster(const TSpielplan& APlan, bool ADamenS) {
    TTagesfenster Fenster;
    Fenster.Dauer = DauerMinuten(APlan.PlanEinstellungen[KategorieIndex(ADamenS)].Minuten);
    Fenster.Tage = APlan.TurniertageAnzahl < 1 ? 1 : APlan.TurniertageAnzahl;
    // Index 0 stays unused so that days index directly from 1.
    Fenster.Beginn.assign(static_cast<std::size_t>(Fenster.Tage) + 1, 0);
    Fenster.Ende.assign(Fenster.Beginn.size(), 0);
    for (int32_t Tag = 1; Tag <= Fenster.Tage; ++Tag) {
        Fenster.Beginn[static_cast<std::size_t>(Tag)] = ZeitMinuten(APlan.TagesBeginn(ADamenS, Tag));
        Fenster.Ende[static_cast<std::size_t>(Tag)] = ZeitMinuten(APlan.TagesEnde(ADamenS, Tag));
    }
    return Fenster;
}

} // namespace platzierung

} // namespace rundora

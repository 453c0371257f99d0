/*
 * Keeps the match list of a tournament together with the schedule settings of both categories and
 * the stored table decisions. Index-based access hands out copies, returns default records out of
 * range and silently ignores bad indices on change. New match numbers come from a lazily filled
 * cache of the highest number: Add raises it while it exists, while Delete, Put and
 * SpielnummernNeuVergeben drop it so that the next NewSpielNr rescans the list. Table decisions
 * are keyed by selection, category and an unordered pair of team ids.
 */
#include "data/Spielplan.h"

#include "data/FreieId.h"
#include "data/Platzhalter.h"
#include "data/Turniertage.h"

#include <algorithm>

namespace rundora {

// Sets the same defaults as the member initializers; the plan settings start as a copy of the
// current ones.
void TSpielplan::Clear() {
    FListe.clear();
    FTabellenEntscheidungen.clear();
    FHoechsteSpielNr = 0;
    PunkteSieg = 2;
    FinalspieleZusammenhaltenS = false;
    TurniertageAnzahl = 1;
    AktEinstellungen = {TEinstellungen{}, TEinstellungen{}};
    PlanEinstellungen = AktEinstellungen;
}

void TSpielplan::SpieleLeeren() {
    FListe.clear();
    FTabellenEntscheidungen.clear();
    FHoechsteSpielNr = 0;
}

void TSpielplan::Assign(const TSpielplan& ASpielplan) {
    // Without this guard, Clear would empty the source before it is copied.
    if (&ASpielplan == this)
        return;
    Clear();
    PunkteSieg = ASpielplan.PunkteSieg;
    FinalspieleZusammenhaltenS = ASpielplan.FinalspieleZusammenhaltenS;
    TurniertageAnzahl = ASpielplan.TurniertageAnzahl;
    AktEinstellungen = ASpielplan.AktEinstellungen;
    PlanEinstellungen = ASpielplan.PlanEinstellungen;
    FTabellenEntscheidungen = ASpielplan.FTabellenEntscheidungen;
    FListe = ASpielplan.FListe;
    FHoechsteSpielNr = ASpielplan.FHoechsteSpielNr;
}

TSpielRec TSpielplan::Get(int Index) const {
    return (Index >= 0 && Index < Count()) ? FListe[Index] : TSpielRec{};
}

int TSpielplan::FindIndex(int32_t AId) const {
    if (AId < 0)
        return -1;
    for (int i = 0; i < Count(); ++i)
        if (FListe[i].Id == AId)
            return i;
    return -1;
}

void TSpielplan::Delete(int Index) {
    if (Index < 0 || Index >= Count())
        return;
    FListe.erase(FListe.begin() + Index);
    // The removed match may have held the highest number, so the cache is rebuilt on the next
    // NewSpielNr.
    FHoechsteSpielNr.reset();
}

void TSpielplan::Add(TSpielRec ASpiel) {
    // A number of zero or below counts as unnumbered; the cache is filled by NewSpielNr here if it
    // was empty.
    if (ASpiel.SpielNr <= 0)
        ASpiel.SpielNr = NewSpielNr();
    // With no cache, nothing is tracked; the next NewSpielNr scans the whole list, this match
    // included.
    if (FHoechsteSpielNr)
        FHoechsteSpielNr = std::max(*FHoechsteSpielNr, ASpiel.SpielNr);
    FListe.push_back(std::move(ASpiel));
}

void TSpielplan::Put(int Index, TSpielRec Value) {
    if (Index < 0 || Index >= Count())
        return;
    const TSpielRec& Alt = FListe[Index];
    // A side without a team or a match that is no longer open needs no sheets. Otherwise the flags
    // stay as passed in, unless the stored match still had a placeholder.
    if (Value.IdM1 < 0 || Value.IdM2 < 0 || Value.SpielStatus != TSpielStatus::ssOffen) {
        Value.TischprotokollNeuS = false;
        Value.MannschaftsplanNeuS = {false, false};
    } else if (IstPlatzhalter(Alt.IdM1) || IstPlatzhalter(Alt.IdM2)) {
        // A placeholder has just been resolved into teams: the sheets are due anew.
        Value.TischprotokollNeuS = true;
        Value.MannschaftsplanNeuS = {true, true};
    }
    FListe[Index] = std::move(Value);
    // The replacement may carry any number, so the cached highest one can no longer be trusted.
    FHoechsteSpielNr.reset();
}

int32_t TSpielplan::NewId() const {
    return KleinsteFreieId(FListe);
}

int32_t TSpielplan::NewSpielNr() const {
    // The scan starts at 0, so an empty list yields number 1; numbers 3 and 7 yield 8.
    if (!FHoechsteSpielNr) {
        int32_t Hoechste = 0;
        for (const TSpielRec& S : FListe)
            Hoechste = std::max(Hoechste, S.SpielNr);
        FHoechsteSpielNr = Hoechste;
    }
    // A damaged file may hold the highest number; never wrap around into negative numbers.
    return *FHoechsteSpielNr == INT32_MAX ? INT32_MAX : std::max(*FHoechsteSpielNr + 1, 1);
}

// Only builds the record; it is not added to the list.
TSpielRec TSpielplan::NewSpielRec(int32_t AIdM1, int32_t AIdM2, int32_t AIdHalle) const {
    TSpielRec Spiel;
    Spiel.Id = NewId();
    Spiel.IdM1 = AIdM1;
    Spiel.IdM2 = AIdM2;
    Spiel.IdHalle = AIdHalle;
    return Spiel;
}

void TSpielplan::SpielnummernNeuVergeben() {
    // Sorting indices leaves the list order unchanged; only the numbers follow time, then hall,
    // then id. Two matches at 10:00 in halls 2 and 1 get numbers n and n-1 respectively.
    std::vector<std::size_t> Reihenfolge(FListe.size());
    for (std::size_t i = 0; i < Reihenfolge.size(); ++i)
        Reihenfolge[i] = i;
    std::stable_sort(Reihenfolge.begin(), Reihenfolge.end(), [&](std::size_t a, std::size_t b) {
        const TSpielRec& A = FListe[a];
        const TSpielRec& B = FListe[b];
        if (A.Zeit != B.Zeit)
            return A.Zeit < B.Zeit;
        if (A.IdHalle != B.IdHalle)
            return A.IdHalle < B.IdHalle;
        return A.Id < B.Id;
    });
    for (std::size_t Nr = 0; Nr < Reihenfolge.size(); ++Nr)
        FListe[Reihenfolge[Nr]].SpielNr = static_cast<int32_t>(std::min<std::size_t>(Nr + 1, INT32_MAX));
    FHoechsteSpielNr.reset();
}

void TSpielplan::TurniertageNormalisieren() {
    // Repairs settings read from a file before any time is computed from them.
    TurniertageAnzahl = std::clamp(TurniertageAnzahl, 1, MaxTurniertage);
    for (int k = 0; k < 2; ++k) {
        TEinstellungen& Akt = AktEinstellungen[k];
        TEinstellungen& Plan = PlanEinstellungen[k];
        for (TEinstellungen* E : {&Akt, &Plan}) {
            E->Zeit = TageszeitVon(E->Zeit);
            E->Ende = TageszeitVon(E->Ende);
            // Seconds before midnight round to 24:00, which shows as 00:00; the last minute of
            // the day is what was meant.
            if (TageszeitMinuten(E->Ende) >= 1440)
                E->Ende = Uhrzeit(23, 59);
        }
        // Compared in whole minutes, as every later step measures times.
        const auto Minuten = [](TDateTime t) { return TageszeitMinuten(t); };
        // A start at midnight counts as unset: the current start becomes 8:00, and the plan start
        // takes the current one.
        if (Minuten(Akt.Zeit) <= 0)
            Akt.Zeit = Uhrzeit(8, 0);
        if (Minuten(Plan.Zeit) <= 0)
            Plan.Zeit = Akt.Zeit;
        // Example: a start of 19:00 with an end of 17:00 first gets 18:00, which is still too
        // early, then 23:59; a start of 23:59 falls back to 8:00 until 18:00.
        if (Minuten(Akt.Ende) <= Minuten(Akt.Zeit))
            Akt.Ende = Uhrzeit(18, 0);
        if (Minuten(Akt.Ende) <= Minuten(Akt.Zeit)) {
            // A start after 18:00: the day lasts until its last minute; a start in the very last
            // minute leaves no day at all, so the defaults take over.
            Akt.Ende = Uhrzeit(23, 59);
            if (Minuten(Akt.Ende) <= Minuten(Akt.Zeit)) {
                Akt.Zeit = Uhrzeit(8, 0);
                Akt.Ende = Uhrzeit(18, 0);
            }
        }
        // The current settings are valid by now, so the plan falls back to their end, or to both
        // of their times if its own start is later.
        if (Minuten(Plan.Ende) <= Minuten(Plan.Zeit))
            Plan.Ende = Akt.Ende;
        if (Minuten(Plan.Ende) <= Minuten(Plan.Zeit)) {
            Plan.Zeit = Akt.Zeit;
            Plan.Ende = Akt.Ende;
        }
        // Match length is kept within 1 to 30 minutes, 20 by default; the plan inherits the
        // current length when it has none.
        if (Akt.Minuten < 1)
            Akt.Minuten = 20;
        else if (Akt.Minuten > 30)
            Akt.Minuten = 30;
        if (Plan.Minuten < 1)
            Plan.Minuten = Akt.Minuten;
        else if (Plan.Minuten > 30)
            Plan.Minuten = 30;
        // Every later step loops over the passes; a damaged value must not make that billions.
        Akt.HinRueckAnzahl = std::clamp(Akt.HinRueckAnzahl, 1, MaxHinRueckAnzahl);
        Plan.HinRueckAnzahl = std::clamp(Plan.HinRueckAnzahl, 1, MaxHinRueckAnzahl);
    }
}

TDateTime TSpielplan::TagesBeginn(bool ADamenS, int32_t ASpieltag) const {
    // Day times come from the plan settings, not the current ones, of the chosen category.
    return ZeitAmSpieltag(ASpieltag, PlanEinstellungen[KategorieIndex(ADamenS)].Zeit);
}

TDateTime TSpielplan::TagesEnde(bool ADamenS, int32_t ASpieltag) const {
    return ZeitAmSpieltag(ASpieltag, PlanEinstellungen[KategorieIndex(ADamenS)].Ende);
}

TTabellenEntscheidungRec TSpielplan::TabellenEntscheidung(int Index) const {
    return (Index >= 0 && Index < TabellenEntscheidungenCount()) ? FTabellenEntscheidungen[Index]
                                                                 : TTabellenEntscheidungRec{};
}

// The pair matches in either order, so teams (5, 9) and (9, 5) share one decision.
int TSpielplan::FindeEntscheidung(int32_t AAuswahl, bool ADamenS, int32_t AId1, int32_t AId2) const {
    for (int i = 0; i < TabellenEntscheidungenCount(); ++i) {
        const TTabellenEntscheidungRec& E = FTabellenEntscheidungen[i];
        if (E.Auswahl == AAuswahl && E.DamenS == ADamenS &&
            ((E.Id1 == AId1 && E.Id2 == AId2) || (E.Id1 == AId2 && E.Id2 == AId1)))
            return i;
    }
    return -1;
}

int32_t TSpielplan::GetTabellenEntscheidung(int32_t AAuswahl, bool ADamenS, int32_t AId1,
                                            int32_t AId2) const {
    const int Index = FindeEntscheidung(AAuswahl, ADamenS, AId1, AId2);
    // -2 means nothing is stored; -1 is a value that can be stored.
    return Index < 0 ? -2 : FTabellenEntscheidungen[Index].GewinnerId;
}

void TSpielplan::SetTabellenEntscheidung(int32_t AAuswahl, bool ADamenS, int32_t AId1, int32_t AId2,
                                         int32_t AGewinnerId) {
    // Needs two distinct non-negative team ids; anything else is ignored.
    if (AId1 < 0 || AId2 < 0 || AId1 == AId2)
        return;
    const int Index = FindeEntscheidung(AAuswahl, ADamenS, AId1, AId2);
    // Any winner other than the two teams or -1 deletes a stored decision instead of setting it.
    const bool GueltigS = AGewinnerId == AId1 || AGewinnerId == AId2 || AGewinnerId == -1;
    if (!GueltigS) {
        if (Index >= 0)
            FTabellenEntscheidungen.erase(FTabellenEntscheidungen.begin() + Index);
        return;
    }
    // An existing entry is overwritten in place, taking the id order of this call.
    const TTabellenEntscheidungRec Entscheidung{ADamenS, AAuswahl, AId1, AId2, AGewinnerId};
    if (Index >= 0)
        FTabellenEntscheidungen[Index] = Entscheidung;
    else
        FTabellenEntscheidungen.push_back(Entscheidung);
}

void TSpielplan::ClearTabellenEntscheidungen(int32_t AAuswahl, bool ADamenS) {
    // Drops every decision of one selection and category; others stay.
    std::erase_if(FTabellenEntscheidungen, [&](const TTabellenEntscheidungRec& E) {
        return E.Auswahl == AAuswahl && E.DamenS == ADamenS;
    });
}

} // namespace rundora

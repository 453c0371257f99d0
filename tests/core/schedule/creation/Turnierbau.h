/*
 * Builds a test tournament by hand. Halls and teams are added with fresh ids from their lists,
 * settings are changed through callbacks, and Erstellen runs schedule creation with a newly seeded
 * random source, reporting into Meldungen. Meldungen loses its record at the start of every run
 * but keeps its scripted answers, so one script can span several runs.
 */
#pragma once

// A small tournament for the creation tests: halls, teams, settings, and a creation run that
// records its messages.

#include "data/Hallen.h"
#include "data/Mannschaften.h"
#include "data/Spielplan.h"
#include "data/Turniertage.h"
#include "data/Zufall.h"
#include "schedule/creation/Erstellung.h"

#include "../../texts/SkriptRueckfragen.h"

#include <functional>
#include <string>
#include <vector>

namespace rundora::test {

struct TTurnier {
    THallen Hallen;
    TMannschaften Mannschaften;
    TSpielplan Plan;
    TSkriptRueckfragen Meldungen;

    // Returns the new id; the name counts from id+1, so id 0 becomes "Halle 1".
    int32_t Halle(THalleVerwendet AVerwendet = THalleVerwendet::hvGemeinsam,
                  THalleFinale AFinale = THalleFinale::hfKein) {
        THalleRec H;
        H.Id = Hallen.NewId();
        H.Name = "Halle " + std::to_string(H.Id + 1);
        H.Verwendet = AVerwendet;
        H.Finale = AFinale;
        Hallen.Add(H);
        return H.Id;
    }

    // The group is the third parameter, after the women flag.
    int32_t Mannschaft(const std::string& AName, bool ADamenS = false, int32_t AGruppe = 1,
                       bool AGastS = false, const std::string& AVerein = "") {
        TMannschaftRec M;
        M.Id = Mannschaften.NewId();
        M.Name = AName;
        M.DamenS = ADamenS;
        M.Gruppe = AGruppe;
        M.GastS = AGastS;
        M.Verein = AVerein;
        Mannschaften.Add(M);
        return M.Id;
    }

    // AAnzahl teams "Herren Adler", "Herren Biber", ... (at most 20) without club, none of
    // which belong together.
    std::vector<int32_t> Mannschaftsreihe(int AAnzahl, bool ADamenS = false) {
        static const char* const Namen[] = {"Adler",   "Biber",  "Dachse",  "Elche",   "Falken",
                                            "Geier",   "Hechte", "Igel",    "Jaguare", "Kraniche",
                                            "Luchse",  "Milane", "Nattern", "Otter",   "Pumas",
                                            "Quallen", "Robben", "Sperber", "Tiger",   "Uhus"};
        std::vector<int32_t> Ids;
        // Names beyond the twentieth are never made; AAnzahl 25 gives 20 ids.
        for (int i = 0; i < AAnzahl && i < 20; ++i)
            Ids.push_back(Mannschaft(std::string(ADamenS ? "Damen " : "Herren ") + Namen[i], ADamenS));
        return Ids;
    }

    // Changes the settings of a category in both the edited and the planned settings.
    void Einstellen(bool ADamenS, const std::function<void(TEinstellungen&)>& AAenderung) {
        // The same change goes to both copies so that they stay equal.
        AAenderung(Plan.AktEinstellungen[KategorieIndex(ADamenS)]);
        AAenderung(Plan.PlanEinstellungen[KategorieIndex(ADamenS)]);
    }
    void EinstellenBeide(const std::function<void(TEinstellungen&)>& AAenderung) {
        Einstellen(false, AAenderung);
        Einstellen(true, AAenderung);
    }

    // A new random source with the given seed is made on every call, so the same data and seed
    // repeat the same draws.
    bool Erstellen(int32_t AKategorie = -1, uint64_t ASaat = 1,
                   TPlatzierungsart AArt = TPlatzierungsart::Schnell) {
        TStandardZufall Zufall(ASaat);
        Meldungen.Leeren();
        TErstellungsUmgebung Umgebung{Hallen, Mannschaften, Zufall, &Meldungen, AArt};
        return Plan.ErstellenOk(AKategorie, true, Umgebung);
    }
};

inline int64_t Minute(TDateTime t) {
    return ZeitMinuten(t);
}

} // namespace rundora::test

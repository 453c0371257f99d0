#pragma once

// Builds small tournaments in code for the engine's tests: halls and teams by name, matches by
// the teams' ids, results in one call each, the plan settings, and a creation run that records
// its messages.

#include "data/Daten.h"
#include "data/Platzhalter.h"
#include "data/Turniertage.h"
#include "data/Zufall.h"
#include "schedule/creation/Erstellung.h"

#include "texts/SkriptRueckfragen.h"

#include <functional>
#include <string>
#include <vector>

namespace rundora::test {

class TTestTurnier {
public:
    // What the last creation run asked and reported.
    TSkriptRueckfragen Meldungen;

    TDaten& Daten() { return FDaten; }

    int32_t Halle(THalleVerwendet AVerwendet = THalleVerwendet::hvGemeinsam,
                  THalleFinale AFinale = THalleFinale::hfKein) {
        THalleRec H;
        H.Id = FDaten.Hallen.NewId();
        H.Name = "Halle " + std::to_string(H.Id + 1);
        H.Verwendet = AVerwendet;
        H.Finale = AFinale;
        FDaten.Hallen.Add(H);
        return H.Id;
    }

    int32_t Mannschaft(const std::string& AName, int32_t AGruppe = 0, bool AGastS = false,
                       bool ADamenS = false, const std::string& AVerein = "") {
        TMannschaftRec M;
        M.Id = FDaten.Mannschaften.NewId();
        M.Name = AName;
        M.Gruppe = AGruppe;
        M.GastS = AGastS;
        M.DamenS = ADamenS;
        M.Verein = AVerein;
        FDaten.Mannschaften.Add(M);
        return M.Id;
    }

    // AAnzahl teams "Herren Adler", "Herren Biber", ... (at most 20) in group 1 without club,
    // none of which belong together.
    std::vector<int32_t> Mannschaftsreihe(int AAnzahl, bool ADamenS = false) {
        static const char* const Namen[] = {"Adler",   "Biber",  "Dachse",  "Elche",   "Falken",
                                            "Geier",   "Hechte", "Igel",    "Jaguare", "Kraniche",
                                            "Luchse",  "Milane", "Nattern", "Otter",   "Pumas",
                                            "Quallen", "Robben", "Sperber", "Tiger",   "Uhus"};
        std::vector<int32_t> Ids;
        for (int i = 0; i < AAnzahl && i < 20; ++i) {
            Ids.push_back(
                Mannschaft(std::string(ADamenS ? "Damen " : "Herren ") + Namen[i], 1, false, ADamenS));
        }
        return Ids;
    }

    void Spieler(int32_t AMannschaftId, int32_t ASpielerId, const std::string& AVorname,
                 const std::string& ANachname, const std::string& ANummer = "") {
        TSpielerRec S;
        S.Id = ASpielerId;
        S.Vorname = AVorname;
        S.Nachname = ANachname;
        S.Nummer = ANummer;
        FDaten.Mannschaften.AddSpieler(FDaten.Mannschaften.FindIndex(AMannschaftId), S);
    }

    // A played match; returns its index in the schedule.
    int Spiel(int32_t AM1, int32_t AM2, int32_t ATore1, int32_t ATore2,
              TRundentyp ARunde = TRundentyp::rtPunkterunde) {
        auto S = Neu(AM1, AM2, ARunde);
        S.SpielStatus = TSpielStatus::ssGespielt;
        S.Tore = {ATore1, ATore2};
        return Anfuegen(S);
    }

    int Status(int32_t AM1, int32_t AM2, TSpielStatus AStatus,
               TRundentyp ARunde = TRundentyp::rtPunkterunde) {
        auto S = Neu(AM1, AM2, ARunde);
        S.SpielStatus = AStatus;
        if (AStatus == TSpielStatus::ssM1NichtAngetreten || AStatus == TSpielStatus::ssM1Abgebrochen) {
            S.Tore = {0, 5};
        } else if (AStatus == TSpielStatus::ssM2NichtAngetreten || AStatus == TSpielStatus::ssM2Abgebrochen) {
            S.Tore = {5, 0};
        }
        return Anfuegen(S);
    }

    int Offen(int32_t AM1, int32_t AM2, TRundentyp ARunde = TRundentyp::rtPunkterunde) {
        return Status(AM1, AM2, TSpielStatus::ssOffen, ARunde);
    }

    // The team on side ASeite leaves the tournament; recorded on this match.
    int Ausstieg(int32_t AM1, int32_t AM2, int32_t ASeite, TRundentyp ARunde = TRundentyp::rtPunkterunde) {
        auto S = Neu(AM1, AM2, ARunde);
        S.SpielStatus = TSpielStatus::ssOhneWertung;
        S.Spielverlauf = TSpielverlauf::svAbwesend;
        S.AbnormaleMannschaft = ASeite;
        return Anfuegen(S);
    }

    void Entscheidung(int32_t AAuswahl, int32_t AId1, int32_t AId2, int32_t AGewinnerId,
                      bool ADamenS = false) {
        FDaten.Spielplan.SetTabellenEntscheidung(AAuswahl, ADamenS, AId1, AId2, AGewinnerId);
    }

    // Changes a stored match in place, e.g. to add extra time or scorers.
    template <typename F> void Aendern(int AIndex, F AAenderung) {
        auto S = FDaten.Spielplan.Get(AIndex);
        AAenderung(S);
        FDaten.Spielplan.Put(AIndex, S);
    }

    // Changes the settings of a category in both the edited and the planned settings.
    void Einstellen(bool ADamenS, const std::function<void(TEinstellungen&)>& AAenderung) {
        AAenderung(FDaten.Spielplan.AktEinstellungen[KategorieIndex(ADamenS)]);
        AAenderung(FDaten.Spielplan.PlanEinstellungen[KategorieIndex(ADamenS)]);
    }
    void EinstellenBeide(const std::function<void(TEinstellungen&)>& AAenderung) {
        Einstellen(false, AAenderung);
        Einstellen(true, AAenderung);
    }

    // Creates the schedule of a category (-1: both) with a fixed seed, recording the messages.
    bool Erstellen(int32_t AKategorie = -1, uint64_t ASaat = 1,
                   TPlatzierungsart AArt = TPlatzierungsart::Schnell) {
        TStandardZufall Zufall(ASaat);
        Meldungen.Leeren();
        TErstellungsUmgebung Umgebung{FDaten.Hallen, FDaten.Mannschaften, Zufall, &Meldungen, AArt};
        return FDaten.Spielplan.ErstellenOk(AKategorie, true, Umgebung);
    }

private:
    TSpielRec Neu(int32_t AM1, int32_t AM2, TRundentyp ARunde) {
        auto S = FDaten.Spielplan.NewSpielRec(AM1, AM2, 0);
        S.Runde = ARunde;
        return S;
    }

    int Anfuegen(const TSpielRec& ASpiel) {
        FDaten.Spielplan.Add(ASpiel);
        return FDaten.Spielplan.Count() - 1;
    }

    TDaten FDaten;
};

// A schedule time in whole minutes, for comparing times.
inline int64_t Minute(TDateTime t) {
    return ZeitMinuten(t);
}

} // namespace rundora::test

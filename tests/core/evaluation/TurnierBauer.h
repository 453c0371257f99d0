/*
 * Builds a TDaten in memory, one record per call, so that evaluation and live tests can set up
 * tournaments in a few lines. Team calls return the new id, and match calls return the schedule
 * index, so later calls such as Aendern or matches between those teams refer back to earlier
 * results. Every match goes through the private Neu, which takes a fresh record from the schedule
 * and sets its round, and then through Anfuegen, which appends it. Aendern copies a stored match,
 * lets a callable edit it and writes it back.
 */
#pragma once

// Builds small tournaments in code for the evaluation tests: teams by name, matches by the
// teams' ids, results in one call each.

#include "data/Daten.h"
#include "data/Platzhalter.h"

#include <string>

namespace rundora::test {

class TTurnierBauer {
public:
    // Every tournament built here counts a win as 2 points; a test that needs another value must
    // change Spielplan through Daten() after construction.
    TTurnierBauer() { FDaten.Spielplan.PunkteSieg = 2; }

    int32_t Mannschaft(const std::string& AName, int32_t AGruppe = 0, bool AGastS = false,
                       bool ADamenS = false) {
        TMannschaftRec M;
        // The id comes from NewId before Add, and that same id is what Spiel, Status, Offen and
        // Ausstieg take as AM1 and AM2.
        M.Id = FDaten.Mannschaften.NewId();
        M.Name = AName;
        M.Gruppe = AGruppe;
        M.GastS = AGastS;
        M.DamenS = ADamenS;
        FDaten.Mannschaften.Add(M);
        return M.Id;
    }

    void Spieler(int32_t AMannschaftId, int32_t ASpielerId, const std::string& AVorname,
                 const std::string& ANachname, const std::string& ANummer = "") {
        TSpielerRec S;
        // The player id is chosen by the caller rather than drawn from NewId, so the caller must
        // keep it unique; the team is located by its id through FindIndex.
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
        // A side that did not turn up or whose match was abandoned loses 0:5: ssM1NichtAngetreten
        // stores {0, 5} and ssM2Abgebrochen stores {5, 0}; every other status keeps the goals
        // NewSpielRec gave.
        if (AStatus == TSpielStatus::ssM1NichtAngetreten || AStatus == TSpielStatus::ssM1Abgebrochen) {
            S.Tore = {0, 5};
        } else if (AStatus == TSpielStatus::ssM2NichtAngetreten || AStatus == TSpielStatus::ssM2Abgebrochen) {
            S.Tore = {5, 0};
        }
        return Anfuegen(S);
    }

    int Offen(int32_t AM1, int32_t AM2, TRundentyp ARunde = TRundentyp::rtPunkterunde) {
        // ssOffen matches neither branch in Status, so an open match keeps the record's starting
        // goals.
        return Status(AM1, AM2, TSpielStatus::ssOffen, ARunde);
    }

    // The team on side ASeite leaves the tournament; recorded on this match.
    int Ausstieg(int32_t AM1, int32_t AM2, int32_t ASeite, TRundentyp ARunde = TRundentyp::rtPunkterunde) {
        auto S = Neu(AM1, AM2, ARunde);
        S.SpielStatus = TSpielStatus::ssOhneWertung;
        S.Spielverlauf = TSpielverlauf::svAbwesend;
        // ASeite is stored unchanged as AbnormaleMannschaft, next to the ssOhneWertung status and
        // the svAbwesend course.
        S.AbnormaleMannschaft = ASeite;
        return Anfuegen(S);
    }

    void Entscheidung(int32_t AAuswahl, int32_t AId1, int32_t AId2, int32_t AGewinnerId,
                      bool ADamenS = false) {
        // SetTabellenEntscheidung takes the women's flag second, before both ids, so the order
        // differs from this method's parameters.
        FDaten.Spielplan.SetTabellenEntscheidung(AAuswahl, ADamenS, AId1, AId2, AGewinnerId);
    }

    // Changes a stored match in place, e.g. to add extra time or scorers.
    template <typename F> void Aendern(int AIndex, F AAenderung) {
        // Get hands back a copy, and only the Put below stores the edit, so the callable must take
        // TSpielRec by reference.
        auto S = FDaten.Spielplan.Get(AIndex);
        AAenderung(S);
        FDaten.Spielplan.Put(AIndex, S);
    }

    TDaten& Daten() { return FDaten; }

private:
    TSpielRec Neu(int32_t AM1, int32_t AM2, TRundentyp ARunde) {
        auto S = FDaten.Spielplan.NewSpielRec(AM1, AM2, 0);
        S.Runde = ARunde;
        return S;
    }

    int Anfuegen(const TSpielRec& ASpiel) {
        FDaten.Spielplan.Add(ASpiel);
        // Add appends, so Count() - 1 is the new match's index, the value later passed to Aendern.
        return FDaten.Spielplan.Count() - 1;
    }

    TDaten FDaten;
};

} // namespace rundora::test

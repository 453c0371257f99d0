#pragma once

#include "data/Typen.h"

#include <array>
#include <optional>

namespace rundora {

struct TErstellungsUmgebung;

// The matches, the schedule settings of both categories and the stored table decisions.
// Hands out copies and never fails on an index out of range.
class TSpielplan {
public:
    TSpielplan() { Clear(); }

    int32_t PunkteSieg = 2;
    bool FinalspieleZusammenhaltenS = false;
    int32_t TurniertageAnzahl = 1;
    std::array<TEinstellungen, 2> AktEinstellungen{};
    std::array<TEinstellungen, 2> PlanEinstellungen{};

    void Clear();
    // Removes every match and table decision; the settings, the points for a win and the
    // tournament days stay.
    void SpieleLeeren();
    void Assign(const TSpielplan& ASpielplan);

    int Count() const { return static_cast<int>(FListe.size()); }
    TSpielRec Get(int Index) const;
    TSpieleListe GetListe() const { return FListe; }
    int FindIndex(int32_t AId) const;
    void Delete(int Index);
    void Add(TSpielRec ASpiel);
    void Put(int Index, TSpielRec Value);

    int32_t NewId() const;
    int32_t NewSpielNr() const;
    TSpielRec NewSpielRec(int32_t AIdM1, int32_t AIdM2, int32_t AIdHalle) const;
    void SpielnummernNeuVergeben();
    void TurniertageNormalisieren();

    TDateTime TagesBeginn(bool ADamenS, int32_t ASpieltag) const;
    TDateTime TagesEnde(bool ADamenS, int32_t ASpieltag) const;

    int TabellenEntscheidungenCount() const { return static_cast<int>(FTabellenEntscheidungen.size()); }
    TTabellenEntscheidungRec TabellenEntscheidung(int Index) const;
    // Appends a decision as stored, without any check (for reading files).
    void TabellenEntscheidungAnhaengen(const TTabellenEntscheidungRec& AEntscheidung) {
        FTabellenEntscheidungen.push_back(AEntscheidung);
    }
    int32_t GetTabellenEntscheidung(int32_t AAuswahl, bool ADamenS, int32_t AId1, int32_t AId2) const;
    void SetTabellenEntscheidung(int32_t AAuswahl, bool ADamenS, int32_t AId1, int32_t AId2,
                                 int32_t AGewinnerId);
    void ClearTabellenEntscheidungen(int32_t AAuswahl, bool ADamenS);

    // Replaces all matches by a new schedule of both categories (AKategorie -1, or any value but
    // 0 and 1), of the men (0) or of the women (1), built from the halls and teams of AUmgebung
    // and the plan settings. True when every match was placed; the matches are then numbered
    // 1 ... n. Otherwise the list holds what was placed, and callers discard the object. With
    // AMeldungenS the failure is shown through AUmgebung.Rueckfragen.
    bool ErstellenOk(int32_t AKategorie, bool AMeldungenS, const TErstellungsUmgebung& AUmgebung);
    // The same, with the failure handed back (the translated reason) instead of shown; nothing
    // when the schedule was made.
    std::optional<std::string> Erstellen(int32_t AKategorie, const TErstellungsUmgebung& AUmgebung);
    // The round robin of the given teams, ordered so that every team gets rest between its
    // matches; hall -1, no time, no number.
    TSpieleListe CreateJederGegenJeden(const TMannschaftenListe& M) const;

    bool operator==(const TSpielplan& B) const {
        return PunkteSieg == B.PunkteSieg && FinalspieleZusammenhaltenS == B.FinalspieleZusammenhaltenS &&
               TurniertageAnzahl == B.TurniertageAnzahl && AktEinstellungen == B.AktEinstellungen &&
               PlanEinstellungen == B.PlanEinstellungen && FListe == B.FListe &&
               FTabellenEntscheidungen == B.FTabellenEntscheidungen;
    }

private:
    int FindeEntscheidung(int32_t AAuswahl, bool ADamenS, int32_t AId1, int32_t AId2) const;

    TSpieleListe FListe;
    TTabellenEntscheidungListe FTabellenEntscheidungen;
    // Highest match number while only matches were appended; reading a file with many
    // unnumbered matches would otherwise be quadratic.
    mutable std::optional<int32_t> FHoechsteSpielNr;
};

} // namespace rundora

#pragma once

#include "data/Typen.h"

#include <array>
#include <optional>

namespace rundora {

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

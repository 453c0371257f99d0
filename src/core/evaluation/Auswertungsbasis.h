#pragma once

// Every evaluation looks up teams, players, match ids and withdrawals many times per match. The
// containers hand out copies and search linearly, so an evaluation takes one snapshot of the
// tournament with the lookups it needs and works on that.

#include "data/Daten.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace rundora {

// A snapshot of one tournament for evaluations. It copies what it needs, so it stays valid
// when the tournament changes afterwards (and then no longer reflects it).
class TAuswertungsbasis {
public:
    explicit TAuswertungsbasis(const TDaten& ADaten);
    TAuswertungsbasis(const TMannschaften& AMannschaften, const TSpielplan& ASpielplan);

    // The teams in list order.
    const TMannschaftenListe& Mannschaften() const { return FMannschaften; }
    // The team with that id, or nullptr.
    const TMannschaftRec* Mannschaft(int32_t AId) const;
    bool NationS() const { return FNationS; }

    // The matches in schedule order.
    const TSpieleListe& Spiele() const { return FSpiele; }
    int32_t PunkteSieg() const { return FPunkteSieg; }
    const TEinstellungen& PlanEinstellungen(bool ADamenS) const {
        return FPlanEinstellungen[KategorieIndex(ADamenS)];
    }

    int32_t TurniertageAnzahl() const { return FTurniertageAnzahl; }
    // No other match of the schedule carries this id.
    bool SpielIdEindeutig(int32_t AId) const { return !FDoppelteSpielIds.contains(AId); }

    // The teams that left the tournament (`AusgeschiedeneMannschaften`).
    const std::unordered_set<int32_t>& Ausgeschiedene() const { return FAusgeschiedene; }
    bool Ausgeschieden(int32_t AId) const { return FAusgeschiedene.contains(AId); }

    // How many players of all teams carry the id.
    int SpielerIdAnzahl(int32_t AId) const;
    // The team of a player whose id is unique, else nothing.
    std::optional<int32_t> MannschaftVonSpieler(int32_t ASpielerId) const;
    // The player with a unique id, else nullptr.
    const TSpielerRec* Spieler(int32_t ASpielerId) const;

    // The stored decision for the unordered pair, as TSpielplan::GetTabellenEntscheidung: the
    // winner's id, -1 for rated equal, -2 for none.
    int32_t GespeicherteEntscheidung(int32_t AAuswahl, bool ADamenS, int32_t AId1, int32_t AId2) const;

    // The category of a match for the evaluations: the side-1 team's if it exists, else the
    // side-2 team's, else the women flag of a placeholder code on side 1, else on side 2. A match
    // with none of these belongs to no category.
    std::optional<bool> Kategorie(const TSpielRec& ASpiel) const;
    // The matches of one category, in schedule order.
    std::vector<const TSpielRec*> SpieleDerKategorie(bool ADamenS) const;

    // A value derived from the snapshot that is costly to compute (per category): computed by
    // ABerechnen on first use and kept as long as the snapshot, which never changes.
    const std::vector<int32_t>&
    ErstelltePlatzierungsStarts(bool ADamenS, const std::function<std::vector<int32_t>()>& ABerechnen) const;

private:
    struct TSpielerOrt {
        int Anzahl = 0;
        int32_t MannschaftId = 0;
        std::size_t MannschaftIndex = 0;
        std::size_t SpielerIndex = 0;
    };

    TMannschaftenListe FMannschaften;
    std::unordered_map<int32_t, std::size_t> FMannschaftIndex;
    std::unordered_map<int32_t, TSpielerOrt> FSpieler;
    bool FNationS = false;
    TSpieleListe FSpiele;
    int32_t FPunkteSieg = 2;
    std::array<TEinstellungen, 2> FPlanEinstellungen{};
    int32_t FTurniertageAnzahl = 1;
    std::unordered_set<int32_t> FDoppelteSpielIds;
    mutable std::array<std::optional<std::vector<int32_t>>, 2> FPlatzierungsStarts;
    std::unordered_set<int32_t> FAusgeschiedene;
    TTabellenEntscheidungListe FEntscheidungen;
};

} // namespace rundora

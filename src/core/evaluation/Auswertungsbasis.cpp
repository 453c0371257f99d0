/*
 * Gathers the teams, the schedule's matches and its settings into one basis for the evaluations.
 * The constructor builds its lookups once: team by id, player by id with how many entries share
 * that id, repeated match ids, teams marked absent in some match, and the saved table decisions.
 * Player lookups answer only for an id held exactly once. Placement starts are computed on the
 * first request per category and kept.
 */
#include "evaluation/Auswertungsbasis.h"

#include "data/Platzhalter.h"

namespace rundora {

TAuswertungsbasis::TAuswertungsbasis(const TDaten& ADaten)
    : TAuswertungsbasis(ADaten.Mannschaften, ADaten.Spielplan) {}

TAuswertungsbasis::TAuswertungsbasis(const TMannschaften& AMannschaften, const TSpielplan& ASpielplan)
    : FNationS(AMannschaften.NationS), FSpiele(ASpielplan.GetListe()), FPunkteSieg(ASpielplan.PunkteSieg),
      FPlanEinstellungen(ASpielplan.PlanEinstellungen), FTurniertageAnzahl(ASpielplan.TurniertageAnzahl) {
    FMannschaften.reserve(static_cast<std::size_t>(AMannschaften.Count()));
    for (int i = 0; i < AMannschaften.Count(); ++i) {
        FMannschaften.push_back(AMannschaften.Get(i));
    }
    for (std::size_t m = 0; m < FMannschaften.size(); ++m) {
        // A damaged file may repeat a team id; the first team keeps it, as FindIndex does.
        FMannschaftIndex.try_emplace(FMannschaften[m].Id, m);
        const auto& Spieler = FMannschaften[m].Spieler;
        for (std::size_t s = 0; s < Spieler.size(); ++s) {
            // The first entry for an id records its place, and each further one only raises
            // Anzahl. An id held by two players gives Anzahl 2, and MannschaftVonSpieler and
            // Spieler then answer nothing.
            auto& Ort = FSpieler[Spieler[s].Id];
            if (Ort.Anzahl++ == 0) {
                Ort.MannschaftId = FMannschaften[m].Id;
                Ort.MannschaftIndex = m;
                Ort.SpielerIndex = s;
            }
        }
    }

    std::unordered_set<int32_t> SpielIds;
    for (const auto& Spiel : FSpiele) {
        // Only repeats are recorded: ids 4, 4, 4 leave 4 once in FDoppelteSpielIds, and a unique
        // id never enters it.
        if (!SpielIds.insert(Spiel.Id).second) {
            FDoppelteSpielIds.insert(Spiel.Id);
        }
        if (Spiel.Spielverlauf == TSpielverlauf::svAbwesend) {
            // AbnormaleMannschaft 1 or 2 names the absent side; any other value, or a side that is
            // no team id, marks nobody.
            const int32_t Id = Spiel.AbnormaleMannschaft == 1   ? Spiel.IdM1
                               : Spiel.AbnormaleMannschaft == 2 ? Spiel.IdM2
                                                                : -1;
            if (IstMannschaftId(Id)) {
                FAusgeschiedene.insert(Id);
            }
        }
    }

    for (int i = 0; i < ASpielplan.TabellenEntscheidungenCount(); ++i) {
        FEntscheidungen.push_back(ASpielplan.TabellenEntscheidung(i));
    }
}

const TMannschaftRec* TAuswertungsbasis::Mannschaft(int32_t AId) const {
    const auto Treffer = FMannschaftIndex.find(AId);
    return Treffer == FMannschaftIndex.end() ? nullptr : &FMannschaften[Treffer->second];
}

int TAuswertungsbasis::SpielerIdAnzahl(int32_t AId) const {
    const auto Treffer = FSpieler.find(AId);
    return Treffer == FSpieler.end() ? 0 : Treffer->second.Anzahl;
}

std::optional<int32_t> TAuswertungsbasis::MannschaftVonSpieler(int32_t ASpielerId) const {
    const auto Treffer = FSpieler.find(ASpielerId);
    if (Treffer == FSpieler.end() || Treffer->second.Anzahl != 1) {
        return std::nullopt;
    }
    return Treffer->second.MannschaftId;
}

const TSpielerRec* TAuswertungsbasis::Spieler(int32_t ASpielerId) const {
    const auto Treffer = FSpieler.find(ASpielerId);
    if (Treffer == FSpieler.end() || Treffer->second.Anzahl != 1) {
        return nullptr;
    }
    return &FMannschaften[Treffer->second.MannschaftIndex].Spieler[Treffer->second.SpielerIndex];
}

int32_t TAuswertungsbasis::GespeicherteEntscheidung(int32_t AAuswahl, bool ADamenS, int32_t AId1,
                                                    int32_t AId2) const {
    // The pair matches in either order, and the first stored entry wins; -2 means no decision is
    // stored.
    for (const auto& E : FEntscheidungen) {
        if (E.Auswahl == AAuswahl && E.DamenS == ADamenS &&
            ((E.Id1 == AId1 && E.Id2 == AId2) || (E.Id1 == AId2 && E.Id2 == AId1))) {
            return E.GewinnerId;
        }
    }
    return -2;
}

std::vector<const TSpielRec*> TAuswertungsbasis::SpieleDerKategorie(bool ADamenS) const {
    std::vector<const TSpielRec*> Liste;
    for (const auto& S : FSpiele) {
        if (Kategorie(S) == ADamenS) {
            Liste.push_back(&S);
        }
    }
    return Liste;
}

std::optional<bool> TAuswertungsbasis::Kategorie(const TSpielRec& ASpiel) const {
    // Side 1 decides before side 2, and a known team before a placeholder code. A team id missing
    // from the list falls through to the codes, and with neither the category is unknown.
    if (IstMannschaftId(ASpiel.IdM1)) {
        if (const auto* M = Mannschaft(ASpiel.IdM1)) {
            return M->DamenS;
        }
    }
    if (IstMannschaftId(ASpiel.IdM2)) {
        if (const auto* M = Mannschaft(ASpiel.IdM2)) {
            return M->DamenS;
        }
    }
    if (const auto Code = PlatzhalterDekodieren(ASpiel.IdM1)) {
        return Code->DamenS;
    }
    if (const auto Code = PlatzhalterDekodieren(ASpiel.IdM2)) {
        return Code->DamenS;
    }
    return std::nullopt;
}

const std::vector<int32_t>& TAuswertungsbasis::ErstelltePlatzierungsStarts(
    bool ADamenS, const std::function<std::vector<int32_t>()>& ABerechnen) const {
    // The cache is filled on the first call for a category and kept even when ABerechnen returns
    // an empty list. Later calls with another function still get the first result.
    auto& Eintrag = FPlatzierungsStarts[KategorieIndex(ADamenS)];
    if (!Eintrag)
        Eintrag = ABerechnen();
    return *Eintrag;
}

} // namespace rundora

/*
 * Splits a category's teams into group lists by each team's Gruppe field, at most one list for 1
 * and one for 2; Get and Put ignore indices out of range.
 */
#include "data/Gruppen.h"

namespace rundora {

TMannschaftenListe TGruppen::Get(int Index) const {
    return (Index >= 0 && Index < Count()) ? FListe[Index] : TMannschaftenListe{};
}

void TGruppen::Put(int Index, const TMannschaftenListe& Value) {
    if (Index >= 0 && Index < Count())
        FListe[Index] = Value;
}

void TGruppen::Add(const TMannschaftenListe& AMannschaftenListe) {
    // A team whose Gruppe is neither 1 nor 2 lands in no list, and an empty group is skipped, so
    // index 0 holds group 2 when group 1 has no teams.
    for (int32_t Gruppe = 1; Gruppe <= 2; ++Gruppe) {
        TMannschaftenListe Mitglieder;
        for (const TMannschaftRec& M : AMannschaftenListe)
            if (M.Gruppe == Gruppe)
                Mitglieder.push_back(M);
        if (!Mitglieder.empty())
            FListe.push_back(std::move(Mitglieder));
    }
}

} // namespace rundora

#pragma once

#include "data/Typen.h"

#include <vector>

namespace rundora {

// The groups of a category while a schedule is created: group 1, then group 2, each only when
// it has teams.
class TGruppen {
public:
    void Clear() { FListe.clear(); }
    int Count() const { return static_cast<int>(FListe.size()); }
    TMannschaftenListe Get(int Index) const;
    void Put(int Index, const TMannschaftenListe& Value);
    void Add(const TMannschaftenListe& AMannschaftenListe);

private:
    std::vector<TMannschaftenListe> FListe;
};

} // namespace rundora

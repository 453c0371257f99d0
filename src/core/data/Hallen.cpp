/*
 * Keeps the halls in a vector in order of addition and finds them by id with a linear scan; access
 * by index ignores indices out of range, and Get then returns a default hall.
 */
#include "data/Hallen.h"

#include "data/FreieId.h"

#include <algorithm>

namespace rundora {

int THallen::Count(THalleVerwendet AVerwendet) const {
    return static_cast<int>(std::count_if(FListe.begin(), FListe.end(),
                                          [&](const THalleRec& H) { return H.Verwendet == AVerwendet; }));
}

void THallen::Delete(int Index) {
    if (Index >= 0 && Index < Count())
        FListe.erase(FListe.begin() + Index);
}

THalleRec THallen::Get(int Index) const {
    return (Index >= 0 && Index < Count()) ? FListe[Index] : THalleRec{};
}

void THallen::Put(int Index, const THalleRec& Value) {
    if (Index >= 0 && Index < Count())
        FListe[Index] = Value;
}

// Add does not check ids, so with repeated ids the first match wins; -1 when none matches.
int THallen::FindIndex(int32_t AId) const {
    for (int i = 0; i < Count(); ++i)
        if (FListe[i].Id == AId)
            return i;
    return -1;
}

// HalleRec is left untouched when the id is unknown.
bool THallen::FindHalle(int32_t AId, THalleRec& HalleRec) const {
    const int Index = FindIndex(AId);
    if (Index < 0)
        return false;
    HalleRec = FListe[Index];
    return true;
}

// Ids of deleted halls are reused, e.g. ids 0, 1, 3 give 2.
int32_t THallen::NewId() const {
    return KleinsteFreieId(FListe);
}

} // namespace rundora

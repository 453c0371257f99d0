#pragma once

#include "data/Typen.h"

namespace rundora {

// The halls in order of creation.
class THallen {
public:
    void Clear() { FListe.clear(); }
    void Assign(const THallen& AHallen) { FListe = AHallen.FListe; }

    int Count() const { return static_cast<int>(FListe.size()); }
    int Count(THalleVerwendet AVerwendet) const;

    // Appends without checking the id; callers take NewId.
    void Add(const THalleRec& AHalle) { FListe.push_back(AHalle); }
    void Delete(int Index);
    THalleRec Get(int Index) const;
    void Put(int Index, const THalleRec& Value);
    int FindIndex(int32_t AId) const;
    bool FindHalle(int32_t AId, THalleRec& HalleRec) const;
    THallenListe GetListe() const { return FListe; }
    int32_t NewId() const;

    bool operator==(const THallen&) const = default;

private:
    THallenListe FListe;
};

} // namespace rundora

#pragma once

#include "data/Typen.h"

#include <string>

namespace rundora {

class TZufall;

// The teams of the tournament, kept in name order, with their players. Hands out copies and
// never fails on an index out of range.
class TMannschaften {
public:
    TMannschaften() = default;

    bool NationS = false;
    bool VereinS = true;

    void Clear();
    void Assign(const TMannschaften& AMannschaften);

    int Add(const TMannschaftRec& AMannschaft);
    int AddSpieler(int MIndex, const TSpielerRec& ASpieler);
    void Delete(int Index);
    void DeleteSpieler(int MIndex, int SIndex);
    TMannschaftRec Get(int Index) const;
    void Put(int Index, const TMannschaftRec& Value);

    int Count() const { return static_cast<int>(FListe.size()); }
    int Count(bool ADamenS) const;
    int CountWertung(bool ADamenS) const;
    int CountWertungGruppe(bool ADamenS, int32_t AGruppe) const;

    int FindIndex(int32_t AId) const;
    bool FindMannschaft(int32_t AId, TMannschaftRec& MannschaftRec) const;
    bool IstGast(int32_t AId) const;

    int FindSpielerIndex(int MIndex, int32_t AId) const;
    bool FindSpielerInMannschaft(int32_t AMannschaftId, int32_t ASpielerId, TSpielerRec& SpielerRec) const;
    int SpielerIdAnzahl(int32_t AId) const;
    bool SpielerIdEindeutig(int32_t AId) const { return SpielerIdAnzahl(AId) == 1; }
    bool FindSpieler(int32_t AId, TSpielerRec& SpielerRec) const;

    int32_t NewId() const;
    int32_t NewSpielerId() const;

    TMannschaftGrenzenStatus BestandsGrenzenStatus(bool& ADamenS) const;
    TMannschaftGrenzenStatus UebernahmeGrenzenStatus(const TMannschaftRec& AMannschaft) const;

    // Copies of the category's teams in list order; shuffled through Mischen when AMischenS.
    TMannschaftenListe GetListe(bool ADamenS, bool AMischenS, TZufall& AZufall) const;
    TMannschaftenListe GetListe(bool ADamenS) const;
    TMannschaftenListe Mischen(const TMannschaftenListe& AMannschaften, TZufall& AZufall) const;

    // Teams of one club or nation, or numbered teams of one stem name, are spread by Mischen
    // and paired early when a schedule is created.
    bool GehoerenZusammen(const TMannschaftRec& A, const TMannschaftRec& B) const;

    bool operator==(const TMannschaften&) const = default;

private:
    TMannschaftenListe FListe;
};

// The message for a limit result; empty for mgsOk.
std::string GrenzenMeldung(TMannschaftGrenzenStatus AStatus, bool ADamenS);
// "Herren" or "Damen", translated.
std::string KategorieName(bool ADamenS);

} // namespace rundora

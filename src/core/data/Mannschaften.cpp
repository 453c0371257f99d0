/*
 * Keeps the teams sorted by NamenVergleichen on their names, each with its players sorted by
 * surname and then first name. Add and AddSpieler first remove an entry with the same id, so they
 * also update and re-sort it. Lookups by id are linear scans and return copies. The limit checks
 * compare counts with MaxMannschaften and MaxMannschaftenKategorie. Mischen draws a random order
 * through TZufall and then regroups teams that GehoerenZusammen relates, whose answer depends on
 * the NationS and VereinS flags.
 */
#include "data/Mannschaften.h"

#include "data/FreieId.h"
#include "data/Namen.h"
#include "data/Zufall.h"
#include "texts/Format.h"
#include "texts/Sprache.h"
#include "texts/Textwerkzeuge.h"

#include <algorithm>

namespace rundora {

// The flags go back to their defaults too: nation not considered, club considered.
void TMannschaften::Clear() {
    FListe.clear();
    NationS = false;
    VereinS = true;
}

void TMannschaften::Assign(const TMannschaften& AMannschaften) {
    // Without this guard Clear would empty the source before it is copied.
    if (&AMannschaften == this)
        return;
    Clear();
    NationS = AMannschaften.NationS;
    VereinS = AMannschaften.VereinS;
    FListe = AMannschaften.FListe;
}

int TMannschaften::Add(const TMannschaftRec& AMannschaft) {
    // The returned index is the team's new position after re-sorting, not its old one.
    const int Vorhanden = FindIndex(AMannschaft.Id);
    if (Vorhanden >= 0)
        FListe.erase(FListe.begin() + Vorhanden);
    // Before the first greater name: equal names stay in order of arrival.
    const auto Stelle = std::find_if(FListe.begin(), FListe.end(), [&](const TMannschaftRec& M) {
        // Strictly greater: inserting "Berg" into Aue, Berg, Dorf stops at Dorf, giving index 2
        // after the existing Berg.
        return NamenVergleichen(M.Name, AMannschaft.Name) > 0;
    });
    // Two statements: insert may reallocate, and the order of the operands of "-" is open.
    const auto Neu = FListe.insert(Stelle, AMannschaft);
    return static_cast<int>(Neu - FListe.begin());
}

int TMannschaften::AddSpieler(int MIndex, const TSpielerRec& ASpieler) {
    if (MIndex < 0 || MIndex >= Count())
        return -1;
    TSpielerListe& Spieler = FListe[MIndex].Spieler;
    // The player replaces any entry with the same id in this team only; players of other teams are
    // not checked.
    const int Vorhanden = FindSpielerIndex(MIndex, ASpieler.Id);
    if (Vorhanden >= 0)
        Spieler.erase(Spieler.begin() + Vorhanden);
    const auto Stelle = std::find_if(Spieler.begin(), Spieler.end(), [&](const TSpielerRec& P) {
        const int Nachname = NamenVergleichen(P.Nachname, ASpieler.Nachname);
        // The surname decides; the first name is consulted only when both surnames are equal
        // ignoring case.
        return Nachname > 0 || (GleichOhneFall(P.Nachname, ASpieler.Nachname) &&
                                NamenVergleichen(P.Vorname, ASpieler.Vorname) > 0);
    });
    const auto Neu = Spieler.insert(Stelle, ASpieler);
    return static_cast<int>(Neu - Spieler.begin());
}

void TMannschaften::Delete(int Index) {
    if (Index >= 0 && Index < Count())
        FListe.erase(FListe.begin() + Index);
}

void TMannschaften::DeleteSpieler(int MIndex, int SIndex) {
    if (MIndex < 0 || MIndex >= Count())
        return;
    TSpielerListe& Spieler = FListe[MIndex].Spieler;
    // An index out of range for either team or player does nothing.
    if (SIndex >= 0 && SIndex < static_cast<int>(Spieler.size()))
        Spieler.erase(Spieler.begin() + SIndex);
}

TMannschaftRec TMannschaften::Get(int Index) const {
    return (Index >= 0 && Index < Count()) ? FListe[Index] : TMannschaftRec{};
}

void TMannschaften::Put(int Index, const TMannschaftRec& Value) {
    if (Index >= 0 && Index < Count())
        FListe[Index] = Value;
}

int TMannschaften::Count(bool ADamenS) const {
    return static_cast<int>(std::count_if(FListe.begin(), FListe.end(),
                                          [&](const TMannschaftRec& M) { return M.DamenS == ADamenS; }));
}

int TMannschaften::CountWertung(bool ADamenS) const {
    return static_cast<int>(std::count_if(FListe.begin(), FListe.end(), [&](const TMannschaftRec& M) {
        // Guest teams are counted in Count but never in the rating counts.
        return M.DamenS == ADamenS && !M.GastS;
    }));
}

int TMannschaften::CountWertungGruppe(bool ADamenS, int32_t AGruppe) const {
    return static_cast<int>(std::count_if(FListe.begin(), FListe.end(), [&](const TMannschaftRec& M) {
        return M.DamenS == ADamenS && !M.GastS && M.Gruppe == AGruppe;
    }));
}

int TMannschaften::FindIndex(int32_t AId) const {
    for (int i = 0; i < Count(); ++i)
        if (FListe[i].Id == AId)
            return i;
    return -1;
}

bool TMannschaften::FindMannschaft(int32_t AId, TMannschaftRec& MannschaftRec) const {
    const int Index = FindIndex(AId);
    if (Index < 0)
        return false;
    MannschaftRec = FListe[Index];
    return true;
}

// An unknown id counts as no guest.
bool TMannschaften::IstGast(int32_t AId) const {
    const int Index = FindIndex(AId);
    return Index >= 0 && FListe[Index].GastS;
}

int TMannschaften::FindSpielerIndex(int MIndex, int32_t AId) const {
    if (MIndex < 0 || MIndex >= Count())
        return -1;
    const TSpielerListe& Spieler = FListe[MIndex].Spieler;
    for (int i = 0; i < static_cast<int>(Spieler.size()); ++i)
        if (Spieler[i].Id == AId)
            return i;
    return -1;
}

bool TMannschaften::FindSpielerInMannschaft(int32_t AMannschaftId, int32_t ASpielerId,
                                            TSpielerRec& SpielerRec) const {
    const int MIndex = FindIndex(AMannschaftId);
    // For an unknown team MIndex is -1, which FindSpielerIndex answers with -1, so no separate
    // check is needed.
    const int SIndex = FindSpielerIndex(MIndex, ASpielerId);
    if (SIndex < 0)
        return false;
    SpielerRec = FListe[MIndex].Spieler[SIndex];
    return true;
}

int TMannschaften::SpielerIdAnzahl(int32_t AId) const {
    int Anzahl = 0;
    for (const TMannschaftRec& M : FListe)
        Anzahl += static_cast<int>(std::count_if(M.Spieler.begin(), M.Spieler.end(),
                                                 [&](const TSpielerRec& S) { return S.Id == AId; }));
    return Anzahl;
}

bool TMannschaften::FindSpieler(int32_t AId, TSpielerRec& SpielerRec) const {
    // An id found in no team or in several teams gives false, so a shared player id never yields
    // an arbitrary one of them.
    if (!SpielerIdEindeutig(AId))
        return false;
    for (const TMannschaftRec& M : FListe)
        for (const TSpielerRec& S : M.Spieler)
            if (S.Id == AId) {
                SpielerRec = S;
                return true;
            }
    return false;
}

int32_t TMannschaften::NewId() const {
    return KleinsteFreieId(FListe);
}

int32_t TMannschaften::NewSpielerId() const {
    // Player ids are drawn from one pool across all teams, e.g. ids 0 and 2 in one team and 1 in
    // another give 3.
    std::vector<int32_t> Ids;
    for (const TMannschaftRec& M : FListe)
        for (const TSpielerRec& S : M.Spieler)
            Ids.push_back(S.Id);
    return KleinsteFreieId(Ids, [](int32_t AId) { return AId; });
}

TMannschaftGrenzenStatus TMannschaften::BestandsGrenzenStatus(bool& ADamenS) const {
    // The total is checked first, then men, then women; the first limit exceeded is reported, and
    // ADamenS is true only for the women's category.
    ADamenS = false;
    if (Count() > MaxMannschaften)
        return TMannschaftGrenzenStatus::mgsGesamt;
    if (Count(false) > MaxMannschaftenKategorie)
        return TMannschaftGrenzenStatus::mgsKategorie;
    if (Count(true) > MaxMannschaftenKategorie) {
        ADamenS = true;
        return TMannschaftGrenzenStatus::mgsKategorie;
    }
    return TMannschaftGrenzenStatus::mgsOk;
}

TMannschaftGrenzenStatus TMannschaften::UebernahmeGrenzenStatus(const TMannschaftRec& AMannschaft) const {
    // A team already present is an update: it does not raise the total and is left out of its
    // category's count, so editing a team in a full category passes while adding one or moving
    // another into it fails.
    const bool NeuS = FindIndex(AMannschaft.Id) < 0;
    if (NeuS && Count() >= MaxMannschaften)
        return TMannschaftGrenzenStatus::mgsGesamt;
    const int Kategorie =
        static_cast<int>(std::count_if(FListe.begin(), FListe.end(), [&](const TMannschaftRec& M) {
            return M.DamenS == AMannschaft.DamenS && M.Id != AMannschaft.Id;
        }));
    if (Kategorie >= MaxMannschaftenKategorie)
        return TMannschaftGrenzenStatus::mgsKategorie;
    return TMannschaftGrenzenStatus::mgsOk;
}

TMannschaftenListe TMannschaften::GetListe(bool ADamenS) const {
    TMannschaftenListe Liste;
    for (const TMannschaftRec& M : FListe)
        if (M.DamenS == ADamenS)
            Liste.push_back(M);
    return Liste;
}

TMannschaftenListe TMannschaften::GetListe(bool ADamenS, bool AMischenS, TZufall& AZufall) const {
    // Both branches fetch a fresh copy of the category's teams.
    return AMischenS ? Mischen(GetListe(ADamenS), AZufall) : GetListe(ADamenS);
}

TMannschaftenListe TMannschaften::Mischen(const TMannschaftenListe& AMannschaften, TZufall& AZufall) const {
    TMannschaftenListe Rest = AMannschaften;
    TMannschaftenListe Zufaellig;
    // Each step draws an index from AZufall for the remaining count and moves that team over; the
    // last one needs no draw.
    while (Rest.size() > 1) {
        const uint32_t i = AZufall.Index(static_cast<uint32_t>(Rest.size()));
        Zufaellig.push_back(Rest[i]);
        Rest.erase(Rest.begin() + i);
    }
    if (!Rest.empty())
        Zufaellig.push_back(Rest.front());
    // Two teams or fewer need no regrouping.
    if (Zufaellig.size() <= 2)
        return Zufaellig;

    // Teams that belong together stand next to each other, so the schedule can pair them early.
    TMannschaftenListe Alt = Zufaellig;
    TMannschaftenListe Neu;
    std::size_t j = 0;
    // The team at j takes its first later partner along, and both leave Alt; j stays put because
    // the next team moves into that slot. E.g. A1, B1, A2, C, B2 with clubs A and B gives Neu A1,
    // A2, B1, B2 and leaves C.
    while (j < Alt.size()) {
        auto Partner = std::find_if(Alt.begin() + j + 1, Alt.end(),
                                    [&](const TMannschaftRec& K) { return GehoerenZusammen(Alt[j], K); });
        if (Partner == Alt.end()) {
            ++j;
            continue;
        }
        Neu.push_back(Alt[j]);
        Neu.push_back(*Partner);
        // The partner lies after j, so erasing it first keeps j's position valid; erasing j first
        // would invalidate the Partner iterator.
        Alt.erase(Partner);
        Alt.erase(Alt.begin() + j);
    }
    // A team left over that belongs with a team already placed, e.g. a third team of a paired
    // club, follows the pairs; the unrelated rest comes last in shuffled order.
    for (auto It = Alt.begin(); It != Alt.end();) {
        const bool FolgerS = std::any_of(Neu.begin(), Neu.end(),
                                         [&](const TMannschaftRec& N) { return GehoerenZusammen(*It, N); });
        if (FolgerS) {
            Neu.push_back(*It);
            It = Alt.erase(It);
        } else {
            ++It;
        }
    }
    Neu.insert(Neu.end(), Alt.begin(), Alt.end());
    return Neu;
}

bool TMannschaften::GehoerenZusammen(const TMannschaftRec& A, const TMannschaftRec& B) const {
    // A team never belongs with itself.
    if (A.Id == B.Id)
        return false;
    const std::string VereinA = Trimmen(A.Verein);
    const std::string VereinB = Trimmen(B.Verein);
    const std::string NationA = Trimmen(A.Nation);
    const std::string NationB = Trimmen(B.Nation);
    // A club match counts only when clubs are considered and both are non-empty after trimming;
    // letter case is ignored.
    if (VereinS && !VereinA.empty() && !VereinB.empty() && GleichOhneFall(VereinA, VereinB))
        return true;
    if (NationS && !NationA.empty() && !NationB.empty() && GleichOhneFall(NationA, NationB))
        return true;
    // Stem names are a fallback only when no considered field has a value on either side: with
    // clubs considered, a team with a club and one without never belong together, even with equal
    // stems.
    const bool OhneVereinS = !VereinS || (VereinA.empty() && VereinB.empty());
    const bool OhneNationS = !NationS || (NationA.empty() && NationB.empty());
    if (!OhneVereinS || !OhneNationS)
        return false;
    const std::string StammA = Stammname(A.Name);
    // An empty stem means no numbering suffix, so such names never match.
    return !StammA.empty() && StammA == Stammname(B.Name);
}

std::string KategorieName(bool ADamenS) {
    return Translate("Teams", ADamenS ? "Category1" : "Category0", ADamenS ? "Damen" : "Herren");
}

std::string GrenzenMeldung(TMannschaftGrenzenStatus AStatus, bool ADamenS) {
    // mgsOk leaves the switch and yields the empty string.
    switch (AStatus) {
    case TMannschaftGrenzenStatus::mgsGesamt:
        return Format(
            Translate("Teams", "MaximumTeams", "Die maximale Gesamtzahl von %d Mannschaften wurde erreicht!"),
            {int64_t(MaxMannschaften)});
    case TMannschaftGrenzenStatus::mgsKategorie:
        return Format(
            Translate("Teams", "MaximumCategoryTeams", "Für %s sind höchstens %d Mannschaften zulässig!"),
            {KategorieName(ADamenS), int64_t(MaxMannschaftenKategorie)});
    case TMannschaftGrenzenStatus::mgsOk:
        break;
    }
    return {};
}

} // namespace rundora

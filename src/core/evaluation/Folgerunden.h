#pragma once
// Later rounds that were already filled from the tables of earlier ones: which of them a change
// may affect, the question what to do about it, and resetting them to their placeholder codes.
#include "data/Mannschaften.h"
#include "data/Spielplan.h"
#include "texts/Rueckfragen.h"
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace rundora {

class TDaten;

// 1 for the table rounds before the intermediate round, 2 for the intermediate round, 3 for the
// semifinals, 0 for rounds nothing depends on.
int Folgerundenstufe(TRundentyp ARunde);
// The rounds a change in a round of that stage can make wrong.
bool RundeBetroffen(int AStufe, TRundentyp ARunde);

struct TBetroffeneFolgerunden {
    bool BetroffenS = false;
    std::string Liste; // "- Halbfinale" lines, round order
};
TBetroffeneFolgerunden BetroffeneFolgerunden(const TSpielplan& ASpielplan, const TMannschaften& AMannschaften,
                                             int AStufe, bool ADamenS);

// Builds the schedule the automatic creation would make for the category, or nothing when it
// cannot; the schedule window hands in the real creation (SchmierErstellung of the schedule
// creation), tests a scripted one.
using TSchmierErstellung = std::function<std::optional<TSpielplan>(bool ADamenS)>;

// Resets the affected matches of the category: their results are cleared and, where the scratch
// schedule has a match at the same place of the round, its codes come back; the table decisions
// the later rounds were filled by are deleted. False when the codes could not be rebuilt (the
// results are cleared all the same).
bool FolgerundenZuruecksetzen(TSpielplan& ASpielplan, const TMannschaften& AMannschaften, int AStufe,
                              bool ADamenS, const TSchmierErstellung& AErstellung);

// Before a match changes or is deleted (ANeu empty): asks when filled later rounds may be
// affected and resets them on request. False: the change is cancelled.
bool FolgerundenPruefen(TSpielplan& ASpielplan, const TMannschaften& AMannschaften, const TSpielRec& AAlt,
                        const std::optional<TSpielRec>& ANeu, TRueckfragen& ARueckfragen,
                        const TSchmierErstellung& AErstellung);

// The user picks another number of points per win: every table changes, so filled later rounds
// of both categories may be wrong. False when the user cancelled (the old value stays).
bool PunkteSiegAendern(TSpielplan& ASpielplan, const TMannschaften& AMannschaften, int32_t ANeu,
                       TRueckfragen& ARueckfragen, const TSchmierErstellung& AErstellung);

} // namespace rundora

#pragma once

// Creating a schedule when a single tournament day does not hold it: the engine computes later
// day ends from a trial run up to 23:59 and asks whether to take them over (a Yes/No question
// through the creation's TRueckfragen).

#include "data/Typen.h"

#include <string>
#include <vector>

namespace rundora {

class TSpielplan;
struct TErstellungsUmgebung;

// Creates both categories on scratch copies of AArbeitskopie's settings. On success the working
// copy holds the new schedule (and, after a Yes, the later day ends, whose proposal lines go to
// AUebernommen); otherwise it is unchanged and the reason of the run that failed has been shown.
bool ErstellenMitTagesende(TSpielplan& AArbeitskopie, const TErstellungsUmgebung& AUmgebung,
                           std::vector<std::string>* AUebernommen = nullptr);

// "Herren" or "Damen" as the schedule window names the categories.
std::string KategorieNameSpielplan(bool ADamenS);

} // namespace rundora

#pragma once

// Creating a schedule when a single tournament day does not hold it: the engine computes later
// day ends from a trial run up to 23:59 and asks whether to take them over. The schedule window
// answers with its Yes/No dialog, the command line and the tests answer themselves.

#include "data/Typen.h"

#include <string>
#include <vector>

namespace rundora {

class TSpielplan;
struct TErstellungsUmgebung;

class TTagesendeFragen {
public:
    virtual ~TTagesendeFragen() = default;
    // The Yes/No question AFrage, which contains the proposal lines AZeilen; true only on Yes.
    virtual bool TagesendenUebernehmen(const std::string& AFrage,
                                       const std::vector<std::string>& AZeilen) = 0;
};

// Creates both categories on scratch copies of AArbeitskopie's settings. On success the working
// copy holds the new schedule (and, after a Yes, the later day ends); otherwise it is unchanged
// and the reason of the run that failed has gone to AUmgebung.Meldungen.
bool ErstellenMitTagesende(TSpielplan& AArbeitskopie, const TErstellungsUmgebung& AUmgebung,
                           TTagesendeFragen& AFragen);

// "Herren" or "Damen" as the schedule window names the categories.
std::string KategorieNameSpielplan(bool ADamenS);

} // namespace rundora

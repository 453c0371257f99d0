#pragma once

// What creating a schedule needs besides the schedule itself. The engine keeps no tournament
// object of its own, so the caller hands in the halls, the teams, the random source behind the
// shuffling and the place where failures are shown.

#include "evaluation/Folgerunden.h"
#include "texts/Rueckfragen.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rundora {

class TDaten;
class THallen;
class TMannschaften;
class TSpielplan;
class TZufall;

// The program places with the indexed search; the plain search that follows the rules step by
// step stays as the yardstick the tests measure it against. Both give the same schedule.
enum class TPlatzierungsart { Schnell, Referenz };

struct TErstellungsUmgebung {
    const THallen& Hallen;
    const TMannschaften& Mannschaften;
    TZufall& Zufall;
    TRueckfragen* Rueckfragen = nullptr; // where failures are shown; none: nowhere
    TPlatzierungsart Platzierung = TPlatzierungsart::Schnell;
};

// Creates on a scratch copy that takes the working copy's settings but none of its matches or
// table decisions, and hands the new schedule to the working copy only on success: a failure
// never leaves a half-made schedule behind.
bool ErstellenAufKopie(TSpielplan& AArbeitskopie, int32_t AKategorie, bool AMeldungenS,
                       const TErstellungsUmgebung& AUmgebung);
TSpielplan Schmierkopie(const TSpielplan& AArbeitskopie);

// What FolgerundenZuruecksetzen needs to bring back placeholder codes: creation run on an empty
// copy of the tournament's settings with its halls and teams; nothing when that fails. The
// tournament is read at every call and must outlive the function.
TSchmierErstellung SchmierErstellung(const TDaten& ATurnier);

} // namespace rundora

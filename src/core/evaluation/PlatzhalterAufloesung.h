#pragma once
// Filling the placeholder codes of later rounds with the teams the earlier rounds have placed:
// the qualification tables behind the codes, the resolution of one code and of the whole
// schedule, and the offer to do it after a change.
#include "data/Mannschaften.h"
#include "data/Spielplan.h"
#include "evaluation/Auswertungsbasis.h"
#include "texts/Rueckfragen.h"
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace rundora {

// "%d. Vorrunde", "%d. Zwischenrunde", "%d. Gruppe %d", "Sieger Halbfinale %d",
// "Verlierer Halbfinale %d"; "Offen" for anything else.
std::string PlatzhalterText(int32_t AId);

enum class TQualifikationsArt { Vorrunde, Gruppe, Zwischenrunde };

struct TRangMiniRec {
    int32_t Id = 0;
    std::string Name;
    int64_t Punkte = 0;
    int64_t Tore = 0;
    int64_t Gegen = 0;
    int64_t Diff = 0;
    bool AusgeschiedenS = false;
    bool EindeutigS = true; // the row's place is unambiguous
};

struct TQualifikationstabelle {
    std::vector<TRangMiniRec> Zeilen;
    bool VollstaendigS = true;
};

// The table a code of the kind refers to; AGruppe only for the group kind.
TQualifikationstabelle Qualifikationstabelle(const TAuswertungsbasis& ABasis, bool ADamenS,
                                             TQualifikationsArt AArt, int32_t AGruppe = 0);

// The team a code stands for, once the rounds before have placed it beyond doubt.
std::optional<int32_t> PlatzhalterAufloesenEinzeln(const TAuswertungsbasis& ABasis, int32_t ACode);

struct TAufloesungsEintrag {
    int Index = 0; // position in the schedule
    int32_t SpielNr = 0;
    int Seite = 1; // 1 or 2
    int32_t Code = 0;
    int32_t MannschaftId = 0;
};

struct TAufloesungsBericht {
    int Geaendert = 0;     // sides that changed
    int NeuAufgeloest = 0; // matches whose two sides became real teams
    std::vector<TAufloesungsEintrag> Eintraege;
    std::vector<int> NeueSpiele; // schedule positions of the newly resolved matches
};

// Resolves every code it can. With AProbeS nothing is stored; otherwise every match is stored
// back through `Put`, which renews the sheet flags of the newly resolved ones.
TAufloesungsBericht PlatzhalterAufloesen(TSpielplan& ASpielplan, const TMannschaften& AMannschaften,
                                         bool AProbeS);

// Resolution with its report: announcements, the information box or the documents offer;
// AUnterlagenErstellen runs when the user asks for the documents of the newly resolved matches.
TAufloesungsBericht PlatzhalterAufloesenMitMeldung(TSpielplan& ASpielplan, const TMannschaften& AMannschaften,
                                                   TRueckfragen& ARueckfragen,
                                                   const std::function<void()>& AUnterlagenErstellen = {});

// Offers to fill the codes when any can be resolved; true when the schedule changed.
bool PlatzhalterAusfuellenAnbieten(TSpielplan& ASpielplan, const TMannschaften& AMannschaften,
                                   TRueckfragen& ARueckfragen,
                                   const std::function<void()>& AUnterlagenErstellen = {});

} // namespace rundora

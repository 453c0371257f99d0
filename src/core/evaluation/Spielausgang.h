#pragma once

// How a stored match turns into a counted outcome. Every evaluation (tables, head-to-head,
// final standings, placeholders, scorer checks) goes through these rules; they keep no state.
//
// Goal counts come from files and are not bounded there, so every sum of goals, difference and
// points is taken in 64 bits: two counts of 2^31 - 1 still add up, and so do the sums of all
// matches of a schedule.

#include "data/Typen.h"
#include "evaluation/Auswertungsbasis.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace rundora {

// Placement matches, semifinals, the final and the match for third place need a winner; the
// other rounds feed tables.
bool KoRunde(TRundentyp ARunde);

// A placeholder code whose kind and number can name a place: kinds 1 and 2 with a place of at
// least 1, kind 3 with group and place of at least 1, kinds 4 and 5 with semifinal 1 or 2.
bool PlatzhalterWohlgeformt(int32_t ACode);

struct TSpielWertung {
    bool Gewertet = false; // the match counts in tables
    int64_t Tore1 = 0;
    int64_t Tore2 = 0;
    int64_t Punkte1 = 0; // penalty already included
    int64_t Punkte2 = 0;
    int64_t Strafe1 = 0; // 0 or -PunkteSieg
    int64_t Strafe2 = 0;

    bool operator==(const TSpielWertung&) const = default;
};

// The match may be evaluated at all: a unique id, known teams or well-formed codes on its
// sides, two different teams, real teams once it has a result, no negative goal count.
bool SpielGueltig(const TSpielRec& ASpiel, const TAuswertungsbasis& ABasis);
// For a single match outside an evaluation; builds the lookups for this one call.
bool SpielGueltig(const TSpielRec& ASpiel, const TMannschaften& AMannschaften, const TSpielplan& ASpielplan);

// The state carries a result that counts in tables: neither open nor without rating.
bool StatusZaehlt(TSpielStatus AStatus);

// The counted outcome; for a caller that already knows whether the match is valid.
TSpielWertung SpielWertung(const TSpielRec& ASpiel, bool AGueltigS, int32_t APunkteSieg);
TSpielWertung SpielWertung(const TSpielRec& ASpiel, const TAuswertungsbasis& ABasis);

// The match has a result that decides it; in a knock-out round that needs a winner.
bool SpielEntschieden(const TSpielRec& ASpiel, const TAuswertungsbasis& ABasis);

struct TKoErgebnis {
    int32_t SiegerId = 0;
    int32_t VerliererId = 0;

    bool operator==(const TKoErgebnis&) const = default;
};

// Winner and loser by counted goals, then by the free-throw decision; nothing when a side is
// no real team, a team has left the tournament, the match does not count or nobody won.
std::optional<TKoErgebnis> KoSiegerErmitteln(const TSpielRec& ASpiel, const TAuswertungsbasis& ABasis);

// The short result text of lists and documents, e.g. "2:2 n.V. n.FW." or "0:5 n.a.".
std::string ErgebnisText(const TSpielRec& ASpiel);
// The same with the winner named when free throws decided the match, for lists that are read
// aloud: "3:3 n.V. n.FW., Sieger Kiel". AName gives the name of a team by its id.
std::string ErgebnisTextMitSieger(const TSpielRec& ASpiel,
                                  const std::function<std::string(int32_t AId)>& AName);

// The display name of a result state.
std::string SpielStatusText(TSpielStatus AStatus);

} // namespace rundora

#pragma once

// The tournament as JSON for scripts: keys are the field names of the records, enumeration values
// their names, times the day-count numbers of the file, the logo Base64. The shape is described
// for users in the README.

#include "data/Daten.h"

#include <nlohmann/json.hpp>

namespace rundora {

// Keys keep the order of the records, so that the output reads like the data model.
using TJson = nlohmann::ordered_json;

TJson TurnierNachJson(const TDaten& ADaten);

// Parses the text of the JSON file ADatei. Every failure throws TCliFehler with our own text: a
// syntax error with its line and column, a key written twice in one object, a number too large
// for a double with the field it belongs to.
TJson TurnierJsonLesen(const std::string& ADatei, const std::string& AText);

// Builds the tournament from JSON the way a file load does: teams through Add under the team
// limits, players through AddSpieler, matches through Add, table decisions appended unchecked.
// Missing fields take the defaults of Clear; missing ids take the smallest free id. Throws
// TCliFehler naming the field on a wrong type, an unknown name or a value out of range, and with
// ExitAbgelehnt when a limit refuses the tournament.
void TurnierAusJson(const TJson& AJson, TDaten& ADaten);

} // namespace rundora

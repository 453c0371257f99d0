#pragma once

// What the create button checks before it creates a schedule, and the texts of its questions.
// The schedule window shows them in its dialogs; here they are only computed.

#include <string>
#include <vector>

namespace rundora {

class THallen;
class TMannschaften;
class TSpielplan;

enum class TErstellungsHindernis {
    Keins,
    Hallen,       // no hall at all
    Mannschaften, // no team at all, or a category with one or two teams
};

struct TErstellungsVoraussetzungen {
    TErstellungsHindernis Hindernis = TErstellungsHindernis::Keins;
    // Lines "- Herren" / "- Damen" of the categories whose teams are all guests.
    std::vector<std::string> NurGastKategorien;
    // The working copy already holds matches, which a new schedule replaces.
    bool SpielplanVorhandenS = false;
};

TErstellungsVoraussetzungen ErstellungsVoraussetzungenPruefen(const THallen& AHallen,
                                                              const TMannschaften& AMannschaften,
                                                              const TSpielplan& AArbeitskopie);

std::string HallenErforderlichTitel();
std::string HallenErforderlichText();
std::string MannschaftenErforderlichTitel();
std::string MannschaftenErforderlichText();
std::string NurGastmannschaftenFrage(const std::vector<std::string>& AZeilen);
std::string SpielplanNeuErstellenTitel();
std::string SpielplanNeuErstellenFrage();
// The confirming buttons of the three questions.
std::string HallenBearbeitenKnopf();
std::string MannschaftenBearbeitenKnopf();
std::string SpielplanNeuErstellenKnopf();

} // namespace rundora

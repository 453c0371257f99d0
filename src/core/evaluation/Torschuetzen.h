#pragma once

// Scorer statistics: the scorer list of a category, the check of one match's scorer entries
// against its result, and the search for the next match whose scorers are missing or deviate.

#include "evaluation/Auswertungsbasis.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rundora {

struct TTorschuetzenStatRec {
    int32_t SpielerId = 0; // -1 for the unknown player of a team
    int32_t MannschaftId = 0;
    std::string Nummer;
    std::string SpielerName;
    std::string SpielerAnzeige;
    std::string MannschaftName;    // name with " (Gast)" for a guest team
    std::string MannschaftAnzeige; // display name as in the tables
    std::string Verein;
    std::string Nation;
    int64_t Tore = 0;
    int64_t VerlaengerungTore = 0;
    int64_t FreiwurfTreffer = 0;
    int64_t Eigentore = 0; // regular and extra time together
    int32_t Platz = 0;

    bool operator==(const TTorschuetzenStatRec&) const = default;
};
using TTorschuetzenStatListe = std::vector<TTorschuetzenStatRec>;

// The scorer list of a category, best first, with shared places. AMeisterschaftS is the
// championship view (guest teams and matches against them left out); it only takes effect when
// the category has a guest team.
TTorschuetzenStatListe TorschuetzenlisteBerechnen(const TAuswertungsbasis& ABasis, bool ADamenS,
                                                  bool AMeisterschaftS);

// The scorer status of a match.
enum class TTorschuetzenStatus : int32_t {
    tsOk = 0,         // entries match the result, or none and 0:0
    tsFehlt = 1,      // no entries although goals were scored
    tsAbweichung = 2, // entries deviate from the result
    tsUngueltig = 3   // an entry names a player of neither team
};

// Nothing for a match that is not played or not valid.
std::optional<TTorschuetzenStatus> TorschuetzenStatus(const TSpielRec& ASpiel,
                                                      const TAuswertungsbasis& ABasis);

// The TS column: "OK", "fehlt", "Abw", "ungültig", or "-" when the status does not apply.
std::string TorschuetzenStatusText(std::optional<TTorschuetzenStatus> AStatus);

// "Spiel %d: Torschützen fehlen." / "... weichen vom Ergebnis ab."; empty for other states.
std::string TorschuetzenPruefText(const TSpielRec& ASpiel, std::optional<TTorschuetzenStatus> AStatus);

// The next match after the one numbered ASpielNr (0 for none) whose scorers are missing or
// deviate, wrapping round to the lowest number below it: its index in the schedule, or nothing.
std::optional<std::size_t> NaechstesTorschuetzenProblem(const TAuswertungsbasis& ABasis, int32_t ASpielNr);

// The message when the search finds nothing: "Keine weiteren Torschützenprobleme gefunden."
std::string KeinTorschuetzenProblemText();
// "Spiel %d gefunden: %s" with the match's number and check text.
std::string TorschuetzenProblemGefundenText(const TSpielRec& ASpiel,
                                            std::optional<TTorschuetzenStatus> AStatus);

} // namespace rundora

#pragma once

// Match sheets: the form the scorer at the table fills in by hand, one A4 page per match, and
// the same sheet as plain text for the clipboard.

#include "documents/HtmlGrundlagen.h"

#include <cstdint>
#include <optional>
#include <string>

namespace rundora {

// 0 every match, 1 open matches between two known teams, 2 those of them whose sheet is new,
// 3 the marked match. Anything else counts as 0.
enum class TSpielberichtModus { Alle = 0, Offen = 1, Neu = 2, Markiert = 3 };
TSpielberichtModus SpielberichtModus(int AModus);

struct TSpielberichtAuswahl {
    TSpieleListe Spiele;   // in print order: hall name, time, number
    std::string Dateiname; // proposed file name
    std::string Meldung;   // why nothing can be printed; empty when Spiele holds matches
};

// The matches of a mode; AMarkiertId is the id of the marked match, if any.
TSpielberichtAuswahl SpielberichtAuswahl(const TDaten& ADaten, TSpielberichtModus AModus,
                                         std::optional<int32_t> AMarkiertId);

// The whole document for the matches, in the given order.
TZeilen SpielberichteHtml(const TDaten& ADaten, const TSpieleListe& ASpiele,
                          const TDokumentUmgebung& AUmgebung);

// Clears the "sheet is new" flag of every given match that has it; the number cleared.
int TischprotokollFlagsLoeschen(TSpielplan& ASpielplan, const TSpieleListe& ASpiele);

// The confirmation before the marked match's sheet is saved.
std::string SpielberichtBestaetigenText(const TDaten& ADaten, const TSpielRec& ASpiel);

// The whole command as the schedule window runs it: selection, confirmation, save flow and the
// flags. True when flags were cleared in ADaten's schedule (which then needs saving).
bool SpielprotokolleHtml(TDaten& ADaten, int AModus, std::optional<int32_t> AMarkiertId,
                         TRueckfragen& ARueckfragen, const TDokumentUmgebung& AUmgebung);

// Pieces the blank match sheets share: the legend, the fields table and the signatures (with
// AStatusKlasseS the status row carries its own small print), and the player table of a side
// (nullptr for a side that is no known team; APlatzhalterZeileS adds the hint row then).
TZeilen SpielberichtFelder(bool AStatusKlasseS);
TZeilen SpielerTabelle(const TMannschaftRec* AMannschaft, bool APlatzhalterZeileS);

// The plain-text sheet of one match, lines separated by CR LF, ending with an empty line.
std::string SpielberichtText(const TDaten& ADaten, const TSpielRec& ASpiel);

} // namespace rundora

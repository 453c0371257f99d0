#pragma once

// A page per team with its matches (and short supplements once later opponents are known), and
// the paper set for running the day without a computer: hall plans, empty match sheets, slips
// for the later rounds and the director's overview.

#include "documents/HtmlGrundlagen.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rundora {

// 0 every team, 1 open matches of every team, 2 supplements for newly resolved matches, 3 the
// teams of the marked match. Anything else counts as 0.
enum class TMannschaftsplanModus { Alle = 0, Offen = 1, Ergaenzung = 2, Markiert = 3 };
TMannschaftsplanModus MannschaftsplanModus(int AModus);

struct TMannschaftsplanAuswahl {
    std::vector<int32_t> Mannschaften; // team ids, in the order of their pages
    std::string Dateiname;
    std::string Meldung; // why nothing can be printed; empty when there are teams
};

TMannschaftsplanAuswahl MannschaftsplanAuswahl(const TDaten& ADaten, TMannschaftsplanModus AModus,
                                               std::optional<int32_t> AMarkiertId);

// The whole document; in the supplement mode a team without a new match gets no page.
TZeilen MannschaftsplaeneHtml(const TDaten& ADaten, const TMannschaftsplanAuswahl& AAuswahl,
                              TMannschaftsplanModus AModus, const TDokumentUmgebung& AUmgebung);

// Clears the "team schedule is new" flags of the teams' sides (in the open mode only in open
// matches); the number of flags cleared.
int MannschaftsplanFlagsLoeschen(TSpielplan& ASpielplan, const std::vector<int32_t>& AMannschaften,
                                 TMannschaftsplanModus AModus);

// The confirmation before the marked match's team schedules are saved.
std::string MannschaftsplanBestaetigenText(const TDaten& ADaten, const TSpielRec& ASpiel);

// The whole command as the schedule window runs it. True when flags were cleared in ADaten's
// schedule.
bool MannschaftsplaeneHtmlSpeichern(TDaten& ADaten, int AModus, std::optional<int32_t> AMarkiertId,
                                    TRueckfragen& ARueckfragen, const TDokumentUmgebung& AUmgebung);

// 0 the complete package, 1 hall schedules, 2 blank match sheets, 3 follow-up slips, 4 the
// director's overview. Anything else counts as 0.
enum class TVorabModus {
    Komplett = 0,
    Hallen = 1,
    Tischprotokolle = 2,
    FolgespielZettel = 3,
    Spielleiter = 4
};
TVorabModus VorabModus(int AModus);

// Whether any match still has a placeholder on either side.
bool PlatzhalterVorhanden(const TSpielplan& ASpielplan);
std::string VorabDateiname(TVorabModus AModus);
// Why the mode cannot be printed (no schedule, no placeholders for slips and overview); empty
// when it can.
std::string VorabMeldung(const TDaten& ADaten, TVorabModus AModus);

// The whole document. Changes nothing in the tournament.
TZeilen VorabUnterlagenHtml(const TDaten& ADaten, TVorabModus AModus, const TDokumentUmgebung& AUmgebung);

// The whole command as the schedule window runs it.
void VorabUnterlagenHtmlSpeichern(const TDaten& ADaten, int AModus, TRueckfragen& ARueckfragen,
                                  const TDokumentUmgebung& AUmgebung);

} // namespace rundora

#pragma once

// The evaluation sub-commands: `ranking` (the table of one evaluation), `scorers` (the scorer
// list of a category) and `scorer-status` (the scorer check of every played match).

#include "cli/Befehle.h"

#include <string>

namespace rundora {

std::string RankingAufruf();
std::string RankingBeschreibung();
int BefehlRanking(const TBefehlsAufruf& AAufruf);

std::string ScorersAufruf();
std::string ScorersBeschreibung();
int BefehlScorers(const TBefehlsAufruf& AAufruf);

std::string ScorerStatusAufruf();
std::string ScorerStatusBeschreibung();
int BefehlScorerStatus(const TBefehlsAufruf& AAufruf);

std::string EvaluationsAufruf();
std::string EvaluationsBeschreibung();
int BefehlEvaluations(const TBefehlsAufruf& AAufruf);

std::string StructureAufruf();
std::string StructureBeschreibung();
int BefehlStructure(const TBefehlsAufruf& AAufruf);

std::string ResolveAufruf();
std::string ResolveBeschreibung();
int BefehlResolve(const TBefehlsAufruf& AAufruf);

} // namespace rundora

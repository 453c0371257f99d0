/*
 * Builds the explanatory texts that accompany an evaluation table: a block of notes for the whole
 * evaluation, and a multi-line explanation for a single row. AuswertungsNotizen puts the notes
 * together in a fixed order: rating mode, legend, status, structure findings, a no-data hint,
 * match counters, open final-round matches and per-selection hints. ZeilenErklaerung builds the
 * row text from the row's cells and counts. For final standings it asks PlatzErklaerung, which
 * walks the team's final-round matches from Endstand. When that explains the place, the neighbour
 * comparisons are left out and the DV/FW/! codes are stripped. All wording goes through Translate
 * with German defaults, and the pieces are joined with CRLF by Zeile.
 */
#include "evaluation/Erklaerungen.h"

#include "data/Platzhalter.h"
#include "evaluation/Auswertungen.h"
#include "evaluation/DirekterVergleich.h"
#include "evaluation/Endstand.h"
#include "evaluation/Spielausgang.h"
#include "evaluation/Struktur.h"
#include "texts/Format.h"
#include "texts/Sprache.h"

#include <algorithm>
#include <array>

namespace rundora {

namespace {

using enum TRundentyp;
using enum TSpielStatus;

// The only line separator the texts use; Zeile recognises a finished line only by this exact pair,
// so a part ending in a bare "\n" would still get a CRLF appended.
const std::string Zeilenende = "\r\n";

// Row and place texts look their keys up in the "ScheduleDirect" section with the German text as
// default; the fixed notes and the legend call Translate with the "Schedule" section directly
// instead.
std::string T(std::string_view AKey, std::string_view ADefault) {
    return Translate("ScheduleDirect", AKey, ADefault);
}

// Starts the part on a line of its own: after a line break unless the text is empty or already
// ends with one.
void Zeile(std::string& AText, const std::string& ATeil) {
    // An empty part adds nothing, not even a break, so helpers that return an empty string for
    // "nothing to say" can be passed in without a check.
    if (ATeil.empty()) {
        return;
    }
    // Example: "A" plus "B" gives "A\r\nB", and "A\r\n" plus "B" also gives "A\r\nB". Callers that
    // want to continue the current sentence on the same line use += instead of this function.
    if (!AText.empty() && !AText.ends_with(Zeilenende)) {
        AText += Zeilenende;
    }
    AText += ATeil;
}

// The text form of a code as it is stored in a row's "/"-separated Hinweis column.
std::string Code(THinweisCode ACode) {
    return HinweisCodeText(ACode);
}

// Neighbour reasons and code lines look at the codes of two rows at once.
bool Enthaelt(const std::string& AHinweis, THinweisCode ACode) {
    // NachbarGrund passes the hints of both rows joined with "/", so a single call tests whether
    // either row carries the code.
    return HinweisEnthaelt(AHinweis, Code(ACode));
}

// A row counts as having data as soon as any of these values is nonzero; a team with a played 0:0
// and no points still has data through Sp.
bool HatDaten(const TRangRec& R) {
    return R.Sp != 0 || R.Tore != 0 || R.Gegen != 0 || R.Punkte != 0 || R.Strafe != 0;
}

// Whether the final standings of the category are complete: every place fixed by a finished
// structure and no final-round match open.
bool EndstandVollstaendig(const TAuswertungsbasis& ABasis, const TRanglistenErgebnis& AEndstand) {
    // Four early exits, each of which means "not complete": a structure that is not finished, a
    // category without a final round, no rows at all, or any final-round match still open or
    // undecidable.
    const bool DamenS = AEndstand.DamenS;
    if (Strukturstatus(ABasis, DamenS).Status != StrukturVollstaendig ||
        !FinalrundeDerKategorie(ABasis, DamenS) || AEndstand.Zeilen.empty() ||
        AEndstand.Zaehler.OffeneFinalspiele > 0) {
        return false;
    }
    // When the table base counted matches, a finished structure with no open final-round match is
    // taken as complete without checking each place.
    if (AEndstand.Zaehler.Gezaehlt > 0) {
        return true;
    }
    // Knock-out rounds only: every team must have its own place from a decided match.
    const auto n = static_cast<int32_t>(AEndstand.Zeilen.size());
    std::vector<bool> Belegt(AEndstand.Zeilen.size() + 1, false);
    for (const auto& R : AEndstand.Zeilen) {
        if (R.Platz < 1 || R.Platz > n || Belegt[static_cast<std::size_t>(R.Platz)]) {
            return false;
        }
        Belegt[static_cast<std::size_t>(R.Platz)] = true;
        // Besides a unique place, each team needs at least one decided final-round match; a team
        // whose only matches are open or undecided makes the standings incomplete.
        const auto Finals = FinalrundenDesTeams(ABasis, DamenS, R.Id);
        if (std::none_of(Finals.begin(), Finals.end(),
                         [&](const auto& F) { return SpielEntschieden(*F.Spiel, ABasis); })) {
            return false;
        }
    }
    return true;
}

// The place in the final standings of the team, 0 when it has no row.
int32_t PlatzVon(const TRanglistenErgebnis& ATabelle, int32_t AId) {
    // A linear search in which the first row with the id wins; the caller treats 0 as "no place
    // known".
    for (const auto& R : ATabelle.Zeilen) {
        if (R.Id == AId) {
            return R.Platz;
        }
    }
    return 0;
}

std::string SpielName(const TAuswertungsbasis& ABasis, const TRanglistenErgebnis& ATabelle,
                      const TSpielRec& ASpiel) {
    // Final and third-place match have fixed names; every other round is named as a placement
    // match by the pair of places it decides.
    switch (ASpiel.Runde) {
    case rtFinale:
        return T("Final", "Finale");
    case rtPlatz3:
        return T("ThirdPlaceMatch", "Spiel um Platz 3");
    default: {
        // When the schedule does not tell the start place, the places the final standings gave the
        // two teams are used. Example: places 5 and 6 give "5/6"; when only one team has a row, at
        // place 6, max picks 6 and gives "6/7".
        int32_t Start = PlatzierungStartPlatz(ABasis, ASpiel);
        if (Start <= 0) {
            // The final standings placed a match of unknown start by its teams' places; name
            // the pair it actually decided rather than "0/1".
            const int32_t P1 = PlatzVon(ATabelle, ASpiel.IdM1);
            const int32_t P2 = PlatzVon(ATabelle, ASpiel.IdM2);
            Start = P1 > 0 && P2 > 0 ? std::min(P1, P2) : std::max(P1, P2);
        }
        return Format(T("PlacementMatchFormat", "Platzierungsspiel um Platz %d/%d"),
                      {int64_t{Start}, int64_t{Start + 1}});
    }
    }
}

std::string NameVon(const TAuswertungsbasis& ABasis, int32_t AId) {
    // Ids that IstMannschaftId rejects are never looked up; they, and ids without a team object,
    // get the translated "unknown team" wording.
    const auto* M = IstMannschaftId(AId) ? ABasis.Mannschaft(AId) : nullptr;
    return M != nullptr ? MannschaftAnzeigeName(*M, ABasis.NationS())
                        : T("UnknownTeam", "unbekannte Mannschaft");
}

// The explanation of a final-standings place together with a flag saying whether the place is
// accounted for by the final round or by the provisional fill.
struct TPlatzErklaerung {
    std::string Text;
    // When true, ZeilenErklaerung also leaves out the DV, FW and ! codes, because the place
    // explanation already stands in for them.
    bool ErklaertS = false; // suppresses the neighbour reasons and the tie codes
};

// An open match, or one neither team turned up for, does not fix the place yet.
std::string UnentschiedenesFinalspiel(const TAuswertungsbasis& ABasis, const TRanglistenErgebnis& ATabelle,
                                      std::size_t AZeile, const TSpielRec& S, const std::string& M,
                                      bool AZwischenS) {
    // The Pl text is taken from EndstandPlatzText and inserted with %s, so the sentence shows
    // exactly what the Pl column shows.
    const auto PlatzText = EndstandPlatzText(ABasis, ATabelle, AZeile);
    // The caller arrives here only for ssOffen or ssBeideNichtAngetreten, so the second wording
    // covers the case where neither team turned up.
    std::string Text =
        S.SpielStatus == ssOffen
            ? Format(T("FinalPlaceOpenText", "Platz %s im %s noch nicht endgültig: Das Spiel ist noch offen "
                                             "und entscheidet diesen Endstandsplatz noch nicht."),
                     {PlatzText, M})
            : Format(T("FinalPlaceNeitherAttendedText",
                       "Platz %s im %s noch nicht endgültig: Beide Mannschaften sind nicht angetreten. Das "
                       "Spiel ist abgeschlossen, entscheidet aber keinen Sieger; für den endgültigen "
                       "Endstand ist eine Entscheidung oder bewusste Klärung nötig."),
                     {PlatzText, M});
    // Appended with += so the source of the statistics continues the same line; where the
    // intermediate round was played, the statistics come from its ranking rather than from the
    // table base.
    Text += AZwischenS ? T("StatsFromIntermediate",
                           " Bis zur Klärung stammen die Statistikwerte aus der Zwischenrundenrangliste.")
                       : T("StatsFromTableBase",
                           " Bis zur Klärung stammen die Statistikwerte aus der Tabellenbasis.");
    return Text;
}

// A match closed without a rating decides no winner: the table base orders the pair it played for.
std::string FinalspielOhneWertung(int64_t APlatz, const std::string& M, bool AZwischenS) {
    // The place is passed as int64_t for %d, and M is the match name from SpielName.
    std::string Text =
        Format(T("FinalPlaceNoResult", "Platz %d trotz %s ohne Wertung: Das Spiel wurde abgeschlossen, "
                                       "entscheidet aber keinen Sieger. Die Reihung dieses Platzpaares "
                                       "stammt aus der Tabellenbasis."),
               {APlatz, M});
    if (AZwischenS) {
        Text += T("IntermediateRankingRelevant",
                  " Bei einer Zwischenrunde ist dafür die Zwischenrundenrangliste maßgeblich.");
    }
    // The statistics remark starts on its own line, separate from the sentence about the place.
    Zeile(Text, T("NoResultStatsExplanation",
                  "Die Punkte und Tore in dieser Endstand-Zeile sind Statistikwerte; das Spiel ohne Wertung "
                  "wird nicht als normales Ergebnis eingerechnet."));
    return Text;
}

// A match with a team that left the tournament is no open decision: the withdrawal rule places
// the pair.
std::string FinalspielMitAusstieg(const TAuswertungsbasis& ABasis, const TRangRec& R, const std::string& M,
                                  bool AZwischenS) {
    // AusstiegEntscheidetSpiel has already confirmed that one side left. If this row's team is not
    // the one that left, the opponent is, and the second wording ranks this active team ahead of
    // it.
    const int64_t Platz = R.Platz;
    std::string Text =
        R.AusgeschiedenS || ABasis.Ausgeschieden(R.Id)
            ? Format(T("FinalPlaceWithdrawn",
                       "Platz %d im %s: Diese Mannschaft hat das Turnier verlassen. Das Spiel gilt deshalb "
                       "nicht als offene Entscheidung; die Platzierung wird nach der Ausstiegsregel "
                       "behandelt."),
                     {Platz, M})
            : Format(T("FinalPlaceAgainstWithdrawn",
                       "Platz %d im %s gegen eine ausgeschiedene Mannschaft: Das Spiel gilt nicht als "
                       "offene "
                       "Entscheidung; die aktive Mannschaft wird vor der ausgeschiedenen Mannschaft "
                       "gereiht."),
                     {Platz, M});
    if (AZwischenS) {
        Text +=
            T("StatsUseIntermediateRanking",
              " Bei einer Zwischenrunde beziehen sich die Statistikwerte auf die Zwischenrundenrangliste.");
    }
    Zeile(Text, T("WithdrawnStatsExplanation",
                  "Die Punkte und Tore in dieser Endstand-Zeile sind Statistikwerte; Spiele gegen "
                  "ausgeschiedene Mannschaften werden nicht als normales Ergebnis eingerechnet."));
    return Text;
}

// The lines under the result of a decided match: a special rating, a level score decided by
// free throws, and where the row's statistics come from.
void ErgebnisZusaetze(std::string& Text, const TSpielRec& S, bool AFreiwurfS, bool AZwischenS) {
    // Lines in fixed order: abandonment, no-show, free-throw decision, and then the statistics
    // remark. The intermediate-round suffix is appended to the statistics line itself.
    if (S.SpielStatus == ssM1Abgebrochen || S.SpielStatus == ssM2Abgebrochen) {
        Zeile(Text,
              T("AbandonedExplanation", "Abb: Das Spiel wurde abgebrochen und als Sonderwertung gerechnet."));
    }
    if (S.SpielStatus == ssM1NichtAngetreten || S.SpielStatus == ssM2NichtAngetreten) {
        Zeile(Text, T("CodeNoShow", "NA: Nichtantreten wurde als Sonderwertung gerechnet."));
    }
    if (AFreiwurfS) {
        Zeile(Text,
              T("TieDecisionExplanation",
                "Das Torergebnis blieb unentschieden. Die eingetragene Spielentscheidung/Freiwürfe legte den "
                "Sieger fest; diese Entscheidung zählt keine zusätzlichen Tore."));
    }
    Zeile(Text,
          T("FinalStatsExplanation", "Die Punkte und Tore in dieser Endstand-Zeile sind Statistikwerte. Für "
                                     "diesen Platz ist das Final-/Platzierungsspiel maßgeblich."));
    if (AZwischenS) {
        Text +=
            T("TheseStatsUseIntermediateRanking",
              " Bei einer Zwischenrunde beziehen sich diese Statistikwerte auf die Zwischenrundenrangliste.");
    }
}

// The place from a decided match of the team: won or lost, against whom and with which score;
// empty when the team is neither its winner nor its loser.
std::string EntschiedenesFinalspiel(const TAuswertungsbasis& ABasis, const TRangRec& R, const TSpielRec& S,
                                    const std::string& M, bool AZwischenS) {
    // Without a determinable winner, or when this row's team is neither winner nor loser, the
    // result is empty so that PlatzErklaerung tries the team's next final-round match.
    const auto Ko = KoSiegerErmitteln(S, ABasis);
    if (!Ko || (Ko->SiegerId != R.Id && Ko->VerliererId != R.Id)) {
        return {};
    }
    const int64_t Platz = R.Platz;
    const bool GewonnenS = Ko->SiegerId == R.Id;
    // The index of the team's side in the per-side arrays is 0 for M1 and 1 otherwise; Gegner is
    // always the other index.
    const std::size_t Eigen = S.IdM1 == R.Id ? 0 : 1;
    const std::size_t Gegner = 1 - Eigen;
    // Goals include extra time and are widened to int64_t before adding. Example: Tore {3,3} and
    // VerlaengerungTore {1,0} give 4:3, shown as "mit 4:3 n.V".
    const int64_t EigeneTore = int64_t{S.Tore[Eigen]} + S.VerlaengerungTore[Eigen];
    const int64_t GegenTore = int64_t{S.Tore[Gegner]} + S.VerlaengerungTore[Gegner];
    // A normally played match that is level after extra time but still has a winner was decided by
    // free throws. Example: 2:2 without extra time reads "nach Freiwürfen bei 2:2".
    const bool FreiwurfS = S.SpielStatus == ssGespielt && EigeneTore == GegenTore;
    // The extra-time mark depends only on extra-time goals, so an extra time in which nobody
    // scored shows no mark.
    const std::string NachVerlaengerung = S.VerlaengerungTore[0] != 0 || S.VerlaengerungTore[1] != 0
                                              ? T("AfterExtraTimeShort", " n.V")
                                              : std::string{};
    const std::string Muster =
        FreiwurfS
            ? T("PlaceByPenaltyFormat", "Platz %d durch %s %s: %s %s gegen %s nach Freiwürfen bei %d:%d%s.")
            : T("PlaceByResultFormat", "Platz %d durch %s %s: %s %s gegen %s mit %d:%d%s.");
    // The arguments follow the placeholders in order: place, won/lost role, match name, team name,
    // verb, opponent name, own goals, goals against, extra-time suffix.
    std::string Text = Format(
        Muster, {Platz, GewonnenS ? T("WonRole", "gewonnenes") : T("LostRole", "verlorenes"), M, R.Name,
                 GewonnenS ? T("WonVerb", "gewann") : T("LostVerb", "verlor"),
                 NameVon(ABasis, Eigen == 0 ? S.IdM2 : S.IdM1), EigeneTore, GegenTore, NachVerlaengerung});
    ErgebnisZusaetze(Text, S, FreiwurfS, AZwischenS);
    return Text;
}

// The explanation from one final-round match of the team; empty when the match does not fit.
std::string AusFinalspiel(const TAuswertungsbasis& ABasis, const TRanglistenErgebnis& ATabelle,
                          std::size_t AZeile, const TSpielRec& S, bool AZwischenS) {
    // The checks run in order. An open or doubly not-attended match is reported as undecided
    // before any check for a withdrawal. A match without rating is handled as such only when no
    // withdrawal decides it; otherwise it falls to the withdrawal text.
    const auto& R = ATabelle.Zeilen[AZeile];
    const auto M = SpielName(ABasis, ATabelle, S);
    if (S.SpielStatus == ssOffen || S.SpielStatus == ssBeideNichtAngetreten) {
        return UnentschiedenesFinalspiel(ABasis, ATabelle, AZeile, S, M, AZwischenS);
    }
    const bool AusstiegS = AusstiegEntscheidetSpiel(ABasis, S);
    if (S.SpielStatus == ssOhneWertung && !AusstiegS) {
        // A match without rating that does not fit the row's place returns empty, so the loop in
        // PlatzErklaerung moves on to another round that may hold the place.
        if (!FinalspielPasstZuPlatz(ABasis, ATabelle, R, S)) {
            return {};
        }
        return FinalspielOhneWertung(R.Platz, M, AZwischenS);
    }
    if (AusstiegS) {
        return FinalspielMitAusstieg(ABasis, R, M, AZwischenS);
    }
    return EntschiedenesFinalspiel(ABasis, R, S, M, AZwischenS);
}

// A team through the semi-finals whose final or third-place match is still to come holds a range
// of places; the semi-final numbers in its row fix none of them.
std::string HalbfinalErklaerung(const std::string& AName, const std::pair<int32_t, int32_t>& ABereich) {
    std::string Text;
    // The range comes from HalbfinalBereich: 1-2 after a won semifinal, 3-4 after a lost one. Any
    // other pair is treated as the undecided 1-4 range.
    if (ABereich.first == 1 && ABereich.second == 2) {
        Text =
            Format(T("SemifinalWinnerRange", "Platz 1-2 ist noch offen: %s hat das Halbfinale gewonnen und "
                                             "ist für das Finale qualifiziert. Erst das Finale entscheidet "
                                             "Platz 1 und 2."),
                   {AName});
    } else if (ABereich.first == 3 && ABereich.second == 4) {
        Text =
            Format(T("SemifinalLoserRange", "Platz 3-4 ist noch offen: %s hat das Halbfinale verloren. Erst "
                                            "das Spiel um Platz 3 entscheidet Platz 3 und 4."),
                   {AName});
    } else {
        Text = Format(T("SemifinalOpenRange",
                        "Platz 1-4 ist noch offen: Das Halbfinale von %s ist noch nicht entschieden."),
                      {AName});
    }
    // The statistics remark goes on a line of its own, because the numbers in such a row come from
    // semifinals and fix no place.
    Zeile(Text,
          T("SemifinalStatsExplanation", "Die angezeigten Spiele, Tore und Punkte stammen aus den bereits "
                                         "gespielten Halbfinalspielen. Sie bestimmen nicht den endgültigen "
                                         "Platz."));
    return Text;
}

// A place no final-round match of the team fixed comes from the ranking before the final round.
std::string PlatzAusRangliste(const TRangRec& R, bool AZwischenS) {
    // Used when the category has a final round but none of the team's final-round matches
    // explained the place; the wording depends on whether the team played the intermediate round.
    const int64_t Platz = R.Platz;
    std::string Text =
        AZwischenS
            ? Format(T("PlaceFromIntermediate",
                       "Platz %d wurde nicht durch ein eigenes Final-/Platzierungsspiel dieser Mannschaft "
                       "festgelegt. Er stammt aus der Zwischenrundenrangliste. Die Statistikwerte dieser "
                       "Endstand-Zeile zeigen deshalb ebenfalls diese Zwischenrundenbasis."),
                     {Platz})
            : Format(T("PlaceFromPreliminary",
                       "Platz %d wurde nicht durch ein eigenes Final-/Platzierungsspiel dieser Mannschaft "
                       "festgelegt. Er stammt aus der Vorrunden-/Gruppenwertung beziehungsweise aus den "
                       "noch freien Endstandsplätzen."),
                     {Platz});
    // The decisive part of the Info column: a tie code of the ranking this place came from.
    const bool EntscheidendS =
        Enthaelt(R.Hinweis, THinweisCode::Unklar) || Enthaelt(R.Hinweis, THinweisCode::Gleich) ||
        Enthaelt(R.Hinweis, THinweisCode::Direkt) || Enthaelt(R.Hinweis, THinweisCode::Freiwurf);
    // Only tie codes (!, =, DV, FW) add the Info-column line; a row whose codes are only NA, Abb
    // or oW gets no such line here.
    if (EntscheidendS) {
        Zeile(Text, T("InfoColumnExplanation",
                      "Der Zusatz in der Info-Spalte zeigt, ob diese Ranglistenwertung dabei durch direkten "
                      "Vergleich, Tabellenentscheidung/Freiwürfe oder eine offene Entscheidung beeinflusst "
                      "wurde."));
    }
    return Text;
}

TPlatzErklaerung PlatzErklaerung(const TAuswertungsbasis& ABasis, const TRanglistenErgebnis& ATabelle,
                                 std::size_t AZeile) {
    // Decides which explanation applies, in priority order: provisional fill, semifinal range, the
    // first fitting final-round match in schedule order, the ranking before the final round, and
    // finally the plain ranking note.
    const auto& R = ATabelle.Zeilen[AZeile];
    const bool DamenS = ATabelle.DamenS;
    const auto Finals = FinalrundenDesTeams(ABasis, DamenS, R.Id);
    const auto Bereich = HalbfinalBereich(ABasis, DamenS, R.Id);
    const bool ZwischenS = ZwischenrundeGespielt(ABasis, DamenS, R.Id);
    // EntschiedenS means some final-round match of the team is decided; OffenMitBereichS means an
    // undecided match of the team already has a known start place. Either of them prevents the
    // provisional-fill text.
    const bool EntschiedenS = std::any_of(Finals.begin(), Finals.end(),
                                          [&](const auto& F) { return SpielEntschieden(*F.Spiel, ABasis); });
    const bool OffenMitBereichS = std::any_of(Finals.begin(), Finals.end(), [&](const auto& F) {
        return F.Start > 0 && !SpielEntschieden(*F.Spiel, ABasis);
    });
    // With an unfinished structure and nothing that pins the team down (no decided match, no
    // semifinal range, no open match with a known start), the internal order is only a fill, and
    // the row is shown as open.
    if (Strukturstatus(ABasis, DamenS).Status != StrukturVollstaendig && !EntschiedenS && !Bereich &&
        !OffenMitBereichS) {
        return {T("ProvisionalFillExplanation",
                  "Für diese Mannschaft ist noch kein endgültiger Endstandsplatz durch eine vollständige "
                  "Tabellenrunde oder ein passendes Final- oder Platzierungsspiel bestimmt. Die intern "
                  "berechnete "
                  "Reihenfolge ist deshalb nur eine vorläufige Auffüllung und wird als offen angezeigt."),
                true};
    }
    if (Bereich) {
        return {HalbfinalErklaerung(R.Name, *Bereich), true};
    }
    // Matches come in schedule order, and the first one that produces text wins; the helpers
    // return empty for a match that does not explain this row.
    for (const auto& F : Finals) {
        if (auto Text = AusFinalspiel(ABasis, ATabelle, AZeile, *F.Spiel, ZwischenS); !Text.empty()) {
            return {std::move(Text), true};
        }
    }
    // Only categories with a final round reach this branch, so a place not explained by a match
    // must come from the earlier ranking.
    if (FinalrundeDerKategorie(ABasis, DamenS)) {
        return {PlatzAusRangliste(R, ZwischenS), true};
    }
    // Without any final round the ranking is the final standings. ErklaertS is false, so the
    // neighbour reasons and all tie codes still appear.
    return {
        T("RankingIsFinalExplanation",
          "Bei diesem Modus gilt die Rangliste als Endstand. Die Reihung erfolgt nach Punkten, Tordifferenz, "
          "erzielten Toren, direktem Vergleich und bei Bedarf Tabellenentscheidung/Freiwürfen."),
        false};
}

// The codes of a row without the given ones, "/"-separated as stored.
std::string OhneCodes(const std::string& AHinweis, std::initializer_list<THinweisCode> ACodes) {
    // Splits the hint on "/" and keeps each non-empty part that matches none of the given codes,
    // rejoining with "/". Example: "DV/NA/FW" without Direkt and Freiwurf gives "NA".
    std::string Ergebnis;
    std::size_t Anfang = 0;
    // The <= makes the last part, which has no trailing "/", count too. For an empty hint the one
    // pass sees an empty part and returns "". After the last part, Anfang is size()+1 and the loop
    // ends.
    while (Anfang <= AHinweis.size()) {
        const auto Ende = std::min(AHinweis.find('/', Anfang), AHinweis.size());
        const auto Teil = AHinweis.substr(Anfang, Ende - Anfang);
        const bool WegS = std::any_of(ACodes.begin(), ACodes.end(),
                                      [&](THinweisCode C) { return HinweisEnthaelt(Teil, Code(C)); });
        if (!Teil.empty() && !WegS) {
            Ergebnis += (Ergebnis.empty() ? "" : "/") + Teil;
        }
        Anfang = Ende + 1;
    }
    return Ergebnis;
}

} // namespace

// A fixed note for the intermediate round, overall statistics, final standings, best attack and
// best defence. Every other selection returns empty, which Zeile ignores.
std::string AuswertungsHinweis(int AAuswahl) {
    switch (AAuswahl) {
    case AuswahlZwischenrunde:
        return Translate(
            "Schedule", "cSpT3HinweisZwischenrunde",
            "Zwischenrunde: Es werden die qualifizierten Mannschaften gewertet. Aus der Vorrunde "
            "werden nur die bereits gespielten Ergebnisse zwischen diesen qualifizierten "
            "Mannschaften mitgenommen.");
    case AuswahlGesamtstatistik:
        return Translate(
            "Schedule", "cSpT3HinweisGesamtstatistik",
            "Gesamtstatistik: Alle gewerteten Spiele werden statistisch zusammengezählt. "
            "Verlängerungstore zählen hier zum offiziellen Ergebnis; FW-Treffer zählen nicht als "
            "zusätzliche Tore. Diese Ansicht entscheidet nicht den Turniersieg.");
    case AuswahlEndstand:
        return Translate(
            "Schedule", "cSpT3HinweisEndstand",
            "Endstand: Maßgeblich ist die endgültige Platzierung. Finale/Platz 3 entscheiden 1-4, "
            "Zwischenrunde die übrigen qualifizierten Plätze, Platzierungsspiele weitere Plätze; "
            "bei einfacher Punkterunde gilt die Rangliste. Bei Zwischenrunde werden für "
            "qualifizierte Mannschaften die Werte der Zwischenrundenrangliste angezeigt.");
    case AuswahlBesteOffensive:
        return Translate(
            "Schedule", "cSpT3HinweisBesteOffensive",
            "Beste Offensive: Erzieltore der regulären Spielzeit geteilt durch gezählte Spiele. "
            "Verlängerungstore und FW-Treffer zählen nicht. Nichtantreten, Abbruch, ohne Wertung "
            "und annullierte Spiele werden nicht berücksichtigt.");
    case AuswahlBesteDefensive:
        return Translate(
            "Schedule", "cSpT3HinweisBesteDefensive",
            "Beste Defensive: Gegentore der regulären Spielzeit geteilt durch gezählte Spiele. Der "
            "niedrigste Schnitt ist am besten. Verlängerungstore und FW-Treffer zählen nicht; "
            "Sonderwertungen werden nicht berücksichtigt.");
    default:
        return {};
    }
}

// Each line of the legend, the last one included, ends with CRLF, so NotizenKopf can append the
// status line directly after it.
std::string LegendeText() {
    return Translate(
        "Schedule", "cSpT3Legende",
        "Legende:\r\n"
        "Spaltenüberschriften: Pl=Platz, Sp=Spiele, S=Siege, U=Unentschieden, N=Niederlagen, T=Tore, "
        "GT=Gegentore, D=Tordifferenz bzw. Schnitt bei Offensive/Defensive, Pkt=Punkte, Str=Strafpunkte, "
        "Info=Hinweis.\r\n"
        "Info-Codes: DV=Direkter Vergleich, FW=Freiwurf- oder Tabellenentscheidung, Gleichwertung=bewusst "
        "gleich gewertet, HF=Halbfinale, FIN=Finale, P3=Spiel um Platz 3, PL=Platzierungsspiel, "
        "ZR=Zwischenrunde, VR=Vorrunde/Gruppenwertung, NA=Nichtantreten, Abb=Spielabbruch, oW=ohne Wertung, "
        "AUS=Turnier verlassen, !=Entscheidung noch nötig, PH=Platzhalter.\r\n"
        "Gesamtstatistik, Beste Offensive und Beste Defensive sind Statistik; Endstand ist die endgültige "
        "Platzierung.\r\n"
        "Turnierwertung: Gastmannschaften und ihre Spiele werden vollständig berücksichtigt. \r\n"
        "Meisterschaftswertung: Gastmannschaften und Spiele mit ihnen werden nicht gewertet. Bei reiner "
        "Punkte- oder Hin-/Rückrunde ohne Folge- und Finalrunden wird auch der Endstand vollständig ohne "
        "Gastspiele neu berechnet. Bei Gruppen-, Zwischen-, Final- oder Platzierungsrunden bleibt der "
        "sportliche Turnierverlauf maßgeblich; danach werden Gastmannschaften entfernt und die Plätze "
        "geschlossen.\r\n");
}

// Formats a count with its translated noun. The table is indexed by the numeric value of
// TZaehlwort, so its eight rows must follow the enum's order.
std::string Zaehlwort(int64_t AAnzahl, TZaehlwort AWort) {
    struct TWort {
        const char* Einzahl;
        const char* EinzahlText;
        const char* Mehrzahl;
        const char* MehrzahlText;
    };
    static constexpr std::array<TWort, 8> Woerter = {{
        {"CountMatchSingular", "Spiel", "CountMatchPlural", "Spiele"},
        {"CountWinSingular", "Sieg", "CountWinPlural", "Siege"},
        {"CountDrawSingular", "Unentschieden", "CountDrawPlural", "Unentschieden"},
        {"CountLossSingular", "Niederlage", "CountLossPlural", "Niederlagen"},
        {"CountCountedMatchSingular", "gezähltes Spiel", "CountCountedMatchPlural", "gezählte Spiele"},
        {"CountGoalScoredSingular", "erzieltes Tor", "CountGoalScoredPlural", "erzielte Tore"},
        {"CountGoalConcededSingular", "Gegentor", "CountGoalConcededPlural", "Gegentore"},
        {"CountFixtureSingular", "Begegnung", "CountFixturePlural", "Begegnungen"},
    }};
    const auto& W = Woerter[static_cast<std::size_t>(AWort)];
    // Both 1 and -1 take the singular. Example: 1 gives "1 Sieg", 0 gives "0 Siege", and 2 gives
    // "2 Niederlagen".
    const bool EinzahlS = AAnzahl == 1 || AAnzahl == -1;
    return Format("%d %s", {AAnzahl, EinzahlS ? T(W.Einzahl, W.EinzahlText) : T(W.Mehrzahl, W.MehrzahlText)});
}

// Only positive differences get an explicit sign; to_string already writes the minus. Example: 3
// gives "+3", 0 gives "0", -2 gives "-2".
std::string DifferenzText(int64_t ADiff) {
    return ADiff > 0 ? "+" + std::to_string(ADiff) : std::to_string(ADiff);
}

namespace {

// The head of the notes: the rating mode, the legend and the status of the evaluation.
std::string NotizenKopf(const TAuswertungsbasis& ABasis, const TRanglistenErgebnis& ATabelle,
                        bool AMeisterschaftGewaehltS) {
    // The mode line follows the table's own MeisterschaftS flag, while the status line is computed
    // with the mode the user selected.
    std::string Text = ATabelle.MeisterschaftS
                           ? T("EvaluationModeChampionship",
                               "Wertung: Meisterschaftswertung ohne Gastmannschaften und Gastspiele.")
                           : T("EvaluationModeTournament",
                               "Wertung: Turnierwertung einschließlich Gastmannschaften und Gastspiele.");
    Text += Zeilenende;
    Text += LegendeText();
    // The head always ends with CRLF, so the structure finding and the other notes after it begin
    // on a fresh line.
    Text += T("EvaluationStatusPrefix", "Status dieser Auswertung: ") +
            AuswertungStatus(ABasis, ATabelle, AMeisterschaftGewaehltS) + "." + Zeilenende;
    return Text;
}

// What the structure of the evaluation's rounds still lacks, as a line of its own; empty when
// nothing is missing or the evaluation has no structure to check.
std::string StrukturBefund(const TAuswertungsbasis& ABasis, bool ADamenS, int32_t AAuswahl) {
    // The final standings report what Strukturstatus still requires. Round tables report the
    // findings of Rundenstrukturpruefung only when the check failed and actually produced
    // findings. Statistics selections get no structure line at all.
    const auto Struktur = [&] { return T("StructureHeading", "Strukturprüfung: "); };
    if (AAuswahl == AuswahlEndstand) {
        const auto Status = Strukturstatus(ABasis, ADamenS);
        if (!Status.NochErforderlich.empty()) {
            // The finding carries its own CRLF because AuswertungsNotizen appends it with += and
            // not through Zeile.
            return Struktur() + Status.NochErforderlich + Zeilenende;
        }
    } else if (AAuswahl == AuswahlVorrunde || AAuswahl == AuswahlGruppe1 || AAuswahl == AuswahlGruppe2 ||
               AAuswahl == AuswahlZwischenrunde) {
        const auto Pruefung = Rundenstrukturpruefung(ABasis, ADamenS, AAuswahl);
        if (!Pruefung.OkS && !Pruefung.Befunde.empty()) {
            return Struktur() + Pruefung.Befunde + Zeilenende;
        }
    }
    return {};
}

// A table without any numbers has no finished match to show, unless the final standings are
// complete all the same (knock-out rounds only); empty otherwise.
std::string KeineDatenHinweis(const TAuswertungsbasis& ABasis, const TRanglistenErgebnis& ATabelle,
                              bool AMeisterschaftGewaehltS) {
    // As soon as any row has numbers, there is nothing to say.
    if (std::any_of(ATabelle.Zeilen.begin(), ATabelle.Zeilen.end(), HatDaten)) {
        return {};
    }
    // Completeness is judged on final standings. For any other selection they are computed here
    // for the same category, with the selected championship flag, so a category decided entirely
    // by knock-out matches does not show the no-data hint.
    const bool VollstaendigS = EndstandVollstaendig(
        ABasis, ATabelle.Auswahl == AuswahlEndstand
                    ? ATabelle
                    : EndstandBerechnen(ABasis, ATabelle.DamenS, AMeisterschaftGewaehltS));
    if (VollstaendigS) {
        return {};
    }
    // The leading CRLF follows the CRLF that ends the head, leaving a blank line before the hint.
    return Zeilenende +
           Translate("Schedule", "cSpT3HinweisKeineDaten",
                     "Keine abgeschlossenen Spiele für diese Auswertung vorhanden.") +
           Zeilenende;
}

// A line for each kind of match the table did not count as a normal result: placeholders, open
// matches, matches without rating and fixtures against a team that left.
void SpielZaehlerHinweise(std::string& Text, const TAuswertungsbasis& ABasis, const TWertungszaehler& Z) {
    // Each counter that is above zero adds one line, in the order placeholders, open matches,
    // matches without rating, and fixtures against teams that left.
    if (Z.Platzhalter > 0) {
        Zeile(
            Text,
            Translate("Schedule", "cSpT3HinweisPlatzhalter",
                      "Hinweis: Einige Spiele enthalten noch Platzhalter und wurden für die Rangliste nicht "
                      "gewertet."));
    }
    if (Z.Offen > 0) {
        Zeile(Text,
              Format(T("OpenMatchesPreliminary", "Offene Spiele: %d. Die Rangliste ist noch vorläufig."),
                     {Z.Offen}));
    }
    // Singular and plural are different sentences, so a count of exactly 1 is handled separately
    // from counts above 1; 0 adds nothing.
    if (Z.OhneWertung == 1) {
        Zeile(Text, Format(T("NoResultMatchExcluded",
                             "Ohne Wertung: %d Spiel wurde nicht in die Tabelle gerechnet."),
                           {Z.OhneWertung}));
    } else if (Z.OhneWertung > 1) {
        Zeile(Text, Format(T("NoResultMatchesExcluded",
                             "Ohne Wertung: %d Spiele wurden nicht in die Tabelle gerechnet."),
                           {Z.OhneWertung}));
    }
    // The fixture count is worded by Zaehlwort, and the points awarded to the opponent are the
    // base's points for a win.
    if (Z.GegenAusgeschiedene > 0) {
        Zeile(
            Text,
            Format(T("WithdrawnMatchesCounted",
                     "Turnier verlassen: %s wurden als 0:0 mit %d Punkten für den Gegner gewertet, aber "
                     "nicht als zusätzliches Spiel gezählt; frühere Ergebnisse gegen diese Mannschaft wurden "
                     "ignoriert."),
                   {Zaehlwort(Z.GegenAusgeschiedene, TZaehlwort::Begegnung), int64_t{ABasis.PunkteSieg()}}));
    }
}

// The final standings are not final while a final-round match is open or cannot be decided.
void OffeneFinalspieleHinweis(std::string& Text, const TWertungszaehler& Z) {
    // The same split as for matches without rating: exactly 1 uses the singular sentence, more
    // than 1 the plural one, and 0 adds no line.
    if (Z.OffeneFinalspiele == 1) {
        Zeile(Text,
              Format(T("FinalStandingMatchOpen", "Endstand noch nicht endgültig: %d Final-/Platzierungsspiel "
                                                 "ist offen oder nicht entscheidbar."),
                     {Z.OffeneFinalspiele}));
    } else if (Z.OffeneFinalspiele > 1) {
        Zeile(Text, Format(T("FinalStandingsOpen",
                             "Endstand noch nicht endgültig: %d Final-/Platzierungsspiele sind "
                             "offen oder nicht entscheidbar."),
                           {Z.OffeneFinalspiele}));
    }
}

// What to keep in mind when reading this evaluation: the place ranges of the semi-finals, the
// overview character of the overall table in group mode, and the evaluation's fixed note.
void AuswahlHinweise(std::string& Text, const TAuswertungsbasis& ABasis,
                     const TRanglistenErgebnis& ATabelle) {
    // The semifinal hint appears only in final standings, and only when at least one row still
    // holds a semifinal range.
    const bool DamenS = ATabelle.DamenS;
    const int32_t Auswahl = ATabelle.Auswahl;
    if (Auswahl == AuswahlEndstand &&
        std::any_of(ATabelle.Zeilen.begin(), ATabelle.Zeilen.end(),
                    [&](const auto& R) { return HalbfinalBereich(ABasis, DamenS, R.Id).has_value(); })) {
        Zeile(
            Text,
            T("SemifinalStandingsIncomplete",
              "Halbfinalspiele bestimmen nur die Teilnehmer für Finale und Spiel um Platz 3. Solange diese "
              "Spiele fehlen oder offen sind, werden Platzbereiche 1-2 beziehungsweise 3-4 angezeigt. Punkte "
              "aus Halbfinalspielen bestimmen keinen endgültigen Platz."));
    }
    // The overall preliminary table in group mode is only an overview, so it gets a note pointing
    // to the group tables.
    if (Auswahl == AuswahlVorrunde && GruppenspieleVorhanden(ABasis, DamenS)) {
        Zeile(Text, T("GroupOverallExplanation",
                      "Vorrunde/Gesamt ist bei Gruppenmodus eine Gesamtübersicht. Für Qualifikation und "
                      "Gruppenentscheidungen sind normalerweise Gruppe 1 und Gruppe 2 maßgeblich."));
    }
    // The selection's fixed note comes last; for selections without one it is empty and adds
    // nothing.
    Zeile(Text, AuswertungsHinweis(Auswahl));
}

} // namespace

// The order of the blocks is the order in which they appear in the output; each helper appends to
// the end of the text.
std::string AuswertungsNotizen(const TAuswertungsbasis& ABasis, const TRanglistenErgebnis& ATabelle,
                               bool AMeisterschaftGewaehltS) {
    std::string Text = NotizenKopf(ABasis, ATabelle, AMeisterschaftGewaehltS);
    // An evaluation with no matching matches gets only the head and a note that it is unused,
    // separated by a blank line; none of the other checks run for it.
    if (!AuswertungHatSpiele(ABasis, ATabelle.DamenS, ATabelle.Auswahl)) {
        return Text + Zeilenende +
               T("EvaluationUnusedText", "Diese Auswertung wird im aktuellen Spielplan nicht verwendet. Es "
                                         "gibt dafür keine passenden Spiele.") +
               Zeilenende;
    }
    Text += StrukturBefund(ABasis, ATabelle.DamenS, ATabelle.Auswahl);
    Text += KeineDatenHinweis(ABasis, ATabelle, AMeisterschaftGewaehltS);
    SpielZaehlerHinweise(Text, ABasis, ATabelle.Zaehler);
    OffeneFinalspieleHinweis(Text, ATabelle.Zaehler);
    AuswahlHinweise(Text, ABasis, ATabelle);
    return Text;
}

// Explains why the upper row stands before the lower one. The criteria are checked in order:
// withdrawal, points, goal difference, goals scored, and then the codes of both rows.
std::string NachbarGrund(const TAuswertungsbasis& ABasis, const TRanglistenErgebnis& ATabelle,
                         const TRangRec& AOben, const TRangRec& AUnten) {
    const auto& U = AOben;
    const auto& L = AUnten;
    // The withdrawal reason is chosen when either row is marked as having left; it names the lower
    // row as the team that left.
    if (U.AusgeschiedenS || L.AusgeschiedenS) {
        return Format(T("ReasonLeftTournament", "%s steht vor %s, weil %s das Turnier verlassen hat."),
                      {U.Name, L.Name, L.Name});
    }
    if (U.Punkte != L.Punkte) {
        // Example: 7 against 5 points gives "(7:5)". Only when the points are equal does the goal
        // difference decide, for example "(+4:+1)".
        return Format(T("ReasonMorePoints", "%s vor %s wegen mehr Punkten (%d:%d)."),
                      {U.Name, L.Name, U.Punkte, L.Punkte});
    }
    if (U.Diff != L.Diff) {
        return Format(T("ReasonBetterGoalDifference", "%s vor %s wegen besserer Tordifferenz (%s:%s)."),
                      {U.Name, L.Name, DifferenzText(U.Diff), DifferenzText(L.Diff)});
    }
    if (U.Tore != L.Tore) {
        return Format(T("ReasonMoreGoals", "%s vor %s wegen mehr erzielter Tore (%d:%d)."),
                      {U.Name, L.Name, U.Tore, L.Tore});
    }
    // From here on the main numbers are equal, so the hint codes of the two rows are read
    // together.
    const std::string Codes = U.Hinweis + "/" + L.Hinweis;
    if (Enthaelt(Codes, THinweisCode::Unklar)) {
        return Format(T("ReasonTieUndecided",
                        "%s und %s sind nach Punkten, Tordifferenz, erzielten Toren und "
                        "direktem Vergleich noch nicht eindeutig getrennt. "
                        "Tabellenentscheidung/Freiwürfe nötig."),
                      {U.Name, L.Name});
    }
    if (Enthaelt(Codes, THinweisCode::Gleich)) {
        return Format(T("ReasonTieEqual", "%s und %s werden bewusst gleich gewertet; es wurde keine Reihung "
                                          "zwischen diesen Mannschaften festgelegt."),
                      {U.Name, L.Name});
    }
    // A free-throw code means a stored table decision is looked up for the pair. A decision for
    // the upper team confirms the order, with a direct-comparison mention when DV is also present.
    // A decision for the lower team contradicts the order. Any other result is read as a
    // free-throw decision in a final-round or placement match.
    const bool DirektS = Enthaelt(Codes, THinweisCode::Direkt);
    if (Enthaelt(Codes, THinweisCode::Freiwurf)) {
        const int32_t Entscheidung = EntscheidungSuchen(ABasis, ATabelle.Auswahl, ATabelle.DamenS, U.Id, L.Id,
                                                        ATabelle.EinfacherModusS);
        if (Entscheidung == U.Id && DirektS) {
            return Format(
                T("ReasonH2HDecision",
                  "%s vor %s nach direktem Vergleich innerhalb der Gleichstandsgruppe und gespeicherter "
                  "Tabellenentscheidung/Freiwürfen. Diese Entscheidung zählt keine zusätzlichen Tore und "
                  "ändert kein Spielergebnis."),
                {U.Name, L.Name});
        }
        if (Entscheidung == U.Id) {
            return Format(T("ReasonSavedDecision",
                            "%s vor %s durch gespeicherte Tabellenentscheidung/Freiwürfe. "
                            "Diese Entscheidung zählt keine zusätzlichen Tore und ändert kein "
                            "Spielergebnis."),
                          {U.Name, L.Name});
        }
        if (Entscheidung == L.Id) {
            return Format(
                T("ReasonDecisionMismatch",
                  "Für %s und %s ist eine Tabellenentscheidung gespeichert, aber sie passt nicht zur "
                  "aktuellen Reihenfolge. Bitte Ergebnis oder Tabellenentscheidung prüfen."),
                {U.Name, L.Name});
        }
        return Format(T("ReasonFinalDecision",
                        "%s vor %s durch Spielentscheidung/Freiwürfe in einem Final- oder "
                        "Platzierungsspiel. Diese Entscheidung zählt keine zusätzlichen "
                        "Tore."),
                      {U.Name, L.Name});
    }
    if (DirektS) {
        return Format(T("ReasonHeadToHead", "%s vor %s durch direkten Vergleich."), {U.Name, L.Name});
    }
    // The fallback reason when equal rows carry none of the tie codes; it asks for the order to be
    // checked.
    return Format(T("ReasonMainCriteriaTie",
                    "%s und %s sind nach den Hauptkriterien gleich; Reihenfolge bitte "
                    "prüfen."),
                  {U.Name, L.Name});
}

// Explains each known code of a hint on its own line, in a fixed order. A hint that contains none
// of these codes gives an empty text, which Zeile then drops.
std::string HinweisErklaerung(const std::string& AHinweis) {
    if (AHinweis.empty()) {
        return T("NoSpecialRanking", "Keine Sonderwertung bei dieser Mannschaft.");
    }
    const auto Hat = [&AHinweis](THinweisCode C) { return Enthaelt(AHinweis, C); };
    std::string Text;
    if (Hat(THinweisCode::Direkt)) {
        Zeile(Text, T("CodeHeadToHead", "DV: Direkter Vergleich wurde für die Reihung berücksichtigt."));
    }
    // With FW and ! together, the FW line speaks of a decision still open. ! also gets its own
    // line further down, so such a row shows both lines.
    if (Hat(THinweisCode::Freiwurf)) {
        Zeile(Text,
              Hat(THinweisCode::Unklar)
                  ? T("CodeDecisionOpen",
                      "FW/!: Entscheidung ist noch offen. Die Mannschaft ist mit mindestens einer anderen "
                      "Mannschaft nach Punkten, Tordifferenz, erzielten Toren und direktem Vergleich nicht "
                      "eindeutig getrennt.")
                  : T("CodePenaltyDecision",
                      "FW: Eine Freiwurfentscheidung oder eine Tabellenentscheidung hat die Reihung "
                      "bestimmt. Sie entscheidet nur die Reihung oder ein Final-/Platzierungsspiel und zählt "
                      "nicht als zusätzliche Tore."));
    }
    if (Hat(THinweisCode::Gleich)) {
        Zeile(Text,
              T("CodeEqual",
                "=: Diese Mannschaft ist mit mindestens einer anderen Mannschaft bewusst gleich gewertet."));
    }
    if (Hat(THinweisCode::NichtAngetreten)) {
        Zeile(Text, T("CodeNoShow", "NA: Nichtantreten wurde als Sonderwertung gerechnet."));
    }
    if (Hat(THinweisCode::Abbruch)) {
        Zeile(Text, T("CodeAbandoned", "Abb: Spielabbruch wurde als Sonderwertung gerechnet."));
    }
    if (Hat(THinweisCode::OhneWertung)) {
        Zeile(Text, T("CodeNoResult", "oW: Mindestens ein Spiel ohne Wertung wurde nicht eingerechnet."));
    }
    if (Hat(THinweisCode::Ausstieg)) {
        Zeile(Text, T("CodeLeftTournament",
                      "AUS: Turnier verlassen wurde berücksichtigt; Spiele gegen "
                      "ausgeschiedene Mannschaften werden nach der Ausstiegsregel behandelt."));
    }
    if (Hat(THinweisCode::Unklar)) {
        Zeile(Text,
              T("CodeUnclear", "!: Platzierung ist noch nicht eindeutig; Entscheidung/Freiwürfe nötig."));
    }
    return Text;
}

// Returns text only for a valid final-standings row whose place is explained. The plain ranking
// note of a category without a final round gives empty, because ErklaertS is false there.
std::string EndstandPlatzErklaerung(const TAuswertungsbasis& ABasis, const TRanglistenErgebnis& ATabelle,
                                    std::size_t AZeile) {
    if (ATabelle.Auswahl != AuswahlEndstand || AZeile >= ATabelle.Zeilen.size()) {
        return {};
    }
    const auto E = PlatzErklaerung(ABasis, ATabelle, AZeile);
    return E.ErklaertS ? E.Text : std::string{};
}

// Puts together the whole explanation of one row; an index past the last row gives empty.
std::string ZeilenErklaerung(const TAuswertungsbasis& ABasis, const TRanglistenErgebnis& ATabelle,
                             std::size_t AZeile, const std::string& ANotizen) {
    if (AZeile >= ATabelle.Zeilen.size()) {
        return {};
    }
    const auto& R = ATabelle.Zeilen[AZeile];
    const int32_t Auswahl = ATabelle.Auswahl;
    // The place is quoted from the formatted first cell, so ranges and open marks read exactly as
    // in the table. The statistics lines quote the average from the cell at index 8 with the same
    // formatting.
    const auto Zellen = AuswertungZellen(ABasis, ATabelle, AZeile);
    std::string Text =
        Format(T("TeamPlaceLine", "%s: Platz %s (%s)."), {R.Name, Zellen[0], AuswahlName(Auswahl)});
    // For best attack and best defence only the counted matches, the relevant goals and the
    // average matter; a row with no counted matches says so instead.
    if (Auswahl == AuswahlBesteOffensive || Auswahl == AuswahlBesteDefensive) {
        const bool OffensiveS = Auswahl == AuswahlBesteOffensive;
        if (R.Sp == 0) {
            Zeile(Text, T("NoCountedMatches",
                          "Für diese Mannschaft gibt es in dieser Statistik keine gezählten Spiele."));
        } else if (OffensiveS) {
            Zeile(Text, Format(T("AttackStatsLineFlexible", "%s, %s, Torschnitt %s."),
                               {Zaehlwort(R.Sp, TZaehlwort::GezaehltesSpiel),
                                Zaehlwort(R.Tore, TZaehlwort::Tor), Zellen[8]}));
        } else {
            Zeile(Text, Format(T("DefenceStatsLineFlexible", "%s, %s, Gegentorschnitt %s."),
                               {Zaehlwort(R.Sp, TZaehlwort::GezaehltesSpiel),
                                Zaehlwort(R.Gegen, TZaehlwort::Gegentor), Zellen[8]}));
        }
        Zeile(Text, OffensiveS
                        ? T("BestAttackExplanation", "Bei der besten Offensive ist der höchste Torschnitt "
                                                     "am besten.")
                        : T("BestDefenceExplanation", "Bei der besten Defensive ist der niedrigste "
                                                      "Gegentorschnitt am besten."));
        Zeile(Text,
              T("StatisticsGoalRules",
                "Gezählt werden nur Tore aus der regulären Spielzeit. Verlängerungstore und FW-Treffer "
                "werden hier nicht gerechnet. Nichtantreten, Abbruch, ohne Wertung und annullierte Spiele "
                "werden nicht berücksichtigt."));
    } else {
        // All other evaluations show the full set of counts, goals, difference and points, and add
        // penalty points only when they are nonzero.
        Zeile(Text, Format(T("TeamStatsLineFlexible", "%s: %s, %s, %s. Tore %d:%d, Differenz %s, Punkte %d."),
                           {Zaehlwort(R.Sp, TZaehlwort::Spiel), Zaehlwort(R.S, TZaehlwort::Sieg),
                            Zaehlwort(R.U, TZaehlwort::Unentschieden), Zaehlwort(R.N, TZaehlwort::Niederlage),
                            R.Tore, R.Gegen, DifferenzText(R.Diff), R.Punkte}));
        if (R.Strafe != 0) {
            Zeile(Text, Format(T("PenaltyPointsLine", "Strafpunkte/Sonderabzug: %d."), {R.Strafe}));
        }
        if (R.AusgeschiedenS) {
            Zeile(Text, T("TeamWithdrawnExplanation",
                          "Diese Mannschaft ist als Turnier verlassen markiert und wird "
                          "hinter den aktiven Mannschaften gereiht."));
        }
        // In final standings, a place explained by the final round replaces the neighbour reasons.
        // Without such an explanation, the rows before and after the team are compared.
        bool ErklaertS = false;
        if (Auswahl == AuswahlEndstand) {
            const auto E = PlatzErklaerung(ABasis, ATabelle, AZeile);
            Zeile(Text, E.Text);
            ErklaertS = E.ErklaertS;
        }
        if (!ErklaertS) {
            // The previous row is passed as the upper row and this one as the lower; for the next
            // row this row is the upper one. Each comparison is skipped when there is no neighbour
            // at that side.
            if (AZeile > 0) {
                if (const auto Grund = NachbarGrund(ABasis, ATabelle, ATabelle.Zeilen[AZeile - 1], R);
                    !Grund.empty()) {
                    Zeile(Text, T("ToPreviousTeam", "Zur Mannschaft davor: ") + Grund);
                }
            }
            if (AZeile + 1 < ATabelle.Zeilen.size()) {
                if (const auto Grund = NachbarGrund(ABasis, ATabelle, R, ATabelle.Zeilen[AZeile + 1]);
                    !Grund.empty()) {
                    Zeile(Text, T("ToNextTeam", "Zur nächsten Mannschaft: ") + Grund);
                }
            }
        }
        // When the place is explained, the DV, FW and ! codes are removed first. If nothing
        // remains, the text reads "no special rating".
        Zeile(Text, HinweisErklaerung(
                        ErklaertS ? OhneCodes(R.Hinweis, {THinweisCode::Direkt, THinweisCode::Freiwurf,
                                                          THinweisCode::Unklar})
                                  : R.Hinweis));
    }
    // The general notes, normally the result of AuswertungsNotizen, follow under their own heading
    // after a line break.
    if (!ANotizen.empty()) {
        Text += Zeilenende + T("GeneralNotesHeading", "Allgemeine Hinweise:") + Zeilenende + ANotizen;
    }
    return Text;
}

} // namespace rundora

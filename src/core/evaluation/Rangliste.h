#pragma once

// One standings table (an evaluation of one category): the teams and matches it takes, the
// order with every tie-break, the Info codes, and whether a tie is left for the director. Never
// stored: built again from the matches each time.

#include "evaluation/Auswertungsbasis.h"
#include "evaluation/DirekterVergleich.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rundora {

// Evaluation numbers (`Auswahl`). Table decisions are stored under them in the tournament file,
// so they never change.
inline constexpr int32_t AuswahlVorrunde = 0;
inline constexpr int32_t AuswahlGruppe1 = 1;
inline constexpr int32_t AuswahlGruppe2 = 2;
inline constexpr int32_t AuswahlZwischenrunde = 100;
inline constexpr int32_t AuswahlGesamtstatistik = 200;
inline constexpr int32_t AuswahlEndstand = 300;
inline constexpr int32_t AuswahlBesteOffensive = 400;
inline constexpr int32_t AuswahlBesteDefensive = 500;

// The evaluations computed as a table here: 0, 1, 2, 100, 200 and the table base of 300.
bool TabellenAuswahl(int32_t AAuswahl);
// "Vorrunde/Gesamt", "Gruppe 1", ... ; empty for an unknown number.
std::string AuswahlName(int32_t AAuswahl);

// Whether matches of the round feed the table of the evaluation.
bool RundeSpeistAuswahl(int32_t AAuswahl, TRundentyp ARunde);

// The notes a row can carry in its Info column.
enum class THinweisCode { Direkt, Freiwurf, Unklar, Gleich, NichtAngetreten, Abbruch, OhneWertung, Ausstieg };
// The code as shown and stored in `Hinweis` ("DV", "FW", "!", "=", "NA", "Abb", "oW", "AUS").
std::string HinweisCodeText(THinweisCode ACode);
// Whether the code is one of the "/"-separated items of AHinweis.
bool HinweisEnthaelt(std::string_view AHinweis, std::string_view ACode);

struct TRangRec {
    int32_t Id = 0;
    std::string Name; // display name with nation and guest suffix
    int32_t Gruppe = 0;
    int32_t Platz = 0; // only the final standings and the statistics evaluations set it
    int64_t Sp = 0;
    int64_t S = 0;
    int64_t U = 0;
    int64_t N = 0;
    int64_t Tore = 0;
    int64_t Gegen = 0;
    int64_t Diff = 0;
    int64_t Punkte = 0; // penalty points included
    int64_t Strafe = 0; // 0 or negative
    bool AusgeschiedenS = false;
    std::string Hinweis; // Info codes separated by "/"

    bool operator==(const TRangRec&) const = default;
};
using TRangListe = std::vector<TRangRec>;

// Appends the code unless the row already carries it; codes keep the order of their first
// addition.
void HinweisCodeAnfuegen(TRangRec& ARang, std::string_view ACode);

// What one computation met (`Wertungszaehler`).
struct TWertungszaehler {
    int64_t Gezaehlt = 0;            // counted matches, fixtures against withdrawn teams included
    int64_t Offen = 0;               // open matches between two listed teams
    int64_t OhneWertung = 0;         // played but not rated
    int64_t Platzhalter = 0;         // a side still unknown, so not taken
    int64_t GegenAusgeschiedene = 0; // opponent withdrew
    int64_t OffeneFinalspiele = 0;   // final-round matches still open (final standings only)

    bool operator==(const TWertungszaehler&) const = default;
};

struct TRanglistenErgebnis {
    int32_t Auswahl = 0;
    bool DamenS = false;
    bool MeisterschaftS = false;  // championship mode was in force
    bool EinfacherModusS = false; // the category is a plain round robin
    TRangListe Zeilen;
    TWertungszaehler Zaehler;
    // The counted matches between two listed teams without a withdrawn side: what head-to-head
    // comparisons of this table look at.
    TDirektSpiele DirektSpiele;
};

// "Name", or "Name (Nation)", "Name (Gast)", "Name (Nation, Gast)".
std::string MannschaftAnzeigeName(const TMannschaftRec& AMannschaft, bool ANationS);

// Championship mode is in force when the user asked for it and the category has a guest team.
bool MeisterschaftAktiv(const TAuswertungsbasis& ABasis, bool ADamenS, bool AMeisterschaftGewaehltS);
// A plain round robin: round-robin matches and no group, intermediate or knock-out matches
// (only matches of the category that pass the championship filter are looked at).
bool EinfacherModus(const TAuswertungsbasis& ABasis, bool ADamenS, bool AMeisterschaftS);

// The table of an evaluation (0, 1, 2, 100, 200, or the table base of 300) for a category;
// empty for other numbers. AMeisterschaftGewaehltS is the user's choice of the championship
// view. AMannschaften, when given, replaces the choice of teams (used for an intermediate round
// of fixed qualifiers).
TRanglistenErgebnis
RanglisteBerechnen(const TAuswertungsbasis& ABasis, bool ADamenS, int32_t AAuswahl,
                   bool AMeisterschaftGewaehltS,
                   const std::optional<std::vector<int32_t>>& AMannschaften = std::nullopt);

// The highest place of the evaluation that a placeholder of the category refers to ("3. Gruppe
// 1" makes it 3 for group 1); 0 when no later round is fed from it.
int32_t RelevanteQualifikationsPlaetze(const TAuswertungsbasis& ABasis, int32_t AAuswahl, bool ADamenS);

// The table is complete but two active teams cannot be told apart by any rule and no decision
// is stored for them (also below the qualifying places), or a row is marked "!".
bool EntscheidungNoetig(const TAuswertungsbasis& ABasis, const TRanglistenErgebnis& ATabelle);

// The place of a row: its position, shared with the row above when both are level and a stored
// decision rates them equal.
// The first and last row of the run around AZeile whose order is still undecided: level rows
// that all carry "!". None when the row is not in such a run.
std::optional<std::pair<std::size_t, std::size_t>> OffeneReihung(const TRanglistenErgebnis& ATabelle,
                                                                 std::size_t AZeile);
std::string PlatzText(const TAuswertungsbasis& ABasis, const TRanglistenErgebnis& ATabelle,
                      std::size_t AZeile);

// The twelve column captions of a standings table and the cells of one row, in column order.
std::vector<std::string> RangSpaltenTitel();
std::vector<std::string> RangZellen(const TAuswertungsbasis& ABasis, const TRanglistenErgebnis& ATabelle,
                                    std::size_t AZeile);

// Books one counted match into a row: goals, difference, points, penalty points, and the win,
// draw or loss unless neither side turned up (AErgebnisS false).
void RangBuchen(TRangRec& ARang, int64_t AFuer, int64_t AGegen, int64_t APunkte, int64_t AStrafe,
                bool AErgebnisS);

} // namespace rundora

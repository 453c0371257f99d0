/*
 * Checks a category's schedule against its plan settings and reports how far the matches already
 * decide a final standing. Strukturstatus gathers one TStrukturlage: the settings normalized
 * first, and teams and matches counted once. It then runs the game-mode, final-mode, placement,
 * per-round pairing and round-order checks. Each finding is appended as translated text, either as
 * something still required (NochErforderlich) or as a contradiction between settings and schedule
 * (Abweichung). The status then follows from undecided matches and the remaining requirements.
 * Rundenstrukturpruefung and RundenReihenfolge also stand alone, and SollStrukturText and
 * IstStrukturText describe the planned and the present rounds.
 */
#include "evaluation/Struktur.h"

#include "data/Platzhalter.h"
#include "data/Turniertage.h"
#include "evaluation/Spielausgang.h"
#include "texts/Format.h"
#include "texts/Sprache.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace rundora {

namespace {

using enum TRundentyp;

// One slot per TRundentyp value. Per-round arrays are indexed by the enum's ordinal, and every
// lookup checks the range first.
constexpr int RundenAnzahl = 8;

int RundenIndex(TRundentyp ARunde) {
    return static_cast<int>(ARunde);
}

std::string T(std::string_view AKey, std::string_view ADefault) {
    return Translate("ScheduleDirect", AKey, ADefault);
}

// Findings are joined with single spaces, and an empty finding adds nothing. Callers can therefore
// pass results that are empty when nothing was found.
void Anfuegen(std::string& AListe, const std::string& ABefund) {
    if (ABefund.empty()) {
        return;
    }
    if (!AListe.empty()) {
        AListe += ' ';
    }
    AListe += ABefund;
}

// Both 1 and -1 take the singular word. For 3 the result is "3 Paarungen".
std::string AnzahlText(int64_t AAnzahl, std::string_view AEinzahlKey, std::string_view AEinzahl,
                       std::string_view AMehrzahlKey, std::string_view AMehrzahl) {
    const bool EinzahlS = AAnzahl == 1 || AAnzahl == -1;
    return Format("%d %s", {AAnzahl, EinzahlS ? T(AEinzahlKey, AEinzahl) : T(AMehrzahlKey, AMehrzahl)});
}

std::vector<const TMannschaftRec*> MannschaftenDerKategorie(const TAuswertungsbasis& ABasis, bool ADamenS) {
    std::vector<const TMannschaftRec*> Liste;
    for (const auto& M : ABasis.Mannschaften()) {
        if (M.DamenS == ADamenS) {
            Liste.push_back(&M);
        }
    }
    return Liste;
}

// Guest teams count for follow-up rounds only when the settings allow guests there.
bool Berechtigt(const TMannschaftRec& AMannschaft, const TEinstellungen& AEinstellungen) {
    return AEinstellungen.GastFolgerundenS || !AMannschaft.GastS;
}

// The match length as a day fraction. Zero or negative minutes become 20, and anything above 30 is
// cut to 30. So 20 minutes is 20 / 1440 of a day.
TDateTime Spieldauer(const TEinstellungen& AEinstellungen) {
    int32_t Minuten = AEinstellungen.Minuten;
    if (Minuten <= 0) {
        Minuten = 20;
    } else if (Minuten > 30) {
        Minuten = 30;
    }
    return Minuten / (24.0 * 60.0);
}

bool ZweiEchteMannschaften(const TSpielRec& ASpiel) {
    return IstMannschaftId(ASpiel.IdM1) && IstMannschaftId(ASpiel.IdM2);
}

// The team's group when the side is a team of the category, else 0.
int32_t SeitenGruppe(const TAuswertungsbasis& ABasis, bool ADamenS, int32_t AId) {
    const auto* M = IstMannschaftId(AId) ? ABasis.Mannschaft(AId) : nullptr;
    return M != nullptr && M->DamenS == ADamenS ? M->Gruppe : 0;
}

// Only a championship with groups and an intermediate round qualifies, and only when some team of
// the category sits in group 2 or higher.
bool ZwischenrundeMitGruppen(const TAuswertungsbasis& ABasis, bool ADamenS, const TEinstellungen& AEinst) {
    if (!(AEinst.Spieltyp == TSpieltyp::stMeisterschaft && AEinst.GruppenS && AEinst.ZwischenrundeS)) {
        return false;
    }
    for (const auto* M : MannschaftenDerKategorie(ABasis, ADamenS)) {
        if (M->Gruppe >= 2) {
            return true;
        }
    }
    return false;
}

// Eligible teams of groups 1 and 2 are counted, each group capped at 3. The expected count is
// max(q) * q[0], so groups of 5 and 4 eligible teams both count as 3 and 9 matches are expected. n
// counts all intermediate matches. m counts those not joining two teams from different groups;
// placeholder sides have group 0, so they add to m. l counts repeats of an unordered id pair.
TStrukturpruefung ZwischenrundePruefen(const TAuswertungsbasis& ABasis, bool ADamenS,
                                       const TEinstellungen& AEinst) {
    std::array<int64_t, 2> q{};
    for (const auto* M : MannschaftenDerKategorie(ABasis, ADamenS)) {
        if ((M->Gruppe == 1 || M->Gruppe == 2) && Berechtigt(*M, AEinst)) {
            q[M->Gruppe - 1] = std::min<int64_t>(3, q[M->Gruppe - 1] + 1);
        }
    }
    // With no eligible team in either group, zero matches are expected.
    const int64_t Erwartet = q[0] > 0 && q[1] > 0 ? std::max(q[0], q[1]) * q[0] : 0;
    int64_t n = 0;
    int64_t m = 0;
    int64_t l = 0;
    std::set<std::pair<int32_t, int32_t>> Gesehen;
    for (const auto* S : ABasis.SpieleDerKategorie(ADamenS)) {
        if (S->Runde != rtZwischenrunde) {
            continue;
        }
        ++n;
        const int32_t G1 = SeitenGruppe(ABasis, ADamenS, S->IdM1);
        const int32_t G2 = SeitenGruppe(ABasis, ADamenS, S->IdM2);
        if (!(G1 >= 1 && G2 >= 1 && G1 != G2)) {
            ++m;
        }
        const auto Paar = std::minmax(S->IdM1, S->IdM2);
        if (!Gesehen.insert(Paar).second) {
            ++l;
        }
    }
    TStrukturpruefung E;
    E.OkS = n == Erwartet && l == 0 && m == 0;
    if (n != Erwartet) {
        Anfuegen(E.Befunde, Format(T("StructureIntermediateCount",
                                     "Zwischenrunde: %d Spiele sind angelegt; laut Einstellungen werden %d "
                                     "erwartet."),
                                   {n, Erwartet}));
    }
    if (l > 0) {
        Anfuegen(
            E.Befunde,
            Format(T("StructureIntermediateDuplicates", "Zwischenrunde: %s sind mehrfach angelegt."),
                   {AnzahlText(l, "CountPairingSingular", "Paarung", "CountPairingPlural", "Paarungen")}));
    }
    if (m == 1) {
        Anfuegen(E.Befunde, Format(T("StructureIntermediateGroupErrorSingular",
                                     "Zwischenrunde: %d Spiel verbindet nicht zwei gültige Mannschaften aus "
                                     "unterschiedlichen Gruppen."),
                                   {m}));
    } else if (m > 1) {
        Anfuegen(E.Befunde, Format(T("StructureIntermediateGroupError",
                                     "Zwischenrunde: %d Spiele verbinden nicht zwei gültige Mannschaften aus "
                                     "unterschiedlichen Gruppen."),
                                   {m}));
    }
    return E;
}

struct TZaehlung {
    int64_t Alle = 0;
    int64_t Entschieden = 0;
    int64_t NichtEntschieden = 0;
    std::array<int64_t, RundenAnzahl> ProRunde{};
};

} // namespace

// Out-of-range enum values fall back to a single round robin and no final. The number of
// home-and-away runs is held to 1..9. The flags cascade: groups need a championship, an
// intermediate round needs groups, and placement after the preliminary round needs all three.
TEinstellungen PlanEinstellungenNormalisiert(const TEinstellungen& AEinstellungen) {
    TEinstellungen E = AEinstellungen;
    if (static_cast<int>(E.Spieltyp) < 0 || static_cast<int>(E.Spieltyp) > 2) {
        E.Spieltyp = TSpieltyp::stEinfach;
    }
    if (static_cast<int>(E.Finaltyp) < 0 || static_cast<int>(E.Finaltyp) > 2) {
        E.Finaltyp = TFinaltyp::ftKein;
    }
    E.HinRueckAnzahl = std::clamp<int32_t>(E.HinRueckAnzahl, 1, 9);
    if (E.Spieltyp != TSpieltyp::stMeisterschaft) {
        E.GruppenS = false;
    }
    if (!E.GruppenS) {
        E.ZwischenrundeS = false;
    }
    if (!(E.Spieltyp == TSpieltyp::stMeisterschaft && E.GruppenS && E.ZwischenrundeS)) {
        E.VorrundePlatzierungS = false;
    }
    return E;
}

std::string KategorieWort(bool ADamenS) {
    return ADamenS ? T("Women", "Damen") : T("Men", "Herren");
}

// Names follow the enum order. The key carries the ordinal, and an out-of-range value gives an
// empty name.
std::string RundenName(TRundentyp ARunde) {
    static const std::array<const char*, RundenAnzahl> Namen = {
        "Punkterunde", "Hin/Rück",   "Gruppenspiele", "Zwischenrunde",
        "Platzierung", "Halbfinale", "Finale",        "Platz 3"};
    const int i = RundenIndex(ARunde);
    if (i < 0 || i >= RundenAnzahl) {
        return {};
    }
    return Translate("Schedule", "cSpT2LvRunde." + std::to_string(i), Namen[static_cast<std::size_t>(i)]);
}

// Any status other than the three named ones, including StrukturOffen, reads as "offen".
std::string StrukturstatusText(int AStatus) {
    switch (AStatus) {
    case StrukturVorlaeufig:
        return T("StatusProvisional", "vorläufig");
    case StrukturUnvollstaendig:
        return T("StatusIncomplete", "unvollständig");
    case StrukturVollstaendig:
        return T("StatusStructureComplete", "vollständig");
    default:
        return T("StatusOpen", "offen");
    }
}

std::string SollStrukturText(const TAuswertungsbasis& ABasis, bool ADamenS) {
    const auto E = PlanEinstellungenNormalisiert(ABasis.PlanEinstellungen(ADamenS));
    std::string Text;
    switch (E.Spieltyp) {
    case TSpieltyp::stHinRueck:
        Text = E.HinRueckAnzahl == 1
                   ? Format(T("HomeAwayCountSingular", "Hin- und Rückrunde, %d Durchgang"), {int64_t{1}})
                   : Format(T("HomeAwayCountFormat", "Hin- und Rückrunde, %d Durchgänge"),
                            {int64_t{E.HinRueckAnzahl}});
        break;
    case TSpieltyp::stMeisterschaft:
        if (E.GruppenS) {
            Text = T("ChampionshipGroups", "Meisterschaft mit Gruppenspielen");
            if (E.ZwischenrundeS) {
                Text += ", " + T("IntermediateRoundTopThree", "Zwischenrunde (bis zu 3 je Gruppe)");
            }
        } else {
            Text = T("ChampionshipPreliminary", "Meisterschaft mit gemeinsamer Vorrunde");
        }
        break;
    default:
        Text = T("SingleRoundRobin", "Einfache Punkterunde");
        break;
    }
    Text += "; " + T("FinalSettingPrefix", "Finale: ");
    switch (E.Finaltyp) {
    case TFinaltyp::ftHalbfinale:
        Text += T("SemifinalsFinals", "Halbfinale+Finale");
        break;
    case TFinaltyp::ftFinale:
        Text += T("Final", "Finale");
        break;
    default:
        Text += T("None", "Kein");
        break;
    }
    if (E.VorrundePlatzierungS) {
        Text += "; " + T("PlacementAfterPreliminaryShort", "Platzierungsspiele nach Vorrunde");
    }
    return Text;
}

// Counts the present matches per round and lists only rounds that have matches, in enum order,
// such as "Punkterunde: 6, Finale: 1".
std::string IstStrukturText(const TAuswertungsbasis& ABasis, bool ADamenS) {
    std::array<int64_t, RundenAnzahl> Anzahl{};
    for (const auto* S : ABasis.SpieleDerKategorie(ADamenS)) {
        const int i = RundenIndex(S->Runde);
        if (i >= 0 && i < RundenAnzahl) {
            ++Anzahl[static_cast<std::size_t>(i)];
        }
    }
    std::string Text;
    for (int i = 0; i < RundenAnzahl; ++i) {
        if (Anzahl[static_cast<std::size_t>(i)] > 0) {
            if (!Text.empty()) {
                Text += ", ";
            }
            Text += Format("%s: %d",
                           {RundenName(static_cast<TRundentyp>(i)), Anzahl[static_cast<std::size_t>(i)]});
        }
    }
    return Text.empty() ? T("NoMatchesShort", "noch keine Spiele") : Text;
}

namespace {

// The teams of the table the check looks at: a group's own teams, else the whole category.
std::vector<int32_t> TabellenTeams(const TAuswertungsbasis& ABasis, bool ADamenS, int32_t AAuswahl) {
    // Selection 1 or 2 takes that group's teams. Every other selection, including 0 and 100, takes
    // all teams of the category.
    std::vector<int32_t> Teams;
    for (const auto* M : MannschaftenDerKategorie(ABasis, ADamenS)) {
        if (AAuswahl == 1 || AAuswahl == 2 ? M->Gruppe == AAuswahl : true) {
            Teams.push_back(M->Id);
        }
    }
    return Teams;
}

// Whether a match of the round is one of the evaluation's fixtures.
bool RundeZaehltFuerAuswahl(int32_t AAuswahl, TRundentyp ARunde) {
    // Selection 0 looks at round-robin and home-and-away matches, and groups 1 and 2 at group
    // matches. Every other selection falls to the intermediate round.
    switch (AAuswahl) {
    case 0:
        return ARunde == rtPunkterunde || ARunde == rtHinRueck;
    case 1:
    case 2:
        return ARunde == rtGruppenspiele;
    default:
        return ARunde == rtZwischenrunde;
    }
}

// How often each unordered pair meets in the evaluation's rounds.
std::map<std::pair<int32_t, int32_t>, int64_t> BegegnungenZaehlen(const TAuswertungsbasis& ABasis,
                                                                  bool ADamenS, int32_t AAuswahl) {
    std::map<std::pair<int32_t, int32_t>, int64_t> Begegnungen;
    for (const auto* S : ABasis.SpieleDerKategorie(ADamenS)) {
        if (RundeZaehltFuerAuswahl(AAuswahl, S->Runde)) {
            // The key is the ordered id pair, so A–B and B–A count as one pairing. Placeholder ids
            // are counted like team ids.
            ++Begegnungen[std::minmax(S->IdM1, S->IdM2)];
        }
    }
    return Begegnungen;
}

struct TBegegnungsbilanz {
    int64_t Fehlend = 0;     // fixtures missing over all pairs
    int64_t Zusaetzlich = 0; // pairs that meet more often than planned
};

// Every pair of the teams should meet AErwartet times.
TBegegnungsbilanz BegegnungsBilanz(const std::vector<int32_t>& ATeams,
                                   const std::map<std::pair<int32_t, int32_t>, int64_t>& ABegegnungen,
                                   int64_t AErwartet) {
    // Only pairs of the listed teams are looked at, so pairings with placeholders or foreign teams
    // never count. With AErwartet 2, a pair met once adds 1 to Fehlend, and a pair met three times
    // adds 1 to Zusaetzlich, which counts pairs rather than surplus matches.
    TBegegnungsbilanz B;
    for (std::size_t i = 0; i < ATeams.size(); ++i) {
        for (std::size_t j = i + 1; j < ATeams.size(); ++j) {
            const auto It = ABegegnungen.find(std::minmax(ATeams[i], ATeams[j]));
            const int64_t G = It == ABegegnungen.end() ? 0 : It->second;
            if (G < AErwartet) {
                B.Fehlend += AErwartet - G;
            } else if (G > AErwartet) {
                ++B.Zusaetzlich;
            }
        }
    }
    return B;
}

// The finding for fixtures missing from the evaluation's round, named as that round.
std::string FehlendeBegegnungenBefund(int32_t AAuswahl, int64_t AFehlend) {
    if (AAuswahl == 0) {
        return AFehlend == 1
                   ? T("StructurePreliminaryMissingSingular",
                       "Vorrunde/Punkterunde: 1 vorgesehene Begegnung fehlt.")
                   : Format(T("StructurePreliminaryMissing", "Vorrunde/Punkterunde: %s fehlen."),
                            {AnzahlText(AFehlend, "CountScheduledFixtureSingular", "vorgesehene Begegnung",
                                        "CountScheduledFixturePlural", "vorgesehene Begegnungen")});
    }
    if (AAuswahl == 1 || AAuswahl == 2) {
        return AFehlend == 1
                   ? Format(T("StructureGroupMissingSingular", "Gruppe %d: 1 vorgesehene Begegnung fehlt."),
                            {int64_t{AAuswahl}})
                   : Format(T("StructureGroupMissing", "Gruppe %d: %s fehlen."),
                            {int64_t{AAuswahl},
                             AnzahlText(AFehlend, "CountScheduledFixtureSingular", "vorgesehene Begegnung",
                                        "CountScheduledFixturePlural", "vorgesehene Begegnungen")});
    }
    return AFehlend == 1 ? T("StructureIntermediateMissingSingular",
                             "Zwischenrunde: 1 Begegnung zwischen den vorhandenen Mannschaften fehlt.")
                         : Format(T("StructureIntermediateMissing",
                                    "Zwischenrunde: %s zwischen den vorhandenen Mannschaften fehlen."),
                                  {AnzahlText(AFehlend, "CountFixtureSingular", "Begegnung",
                                              "CountFixturePlural", "Begegnungen")});
}

// The finding for pairs that meet more often than planned.
std::string ZusaetzlicheBegegnungenBefund(int64_t AZusaetzlich) {
    if (AZusaetzlich == 1) {
        return T("StructureExtraPairingSingular",
                 "Bei 1 Paarung sind zusätzliche oder mehrfach angelegte Begegnungen vorhanden.");
    }
    return Format(
        T("StructureExtraPairings", "Bei %s sind zusätzliche oder mehrfach angelegte Begegnungen vorhanden."),
        {AnzahlText(AZusaetzlich, "CountPairingSingular", "Paarung", "CountPairingPlural", "Paarungen")});
}

} // namespace

// An intermediate round across two groups gets its own check. Otherwise every pair of the
// selection's teams should meet once, or HinRueckAnzahl times in the preliminary round of a
// home-and-away plan. An intermediate round without groups thus expects all teams of the category
// to meet once.
TStrukturpruefung Rundenstrukturpruefung(const TAuswertungsbasis& ABasis, bool ADamenS, int32_t AAuswahl) {
    const auto Einst = PlanEinstellungenNormalisiert(ABasis.PlanEinstellungen(ADamenS));
    if (AAuswahl == 100 && ZwischenrundeMitGruppen(ABasis, ADamenS, Einst)) {
        return ZwischenrundePruefen(ABasis, ADamenS, Einst);
    }
    const auto Teams = TabellenTeams(ABasis, ADamenS, AAuswahl);
    const int64_t Erwartet = AAuswahl == 0 && Einst.Spieltyp == TSpieltyp::stHinRueck
                                 ? std::max<int32_t>(1, Einst.HinRueckAnzahl)
                                 : 1;
    const auto Bilanz = BegegnungsBilanz(Teams, BegegnungenZaehlen(ABasis, ADamenS, AAuswahl), Erwartet);
    TStrukturpruefung E;
    E.OkS = Bilanz.Fehlend == 0 && Bilanz.Zusaetzlich == 0;
    if (Bilanz.Fehlend > 0) {
        Anfuegen(E.Befunde, FehlendeBegegnungenBefund(AAuswahl, Bilanz.Fehlend));
    }
    if (Bilanz.Zusaetzlich > 0) {
        Anfuegen(E.Befunde, ZusaetzlicheBegegnungenBefund(Bilanz.Zusaetzlich));
    }
    return E;
}

namespace {

// What the order check knows of one round of the category.
struct TRundenLage {
    bool VorhandenS = false;
    TDateTime Beginn = 0;
    TDateTime Ende = 0;
    int64_t Offen = 0;
    bool KonkretS = false; // a match decided or with two real teams
};
using TRundenLagen = std::array<TRundenLage, RundenAnzahl>;

const TRundenLage& LageDerRunde(const TRundenLagen& R, TRundentyp ARunde) {
    return R[static_cast<std::size_t>(RundenIndex(ARunde))];
}

// Per round: from the first match's start to the last match's end (one match's length after its
// start), its undecided matches, and whether it is already set with real teams or decided.
TRundenLagen RundenLagen(const TAuswertungsbasis& ABasis, bool ADamenS) {
    const auto Einst = PlanEinstellungenNormalisiert(ABasis.PlanEinstellungen(ADamenS));
    const TDateTime Dauer = Spieldauer(Einst);
    TRundenLagen R{};
    for (const auto* S : ABasis.SpieleDerKategorie(ADamenS)) {
        const int i = RundenIndex(S->Runde);
        if (i < 0 || i >= RundenAnzahl) {
            continue;
        }
        auto& X = R[static_cast<std::size_t>(i)];
        const bool EntschiedenS = SpielEntschieden(*S, ABasis);
        // The first match of a round sets both bounds, and later ones only widen them.
        if (!X.VorhandenS) {
            X.Beginn = S->Zeit;
            X.Ende = S->Zeit + Dauer;
        } else {
            X.Beginn = std::min(X.Beginn, S->Zeit);
            X.Ende = std::max(X.Ende, S->Zeit + Dauer);
        }
        X.VorhandenS = true;
        X.Offen += EntschiedenS ? 0 : 1;
        // A round counts as concrete once any match is decided or carries two real teams.
        X.KonkretS = X.KonkretS || EntschiedenS || ZweiEchteMannschaften(*S);
    }
    return R;
}

// The predecessor round that ends last, the first of them on equal ends; none when no
// predecessor is there.
std::optional<TRundentyp> LetzteVorgaengerrunde(const TRundenLagen& R,
                                                const std::vector<TRundentyp>& AVorgaenger) {
    std::optional<TRundentyp> Letzte;
    for (auto P : AVorgaenger) {
        const auto& Y = LageDerRunde(R, P);
        // The strict comparison keeps the earlier listed round when end times are equal.
        if (Y.VorhandenS && (!Letzte || Y.Ende > LageDerRunde(R, *Letzte).Ende)) {
            Letzte = P;
        }
    }
    return Letzte;
}

int64_t OffeneVorgaengerspiele(const TRundenLagen& R, const std::vector<TRundentyp>& AVorgaenger) {
    int64_t Offen = 0;
    for (auto P : AVorgaenger) {
        const auto& Y = LageDerRunde(R, P);
        if (Y.VorhandenS) {
            Offen += Y.Offen;
        }
    }
    return Offen;
}

// A round must not begin before its last predecessor has ended; empty when it does not.
std::string ZeitfolgeBefund(const TRundenLagen& R, TRundentyp ARunde, TRundentyp AVorgaenger,
                            bool AMehrtaegigS) {
    const auto& X = LageDerRunde(R, ARunde);
    const auto& Y = LageDerRunde(R, AVorgaenger);
    // Compared in whole minutes: times come from a day fraction and would otherwise differ by
    // rounding only.
    if (!(Y.Ende > 0 && TageszeitMinuten(Y.Ende) + static_cast<int64_t>(Y.Ende) * 1440 >
                            TageszeitMinuten(X.Beginn) + static_cast<int64_t>(X.Beginn) * 1440)) {
        return {};
    }
    // Across several tournament days the day is shown with the time, otherwise just the time.
    const auto ZeitText = [AMehrtaegigS](TDateTime t) {
        return AMehrtaegigS ? SpieltagZeitKurzText(true, t) : UhrzeitText(t);
    };
    return Format(T("StructureRoundOrderError", "%s beginnt um %s, obwohl %s erst um %s beendet ist."),
                  {RundenName(ARunde), ZeitText(X.Beginn), RundenName(AVorgaenger), ZeitText(Y.Ende)});
}

// A round is already set with real teams or decided while its predecessors still have
// undecided matches.
std::string OffeneVorgaengerBefund(TRundentyp ARunde, int64_t AOffen) {
    return AOffen == 1
               ? Format(T("StructureRoundPredecessorOpenSingular",
                          "%s ist bereits mit konkreten Mannschaften angelegt oder abgeschlossen, obwohl "
                          "in den vorherigen Runden noch 1 Spiel offen oder nicht entschieden ist."),
                        {RundenName(ARunde)})
               : Format(T("StructureRoundPredecessorOpen",
                          "%s ist bereits mit konkreten Mannschaften angelegt oder abgeschlossen, obwohl "
                          "in den vorherigen Runden noch %s offen oder nicht entschieden sind."),
                        {RundenName(ARunde),
                         AnzahlText(AOffen, "CountMatchSingular", "Spiel", "CountMatchPlural", "Spiele")});
}

// Checks a round that is there against the rounds that must come before it.
void NachVorgaengernPruefen(const TRundenLagen& R, TRundentyp ARunde,
                            const std::vector<TRundentyp>& AVorgaenger, bool AMehrtaegigS,
                            TStrukturpruefung& E) {
    const auto& X = LageDerRunde(R, ARunde);
    if (!X.VorhandenS) {
        return;
    }
    if (const auto Letzte = LetzteVorgaengerrunde(R, AVorgaenger)) {
        Anfuegen(E.Befunde, ZeitfolgeBefund(R, ARunde, *Letzte, AMehrtaegigS));
    }
    const int64_t Offen = OffeneVorgaengerspiele(R, AVorgaenger);
    // Undecided predecessor matches only matter once this round already has real teams or results.
    if (Offen > 0 && X.KonkretS) {
        Anfuegen(E.Befunde, OffeneVorgaengerBefund(ARunde, Offen));
    }
}

} // namespace

// The intermediate round follows the preliminary rounds, and semifinals and placement matches
// follow all base rounds. The final and the match for third place follow the semifinals when these
// exist, otherwise the base rounds. The check passes exactly when no finding was appended.
TStrukturpruefung RundenReihenfolge(const TAuswertungsbasis& ABasis, bool ADamenS) {
    const auto R = RundenLagen(ABasis, ADamenS);
    const bool MehrtaegigS = ABasis.TurniertageAnzahl() > 1;
    const std::vector<TRundentyp> Basis = {rtPunkterunde, rtHinRueck, rtGruppenspiele, rtZwischenrunde};
    const std::vector<TRundentyp> Vorrunden = {rtPunkterunde, rtHinRueck, rtGruppenspiele};
    TStrukturpruefung E;
    const auto Pruefen = [&](TRundentyp ARunde, const std::vector<TRundentyp>& AVorgaenger) {
        NachVorgaengernPruefen(R, ARunde, AVorgaenger, MehrtaegigS, E);
    };
    Pruefen(rtZwischenrunde, Vorrunden);
    Pruefen(rtHalbfinale, Basis);
    Pruefen(rtPlatzierung, Basis);
    const bool HalbfinaleS = LageDerRunde(R, rtHalbfinale).VorhandenS;
    const std::vector<TRundentyp> NurHalbfinale = {rtHalbfinale};
    Pruefen(rtFinale, HalbfinaleS ? NurHalbfinale : Basis);
    Pruefen(rtPlatz3, HalbfinaleS ? NurHalbfinale : Basis);
    E.OkS = E.Befunde.empty();
    return E;
}

namespace {

// What a complete final standing still needs.
void Noch(TStrukturstatus& E, const std::string& ABefund) {
    Anfuegen(E.NochErforderlich, ABefund);
}

// Where settings and schedule contradict each other.
void Abweichung(TStrukturstatus& E, const std::string& ABefund) {
    Anfuegen(E.Abweichung, ABefund);
}

// The teams and matches of the category as the checks below count them.
struct TStrukturlage {
    TEinstellungen Einst;
    std::vector<const TMannschaftRec*> Teams;
    std::vector<const TSpielRec*> Spiele;
    // Every team that passes Berechtigt, with or without a group.
    int64_t Berechtigte = 0; // may play in the follow-up rounds
    int32_t HoechsteGruppe = 0;
    int64_t OhneGruppe = 0;
    std::array<int64_t, 2> BerechtigteGruppe{};
    TZaehlung Z;
    // At most two entries, and in schedule order.
    std::vector<TKoErgebnis> Halbfinals; // of the first two semifinals, those decided
    // The sides of the first final in schedule order, whether decided or not.
    std::optional<std::pair<int32_t, int32_t>> Finale;
    std::optional<std::pair<int32_t, int32_t>> Platz3;

    int64_t Anzahl(TRundentyp ARunde) const {
        return Z.ProRunde[static_cast<std::size_t>(RundenIndex(ARunde))];
    }
    bool GruppenspieleS() const { return Anzahl(rtGruppenspiele) > 0; }
    bool ZwischenS() const { return Anzahl(rtZwischenrunde) > 0; }
    bool RundenS() const { return Anzahl(rtPunkterunde) + Anzahl(rtHinRueck) > 0; }
    // Whether any team of the category has exactly this group number.
    bool TeamInGruppe(int32_t AGruppe) const {
        return std::any_of(Teams.begin(), Teams.end(),
                           [AGruppe](const auto* M) { return M->Gruppe == AGruppe; });
    }
};

void TeamsZaehlen(TStrukturlage& L) {
    for (const auto* M : L.Teams) {
        const bool BerechtigtS = Berechtigt(*M, L.Einst);
        L.Berechtigte += BerechtigtS ? 1 : 0;
        L.HoechsteGruppe = std::max(L.HoechsteGruppe, M->Gruppe);
        // Group 0 and negative groups count as having no group.
        L.OhneGruppe += M->Gruppe <= 0 ? 1 : 0;
        if (BerechtigtS && (M->Gruppe == 1 || M->Gruppe == 2)) {
            ++L.BerechtigteGruppe[static_cast<std::size_t>(M->Gruppe - 1)];
        }
    }
}

void SpieleZaehlen(const TAuswertungsbasis& ABasis, TStrukturlage& L) {
    auto& Z = L.Z;
    for (const auto* S : L.Spiele) {
        ++Z.Alle;
        const bool EntschiedenS = SpielEntschieden(*S, ABasis);
        (EntschiedenS ? Z.Entschieden : Z.NichtEntschieden) += 1;
        const int i = RundenIndex(S->Runde);
        if (i >= 0 && i < RundenAnzahl) {
            ++Z.ProRunde[static_cast<std::size_t>(i)];
        }
        // Only the first two semifinals of the schedule are looked at. The count was already
        // raised for this match, so a third or later one never enters, and an undecided one among
        // the first two leaves a gap.
        if (S->Runde == rtHalbfinale && L.Halbfinals.size() < 2 &&
            Z.ProRunde[RundenIndex(rtHalbfinale)] <= 2) {
            if (auto Ko = EntschiedenS ? KoSiegerErmitteln(*S, ABasis) : std::nullopt) {
                L.Halbfinals.push_back(*Ko);
            }
        }
        if (S->Runde == rtFinale && !L.Finale) {
            L.Finale = std::pair{S->IdM1, S->IdM2};
        }
        if (S->Runde == rtPlatz3 && !L.Platz3) {
            L.Platz3 = std::pair{S->IdM1, S->IdM2};
        }
    }
}

// A mode played as one kind of round (single round robin or home and away): that round must be
// there, and none of the other base rounds.
void EinzelrundePruefen(const TStrukturlage& L, TStrukturstatus& E, TRundentyp ARunde, TRundentyp AAndere,
                        const std::string& AFehltText, const std::string& AFremdText) {
    // Reports a missing own round and any foreign base round (the other kind, group or
    // intermediate matches) as contradictions.
    if (L.Anzahl(ARunde) == 0) {
        Abweichung(E, AFehltText);
    }
    if (L.Anzahl(AAndere) + L.Anzahl(rtGruppenspiele) + L.Anzahl(rtZwischenrunde) > 0) {
        Abweichung(E, AFremdText);
    }
}

void HinRueckrundePruefen(const TStrukturlage& L, TStrukturstatus& E) {
    EinzelrundePruefen(
        L, E, rtHinRueck, rtPunkterunde,
        T("SettingsExpectedHomeAway", "Laut Einstellungen ist eine Hin- und Rückrunde vorgesehen; im "
                                      "Spielplan ist noch kein entsprechendes Spiel angelegt."),
        T("SettingsUnexpectedBaseRoundsHomeAway", "Im Spielplan sind Runden vorhanden, die nicht zur "
                                                  "eingestellten Hin- und Rückrunde gehören."));
}

// Every team in a group, at least two groups of at least two teams.
void GruppeneinteilungPruefen(const TStrukturlage& L, TStrukturstatus& E) {
    if (L.OhneGruppe == 1) {
        Noch(E, Format(T("SettingsTeamWithoutGroup",
                         "%d Mannschaft hat trotz eingestellter Gruppenspiele keine Gruppe."),
                       {L.OhneGruppe}));
    } else if (L.OhneGruppe > 1) {
        Noch(E, Format(T("SettingsTeamsWithoutGroup",
                         "%d Mannschaften haben trotz eingestellter Gruppenspiele keine Gruppe."),
                       {L.OhneGruppe}));
    }
    // The highest group number stands in for the number of groups.
    if (L.HoechsteGruppe < 2) {
        Noch(E, T("SettingsTooFewGroups",
                  "Für Gruppenspiele müssen mindestens 2 Gruppen mit Mannschaften vorhanden sein."));
    }
    // Checks every number from 1 up to the highest group, so a skipped group number such as 2 when
    // groups 1 and 3 are used is reported as too small.
    for (int32_t g = 1; g <= L.HoechsteGruppe; ++g) {
        const auto n =
            std::count_if(L.Teams.begin(), L.Teams.end(), [g](const auto* M) { return M->Gruppe == g; });
        if (n <= 1) {
            Noch(E, Format(T("SettingsGroupTooSmall", "Gruppe %d enthält weniger als 2 Mannschaften."),
                           {int64_t{g}}));
        }
    }
}

// The intermediate round exists exactly when the settings ask for it, and only with two groups.
void ZwischenrundeEingestelltPruefen(const TStrukturlage& L, TStrukturstatus& E) {
    // Exactly two groups is read as the highest group number being 2.
    if (L.Einst.ZwischenrundeS && L.HoechsteGruppe == 2) {
        if (!L.ZwischenS()) {
            Abweichung(E, T("SettingsExpectedIntermediate",
                            "Laut Einstellungen ist eine Zwischenrunde vorgesehen; im "
                            "Spielplan ist noch kein Zwischenrundenspiel angelegt."));
            // Once group matches exist, the missing intermediate round also keeps the standing
            // from being complete.
            if (L.GruppenspieleS()) {
                Noch(E, T("SettingsIntermediateMissingAfterGroups",
                          "Die laut Einstellungen erforderliche Zwischenrunde fehlt noch."));
            }
        }
    } else if (L.Einst.ZwischenrundeS) {
        Noch(E, T("SettingsIntermediateNeedsTwoGroups",
                  "Die Zwischenrunde ist ausschließlich für genau 2 Gruppen vorgesehen."));
    } else if (L.ZwischenS()) {
        Abweichung(E, T("SettingsUnexpectedIntermediate",
                        "Im Spielplan ist eine Zwischenrunde vorhanden, obwohl sie "
                        "in den Einstellungen nicht vorgesehen ist."));
    }
}

void MeisterschaftMitGruppenPruefen(const TStrukturlage& L, TStrukturstatus& E) {
    GruppeneinteilungPruefen(L, E);
    if (!L.GruppenspieleS()) {
        Abweichung(E, T("SettingsExpectedGroupRound", "Laut Einstellungen sind Gruppenspiele vorgesehen; im "
                                                      "Spielplan ist noch kein Gruppenspiel angelegt."));
    }
    ZwischenrundeEingestelltPruefen(L, E);
    if (L.RundenS()) {
        Abweichung(E, T("SettingsUnexpectedBaseRoundsGroups",
                        "Im Spielplan sind Punkte- oder Hin-/Rückrundenspiele "
                        "vorhanden, obwohl Gruppenspiele eingestellt sind."));
    }
}

void MeisterschaftOhneGruppenPruefen(const TStrukturlage& L, TStrukturstatus& E) {
    if (L.Anzahl(rtPunkterunde) == 0) {
        Abweichung(E, T("SettingsExpectedChampionshipPreliminary",
                        "Laut Einstellungen ist eine Meisterschaft ohne Gruppen mit Vorrunde vorgesehen; im "
                        "Spielplan "
                        "ist noch kein Punktespiel angelegt."));
    }
    if (L.GruppenspieleS() || L.ZwischenS() || L.Anzahl(rtHinRueck) > 0) {
        Abweichung(E, T("SettingsUnexpectedBaseRoundsChampionship",
                        "Im Spielplan sind Runden vorhanden, die nicht zur eingestellten Meisterschaft ohne "
                        "Gruppen "
                        "gehören."));
    }
}

void EinfachePunkterundePruefen(const TStrukturlage& L, TStrukturstatus& E) {
    EinzelrundePruefen(
        L, E, rtPunkterunde, rtHinRueck,
        T("SettingsExpectedPointRound", "Laut Einstellungen ist eine einfache Punkterunde vorgesehen; im "
                                        "Spielplan ist noch kein Punktespiel angelegt."),
        T("SettingsUnexpectedBaseRoundsSingle", "Im Spielplan sind Runden vorhanden, die nicht zur "
                                                "eingestellten einfachen Punkterunde gehören."));
}

// The game mode of the settings against the rounds of the schedule.
void SpielmodusPruefen(const TStrukturlage& L, TStrukturstatus& E) {
    switch (L.Einst.Spieltyp) {
    case TSpieltyp::stHinRueck:
        HinRueckrundePruefen(L, E);
        break;
    case TSpieltyp::stMeisterschaft:
        if (L.Einst.GruppenS) {
            MeisterschaftMitGruppenPruefen(L, E);
        } else {
            MeisterschaftOhneGruppenPruefen(L, E);
        }
        break;
    default:
        EinfachePunkterundePruefen(L, E);
        break;
    }
}

void FinaleBenoetigt(const TStrukturlage& L, TStrukturstatus& E) {
    Noch(E,
         Format(T("SettingsFinalRequired", "Laut Einstellungen wird genau 1 Finale benötigt; vorhanden: %d."),
                {L.Anzahl(rtFinale)}));
}

// The final mode of the settings against the final rounds of the schedule.
void FinalmodusPruefen(const TStrukturlage& L, TStrukturstatus& E) {
    // Semifinals plus final require two semifinals, one final, one match for third place and four
    // eligible teams. A lone final requires one final, no semifinal or third-place match, and two
    // eligible teams. With no final, any final-round match is only a contradiction.
    const int64_t HF = L.Anzahl(rtHalbfinale);
    const int64_t FI = L.Anzahl(rtFinale);
    const int64_t P3 = L.Anzahl(rtPlatz3);
    switch (L.Einst.Finaltyp) {
    case TFinaltyp::ftHalbfinale:
        if (HF != 2) {
            Noch(E, Format(T("SettingsSemifinalsRequired",
                             "Laut Einstellungen werden 2 Halbfinalspiele benötigt; vorhanden: %d."),
                           {HF}));
        }
        if (FI != 1) {
            FinaleBenoetigt(L, E);
        }
        if (P3 != 1) {
            Noch(E, Format(T("SettingsThirdRequired",
                             "Laut Einstellungen wird genau 1 Spiel um Platz 3 benötigt; vorhanden: %d."),
                           {P3}));
        }
        if (L.Berechtigte < 4) {
            Noch(E, Format(T("SettingsTooFewEligibleSemifinals",
                             "Für Halbfinale+Finale werden mindestens 4 "
                             "qualifikationsberechtigte Mannschaften benötigt; "
                             "vorhanden: %d."),
                           {L.Berechtigte}));
        }
        break;
    case TFinaltyp::ftFinale:
        if (FI != 1) {
            FinaleBenoetigt(L, E);
        }
        if (HF + P3 > 0) {
            Abweichung(E, T("SettingsUnexpectedSemifinalStructure",
                            "Im Spielplan sind Halbfinale oder ein Spiel um Platz 3 "
                            "vorhanden, obwohl in den Einstellungen nur ein Finale "
                            "gewählt ist."));
        }
        if (L.Berechtigte < 2) {
            Noch(E, Format(T("SettingsTooFewEligibleFinal",
                             "Für ein Finale werden mindestens 2 "
                             "qualifikationsberechtigte Mannschaften benötigt; vorhanden: "
                             "%d."),
                           {L.Berechtigte}));
        }
        break;
    default:
        if (HF + FI + P3 > 0) {
            Abweichung(E, T("SettingsUnexpectedFinalRounds",
                            "Im Spielplan sind Finalrundenspiele vorhanden, obwohl in den "
                            "Einstellungen kein Finale gewählt ist. Sie werden trotzdem "
                            "ausgewertet."));
        }
        break;
    }
}

// Placement matches after the preliminary round: as many as the two groups' extra teams need.
void PlatzierungsspielePruefen(const TStrukturlage& L, TStrukturstatus& E) {
    const auto& Einst = L.Einst;
    const int64_t PL = L.Anzahl(rtPlatzierung);
    if (Einst.VorrundePlatzierungS) {
        // Normalization keeps the placement flag only with a championship, groups and an
        // intermediate round, so the remaining test is for exactly two groups. The expected count
        // is the smaller eligible group minus 3, never below 0. Groups of 5 and 6 eligible teams
        // expect 2 placement matches.
        const int64_t Erwartet =
            Einst.Spieltyp == TSpieltyp::stMeisterschaft && Einst.GruppenS && Einst.ZwischenrundeS &&
                    L.HoechsteGruppe == 2
                ? std::max<int64_t>(0, std::min(L.BerechtigteGruppe[0], L.BerechtigteGruppe[1]) - 3)
                : 0;
        if (PL != Erwartet) {
            Noch(E, Erwartet == 1
                        ? Format(T("SettingsPlacementCountSingular", "Laut Einstellungen wird %d "
                                                                     "Platzierungsspiel nach der Vorrunde "
                                                                     "erwartet; vorhanden: %d."),
                                 {Erwartet, PL})
                        : Format(T("SettingsPlacementCount", "Laut Einstellungen werden %d "
                                                             "Platzierungsspiele nach der Vorrunde erwartet; "
                                                             "vorhanden: %d."),
                                 {Erwartet, PL}));
        }
    } else if (PL > 0) {
        Abweichung(E, T("SettingsUnexpectedPlacementRounds",
                        "Im Spielplan sind Platzierungsspiele vorhanden, obwohl sie in den "
                        "Einstellungen nicht vorgesehen sind. Sie werden trotzdem "
                        "ausgewertet."));
    }
}

// Each round that exists is complete: every pairing as often as the settings ask.
void RundenstrukturenPruefen(const TAuswertungsbasis& ABasis, bool ADamenS, const TStrukturlage& L,
                             TStrukturstatus& E) {
    // Each present kind of round is checked with Rundenstrukturpruefung, and its findings count as
    // still required.
    if (L.RundenS()) {
        if (auto P = Rundenstrukturpruefung(ABasis, ADamenS, 0); !P.OkS) {
            Noch(E, P.Befunde);
        }
    }
    if (L.GruppenspieleS()) {
        // Both groups are checked whenever any group match exists, so an empty group 2 reports no
        // missing fixtures.
        for (int32_t g : {1, 2}) {
            if (auto P = Rundenstrukturpruefung(ABasis, ADamenS, g); !P.OkS) {
                Noch(E, P.Befunde);
            }
        }
    }
    if (L.ZwischenS()) {
        if (auto P = Rundenstrukturpruefung(ABasis, ADamenS, 100); !P.OkS) {
            Noch(E, P.Befunde);
        }
    }
}

// Separate groups alone rank no team against the other group.
void GetrennteGruppenPruefen(const TStrukturlage& L, TStrukturstatus& E) {
    // Teams in groups 1 and 2 with group matches but no intermediate, final or placement matches
    // leave the two groups unranked against each other.
    if (L.GruppenspieleS() && !L.ZwischenS() &&
        L.Anzahl(rtHalbfinale) + L.Anzahl(rtFinale) + L.Anzahl(rtPlatz3) + L.Anzahl(rtPlatzierung) == 0 &&
        L.TeamInGruppe(1) && L.TeamInGruppe(2)) {
        Noch(E, T("StructureSeparateGroupsNoOverall",
                  "Mehrere getrennte Gruppen bestimmen ohne Zwischen-, Final- "
                  "oder Platzierungsspiele noch keinen eindeutigen gemeinsamen "
                  "Endstand."));
    }
}

// After semifinals: one final of the two winners and one match for third place of the two losers.
void FinalrundeNachHalbfinalePruefen(const TStrukturlage& L, TStrukturstatus& E) {
    const int64_t HF = L.Anzahl(rtHalbfinale);
    const int64_t FI = L.Anzahl(rtFinale);
    const int64_t P3 = L.Anzahl(rtPlatz3);
    if (HF == 0) {
        return;
    }
    if (HF != 2) {
        Noch(E, Format(T("SemifinalCountUnexpected", "Halbfinalspiele vorhanden: %d; für eine vollständige "
                                                     "Halbfinalrunde werden normalerweise 2 benötigt."),
                       {HF}));
    }
    if (FI == 0) {
        Noch(E, T("FinalMissingAfterSemifinals", "Das Finale fehlt."));
    } else if (FI != 1) {
        Noch(E,
             Format(T("StructureFinalCount", "Finalspiele vorhanden: %d; normalerweise wird genau 1 Finale "
                                             "benötigt."),
                    {FI}));
    }
    if (P3 == 0) {
        Noch(E, T("ThirdPlaceMissingAfterSemifinals", "Das Spiel um Platz 3 fehlt."));
    } else if (P3 > 1) {
        Noch(E, Format(T("StructureThirdPlaceCount",
                         "Spiele um Platz 3 vorhanden: %d; normalerweise wird genau 1 "
                         "benötigt."),
                       {P3}));
    }
    // Participants are compared only when exactly two semifinals exist and both gave a winner. The
    // comparison ignores which side each team is on.
    if (HF == 2 && L.Halbfinals.size() == 2) {
        auto Gleich = [](std::pair<int32_t, int32_t> AP, int32_t A, int32_t B) {
            return std::minmax(AP.first, AP.second) == std::minmax(A, B);
        };
        const auto& H = L.Halbfinals;
        if (FI == 1 && L.Finale && !Gleich(*L.Finale, H[0].SiegerId, H[1].SiegerId)) {
            Noch(E, T("StructureFinalParticipantsMismatch",
                      "Die Mannschaften im Finale entsprechen nicht den beiden Halbfinalsiegern."));
        }
        if (P3 == 1 && L.Platz3 && !Gleich(*L.Platz3, H[0].VerliererId, H[1].VerliererId)) {
            Noch(E, T("StructureThirdParticipantsMismatch",
                      "Die Mannschaften im Spiel um Platz 3 entsprechen nicht den beiden "
                      "Halbfinalverlierern."));
        }
    }
}

// The first place of the pair a placement match decides, read from its group placeholders; 0
// when the match does not name one.
int32_t PlatzierungsStartplatz(const TSpielRec& ASpiel, bool ADamenS) {
    // Both sides must be group placeholders of this category for the same place in different
    // groups. Place 2 of each group gives start place 3, so the match decides places 3 and 4.
    const auto P1 = PlatzhalterDekodieren(ASpiel.IdM1);
    const auto P2 = PlatzhalterDekodieren(ASpiel.IdM2);
    // A decided match carries real teams, so the codes are gone; the pair can only be told while
    // they are still on the sides.
    if (P1 && P2 && P1->Art == 3 && P2->Art == 3 && P1->DamenS == ADamenS && P2->DamenS == ADamenS &&
        P1->N % 100 == P2->N % 100 && P1->N % 100 >= 1 && P1->N / 100 != P2->N / 100) {
        return 2 * (P1->N % 100) - 1;
    }
    return 0;
}

// Without base rounds the final standing comes from final and placement matches alone: every
// team gets exactly one place, and the places run from 1 without gaps.
void DirekteEndstandsplaetzePruefen(const TAuswertungsbasis& ABasis, bool ADamenS, const TStrukturlage& L,
                                    TStrukturstatus& E) {
    std::map<int32_t, std::set<int32_t>> PlaetzeVon; // team -> places
    std::map<int32_t, int64_t> Vergeben;             // place -> times given
    bool UnbekanntS = false;
    auto Setzen = [&](int32_t ATeam, int32_t APlatz) {
        PlaetzeVon[ATeam].insert(APlatz);
        ++Vergeben[APlatz];
    };
    for (const auto* S : L.Spiele) {
        if (S->Runde != rtFinale && S->Runde != rtPlatz3 && S->Runde != rtPlatzierung) {
            continue;
        }
        const auto Ko = KoSiegerErmitteln(*S, ABasis);
        // The final decides places 1 and 2, and the match for third place decides 3 and 4.
        int32_t Start = S->Runde == rtFinale ? 1 : 3;
        if (S->Runde == rtPlatzierung) {
            Start = PlatzierungsStartplatz(*S, ADamenS);
            if (Start == 0) {
                UnbekanntS = true;
                continue;
            }
        }
        // Undecided matches give no places, and their teams show up as teams without a place.
        if (Ko) {
            Setzen(Ko->SiegerId, Start);
            Setzen(Ko->VerliererId, Start + 1);
        }
    }
    if (UnbekanntS) {
        Noch(E,
             T("StructurePlacementUnknown", "Mindestens ein Platzierungsspiel hat kein eindeutig erkennbares "
                                            "Platzpaar."));
    }
    const auto n = static_cast<int32_t>(L.Teams.size());
    int64_t OhnePlatz = 0;
    bool MehrfachS = false;
    for (const auto* M : L.Teams) {
        const auto It = PlaetzeVon.find(M->Id);
        if (It == PlaetzeVon.end()) {
            ++OhnePlatz;
        } else if (It->second.size() > 1) {
            MehrfachS = true;
        }
    }
    bool LueckeS = false;
    // A place above the team count, or one given twice, breaks the run. So does any of 1..n left
    // out. With 4 teams, a final and a third-place match cover 1 to 4 without a gap.
    for (const auto& [Platz, Mal] : Vergeben) {
        LueckeS = LueckeS || Platz > n || Mal > 1;
    }
    for (int32_t p = 1; p <= n; ++p) {
        LueckeS = LueckeS || !Vergeben.contains(p);
    }
    if (OhnePlatz == 1) {
        Noch(E, Format(T("StructureTeamWithoutFinalPlace",
                         "%d Mannschaft hat noch keinen durch Spiele bestimmten Endstandsplatz."),
                       {OhnePlatz}));
    } else if (OhnePlatz > 1) {
        Noch(E, Format(T("StructureTeamsWithoutFinalPlace",
                         "%d Mannschaften haben noch keinen durch Spiele bestimmten Endstandsplatz."),
                       {OhnePlatz}));
    }
    if (LueckeS) {
        Noch(E, T("StructureDirectPlacesNotContinuous",
                  "Die durch Final- und Platzierungsspiele vergebenen Plätze "
                  "bilden noch keinen lückenlosen Endstand ab Platz 1."));
    }
    if (MehrfachS) {
        Noch(E, T("StructureTeamMultipleFinalPlaces",
                  "Mindestens eine Mannschaft würde durch mehrere Final- oder "
                  "Platzierungsspiele unterschiedlichen Endstandsplätzen "
                  "zugeordnet."));
    }
}

// Matches still open or undecided: the standing is provisional while some are decided, and
// incomplete when the rounds are out of order.
void OffeneSpieleMelden(const TStrukturlage& L, bool AReihenfolgeOkS, TStrukturstatus& E) {
    const auto& Z = L.Z;
    Noch(E,
         Z.NichtEntschieden == 1
             ? Format(T("StructureOpenMatchesSingular", "1 von %d angelegten Spielen ist noch offen, enthält "
                                                        "Platzhalter oder liefert noch keine Entscheidung."),
                      {Z.Alle})
             : Format(T("StructureOpenMatches", "%d von %d angelegten Spielen sind noch offen, enthalten "
                                                "Platzhalter oder liefern noch keine Entscheidung."),
                      {Z.NichtEntschieden, Z.Alle}));
    // A wrong round order makes the standing incomplete. Otherwise any decided match makes it
    // provisional, and none leaves it open.
    E.Status =
        !AReihenfolgeOkS ? StrukturUnvollstaendig : (Z.Entschieden > 0 ? StrukturVorlaeufig : StrukturOffen);
}

} // namespace

// Contradictions (Abweichung) never block completeness, and only the NochErforderlich findings do.
// With no teams the function returns before any status is set.
TStrukturstatus Strukturstatus(const TAuswertungsbasis& ABasis, bool ADamenS) {
    TStrukturstatus E;
    TStrukturlage L;
    L.Einst = PlanEinstellungenNormalisiert(ABasis.PlanEinstellungen(ADamenS));
    L.Teams = MannschaftenDerKategorie(ABasis, ADamenS);
    if (L.Teams.empty()) {
        Noch(E,
             T("SettingsNoTeamsForCategory", "Für diese Kategorie sind noch keine Mannschaften vorhanden."));
        return E;
    }
    TeamsZaehlen(L);
    // The matches must be counted after the teams and before any check, since every check reads
    // these counts.
    L.Spiele = ABasis.SpieleDerKategorie(ADamenS);
    SpieleZaehlen(ABasis, L);

    // Settings against schedule.
    SpielmodusPruefen(L, E);
    FinalmodusPruefen(L, E);
    PlatzierungsspielePruefen(L, E);
    RundenstrukturenPruefen(ABasis, ADamenS, L, E);
    // The round order is checked before matches are counted as decided, because OffeneSpieleMelden
    // needs its verdict.
    const auto Reihenfolge = RundenReihenfolge(ABasis, ADamenS);
    if (!Reihenfolge.OkS) {
        Noch(E, Reihenfolge.Befunde);
    }

    // How far the matches decide the final standing.
    if (L.Z.Alle == 0) {
        Noch(E, T("StructureNoMatches", "Für diese Kategorie sind noch keine Spiele angelegt."));
        E.Status = StrukturOffen;
        return E;
    }
    // Any undecided match ends the checks here, so the group, semifinal and direct-place checks
    // run only on a fully decided schedule.
    if (L.Z.NichtEntschieden > 0) {
        OffeneSpieleMelden(L, Reihenfolge.OkS, E);
        return E;
    }
    GetrennteGruppenPruefen(L, E);
    FinalrundeNachHalbfinalePruefen(L, E);
    // Only final and placement matches exist, so each team's place must come from them directly.
    if (!L.RundenS() && !L.GruppenspieleS() && !L.ZwischenS()) {
        DirekteEndstandsplaetzePruefen(ABasis, ADamenS, L, E);
    }
    E.Status = E.NochErforderlich.empty() ? StrukturVollstaendig : StrukturUnvollstaendig;
    return E;
}

} // namespace rundora

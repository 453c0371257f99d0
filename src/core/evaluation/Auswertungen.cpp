/*
 * Derives the status word of each evaluation of one category (ADamenS) and picks which evaluation
 * to show first. KurzStatus judges an evaluation from its feeding matches and the plan settings
 * alone, while AuswertungStatus reads the counters of an already computed table. Both first answer
 * "nicht verwendet" when only guests play, and "Statistik" for the three statistics.
 * AuswertungsListe pairs each evaluation's name with its KurzStatus in the fixed list order.
 * StandardAuswertung reads that status, then the round types present, to choose.
 */
#include "evaluation/Auswertungen.h"

#include "data/Platzhalter.h"
#include "evaluation/Spielausgang.h"
#include "evaluation/Struktur.h"
#include "texts/Sprache.h"
#include "texts/Textwerkzeuge.h"

#include <algorithm>

namespace rundora {

namespace {

using enum TRundentyp;
using enum TSpielStatus;

// StandardAuswertung compares these translated words, so a key must yield the same text on each
// call.
std::string T(std::string_view AKey, std::string_view ADefault) {
    return Translate("ScheduleDirect", AKey, ADefault);
}

std::string Unbenutzt() {
    return T("StatusUnused", "nicht verwendet");
}

bool MitPlatzhalter(const TSpielRec& ASpiel) {
    return IstPlatzhalter(ASpiel.IdM1) || IstPlatzhalter(ASpiel.IdM2);
}

// Applies only while the championship is active for this choice; then a category without a single
// non-guest team, or with no teams at all, is unused in every evaluation.
bool NurGaeste(const TAuswertungsbasis& ABasis, bool ADamenS, bool AGewaehltS) {
    if (!MeisterschaftAktiv(ABasis, ADamenS, AGewaehltS)) {
        return false;
    }
    return std::none_of(ABasis.Mannschaften().begin(), ABasis.Mannschaften().end(),
                        [ADamenS](const auto& M) { return M.DamenS == ADamenS && !M.GastS; });
}

// A team side belongs to the group stored on the team, and an unknown team id to none. A
// placeholder counts only as a group placeholder whose N carries the group in its hundreds: N 205
// gives 205 / 100 = 2.
bool SeiteInGruppe(const TAuswertungsbasis& ABasis, int32_t AId, int32_t AGruppe) {
    if (IstMannschaftId(AId)) {
        const auto* M = ABasis.Mannschaft(AId);
        return M != nullptr && M->Gruppe == AGruppe;
    }
    const auto P = PlatzhalterDekodieren(AId);
    return P && P->Art == static_cast<int32_t>(TPlatzhalterArt::Gruppe) && P->N / 100 == AGruppe;
}

// The matches of the category that feed the evaluation (for 300 every match of the category).
std::vector<const TSpielRec*> SpeisendeSpiele(const TAuswertungsbasis& ABasis, bool ADamenS,
                                              int32_t AAuswahl) {
    std::vector<const TSpielRec*> Liste;
    for (const auto& S : ABasis.Spiele()) {
        // Kategorie yields an optional, so a match whose category cannot be told never equals
        // ADamenS and feeds nothing.
        if (ABasis.Kategorie(S) != ADamenS) {
            continue;
        }
        bool SpeistS = false;
        // The statistics selections fall to default and get no feeding matches; the callers handle
        // them before asking.
        switch (AAuswahl) {
        case AuswahlVorrunde:
            SpeistS = S.Runde == rtPunkterunde || S.Runde == rtHinRueck || S.Runde == rtGruppenspiele;
            break;
        case AuswahlGruppe1:
        case AuswahlGruppe2:
            SpeistS = S.Runde == rtGruppenspiele &&
                      (SeiteInGruppe(ABasis, S.IdM1, AAuswahl) || SeiteInGruppe(ABasis, S.IdM2, AAuswahl));
            break;
        case AuswahlZwischenrunde:
            SpeistS = S.Runde == rtZwischenrunde;
            break;
        case AuswahlEndstand:
            SpeistS = true;
            break;
        default:
            break;
        }
        if (SpeistS) {
            Liste.push_back(&S);
        }
    }
    return Liste;
}

// Whether the plan foresees the evaluation, which tells "unvollständig" from unused when no match
// feeds it yet. A listed group needs a championship with groups and a team of the category in that
// group. The intermediate round needs the highest group to be exactly 2.
bool Geplant(const TAuswertungsbasis& ABasis, bool ADamenS, int32_t AAuswahl) {
    const auto& E = ABasis.PlanEinstellungen(ADamenS);
    const bool GruppenS = E.Spieltyp == TSpieltyp::stMeisterschaft && E.GruppenS;
    int32_t HoechsteGruppe = 0;
    bool GruppeVorhandenS = false;
    for (const auto& M : ABasis.Mannschaften()) {
        if (M.DamenS == ADamenS) {
            HoechsteGruppe = std::max(HoechsteGruppe, M.Gruppe);
            GruppeVorhandenS = GruppeVorhandenS || M.Gruppe == AAuswahl;
        }
    }
    switch (AAuswahl) {
    case AuswahlVorrunde:
        return E.Spieltyp == TSpieltyp::stEinfach || E.Spieltyp == TSpieltyp::stHinRueck ||
               (E.Spieltyp == TSpieltyp::stMeisterschaft && !E.GruppenS);
    case AuswahlGruppe1:
    case AuswahlGruppe2:
        return GruppenS && GruppeVorhandenS;
    case AuswahlZwischenrunde:
        return GruppenS && E.ZwischenrundeS && HoechsteGruppe == 2;
    default:
        return true;
    }
}

// The final standings' entry: the structure's own word, except that a complete structure reads
// "fertig" like every other finished evaluation of the list.
std::string EndstandWort(int AStatus) {
    return AStatus == StrukturVollstaendig ? T("StatusComplete", "fertig") : StrukturstatusText(AStatus);
}

std::string RundenstrukturWort(const TAuswertungsbasis& ABasis, bool ADamenS, int32_t AAuswahl) {
    // Reached only when the round has counted matches and none open, so the structure check alone
    // decides.
    return Rundenstrukturpruefung(ABasis, ADamenS, AAuswahl).OkS ? T("StatusComplete", "fertig")
                                                                 : T("StatusIncomplete", "unvollständig");
}

} // namespace

bool GruppenspieleVorhanden(const TAuswertungsbasis& ABasis, bool ADamenS) {
    return std::any_of(ABasis.Spiele().begin(), ABasis.Spiele().end(), [&](const auto& S) {
        return S.Runde == rtGruppenspiele && ABasis.Kategorie(S) == ADamenS;
    });
}

bool AuswertungHatSpiele(const TAuswertungsbasis& ABasis, bool ADamenS, int32_t AAuswahl) {
    if (AAuswahl == AuswahlEndstand) {
        return true;
    }
    if (AAuswahl == AuswahlGesamtstatistik || AAuswahl == AuswahlBesteOffensive ||
        AAuswahl == AuswahlBesteDefensive) {
        return std::any_of(ABasis.Spiele().begin(), ABasis.Spiele().end(),
                           [&](const auto& S) { return ABasis.Kategorie(S) == ADamenS; });
    }
    return !SpeisendeSpiele(ABasis, ADamenS, AAuswahl).empty();
}

const std::vector<int32_t>& AuswertungsReihenfolge() {
    static const std::vector<int32_t> Reihenfolge = {
        AuswahlVorrunde, AuswahlGruppe1,         AuswahlGruppe2,        AuswahlZwischenrunde,
        AuswahlEndstand, AuswahlGesamtstatistik, AuswahlBesteOffensive, AuswahlBesteDefensive};
    return Reihenfolge;
}

// Checks run in a fixed order: guests only, statistics, then feeding matches. The final standings
// pass the match test even with none, and the preliminary round reads "Übersicht" once the
// category has group matches.
std::string KurzStatus(const TAuswertungsbasis& ABasis, bool ADamenS, int32_t AAuswahl,
                       bool AMeisterschaftGewaehltS) {
    if (NurGaeste(ABasis, ADamenS, AMeisterschaftGewaehltS)) {
        return Unbenutzt();
    }
    if (AAuswahl == AuswahlGesamtstatistik || AAuswahl == AuswahlBesteOffensive ||
        AAuswahl == AuswahlBesteDefensive) {
        return T("StatusStatistics", "Statistik");
    }
    const auto Spiele = SpeisendeSpiele(ABasis, ADamenS, AAuswahl);
    if (!Spiele.empty() || AAuswahl == AuswahlEndstand) {
        if (AAuswahl == AuswahlVorrunde && GruppenspieleVorhanden(ABasis, ADamenS)) {
            return T("StatusOverview", "Übersicht");
        }
        if (AAuswahl == AuswahlEndstand) {
            // Every match of the category feeds the final standings. A decision is needed only
            // when there is at least one and all are without result between two known sides.
            const bool AlleOhneWertungS =
                !Spiele.empty() && std::all_of(Spiele.begin(), Spiele.end(), [](const auto* S) {
                    return S->SpielStatus == ssOhneWertung && !MitPlatzhalter(*S);
                });
            if (AlleOhneWertungS) {
                return T("StatusDecisionRequired", "Entscheidung nötig");
            }
            return EndstandWort(Strukturstatus(ABasis, ADamenS).Status);
        }
        // A round is finished only when some match counts and none is open or still has a
        // placeholder side; any other mix reads "offen".
        const bool ZaehlendS = std::any_of(Spiele.begin(), Spiele.end(),
                                           [](const auto* S) { return StatusZaehlt(S->SpielStatus); });
        const bool OffenS = std::any_of(Spiele.begin(), Spiele.end(), [](const auto* S) {
            return S->SpielStatus == ssOffen || MitPlatzhalter(*S);
        });
        if (ZaehlendS && !OffenS) {
            return RundenstrukturWort(ABasis, ADamenS, AAuswahl);
        }
        return T("StatusOpen", "offen");
    }
    return Geplant(ABasis, ADamenS, AAuswahl) ? T("StatusIncomplete", "unvollständig") : Unbenutzt();
}

// Follows the order of KurzStatus, but counts come from the table's Zaehler and pending decisions
// from EntscheidungNoetig.
std::string AuswertungStatus(const TAuswertungsbasis& ABasis, const TRanglistenErgebnis& ATabelle,
                             bool AMeisterschaftGewaehltS) {
    const bool DamenS = ATabelle.DamenS;
    const int32_t Auswahl = ATabelle.Auswahl;
    if (NurGaeste(ABasis, DamenS, AMeisterschaftGewaehltS)) {
        return Unbenutzt();
    }
    if (Auswahl == AuswahlGesamtstatistik || Auswahl == AuswahlBesteOffensive ||
        Auswahl == AuswahlBesteDefensive) {
        return T("StatusStatistics", "Statistik");
    }
    // Unlike KurzStatus, an evaluation without feeding matches is unused even when planned.
    if (Auswahl != AuswahlEndstand && SpeisendeSpiele(ABasis, DamenS, Auswahl).empty()) {
        return Unbenutzt();
    }
    if (Auswahl == AuswahlVorrunde && GruppenspieleVorhanden(ABasis, DamenS)) {
        return T("StatusOverview", "Übersicht");
    }
    const auto& Z = ATabelle.Zaehler;
    if (Auswahl == AuswahlEndstand) {
        const int Status = Strukturstatus(ABasis, DamenS).Status;
        // A decision is reported for the final standings only with a complete structure, when
        // nothing counted but some matches are without result, or when EntscheidungNoetig holds.
        if (Status == StrukturVollstaendig &&
            ((Z.Gezaehlt == 0 && Z.OhneWertung > 0) || EntscheidungNoetig(ABasis, ATabelle))) {
            return T("StatusDecisionRequired", "Entscheidung nötig");
        }
        return EndstandWort(Status);
    }
    if (EntscheidungNoetig(ABasis, ATabelle)) {
        return T("StatusDecisionRequired", "Entscheidung nötig");
    }
    // Five counted matches and one open one still read "offen".
    if (Z.Gezaehlt == 0 || Z.Offen > 0 || Z.Platzhalter > 0) {
        return T("StatusOpen", "offen");
    }
    if (Auswahl == AuswahlVorrunde || Auswahl == AuswahlGruppe1 || Auswahl == AuswahlGruppe2 ||
        Auswahl == AuswahlZwischenrunde) {
        return RundenstrukturWort(ABasis, DamenS, Auswahl);
    }
    return T("StatusComplete", "fertig");
}

std::vector<TAuswertungsEintrag> AuswertungsListe(const TAuswertungsbasis& ABasis, bool ADamenS,
                                                  bool AMeisterschaftGewaehltS) {
    std::vector<TAuswertungsEintrag> Liste;
    for (const auto Auswahl : AuswertungsReihenfolge()) {
        Liste.push_back({Auswahl, AuswahlName(Auswahl) + " (" +
                                      KurzStatus(ABasis, ADamenS, Auswahl, AMeisterschaftGewaehltS) + ")"});
    }
    return Liste;
}

// Complete or undecided final standings win. Otherwise the most advanced round present decides:
// knockout, intermediate round, groups, then the preliminary round.
int32_t StandardAuswertung(const TAuswertungsbasis& ABasis, bool ADamenS, bool AMeisterschaftGewaehltS) {
    const auto Endstand = KurzStatus(ABasis, ADamenS, AuswahlEndstand, AMeisterschaftGewaehltS);
    if (Endstand == T("StatusComplete", "fertig") ||
        Endstand == T("StatusDecisionRequired", "Entscheidung nötig")) {
        return AuswahlEndstand;
    }
    std::vector<const TSpielRec*> Spiele;
    for (const auto& S : ABasis.Spiele()) {
        if (ABasis.Kategorie(S) == ADamenS) {
            Spiele.push_back(&S);
        }
    }
    const auto Hat = [&Spiele](auto APraedikat) {
        return std::any_of(Spiele.begin(), Spiele.end(), APraedikat);
    };
    if (Hat([](const auto* S) { return KoRunde(S->Runde); })) {
        return AuswahlEndstand;
    }
    if (Hat([](const auto* S) { return S->Runde == rtZwischenrunde; })) {
        return AuswahlZwischenrunde;
    }
    if (Hat([](const auto* S) { return S->Runde == rtGruppenspiele; })) {
        // The first known team with group 1 or more, in schedule order and side 1 first, gives its
        // group, returned directly as the selection value; without one, group 1.
        for (const auto* S : Spiele) {
            if (S->Runde != rtGruppenspiele) {
                continue;
            }
            for (const int32_t Id : {S->IdM1, S->IdM2}) {
                const auto* M = IstMannschaftId(Id) ? ABasis.Mannschaft(Id) : nullptr;
                if (M != nullptr && M->Gruppe >= 1) {
                    return M->Gruppe;
                }
            }
        }
        return AuswahlGruppe1;
    }
    if (Hat([](const auto* S) { return S->Runde == rtPunkterunde || S->Runde == rtHinRueck; })) {
        return AuswahlVorrunde;
    }
    if (!Spiele.empty()) {
        return AuswahlGesamtstatistik;
    }
    // Without matches, the first listed evaluation whose entry lacks the unused word is chosen,
    // compared in ASCII lower case. Group entries are skipped, and the preliminary round is the
    // fallback.
    const auto Unbenutzt = AsciiKlein("(" + T("StatusUnused", "nicht verwendet") + ")");
    for (const auto& E : AuswertungsListe(ABasis, ADamenS, AMeisterschaftGewaehltS)) {
        if (E.Auswahl == AuswahlGruppe1 || E.Auswahl == AuswahlGruppe2) {
            continue;
        }
        if (AsciiKlein(E.Text).find(Unbenutzt) == std::string::npos) {
            return E.Auswahl;
        }
    }
    return AuswahlVorrunde;
}

} // namespace rundora

/*
 * Works out which later rounds of a category a change to a match, or to the points per win, can
 * make wrong. It asks through TRueckfragen whether to reset or keep them, and resets them on
 * request. A change is graded into a stage (Folgerundenstufe), the stage names the affected round
 * types (RundeBetroffen), and only rounds that hold a filled match are listed. Resetting clears
 * each affected match's result and, when a scratch schedule can be built, brings back the codes of
 * the match at the same position of that round. It then deletes the stored table decisions those
 * rounds were filled from.
 */
#include "evaluation/Folgerunden.h"

#include "data/Platzhalter.h"
#include "evaluation/Auswertungsbasis.h"
#include "evaluation/Rangliste.h"
#include "evaluation/Struktur.h"
#include "texts/Sprache.h"

#include "data/Daten.h"
#include "data/Zufall.h"
#include "evaluation/Endstand.h"
#include <array>

namespace rundora {

namespace {

using enum TRundentyp;

std::optional<bool> KategorieVon(const TAuswertungsbasis& ABasis, const TSpielRec& ASpiel) {
    return ABasis.Kategorie(ASpiel);
}

// A match counts as filled as soon as a side holds a real team or any result field differs from a
// fresh match, so a round whose codes were already replaced by teams is listed even when nothing
// was played in it.
bool Belegt(const TSpielRec& S) {
    return IstMannschaftId(S.IdM1) || IstMannschaftId(S.IdM2) || S.SpielStatus != TSpielStatus::ssOffen ||
           S.Tore[0] != 0 || S.Tore[1] != 0 || S.VerlaengerungTore[0] != 0 || S.VerlaengerungTore[1] != 0 ||
           S.FreiwurfTreffer[0] != 0 || S.FreiwurfTreffer[1] != 0 || S.BevorzugteMannschaft != 0 ||
           S.Spielverlauf != TSpielverlauf::svNormal || S.AbnormaleMannschaft != 0;
}

// Compares only the fields that feed the tables and the pairing; a change confined to other
// fields, such as Spielertore or the match number, counts as equal and raises no question.
bool ErgebnisGleich(const TSpielRec& A, const TSpielRec& B) {
    return A.IdM1 == B.IdM1 && A.IdM2 == B.IdM2 && A.Runde == B.Runde && A.SpielStatus == B.SpielStatus &&
           A.Spielverlauf == B.Spielverlauf && A.AbnormaleMannschaft == B.AbnormaleMannschaft &&
           A.BevorzugteMannschaft == B.BevorzugteMannschaft && A.Tore == B.Tore &&
           A.VerlaengerungTore == B.VerlaengerungTore && A.FreiwurfTreffer == B.FreiwurfTreffer;
}

} // namespace

// A lower stage affects more later rounds, so stage 1 covers everything from the intermediate
// round on.
int Folgerundenstufe(TRundentyp ARunde) {
    switch (ARunde) {
    case rtPunkterunde:
    case rtHinRueck:
    case rtGruppenspiele:
        return 1;
    case rtZwischenrunde:
        return 2;
    case rtHalbfinale:
        return 3;
    default:
        return 0;
    }
}

// Only stage 1 reaches the placement round; stages 2 and 3 leave it alone.
bool RundeBetroffen(int AStufe, TRundentyp ARunde) {
    switch (AStufe) {
    case 1:
        return ARunde == rtZwischenrunde || ARunde == rtPlatzierung || ARunde == rtHalbfinale ||
               ARunde == rtFinale || ARunde == rtPlatz3;
    case 2:
        return ARunde == rtHalbfinale || ARunde == rtFinale || ARunde == rtPlatz3;
    case 3:
        return ARunde == rtFinale || ARunde == rtPlatz3;
    default:
        return false;
    }
}

// Collects affected round types in an array indexed by TRundentyp, so each round is named once and
// the list follows enum order, not schedule order. A match whose category Kategorie cannot tell is
// never counted, because an empty optional never equals ADamenS.
TBetroffeneFolgerunden BetroffeneFolgerunden(const TSpielplan& ASpielplan, const TMannschaften& AMannschaften,
                                             int AStufe, bool ADamenS) {
    const TAuswertungsbasis Basis(AMannschaften, ASpielplan);
    std::array<bool, 8> Runden{};
    for (const auto& S : Basis.Spiele()) {
        if (RundeBetroffen(AStufe, S.Runde) && KategorieVon(Basis, S) == ADamenS && Belegt(S)) {
            Runden[static_cast<std::size_t>(S.Runde)] = true;
        }
    }
    TBetroffeneFolgerunden E;
    for (std::size_t r = 0; r < Runden.size(); ++r) {
        if (Runden[r]) {
            E.BetroffenS = true;
            E.Liste +=
                (E.Liste.empty() ? "" : "\r\n") + std::string("- ") + RundenName(static_cast<TRundentyp>(r));
        }
    }
    return E;
}

bool FolgerundenZuruecksetzen(TSpielplan& ASpielplan, const TMannschaften& AMannschaften, int AStufe,
                              bool ADamenS, const TSchmierErstellung& AErstellung) {
    // The scratch schedule is built once per call; without a creation function, or when it yields
    // nothing, results are still cleared but the codes stay as they are.
    const auto Schmier = AErstellung ? AErstellung(ADamenS) : std::nullopt;
    std::optional<TAuswertungsbasis> SchmierBasis;
    if (Schmier) {
        SchmierBasis.emplace(AMannschaften, *Schmier);
    }
    const TAuswertungsbasis Basis(AMannschaften, ASpielplan);
    std::array<int, 8> Zaehler{};
    for (int i = 0; i < ASpielplan.Count(); ++i) {
        auto S = ASpielplan.Get(i);
        if (!RundeBetroffen(AStufe, S.Runde) || Basis.Kategorie(S) != ADamenS) {
            continue;
        }
        // k is the 1-based position of this match among the matches of its round and category; the
        // k-th such match of the scratch schedule supplies the codes. Example: the second
        // semifinal takes the codes of the scratch schedule's second semifinal; with fewer scratch
        // matches than k, its sides stay unchanged.
        const int k = ++Zaehler[static_cast<std::size_t>(S.Runde)];
        if (SchmierBasis) {
            int n = 0;
            for (const auto& V : SchmierBasis->Spiele()) {
                if (V.Runde == S.Runde && SchmierBasis->Kategorie(V) == ADamenS && ++n == k) {
                    S.IdM1 = V.IdM1;
                    S.IdM2 = V.IdM2;
                    break;
                }
            }
        }
        // Every affected match of the category is cleared, filled or not, including Spielertore.
        S.SpielStatus = TSpielStatus::ssOffen;
        S.Spielverlauf = TSpielverlauf::svNormal;
        S.AbnormaleMannschaft = 0;
        S.BevorzugteMannschaft = 0;
        S.Tore = {};
        S.VerlaengerungTore = {};
        S.FreiwurfTreffer = {};
        S.Spielertore = {};
        ASpielplan.Put(i, S);
    }
    // Stages 1 and 2 can change the intermediate round's table, so its decisions go; every stage
    // reaches the final standings.
    if (AStufe == 1 || AStufe == 2) {
        ASpielplan.ClearTabellenEntscheidungen(AuswahlZwischenrunde, ADamenS);
    }
    if (AStufe >= 1 && AStufe <= 3) {
        ASpielplan.ClearTabellenEntscheidungen(AuswahlEndstand, ADamenS);
    }
    // Reports only whether a scratch schedule existed, not whether each match found a counterpart
    // in it.
    return Schmier.has_value();
}

bool FolgerundenPruefen(TSpielplan& ASpielplan, const TMannschaften& AMannschaften, const TSpielRec& AAlt,
                        const std::optional<TSpielRec>& ANeu, TRueckfragen& ARueckfragen,
                        const TSchmierErstellung& AErstellung) {
    if (ANeu && ErgebnisGleich(AAlt, *ANeu)) {
        return true;
    }
    // When old and new round both have a stage, the lower nonzero one wins because it affects more
    // rounds. Example: moving a match from the semifinal (3) into the points round (1) checks
    // stage 1.
    int Stufe = Folgerundenstufe(AAlt.Runde);
    if (ANeu) {
        const int NeuStufe = Folgerundenstufe(ANeu->Runde);
        if (NeuStufe != 0 && (Stufe == 0 || NeuStufe < Stufe)) {
            Stufe = NeuStufe;
        }
    }
    if (Stufe == 0) {
        return true;
    }
    const TAuswertungsbasis Basis(AMannschaften, ASpielplan);
    // The new match's category comes first, then the old one's; when neither is known, both
    // categories are checked and, on reset, both are reset.
    std::optional<bool> Kategorie = ANeu ? Basis.Kategorie(*ANeu) : std::nullopt;
    if (!Kategorie) {
        Kategorie = Basis.Kategorie(AAlt);
    }
    std::vector<bool> Kategorien = Kategorie ? std::vector<bool>{*Kategorie} : std::vector<bool>{false, true};
    std::string Liste;
    for (const bool DamenS : Kategorien) {
        const auto B = BetroffeneFolgerunden(ASpielplan, AMannschaften, Stufe, DamenS);
        if (B.BetroffenS) {
            Liste += (Liste.empty() ? "" : "\r\n") + B.Liste;
        }
    }
    // Nothing filled in the affected rounds: the change goes through without a question.
    if (Liste.empty()) {
        return true;
    }
    const auto Text =
        Translate(
            "Schedule", "cSpFolgerundenDialogText",
            "Diese Änderung kann bereits ausgefüllte Folgerunden beeinflussen.\r\nWenn die Reihung dadurch "
            "anders wird, können Mannschaften in späteren Spielen falsch eingetragen sein.") +
        "\r\n\r\n" + Translate("Schedule", "cSpFolgerundenBetroffenText", "Betroffen sind:") + "\r\n" +
        Liste + "\r\n\r\n" + Translate("Schedule", "cSpFolgerundenFrageText", "Was soll gemacht werden?");
    switch (ZuruecksetzenBehalten(
        ARueckfragen, Translate("Schedule", "cSpFolgerundenDialogTitelText", "Folgerunden"), Text)) {
    case TZuruecksetzenAntwort::Zuruecksetzen: {
        bool AlleS = true;
        for (const bool DamenS : Kategorien) {
            // The call stands before && so that a failure in one category does not skip the reset
            // of the next one.
            AlleS = FolgerundenZuruecksetzen(ASpielplan, AMannschaften, Stufe, DamenS, AErstellung) && AlleS;
        }
        if (!AlleS) {
            ARueckfragen.Information(
                Translate("ScheduleDirect", "SubsequentRoundsCodesNotRestored",
                          "Die Ergebnisse der Folgerunden wurden gelöscht, ihre Platzhalter konnten "
                          "aber nicht neu erzeugt werden."));
        }
        return true;
    }
    case TZuruecksetzenAntwort::Behalten:
        return true;
    // Any other answer cancels the change, and the caller must not apply it.
    default:
        return false;
    }
}

bool PunkteSiegAendern(TSpielplan& ASpielplan, const TMannschaften& AMannschaften, int32_t ANeu,
                       TRueckfragen& ARueckfragen, const TSchmierErstellung& AErstellung) {
    if (ANeu == ASpielplan.PunkteSieg) {
        return true;
    }
    std::string Liste;
    // Points per win change every table from stage 1 on in both categories, so no single category
    // is picked here.
    for (const bool DamenS : {false, true}) {
        const auto B = BetroffeneFolgerunden(ASpielplan, AMannschaften, 1, DamenS);
        if (B.BetroffenS) {
            Liste += (Liste.empty() ? "" : "\r\n") + B.Liste;
        }
    }
    if (!Liste.empty()) {
        const auto Text =
            Translate("Schedule", "cSpPunkteSiegAendernText",
                      "Durch diese Änderung werden alle Tabellen mit der neuen Siegpunktregel neu "
                      "berechnet.\r\nBereits ausgefüllte Folgerunden können dadurch falsch "
                      "sein.\r\n\r\nWas soll gemacht werden?") +
            "\r\n\r\n" + Translate("Schedule", "cSpFolgerundenBetroffenText", "Betroffen sind:") + "\r\n" +
            Liste;
        switch (ZuruecksetzenBehalten(
            ARueckfragen, Translate("Schedule", "cSpPunkteSiegAendernTitelText", "Punkte je Sieg ändern"),
            Text)) {
        case TZuruecksetzenAntwort::Zuruecksetzen: {
            bool AlleS = true;
            for (const bool DamenS : {false, true}) {
                AlleS = FolgerundenZuruecksetzen(ASpielplan, AMannschaften, 1, DamenS, AErstellung) && AlleS;
            }
            if (!AlleS) {
                ARueckfragen.Information(
                    Translate("ScheduleDirect", "SubsequentRoundsCodesNotRestored",
                              "Die Ergebnisse der Folgerunden wurden gelöscht, ihre Platzhalter konnten "
                              "aber nicht neu erzeugt werden."));
            }
            break;
        }
        case TZuruecksetzenAntwort::Behalten:
            break;
        default:
            return false;
        }
    }
    // Stored after a reset or keep answer, or when no later round was filled; a cancel returns
    // before this.
    ASpielplan.PunkteSieg = ANeu;
    return true;
}

} // namespace rundora

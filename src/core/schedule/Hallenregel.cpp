/*
 * Applies the shared hall and timing rules in this order: durations are clamped in
 * SpieldauerMinuten and reached from a category's plan settings, overlaps are a half-open interval
 * test on minute keys, and hall suitability combines the hall's use and final marking with whether
 * any hall in the list is a final hall.
 */
#include "schedule/Hallenregel.h"

#include "data/Daten.h"
#include "data/Platzhalter.h"

#include <algorithm>

namespace rundora {

int32_t SpieldauerMinuten(int32_t AMinuten) {
    if (AMinuten <= 0) {
        // A stored 0 or negative gives 20 minutes; 45 gives 30 and 25 stays 25.
        return 20;
    }
    return std::min<int32_t>(AMinuten, 30);
}

int32_t Spieldauer(const TEinstellungen& AEinstellungen) {
    return SpieldauerMinuten(AEinstellungen.Minuten);
}

int32_t Spieldauer(const TSpielplan& ASpielplan, bool ADamenS) {
    return Spieldauer(ASpielplan.PlanEinstellungen[KategorieIndex(ADamenS)]);
}

int32_t Spieldauer(const TSpielplan& ASpielplan, const TSpielRec& ASpiel,
                   const TMannschaften& AMannschaften) {
    return Spieldauer(ASpielplan, KategorieVonSpiel(ASpiel, AMannschaften));
}

// The end minute is excluded: a match from minute 600 for 20 minutes and one from minute 620 only
// touch, because 620 < 620 is false.
bool Ueberschneiden(int64_t AStart1, int32_t ADauer1, int64_t AStart2, int32_t ADauer2) {
    return AStart1 < AStart2 + ADauer2 && AStart2 < AStart1 + ADauer1;
}

bool SeitenGleich(int32_t A, int32_t B) {
    return A == B && (IstMannschaftId(A) || IstPlatzhalter(A));
}

bool MannschaftGemeinsam(const TSpielRec& A, const TSpielRec& B) {
    return SeitenGleich(A.IdM1, B.IdM1) || SeitenGleich(A.IdM1, B.IdM2) || SeitenGleich(A.IdM2, B.IdM1) ||
           SeitenGleich(A.IdM2, B.IdM2);
}

bool Finalrunde(TRundentyp ARunde) {
    return ARunde == TRundentyp::rtHalbfinale || ARunde == TRundentyp::rtFinale ||
           ARunde == TRundentyp::rtPlatz3;
}

bool HalleFuerKategorie(const THalleRec& AHalle, bool ADamenS) {
    return AHalle.Verwendet == THalleVerwendet::hvGemeinsam ||
           AHalle.Verwendet == (ADamenS ? THalleVerwendet::hvDamen : THalleVerwendet::hvHerren);
}

bool FinalhalleFuerKategorie(const THalleRec& AHalle, bool ADamenS) {
    return AHalle.Finale == THalleFinale::hfGemeinsam || EigeneFinalhalle(AHalle, ADamenS);
}

bool EigeneFinalhalle(const THalleRec& AHalle, bool ADamenS) {
    return AHalle.Finale == (ADamenS ? THalleFinale::hfDamen : THalleFinale::hfHerren);
}

bool HallePasst(const THallenListe& AHallen, const THalleRec& AHalle, TRundentyp ARunde, bool ADamenS) {
    // The final-hall rule applies only while some hall in the list holds finals of the category.
    // Without one, a semifinal is judged like any other match by HalleFuerKategorie.
    if (Finalrunde(ARunde) && std::any_of(AHallen.begin(), AHallen.end(), [&](const THalleRec& H) {
            return FinalhalleFuerKategorie(H, ADamenS);
        })) {
        return FinalhalleFuerKategorie(AHalle, ADamenS);
    }
    return HalleFuerKategorie(AHalle, ADamenS);
}

bool AusserhalbEigenerFinalhalle(const THallenListe& AHallen, const THalleRec& AHalle, TRundentyp ARunde,
                                 bool ADamenS) {
    // A shared final hall (hfGemeinsam) never triggers this. Only a hall marked for this category
    // alone does, and only when the match lies elsewhere.
    return Finalrunde(ARunde) && !EigeneFinalhalle(AHalle, ADamenS) &&
           std::any_of(AHallen.begin(), AHallen.end(),
                       [&](const THalleRec& H) { return EigeneFinalhalle(H, ADamenS); });
}

} // namespace rundora

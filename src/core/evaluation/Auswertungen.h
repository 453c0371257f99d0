#pragma once
// The list of evaluations a category offers, with the status of each: a quick one for the whole
// list and a full one for the evaluation on display, and which evaluation to show first.
#include "evaluation/Endstand.h"
#include <cstdint>
#include <string>
#include <vector>

namespace rundora {

// The eight evaluations in list order: 0, 1, 2, 100, 300, 200, 400, 500.
const std::vector<int32_t>& AuswertungsReihenfolge();

// The status without building the table.
std::string KurzStatus(const TAuswertungsbasis& ABasis, bool ADamenS, int32_t AAuswahl,
                       bool AMeisterschaftGewaehltS);
// The status of a computed evaluation.
std::string AuswertungStatus(const TAuswertungsbasis& ABasis, const TRanglistenErgebnis& ATabelle,
                             bool AMeisterschaftGewaehltS);

// Whether the category has matches for the evaluation at all (300 always; 200, 400 and 500 when
// the category has any match); an evaluation without is not computed.
bool AuswertungHatSpiele(const TAuswertungsbasis& ABasis, bool ADamenS, int32_t AAuswahl);
// The category has group matches: then 0 is only an overview.
bool GruppenspieleVorhanden(const TAuswertungsbasis& ABasis, bool ADamenS);

struct TAuswertungsEintrag {
    int32_t Auswahl = 0;
    std::string Text; // "Endstand (fertig)"
    bool operator==(const TAuswertungsEintrag&) const = default;
};
std::vector<TAuswertungsEintrag> AuswertungsListe(const TAuswertungsbasis& ABasis, bool ADamenS,
                                                  bool AMeisterschaftGewaehltS);

// The evaluation shown when the ranking tab opens.
int32_t StandardAuswertung(const TAuswertungsbasis& ABasis, bool ADamenS, bool AMeisterschaftGewaehltS);

} // namespace rundora

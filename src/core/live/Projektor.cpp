#include "live/LiveSeitenTeile.h"

namespace rundora {

namespace {

void FolieAnfuegen(TZeilen& AZeilen, const TZeilen& AInhalt) {
    AZeilen.emplace_back("<section class=\"folie\">");
    AZeilen.insert(AZeilen.end(), AInhalt.begin(), AInhalt.end());
    AZeilen.emplace_back("</section>");
}

} // namespace

// Every section the projector cycles through, one below the other: the script shows one at a
// time (the pace and the type size come from the address, see live.js); without the script the
// hall sees them all and can scroll.
std::string ProjektorSeite(const TLiveKontext& AKontext) {
    TZeilen Z;
    FolieAnfuegen(Z, NeuesteErgebnisse(AKontext, 2));
    FolieAnfuegen(Z, NaechsteSpiele(AKontext, 2));
    for (const bool DamenS : {false, true}) {
        for (auto Abschnitt : RanglistenAbschnitte(AKontext, DamenS, 2, true)) {
            // The section element of the evaluation becomes the slide itself.
            Abschnitt.front() = "<section class=\"folie\">";
            Z.insert(Z.end(), Abschnitt.begin(), Abschnitt.end());
        }
    }
    return LiveHtmlSeite(AKontext, LivePfadProjektor, LiveTurnierTitel(AKontext.Daten), Z, true);
}

} // namespace rundora

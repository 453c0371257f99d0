/*
 * Builds the memo-button dialogs for the shared confirmations and maps the pressed button's index
 * back to a boolean or a three-way answer; the TRueckfragen implementation passed in shows them.
 */
#include "texts/Rueckfragen.h"

#include "texts/Sprache.h"

namespace rundora {

std::string AbbrechenText() {
    return Translate("Common", "Cancel", "&Abbrechen");
}

bool Bestaetigen(TRueckfragen& ARueckfragen, const std::string& ATitel, const std::string& AText,
                 const std::string& ABestaetigen, const std::string& AAbbrechen, bool AStandardS,
                 TMeldungsklang AKlang) {
    // Esc presses the cancelling button at index 1; without AStandardS no button is the default,
    // so Enter does nothing.
    TKnopfdialog Dialog{ATitel, AText, {ABestaetigen, AAbbrechen}, std::nullopt, 1, AKlang};
    if (AStandardS)
        Dialog.Standard = 0;
    return ARueckfragen.Knopfdialog(Dialog) == 0;
}

TZuruecksetzenAntwort ZuruecksetzenBehalten(TRueckfragen& ARueckfragen, const std::string& ATitel,
                                            const std::string& AText) {
    const TKnopfdialog Dialog{
        ATitel,
        AText,
        {Translate("ScheduleDialogs", "ResetSubsequentRounds", "Folgerunden &zurücksetzen"),
         Translate("ScheduleDialogs", "KeepSubsequentRounds", "Folgerunden &behalten"), AbbrechenText()},
        std::nullopt,
        2,
        TMeldungsklang::Warnung};
    // Index 2 is Esc's button, and any index other than 0 or 1 also counts as cancelling.
    switch (ARueckfragen.Knopfdialog(Dialog)) {
    case 0:
        return TZuruecksetzenAntwort::Zuruecksetzen;
    case 1:
        return TZuruecksetzenAntwort::Behalten;
    default:
        return TZuruecksetzenAntwort::Abbrechen;
    }
}

} // namespace rundora

/*
 * Keeps a tournament's details, logo, halls, teams and schedule together, and resets or copies
 * them as one. Clear and Assign hand the halls, teams and schedule to their own Clear and Assign.
 * The logo's name, format and bytes change only together, through SetTurnierLogo and
 * ClearTurnierLogo. KategorieVonSpiel and LadeFehlerMeldung are free helpers for a match's
 * category and for the text of a load error.
 */
#include "data/Daten.h"

#include "data/Platzhalter.h"
#include "texts/Format.h"
#include "texts/Sprache.h"
#include "texts/Textwerkzeuge.h"

namespace rundora {

void TDaten::Clear() {
    SpeichernS = false;
    Name.clear();
    Zeit.clear();
    Veranstalter.clear();
    ClearTurnierLogo();
    Hallen.Clear();
    Mannschaften.Clear();
    Spielplan.Clear();
}

void TDaten::Assign(const TDaten& ADaten) {
    // Self-assignment returns at once, and Assign never touches SpeichernS or the three error
    // texts.
    if (&ADaten == this)
        return;
    Name = ADaten.Name;
    Zeit = ADaten.Zeit;
    Veranstalter = ADaten.Veranstalter;
    SetTurnierLogo(ADaten.TurnierLogoDateiname, ADaten.TurnierLogoFormat, ADaten.TurnierLogoDaten);
    Hallen.Assign(ADaten.Hallen);
    Mannschaften.Assign(ADaten.Mannschaften);
    Spielplan.Assign(ADaten.Spielplan);
}

void TDaten::SetTurnierLogo(const std::string& ADateiname, const std::string& AFormat,
                            const std::vector<uint8_t>& ADaten) {
    // Empty bytes clear the name and format as well, so a name or format never stays behind
    // without a logo.
    if (ADaten.empty()) {
        ClearTurnierLogo();
        return;
    }
    TurnierLogoDateiname = ADateiname;
    TurnierLogoFormat = AFormat;
    TurnierLogoDaten = ADaten;
}

void TDaten::ClearTurnierLogo() {
    TurnierLogoDateiname.clear();
    TurnierLogoFormat.clear();
    TurnierLogoDaten.clear();
}

bool TDaten::TurnierLogoVorhanden() const {
    return !TurnierLogoDaten.empty() && !IstLeer(TurnierLogoFormat);
}

bool KategorieVonSpiel(const TSpielRec& ASpiel, const TMannschaften& AMannschaften) {
    TMannschaftRec Mannschaft;
    // A negative id is not looked up, and a team that is not found falls through to side 2 and
    // then to the placeholder codes.
    if (ASpiel.IdM1 >= 0 && AMannschaften.FindMannschaft(ASpiel.IdM1, Mannschaft))
        return Mannschaft.DamenS;
    if (ASpiel.IdM2 >= 0 && AMannschaften.FindMannschaft(ASpiel.IdM2, Mannschaft))
        return Mannschaft.DamenS;
    if (const auto Code = PlatzhalterDekodieren(ASpiel.IdM1))
        return Code->DamenS;
    if (const auto Code = PlatzhalterDekodieren(ASpiel.IdM2))
        return Code->DamenS;
    return false;
}

std::string LadeFehlerMeldung(const std::string& ADateiname, const std::string& ALadeFehlerText) {
    std::string Meldung =
        Format(Translate("GeneralMessages", "OpenError", "Die Datei \"%s\" konnte nicht geöffnet werden!"),
               {ADateiname});
    if (!IstLeer(ALadeFehlerText))
        Meldung += "\r\n\r\n" + ALadeFehlerText;
    return Meldung;
}

} // namespace rundora

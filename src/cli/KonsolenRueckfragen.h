#pragma once

// The command line answers the engine's questions itself: messages go to the error stream,
// every Yes/No question gets the answer the command's options gave, and nothing is chosen or
// spoken.

#include "texts/Rueckfragen.h"

#include <ostream>

namespace rundora {

class TKonsolenRueckfragen : public TRueckfragen {
public:
    TKonsolenRueckfragen(std::ostream& AFehler, bool AJaS) : FFehler(AFehler), FJaS(AJaS) {}

    void Information(const std::string& AText) override { Melden(AText); }
    void Warnung(const std::string& AText) override { Melden(AText); }
    void Fehler(const std::string& AText) override { Melden(AText); }
    bool JaNein(const std::string&) override { return FJaS; }
    TJaNeinAbbrechen JaNeinAbbrechen(const std::string&) override {
        return FJaS ? TJaNeinAbbrechen::Ja : TJaNeinAbbrechen::Abbrechen;
    }
    int Knopfdialog(const TKnopfdialog& ADialog) override { return ADialog.Abbrechen; }
    void Textdialog(const std::string&, const std::string& AText, TMeldungsklang) override { Melden(AText); }
    std::optional<std::string> DateiZumSpeichernWaehlen(const TDateiwahl&) override { return std::nullopt; }
    std::optional<std::string> DateiZumOeffnenWaehlen(const TDateiwahl&) override { return std::nullopt; }
    std::optional<std::string> OrdnerWaehlen(const TDateiwahl&) override { return std::nullopt; }
    bool DateiOeffnen(const std::string&) override { return false; }
    bool DateiImOrdnerZeigen(const std::string&) override { return false; }
    void Ansagen(const std::string&, bool) override {}

private:
    void Melden(const std::string& AText);

    std::ostream& FFehler;
    bool FJaS;
};

} // namespace rundora

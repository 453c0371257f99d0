#pragma once

// The desktop program's answer to the engine's questions: message boxes, the text and memo-button
// dialogs, the file dialogs, the desktop's default programs and the screen reader.

#include "texts/Rueckfragen.h"

#include <functional>

class wxWindow;

namespace rundora {

class TWxRueckfragen : public TRueckfragen {
public:
    // The dialogs belong to the modal window open in front, else to the window ABesitzer gives
    // (nullptr: the active one); AVorDialog runs before anything is shown (the splash picture
    // goes first).
    explicit TWxRueckfragen(std::function<wxWindow*()> ABesitzer = {}, std::function<void()> AVorDialog = {});

    void Information(const std::string& AText) override;
    void Warnung(const std::string& AText) override;
    void Fehler(const std::string& AText) override;
    bool JaNein(const std::string& AText) override;
    TJaNeinAbbrechen JaNeinAbbrechen(const std::string& AText) override;
    int Knopfdialog(const TKnopfdialog& ADialog) override;
    void Textdialog(const std::string& ATitel, const std::string& AText, TMeldungsklang AKlang) override;
    std::optional<std::string> DateiZumSpeichernWaehlen(const TDateiwahl& AWahl) override;
    std::optional<std::string> DateiZumOeffnenWaehlen(const TDateiwahl& AWahl) override;
    std::optional<std::string> OrdnerWaehlen(const TDateiwahl& AWahl) override;
    bool DateiOeffnen(const std::string& ADatei) override;
    bool DateiImOrdnerZeigen(const std::string& ADatei) override;
    void Ansagen(const std::string& AText, bool AUnterbrechenS = false) override;

private:
    wxWindow* Besitzer() const;
    void Meldung(const std::string& AText, long AStil);

    std::function<wxWindow*()> FBesitzer;
    std::function<void()> FVorDialog;
};

} // namespace rundora

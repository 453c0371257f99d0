#pragma once

// The ranking and scorer tabs of the schedule window: their controls, bound to the state in
// ui/schedule/Auswertungsregister.h. The window owns the notebook; this part adds the two pages
// while the working copy has matches and removes them when it has none.

#include "ui/schedule/Spielleitung.h"

#include <array>
#include <functional>
#include <memory>

class wxButton;
class wxCheckBox;
class wxChoice;
class wxKeyEvent;
class wxNotebook;
class wxPanel;
class wxRadioBox;
class wxStaticText;
class wxTextCtrl;
class wxWindow;

namespace rundora {

class TBerichtsliste;
class TListViewBreitenTracker;

class TAuswertungsregisterForm {
public:
    // ANachAenderung runs after a user action changed the working copy (a table decision).
    TAuswertungsregisterForm(wxNotebook* ARegister, TSpielleitungZustand& AZustand,
                             std::function<void()> ANachAenderung);
    ~TAuswertungsregisterForm();
    TAuswertungsregisterForm(const TAuswertungsregisterForm&) = delete;
    TAuswertungsregisterForm& operator=(const TAuswertungsregisterForm&) = delete;

    void Beschriften();
    // Adds or removes the two pages and copies the state into the controls.
    void Anzeigen();
    // The control the tab starts with.
    wxWindow* Ziel(TRegister ARegister) const;
    // The tabs' keys: F9 (decision), Enter on a ranking row (its explanation), Ctrl+C and
    // Ctrl+Shift+C in a list (copy). True when the key was used.
    bool Taste(const wxKeyEvent& AEvent);
    // Recomputes the column widths for the lists' current size.
    void BreitenAnpassen();
    // The control sizes that depend on the font.
    void SchalterEinrichten();

private:
    void RangseiteErstellen();
    void RangfelderErstellen();
    void RangseiteAnordnen();
    void RangauswahlBinden();
    void RanglisteBinden();
    void TorseiteErstellen();
    void TorfelderErstellen();
    void TorseiteAnordnen();
    void TorseiteBinden();
    void RanglisteFuellen();
    void TorlisteFuellen();
    void RangAusgabeZeigen(bool AUnterSchalterS);
    void TorAusgabeZeigen(bool AUnterSchalterS);
    void Entscheiden();
    TRangSpalten SichtbareSpalten() const;

    wxNotebook* FRegister;
    TSpielleitungZustand& FZustand;
    TAuswertungsregisterZustand& FAuswertung;
    std::function<void()> FNachAenderung;
    bool FLadenS = false;
    int FRangStand = -1;
    int FTorStand = -1;
    bool FBreitenS = false;
    int FRangBreite = -1;
    int FTorBreite = -1;

    wxPanel* FRangseite = nullptr;
    wxRadioBox* FRangKategorie = nullptr;
    wxCheckBox* FRangMeisterschaft = nullptr;
    wxStaticText* FLabelAuswertung = nullptr;
    wxChoice* FAuswertungen = nullptr;
    TBerichtsliste* FRangliste = nullptr;
    wxTextCtrl* FRangMemo = nullptr;
    wxButton* FEntscheidung = nullptr;
    wxButton* FRangStatus = nullptr;
    wxButton* FRangAusgabe = nullptr;
    std::unique_ptr<TListViewBreitenTracker> FRangTracker;

    wxPanel* FTorseite = nullptr;
    wxRadioBox* FTorKategorie = nullptr;
    wxCheckBox* FTorMeisterschaft = nullptr;
    TBerichtsliste* FTorliste = nullptr;
    wxTextCtrl* FTorMemo = nullptr;
    wxButton* FTorStatus = nullptr;
    wxButton* FTorAusgabe = nullptr;
    std::unique_ptr<TListViewBreitenTracker> FTorTracker;
};

} // namespace rundora

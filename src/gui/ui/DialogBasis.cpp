#include "gui/ui/DialogBasis.h"

#include "gui/app/WxText.h"
#include "gui/texts/HilfeSteuerung.h"
#include "gui/ui/AuswahllistenEnter.h"
#include "gui/ui/ModaleFenster.h"
#include "gui/ui/Radiogruppen.h"
#include "ui/DialogAnpassung.h"
#include "ui/Zugriffstasten.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/display.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace rundora {

namespace {

struct TProgrammSchrift {
    wxFont Schrift;
    wxColour Textfarbe;
    wxColour Hintergrund;
};

std::optional<TProgrammSchrift>& Programmschrift() {
    static std::optional<TProgrammSchrift> Schrift;
    return Schrift;
}

TRechteck AlsRechteck(const wxRect& ARechteck) {
    return {ARechteck.x, ARechteck.y, ARechteck.width, ARechteck.height};
}

// The window a dialog is fitted to: the owner's top-level window, else the active window, else
// the main window; never the dialog itself.
wxWindow* Referenzfenster(const wxWindow* ADialog, wxWindow* AOwner) {
    wxWindow* Referenz = AOwner != nullptr ? wxGetTopLevelParent(AOwner) : nullptr;
    if (Referenz == nullptr || Referenz == ADialog) {
        Referenz = wxGetActiveWindow() != nullptr ? wxGetTopLevelParent(wxGetActiveWindow()) : nullptr;
    }
    if ((Referenz == nullptr || Referenz == ADialog) && wxTheApp != nullptr) {
        Referenz = wxTheApp->GetTopWindow();
    }
    if (Referenz == ADialog || (Referenz != nullptr && !Referenz->IsShown())) {
        return nullptr;
    }
    return Referenz;
}

} // namespace

wxRect Arbeitsbereich(const wxWindow* AFenster) {
    int Nummer = AFenster != nullptr ? wxDisplay::GetFromWindow(AFenster) : wxNOT_FOUND;
    // A window not placed yet lies on no monitor; its owner's is the one it will open on.
    if (Nummer == wxNOT_FOUND && AFenster != nullptr && AFenster->GetParent() != nullptr)
        Nummer = wxDisplay::GetFromWindow(AFenster->GetParent());
    return wxDisplay(Nummer == wxNOT_FOUND ? 0u : static_cast<unsigned>(Nummer)).GetClientArea();
}

void InArbeitsbereichHalten(wxWindow* AFenster) {
    if (AFenster == nullptr)
        return;
    const wxRect Bereich = Arbeitsbereich(AFenster);
    if (Bereich.IsEmpty())
        return;
    // The sizers' minimum would otherwise keep the window taller than the screen.
    const wxSize Mindest = AFenster->GetMinSize();
    if (Mindest.x > Bereich.width || Mindest.y > Bereich.height)
        AFenster->SetMinSize(wxSize(std::min(Mindest.x, Bereich.width), std::min(Mindest.y, Bereich.height)));
    wxRect Fenster = AFenster->GetRect();
    Fenster.width = std::min(Fenster.width, Bereich.width);
    Fenster.height = std::min(Fenster.height, Bereich.height);
    Fenster.x = std::clamp(Fenster.x, Bereich.x, Bereich.GetRight() + 1 - Fenster.width);
    Fenster.y = std::clamp(Fenster.y, Bereich.y, Bereich.GetBottom() + 1 - Fenster.height);
    if (Fenster != AFenster->GetRect())
        AFenster->SetSize(Fenster);
}

wxWindow* DialogBesitzer(wxWindow* AOwner) {
    if (AOwner != nullptr) {
        return AOwner;
    }
    if (wxWindow* Modal = ModalesFenster(); Modal != nullptr) {
        return Modal;
    }
    if (wxWindow* Aktiv = wxGetActiveWindow(); Aktiv != nullptr) {
        return wxGetTopLevelParent(Aktiv);
    }
    return wxTheApp != nullptr ? wxTheApp->GetTopWindow() : nullptr;
}

TDialogBasis::TDialogBasis(wxWindow* AOwner, const std::string& ATitel, long AStil)
    : wxDialog(DialogBesitzer(AOwner), wxID_ANY, Wx(ATitel), wxDefaultPosition, wxDefaultSize, AStil) {
    Bind(wxEVT_CHAR_HOOK, &TDialogBasis::BeiTaste, this);
    RadiogruppenWaehlenBeimFokus(this);
    EnterInAuswahllistenBestaetigt(this, [this] {
        if (wxWindow* Standard = GetDefaultItem(); Standard != nullptr)
            SchalterDruecken(Standard->GetId());
    });
    // F1 opens the start page until the dialog names its own.
    HilfeKontextSetzen(this, hiHilfe);
    Bind(wxEVT_SHOW, [this](wxShowEvent& AEvent) {
        AEvent.Skip();
        if (AEvent.IsShown() && FAnfangsfokus != nullptr) {
            FAnfangsfokus->SetFocus();
            // The toolkit moves the focus once more while the window comes up; ours wins.
            CallAfter([this] {
                if (FAnfangsfokus != nullptr) {
                    FAnfangsfokus->SetFocus();
                }
            });
        }
    });
}

void TDialogBasis::Einrichten() {
    CaptionZuweisen();
    SchriftartZuweisen();
    SchalterEinrichten();
    FensterEinrichten();
    // However a dialog places itself, it must fit on the monitor it opens on.
    InArbeitsbereichHalten(this);
}

void TDialogBasis::SchriftartZuweisen() {
    ProgrammSchriftAnwenden(this);
}

void TDialogBasis::FensterEinrichten() {
    if (GetParent() != nullptr) {
        CentreOnParent();
    } else {
        CentreOnScreen();
    }
}

bool TDialogBasis::SchalterDruecken(int AId) {
    auto* Schalter = dynamic_cast<wxButton*>(FindWindow(AId));
    if (Schalter == nullptr || !Schalter->IsEnabled() || !Schalter->IsShown()) {
        return false;
    }
    wxCommandEvent Klick(wxEVT_BUTTON, AId);
    Klick.SetEventObject(Schalter);
    Schalter->ProcessWindowEvent(Klick);
    return true;
}

namespace {

// The buttons a key can reach: shown on screen (not on a hidden tab page) and enabled.
void SchalterSammeln(wxWindow* AFenster, std::vector<wxButton*>& ASchalter) {
    for (wxWindow* Kind : AFenster->GetChildren()) {
        if (Kind->IsTopLevel() || !Kind->IsShown()) {
            continue;
        }
        if (auto* Schalter = dynamic_cast<wxButton*>(Kind); Schalter != nullptr) {
            if (Schalter->IsShownOnScreen() && Schalter->IsEnabled()) {
                ASchalter.push_back(Schalter);
            }
        }
        SchalterSammeln(Kind, ASchalter);
    }
}

// The button whose access key is the character, if exactly one shown button has it.
wxButton* SchalterMitZugriffstaste(wxWindow* AFenster, wxChar AZeichen) {
    std::vector<wxButton*> Schalter;
    SchalterSammeln(AFenster, Schalter);
    std::vector<std::string> Captions;
    for (const wxButton* S : Schalter) {
        Captions.push_back(Utf8(S->GetLabel()));
    }
    const int Treffer = SchalterFuerZeichen(Captions, static_cast<char32_t>(AZeichen));
    return Treffer < 0 ? nullptr : Schalter[static_cast<std::size_t>(Treffer)];
}

#ifdef __WXGTK__
// Whether Enter in this control means the dialog's default button, as GTK would decide it.
bool EnterGiltStandardschalter(wxWindow* AFokus) {
    if (auto* Text = dynamic_cast<wxTextCtrl*>(AFokus); Text != nullptr) {
        return !Text->IsMultiLine() && !Text->HasFlag(wxTE_PROCESS_ENTER);
    }
    if (auto* Box = dynamic_cast<wxComboBox*>(AFokus); Box != nullptr) {
        return !Box->HasFlag(wxTE_PROCESS_ENTER);
    }
    return dynamic_cast<const wxSpinCtrl*>(AFokus) != nullptr;
}
#endif

} // namespace

void TDialogBasis::ZugriffstastenImLesefeld(wxTextCtrl* AFeld) {
    // GTK sends no character events for a read-only text, so the keys are looked at when they
    // go down; where a character event comes instead (a key down that matched nothing), it gets
    // the same treatment.
    auto Pruefen = [this, AFeld](wxKeyEvent& AEvent) {
        const wxChar Zeichen = AEvent.GetUnicodeKey();
        if (AFeld->IsEditable() || Zeichen == WXK_NONE || Zeichen < 32 ||
            AEvent.GetModifiers() != wxMOD_NONE) {
            AEvent.Skip();
            return;
        }
        if (wxButton* Schalter = SchalterMitZugriffstaste(this, Zeichen); Schalter != nullptr) {
            SchalterDruecken(Schalter->GetId());
            return;
        }
        AEvent.Skip();
    };
    AFeld->Bind(wxEVT_KEY_DOWN, Pruefen);
    AFeld->Bind(wxEVT_CHAR, Pruefen);
}

void TDialogBasis::BeiTaste(wxKeyEvent& AEvent) {
    const int Taste = AEvent.GetKeyCode();
    wxWindow* Fokus = FindFocus();
    if ((Taste == WXK_RETURN || Taste == WXK_NUMPAD_ENTER) && AEvent.GetModifiers() == wxMOD_NONE) {
        // A read-only text keeps Enter for itself although it can do nothing with it; Enter
        // there means the default button, as everywhere else in the dialog.
        auto* Text = dynamic_cast<wxTextCtrl*>(Fokus);
        bool StandardS = Text != nullptr && !Text->IsEditable();
#ifdef __WXGTK__
        // GTK would press the default button itself, but only a quarter of a second later (see
        // below); the button is pressed here at once.
        StandardS = StandardS || EnterGiltStandardschalter(Fokus);
#endif
        if (wxWindow* Standard = GetDefaultItem();
            StandardS && Standard != nullptr && SchalterDruecken(Standard->GetId())) {
            return;
        }
    }
    // A button reached by its access key is pressed here. GTK acts only when it sees the key come
    // up on the button itself, a quarter of a second late; on Windows the key did nothing while a
    // list on a tab page had the focus, although the buttons below the pages are shown.
    if (AEvent.GetModifiers() == wxMOD_ALT && AEvent.GetUnicodeKey() != WXK_NONE) {
        if (wxButton* Schalter = SchalterMitZugriffstaste(this, AEvent.GetUnicodeKey());
            Schalter != nullptr) {
#ifdef __WXMSW__
            // Once the key is done: Windows would hand the key still being handled to a dialog
            // or menu the button opens.
            CallAfter([this, Id = Schalter->GetId()] { SchalterDruecken(Id); });
#else
            SchalterDruecken(Schalter->GetId());
#endif
            return;
        }
    }
    AEvent.Skip();
}

void DialogAnBesitzerAnpassen(wxWindow* ADialog, wxWindow* AOwner, bool ABreiteVoll, int AProzent, int ARand,
                              bool AHoeheVoll) {
    if (ADialog == nullptr) {
        return;
    }
    wxWindow* Referenz = Referenzfenster(ADialog, AOwner);
    std::optional<TRechteck> R;
    if (Referenz != nullptr) {
        R = AlsRechteck(Referenz->GetScreenRect());
    }
    const wxRect Bereich = Arbeitsbereich(Referenz != nullptr ? Referenz : ADialog);
    const wxSize Mindest = ADialog->GetMinSize();
    const TDialogAnpassung Ergebnis =
        DialogAnpassen(AlsRechteck(ADialog->GetRect()), Mindest.x, Mindest.y, R, AlsRechteck(Bereich),
                       ABreiteVoll, AProzent, ARand, AHoeheVoll);
    if (Mindest.x > Ergebnis.MinBreite || Mindest.y > Ergebnis.MinHoehe) {
        ADialog->SetMinSize(wxSize(Ergebnis.MinBreite, Ergebnis.MinHoehe));
    }
    const TRechteck& F = Ergebnis.Fenster;
    ADialog->SetSize(F.Links, F.Oben, F.Breite, F.Hoehe);
}

std::pair<int, int> DialogHoechstmasse(wxWindow* ADialog, wxWindow* AOwner, int AProzent, int ARand) {
    wxWindow* Referenz = Referenzfenster(ADialog, AOwner);
    std::optional<TRechteck> R;
    if (Referenz != nullptr) {
        R = AlsRechteck(Referenz->GetScreenRect());
    }
    const wxRect Bereich = Arbeitsbereich(Referenz != nullptr ? Referenz : ADialog);
    TGroesse Rahmen;
    if (ADialog != nullptr) {
        const wxSize Aussen = ADialog->GetSize();
        const wxSize Innen = ADialog->GetClientSize();
        Rahmen = {Aussen.x - Innen.x, Aussen.y - Innen.y};
    }
    const TGroesse Groesse = DialogHoechstmasse(R, AlsRechteck(Bereich), AProzent, ARand, Rahmen);
    return {Groesse.Breite, Groesse.Hoehe};
}

void ProgrammSchriftSetzen(const wxFont& AFont, const wxColour& ATextfarbe, const wxColour& AHintergrund) {
    Programmschrift() = TProgrammSchrift{AFont, ATextfarbe, AHintergrund};
}

bool ProgrammSchriftGesetzt() {
    return Programmschrift().has_value();
}

void ProgrammSchriftAnwenden(wxWindow* AFenster) {
    const std::optional<TProgrammSchrift>& Schrift = Programmschrift();
    if (AFenster == nullptr || !Schrift) {
        return;
    }
    if (Schrift->Schrift.IsOk()) {
        AFenster->SetFont(Schrift->Schrift);
    }
    // Buttons keep the system's colours: only their text takes the user's font.
    if (dynamic_cast<const wxButton*>(AFenster) == nullptr) {
        if (Schrift->Hintergrund.IsOk()) {
            AFenster->SetBackgroundColour(Schrift->Hintergrund);
        }
        if (Schrift->Textfarbe.IsOk()) {
            AFenster->SetForegroundColour(Schrift->Textfarbe);
        }
    }
    for (wxWindow* Kind : AFenster->GetChildren()) {
        if (!Kind->IsTopLevel()) {
            ProgrammSchriftAnwenden(Kind);
        }
    }
}

} // namespace rundora

/*
 * Attaches a context menu of ours to text controls and editable combo boxes and runs the chosen
 * editing action on them. A process-wide map records for each window whether it got the read-only
 * menu, the editable menu, or is marked as bringing its own menu. The context-menu handler bound
 * in Anhaengen looks that map up at every event, so a later change of art or a
 * TextPopupFremdesMenue call takes effect without binding again. MenueZeigen builds the menu from
 * TextPopupMenue, enables items through TextPopupAktivS and maps the returned id back to an action
 * for Ausfuehren.
 */
#include "gui/accessibility/TextPopup.h"

#include "accessibility/TextPopupMenue.h"
#include "gui/app/WxText.h"
#include "gui/ui/Fensterhilfen.h"

#include <wx/clipbrd.h>
#include <wx/combobox.h>
#include <wx/menu.h>
#include <wx/textctrl.h>

#include <map>

namespace rundora {

namespace {

// The art of menu each control got, and the controls with a menu of their own. Entries are
// removed when their control is destroyed.
enum class TMenueStand { Fremd, NurLesen, Bearbeitbar };

// A function-local static exists on first use, whatever the order of static initialisation. Keys
// are raw pointers, so the destroy handlers must erase entries, or a new window at the same
// address would inherit an old state.
std::map<const wxWindow*, TMenueStand>& Staende() {
    static std::map<const wxWindow*, TMenueStand> Liste;
    return Liste;
}

// The menu ids of the actions.
constexpr int AktionIdBasis = 1;

// If the clipboard cannot be opened, pasting counts as unavailable rather than failing later.
bool ZwischenablageHatText() {
    wxClipboardLocker Sperre;
    if (!Sperre) {
        return false;
    }
    return wxTheClipboard->IsSupported(wxDF_UNICODETEXT) || wxTheClipboard->IsSupported(wxDF_TEXT);
}

// Eintrag is the same object as Fenster, seen through wxTextEntry; a default TZiel with a null
// Eintrag means the window is neither a text control nor a combo box.
struct TZiel {
    wxWindow* Fenster = nullptr;
    wxTextEntry* Eintrag = nullptr;
    bool NurLesenS = false;
};

TZiel ZielVon(wxWindow* AFenster) {
    if (auto* Text = dynamic_cast<wxTextCtrl*>(AFenster); Text != nullptr) {
        return {Text, Text, !Text->IsEditable()};
    }
    // A combo box never counts as read-only here; FormularDurchlaufen attaches only to those
    // without wxCB_READONLY.
    if (auto* Box = dynamic_cast<wxComboBox*>(AFenster); Box != nullptr) {
        return {Box, Box, false};
    }
    return {};
}

// With only a caret at position 5 the selection is (5, 5), so this gives false.
bool HatAuswahl(wxTextEntry* AEintrag) {
    long Von = 0;
    long Bis = 0;
    AEintrag->GetSelection(&Von, &Bis);
    return Von != Bis;
}

// Each case checks the field's state again instead of relying on the enabled items, so a read-only
// field is never changed; copying and selecting all also work on read-only fields.
void Ausfuehren(const TZiel& AZiel, TTextPopupAktion AAktion) {
    wxTextEntry* E = AZiel.Eintrag;
    switch (AAktion) {
    case TTextPopupAktion::Rueckgaengig:
        if (!AZiel.NurLesenS && E->CanUndo()) {
            E->Undo();
        }
        break;
    case TTextPopupAktion::Ausschneiden:
        if (!AZiel.NurLesenS && HatAuswahl(E)) {
            E->Cut();
        }
        break;
    case TTextPopupAktion::Kopieren:
        if (HatAuswahl(E)) {
            E->Copy();
        }
        break;
    case TTextPopupAktion::Einfuegen:
        if (!AZiel.NurLesenS) {
            E->Paste();
        }
        break;
    case TTextPopupAktion::Loeschen:
        if (!AZiel.NurLesenS && HatAuswahl(E)) {
            long Von = 0;
            long Bis = 0;
            E->GetSelection(&Von, &Bis);
            E->Remove(Von, Bis);
        }
        break;
    case TTextPopupAktion::AllesMarkieren:
        E->SelectAll();
        break;
    }
}

// Builds the menu of the given art with its items enabled for the target, shows it and runs the
// chosen action.
void MenueZeigen(const TZiel& AZiel, bool ANurLesenMenueS, const wxPoint& APosition) {
    // The state is taken once before showing the menu; for the read-only menu the clipboard is not
    // queried at all, because the && stops first.
    const TTextfeldStand Stand{AZiel.NurLesenS, HatAuswahl(AZiel.Eintrag), AZiel.Eintrag->IsEmpty(),
                               AZiel.Eintrag->CanUndo(), !ANurLesenMenueS && ZwischenablageHatText()};
    wxMenu Menue;
    for (const TTextPopupPunkt& Punkt : TextPopupMenue(ANurLesenMenueS)) {
        if (Punkt.TrennerDavorS)
            Menue.AppendSeparator();
        // Ids are the action's enum value plus AktionIdBasis, so a dismissed menu (wxID_NONE, -1)
        // becomes -2 below and runs nothing.
        const int Id = AktionIdBasis + static_cast<int>(Punkt.Aktion);
        Menue.Append(Id, Wx(Punkt.Caption) + Beschleuniger(Punkt.Kurztaste));
        Menue.Enable(Id, TextPopupAktivS(Punkt.Aktion, Stand));
    }
    const int Auswahl = AZiel.Fenster->GetPopupMenuSelectionFromUser(Menue, APosition) - AktionIdBasis;
    if (Auswahl >= 0 && Auswahl <= static_cast<int>(TTextPopupAktion::AllesMarkieren))
        Ausfuehren(AZiel, static_cast<TTextPopupAktion>(Auswahl));
}

// Only the first call for a window binds handlers; later calls just update the stored art.
void Anhaengen(wxWindow* AFenster, TMenueStand AStand) {
    auto& Liste = Staende();
    const auto Bisher = Liste.find(AFenster);
    if (Bisher != Liste.end()) {
        // Someone else's menu stays; ours may change its art, the handler is already there.
        if (Bisher->second != TMenueStand::Fremd) {
            Bisher->second = AStand;
        }
        return;
    }
    Liste[AFenster] = AStand;
    AFenster->Bind(wxEVT_CONTEXT_MENU, [AFenster](wxContextMenuEvent& AEvent) {
        const auto Stand = Staende().find(AFenster);
        const TZiel Ziel = ZielVon(AFenster);
        // Skip lets the control's own or the toolkit's menu handle the event.
        if (Stand == Staende().end() || Stand->second == TMenueStand::Fremd || Ziel.Eintrag == nullptr) {
            AEvent.Skip();
            return;
        }
        // The field gets the focus first, so the action works on the field the user sees as
        // active.
        AFenster->SetFocus();
        // From the keyboard (Menu key, Shift+F10) the menu opens at the field's lower left corner,
        // where the eye and the magnifier are, not wherever the mouse happens to rest.
        wxPoint Position = AEvent.GetPosition();
        // A keyboard-opened menu arrives with wxDefaultPosition; a mouse position comes in screen
        // coordinates and is made relative to the field.
        Position = Position == wxDefaultPosition ? wxPoint(0, AFenster->GetSize().y)
                                                 : AFenster->ScreenToClient(Position);
        MenueZeigen(Ziel, Stand->second == TMenueStand::NurLesen, Position);
    });
    AFenster->Bind(wxEVT_DESTROY, [AFenster](wxWindowDestroyEvent& AEvent) {
        AEvent.Skip();
        // The check keeps a destroy event from another window that reaches this handler from
        // erasing this entry.
        if (AEvent.GetEventObject() == AFenster) {
            Staende().erase(AFenster);
        }
    });
}

// Walks all descendants but skips top-level children such as owned dialogs; read-only combo boxes
// get no menu.
void FormularDurchlaufen(wxWindow* AFenster) {
    for (wxWindow* Kind : AFenster->GetChildren()) {
        if (Kind->IsTopLevel()) {
            continue;
        }
        if (auto* Text = dynamic_cast<wxTextCtrl*>(Kind); Text != nullptr) {
            TextPopupAnhaengen(Text,
                               Text->IsEditable() ? TTextPopupArt::Bearbeitbar : TTextPopupArt::NurLesen);
        } else if (auto* Box = dynamic_cast<wxComboBox*>(Kind); Box != nullptr) {
            if (!Box->HasFlag(wxCB_READONLY)) {
                TextPopupAnhaengen(Box);
            }
        }
        FormularDurchlaufen(Kind);
    }
}

} // namespace

void TextPopupAnhaengen(wxTextCtrl* AFeld, TTextPopupArt AArt) {
    if (AFeld != nullptr) {
        Anhaengen(AFeld, AArt == TTextPopupArt::NurLesen ? TMenueStand::NurLesen : TMenueStand::Bearbeitbar);
    }
}

void TextPopupAnhaengen(wxComboBox* ABox) {
    if (ABox != nullptr) {
        Anhaengen(ABox, TMenueStand::Bearbeitbar);
    }
}

void TextPopupFormularAnhaengen(wxWindow* AFenster) {
    if (AFenster != nullptr) {
        FormularDurchlaufen(AFenster);
    }
}

void TextPopupFremdesMenue(wxWindow* AFenster) {
    if (AFenster == nullptr) {
        return;
    }
    auto& Liste = Staende();
    const auto Bisher = Liste.find(AFenster);
    // Already known: our context handler may be bound, and from now on it only skips.
    if (Bisher != Liste.end()) {
        Bisher->second = TMenueStand::Fremd;
        return;
    }
    // Only a destroy handler is bound, since no menu of ours is shown for this window.
    Liste[AFenster] = TMenueStand::Fremd;
    AFenster->Bind(wxEVT_DESTROY, [AFenster](wxWindowDestroyEvent& AEvent) {
        AEvent.Skip();
        if (AEvent.GetEventObject() == AFenster) {
            Staende().erase(AFenster);
        }
    });
}

// Unknown windows and windows marked as bringing their own menu both give false.
bool HatTextPopup(const wxWindow* AFenster) {
    const auto Stand = Staende().find(AFenster);
    return Stand != Staende().end() && Stand->second != TMenueStand::Fremd;
}

} // namespace rundora

#include "gui/ui/TimePicker.h"

#include "accessibility/Sprachausgabe.h"
#include "gui/accessibility/ZugaenglicherName.h"
#include "gui/app/WxText.h"
#include "texts/Sprache.h"

#include <wx/datetime.h>
#include <wx/spinbutt.h>
#include <wx/utils.h>

#include <optional>

namespace rundora {

namespace {

std::optional<TTimePickerTaste> TasteVon(int ACode) {
    switch (ACode) {
    case WXK_LEFT:
    case WXK_NUMPAD_LEFT:
        return TTimePickerTaste::Links;
    case WXK_RIGHT:
    case WXK_NUMPAD_RIGHT:
        return TTimePickerTaste::Rechts;
    case WXK_HOME:
    case WXK_NUMPAD_HOME:
        return TTimePickerTaste::Pos1;
    case WXK_END:
    case WXK_NUMPAD_END:
        return TTimePickerTaste::Ende;
    case WXK_PAGEUP:
    case WXK_NUMPAD_PAGEUP:
        return TTimePickerTaste::BildAuf;
    case WXK_PAGEDOWN:
    case WXK_NUMPAD_PAGEDOWN:
        return TTimePickerTaste::BildAb;
    case WXK_DELETE:
    case WXK_NUMPAD_DELETE:
        return TTimePickerTaste::Entf;
    case WXK_UP:
    case WXK_NUMPAD_UP:
        return TTimePickerTaste::Hoch;
    case WXK_DOWN:
    case WXK_NUMPAD_DOWN:
        return TTimePickerTaste::Runter;
    default:
        return std::nullopt;
    }
}

TDateTime JetztTageszeit() {
    const wxDateTime Jetzt = wxDateTime::Now();
    return (Jetzt.GetHour() * 3600 + Jetzt.GetMinute() * 60 + Jetzt.GetSecond()) / 86400.0;
}

} // namespace

TTimePicker::TTimePicker(wxWindow* AParent) : wxTextCtrl(AParent, wxID_ANY, wxString()) {
    FPfeile =
        new wxSpinButton(AParent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSP_VERTICAL | wxSP_WRAP);
    FPfeile->SetRange(0, 1);
    // The arrows are for the mouse; from the keyboard Up and Down in the field do the same.
    NurMitMaus(FPfeile);
    ZugaenglichenNamenSetzen(FPfeile, Translate("TimePicker", "Arrows", "Uhrzeit ändern"));
    FPfeile->Bind(wxEVT_SPIN_UP, [this](wxSpinEvent& AEvent) { BeiPfeil(AEvent, 1); });
    FPfeile->Bind(wxEVT_SPIN_DOWN, [this](wxSpinEvent& AEvent) { BeiPfeil(AEvent, -1); });

    SetMinSize(wxSize(GetTextExtent("00:00 MM").x, -1));
    FZustand.SetZeit(JetztTageszeit());
    Anzeigen();

    Bind(wxEVT_KEY_DOWN, &TTimePicker::BeiTasteRunter, this);
    Bind(wxEVT_CHAR, &TTimePicker::BeiZeichen, this);
    // Our own, empty context menu: the toolkit's edit menu would let a paste break the format.
    Bind(wxEVT_CONTEXT_MENU, [](wxContextMenuEvent&) {});
    Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& AEvent) {
        AEvent.Skip();
        // The toolkit selects the whole text when the field is entered; mark afterwards.
        CallAfter([this] {
            FZustand.Betreten();
            Anzeigen();
        });
    });
    Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& AEvent) {
        AEvent.Skip();
        FZustand.Verlassen();
        NachEingabeAnzeigen();
    });
    Bind(wxEVT_LEFT_UP, [this](wxMouseEvent& AEvent) {
        AEvent.Skip();
        CallAfter([this] {
            FZustand.MausLosgelassen(static_cast<int>(GetInsertionPoint()));
            Anzeigen();
        });
    });
}

void TTimePicker::Anzeigen() {
    const wxString Text = Wx(FZustand.Text());
    if (GetValue() != Text) {
        ChangeValue(Text);
    }
    if (FZustand.SelLaenge() > 0) {
        SetSelection(FZustand.SelStart(), FZustand.SelStart() + FZustand.SelLaenge());
    } else {
        SetInsertionPoint(FZustand.SelStart());
    }
}

void TTimePicker::NachEingabeAnzeigen() {
    const wxString Vorher = GetValue();
    Anzeigen();
    if (GetValue() != Vorher) {
        wxCommandEvent Ereignis(wxEVT_TEXT, GetId());
        Ereignis.SetEventObject(this);
        Ereignis.SetString(GetValue());
        ProcessWindowEvent(Ereignis);
    }
}

void TTimePicker::SetZeit(TDateTime AZeit) {
    FZustand.SetZeit(AZeit);
    Anzeigen();
}

void TTimePicker::SetMarkiereNr(int ANr) {
    FZustand.SetMarkiereNr(ANr);
    Anzeigen();
}

void TTimePicker::Markiere(bool AMerkeS) {
    FZustand.Markiere(AMerkeS);
    Anzeigen();
}

void TTimePicker::CheckEingabe() {
    FZustand.CheckEingabe();
    Anzeigen();
}

void TTimePicker::BeiTasteRunter(wxKeyEvent& AEvent) {
    const std::optional<TTimePickerTaste> Taste = TasteVon(AEvent.GetKeyCode());
    // With Ctrl, Alt or Shift the keys keep their usual meaning (Shift+Tab, shortcuts).
    if (!Taste || AEvent.HasAnyModifiers() || AEvent.ShiftDown()) {
        AEvent.Skip();
        return;
    }
    FZustand.Taste(*Taste);
    NachEingabeAnzeigen();
    // The field's text changes without the screen reader noticing: say the part and its value.
    if (*Taste != TTimePickerTaste::Entf)
        SpeakText(FZustand.TeilAnsage(), true);
}

void TTimePicker::BeiZeichen(wxKeyEvent& AEvent) {
    const int Code = AEvent.GetKeyCode();
    // Navigation and the dialog's keys pass; Ctrl+C may copy. Every other character is ours.
    if (Code == WXK_TAB || Code == WXK_RETURN || Code == WXK_NUMPAD_ENTER || Code == WXK_ESCAPE ||
        AEvent.AltDown() || (AEvent.ControlDown() && (Code == 'C' || Code == 'c' || Code == 3))) {
        AEvent.Skip();
        return;
    }
    if (AEvent.ControlDown()) {
        return;
    }
    const wxChar Zeichen = Code == WXK_BACK ? wxChar('\b') : AEvent.GetUnicodeKey();
    if (Zeichen == WXK_NONE) {
        return;
    }
    if (FZustand.Zeichen(static_cast<char32_t>(Zeichen))) {
        wxBell();
    }
    NachEingabeAnzeigen();
}

void TTimePicker::BeiPfeil(wxSpinEvent& AEvent, int ADelta) {
    // The arrows never move to another position; each click steps the marked part.
    AEvent.Veto();
    FPfeile->SetValue(0);
    FZustand.Schritt(ADelta);
    NachEingabeAnzeigen();
}

} // namespace rundora

/*
 * Measures wx controls in the fonts they actually use and passes the numbers to the
 * platform-independent size rules, which do the arithmetic. Each wrapper first reduces a window to
 * plain inputs (line height, a text-width function, check mark width, a list's first row height).
 * It then calls the overload of the same name. ZeilenHoehe, TextBreite, SchalterBreite,
 * ListenHoehe and MemoHoehe check for nullptr themselves; KontrollHoehe reaches it through
 * ZeilenHoehe's 0.
 */
#include "gui/ui/Steuerelementmasse.h"

#include "gui/app/WxText.h"
#include "gui/ui/Berichtsliste.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dcclient.h>
#include <wx/radiobox.h>
#include <wx/renderer.h>
#include <wx/settings.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/window.h>

namespace rundora {

int ZeilenHoehe(const wxWindow* AFenster) {
    if (AFenster == nullptr) {
        return 0;
    }
    // The height of a line of text, as the font's metrics give it.
    return AFenster->GetCharHeight();
}

int TextBreite(const wxWindow* AFenster, const std::string& AText) {
    if (AFenster == nullptr || AText.empty()) {
        return 0;
    }
    // Wx converts the UTF-8 text to a wxString; only the horizontal extent is used.
    return AFenster->GetTextExtent(Wx(AText)).x;
}

TTextbreite TextbreiteVon(const wxWindow* AFenster) {
    // The lambda keeps the window pointer, so the returned function must not be called after the
    // window is destroyed.
    return [AFenster](std::string_view AText) { return TextBreite(AFenster, std::string(AText)); };
}

int KontrollHoehe(const wxWindow* AFenster, TSteuerelementArt AArt) {
    return KontrollHoehe(ZeilenHoehe(AFenster), AArt);
}

int KontrollHoehe(const wxWindow* AFenster) {
    TSteuerelementArt Art = TSteuerelementArt::Sonstiges;
    // The first matching wx class decides the kind. Any other window, and nullptr (for which every
    // dynamic_cast fails), is measured as Sonstiges.
    if (dynamic_cast<const wxTextCtrl*>(AFenster) != nullptr) {
        Art = TSteuerelementArt::Eingabe;
    } else if (dynamic_cast<const wxButton*>(AFenster) != nullptr) {
        Art = TSteuerelementArt::Schalter;
    } else if (dynamic_cast<const wxStatusBar*>(AFenster) != nullptr) {
        Art = TSteuerelementArt::Statusleiste;
    } else if (dynamic_cast<const wxRadioBox*>(AFenster) != nullptr) {
        Art = TSteuerelementArt::Optionsgruppe;
    } else if (dynamic_cast<const wxCheckBox*>(AFenster) != nullptr) {
        Art = TSteuerelementArt::Ankreuzfeld;
    }
    return KontrollHoehe(AFenster, Art);
}

int SchalterBreite(const wxWindow* ASchalter, int AMinimum) {
    if (ASchalter == nullptr) {
        return AMinimum;
    }
    return SchalterBreite(TextbreiteVon(ASchalter), Utf8(ASchalter->GetLabel()), AMinimum);
}

int HakenBreite(const wxWindow* AFenster) {
    // const_cast: the renderer takes a mutable window only to find its display.
    return wxRendererNative::Get().GetCheckBoxSize(const_cast<wxWindow*>(AFenster)).x;
}

int ScrollleistenBreite(const wxWindow* AFenster) {
    return wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, AFenster);
}

int AnkreuzfeldBreite(const wxWindow* AKasten) {
    return AnkreuzfeldBreite(TextbreiteVon(AKasten), Utf8(AKasten->GetLabel()), HakenBreite(AKasten));
}

int ListenHoehe(const wxWindow* AListe, int AZeilen) {
    if (AListe == nullptr) {
        // No list: the rules get no control height and a row height of 0.
        return ListenHoehe(std::nullopt, 0, AZeilen);
    }
    const int Kontroll = KontrollHoehe(AListe, TSteuerelementArt::Sonstiges);
    std::optional<int> ErsteZeile;
    // Only a TBerichtsliste can report its first row's height. For any other list ErsteZeile stays
    // empty and ListenZeilenHoehe works from the control height alone.
    if (const auto* Liste = dynamic_cast<const TBerichtsliste*>(AListe); Liste != nullptr) {
        ErsteZeile = Liste->ErsteZeilenHoehe();
    }
    return ListenHoehe(Kontroll, ListenZeilenHoehe(ErsteZeile, Kontroll), AZeilen);
}

int MemoHoehe(const wxWindow* AMemo, int AZeilen) {
    if (AMemo == nullptr) {
        return MemoHoehe(std::nullopt, AZeilen);
    }
    return MemoHoehe(ZeilenHoehe(AMemo), AZeilen);
}

void SchalterAngleichen(std::initializer_list<wxButton*> ASchalter) {
    int Breite = 0;
    // Two passes: first the widest caption width among all buttons, then every button gets that
    // width and its control height as minimum size. An empty list does nothing.
    for (wxButton* S : ASchalter)
        Breite = std::max(Breite, SchalterBreite(S));
    for (wxButton* S : ASchalter)
        S->SetMinSize(wxSize(Breite, KontrollHoehe(S)));
}

} // namespace rundora

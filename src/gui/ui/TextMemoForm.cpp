/*
 * Builds the read-only text dialogs. Each of the three forms creates a multi-line read-only memo
 * and its buttons in its constructor, sets which ids Enter and Esc press, and then calls
 * Einrichten. Their overrides supply translated labels, the layout and placement at the owner.
 * MemoLayout sizes the buttons, stacks the memo above a centred button row and sets the client
 * size from TextDialogGroesse. That size fits the text between fixed minimums and screen-based
 * maximums. The free functions play a sound, run a form modally on the stack and map its result to
 * a button index or a Yes/No/Cancel id.
 */
#include "gui/ui/TextMemoForm.h"

#include "gui/accessibility/TextPopup.h"
#include "gui/accessibility/ZugaenglicherName.h"
#include "gui/app/WxText.h"
#include "gui/texts/HilfeSteuerung.h"
#include "gui/ui/Steuerelementmasse.h"
#include "texts/Sprache.h"
#include "ui/Steuerelementgroessen.h"

#include <wx/button.h>
#include <wx/display.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#ifdef __WXMSW__
#include <wx/msw/wrapwin.h>
#endif

#include <algorithm>

namespace rundora {

namespace {

// Margin in pixels around the memo, around the button row and between buttons; TextDialogGroesse
// counts it in the same places.
constexpr int Rand = 10;
// Minimum button width in these dialogs, above the general default of 75.
constexpr int SchalterMinimum = 125;

// The platform's message sounds; the toolkit's bell where there is no such choice.
void KlangSpielen([[maybe_unused]] unsigned AWindowsKlang) {
#ifdef __WXMSW__
    ::MessageBeep(AWindowsKlang);
#else
    // wxBell has no kinds, so outside Windows every message sound is the same.
    wxBell();
#endif
}

#ifndef __WXMSW__
// Outside Windows these constants only select the switch case; KlangSpielen ignores the value
// there.
constexpr unsigned MB_ICONASTERISK = 0x40;
constexpr unsigned MB_ICONEXCLAMATION = 0x30;
constexpr unsigned MB_ICONHAND = 0x10;
constexpr unsigned MB_ICONQUESTION = 0x20;
#endif

// A text whose last line ends like the others, so that a screen reader reads it as a line.
wxString MemoText(const std::string& AText) {
    wxString Text = Wx(AText);
    // An empty text also gets a newline, so the memo always ends with a finished line; "a\nb"
    // becomes "a\nb\n", "a\n" stays as it is.
    if (Text.empty() || (Text.Last() != '\r' && Text.Last() != '\n')) {
        Text += '\n';
    }
    return Text;
}

wxTextCtrl* MemoErstellen(wxWindow* AParent, const std::string& AText) {
    auto* Memo = new wxTextCtrl(AParent, wxID_ANY, MemoText(AText), wxDefaultPosition, wxDefaultSize,
                                wxTE_MULTILINE | wxTE_READONLY | wxVSCROLL | wxTE_NOHIDESEL);
    // Starts at the top so that reading begins with the first line rather than at the end.
    Memo->SetInsertionPoint(0);
    TextPopupAnhaengen(Memo, TTextPopupArt::NurLesen);
    return Memo;
}

// The size of a text dialog's client area: what its text needs, at least 420 x 260 (one line
// of text does not get a box of the owner's width), at most 56 "M" (or 640) wide and 18 lines
// (or 360) high in the memo's font, and never more than the work area less 80.
wxSize TextDialogGroesse(const wxWindow* ADialog, const wxTextCtrl* AMemo, int ASchalterBreite,
                         int ASchalterHoehe) {
    // GetFromWindow gives wxNOT_FOUND (-1) when the dialog is on no display; clamping to 0 then
    // uses the first display.
    const wxRect Bereich =
        wxDisplay(static_cast<unsigned>(std::max(0, wxDisplay::GetFromWindow(ADialog)))).GetClientArea();
    // Example: if 56 "M" measure 500 pixels the limit is 640. A 700-pixel measure stays 700 on a
    // 1024-wide work area, but a 1000-pixel one is cut to 944.
    const int MaxBreite =
        std::min(std::max(TextBreite(AMemo, std::string(56, 'M')), 640), Bereich.width - 80);
    const int MaxHoehe = std::min(std::max(18 * ZeilenHoehe(AMemo), 360), Bereich.height - 80);
    const int Zeile = ZeilenHoehe(AMemo);
    // Frame, inner margins and the scroll bar a long text shows.
    const int Polster = 2 * Rand + ScrollleistenBreite(AMemo) + TextBreite(AMemo, "MM");
    // The height outside the memo's lines: the button row, three margins and one extra line.
    const int Aussen = ASchalterHoehe + 3 * Rand + Zeile;
    // The width lies between 420 (or the button row plus four margins, if wider) and MaxBreite.
    // The line count lies between 2 and what fits in MaxHoehe. Example: MaxHoehe 360, Aussen 90
    // and Zeile 16 allow (360 - 90) / 16 = 16 lines. The max(1, ...) avoids dividing by zero when
    // no line height can be measured.
    const auto [Breite, Zeilen] =
        MeldungstextMasse([AMemo](std::string_view AText) { return TextBreite(AMemo, std::string(AText)); },
                          Utf8(AMemo->GetValue()), Polster, std::max(420, ASchalterBreite + 4 * Rand),
                          MaxBreite, 2, std::max(2, (MaxHoehe - Aussen) / std::max(1, Zeile)));
    // The inner max keeps the upper bound at least 260 on small work areas, as std::clamp needs lo
    // <= hi. Example: 3 lines of 16 plus 90 give 138, raised to 260.
    return wxSize(Breite, std::clamp(Zeilen * Zeile + Aussen, 260, std::max(260, MaxHoehe)));
}

void SchalterBemessen(wxButton* ASchalter) {
    // Each button gets a caption-fitting width of at least 125 and the normal control height.
    ASchalter->SetMinSize(wxSize(SchalterBreite(ASchalter, SchalterMinimum), KontrollHoehe(ASchalter)));
}

// The memo above, the buttons side by side at the bottom centre, 10 apart.
void MemoLayout(wxDialog* ADialog, wxTextCtrl* AMemo, const std::vector<wxButton*>& ASchalter) {
    auto* Zeile = new wxBoxSizer(wxHORIZONTAL);
    bool ErsterS = true;
    for (wxButton* Schalter : ASchalter) {
        SchalterBemessen(Schalter);
        // The spacer goes only between buttons, never before the first.
        if (!ErsterS) {
            Zeile->AddSpacer(Rand);
        }
        Zeile->Add(Schalter, wxSizerFlags().Center());
        ErsterS = false;
    }
    auto* Spalte = new wxBoxSizer(wxVERTICAL);
    // Proportion 1 gives the memo all height the button row leaves. It has margins on three sides;
    // the row's own border supplies the bottom one.
    Spalte->Add(AMemo, wxSizerFlags(1).Expand().Border(wxLEFT | wxRIGHT | wxTOP, Rand));
    Spalte->Add(Zeile, wxSizerFlags().Center().Border(wxALL, Rand));
    ADialog->SetSizer(Spalte);
    ADialog->SetMinSize(wxSize(420, 260));
    // Taken after SchalterBemessen has set every button's minimum size, so the row's minimum is
    // what TextDialogGroesse reserves for the buttons.
    const wxSize Schalter = Zeile->CalcMin();
    ADialog->SetClientSize(TextDialogGroesse(ADialog, AMemo, Schalter.x, Schalter.y));
    ADialog->Layout();
}

} // namespace

TTextMemoDialogForm::TTextMemoDialogForm(wxWindow* AOwner, const std::string& ATitel,
                                         const std::string& AText)
    : TDialogBasis(AOwner, ATitel) {
    HilfeKontextSetzen(this, hiHinweiseFragen);
    FMemo = MemoErstellen(this, AText);
    // The text has no label of its own; readers name it after the dialog.
    ZugaenglichenNamenSetzen(FMemo, ATitel);
    // The label stays empty here; CaptionZuweisen sets the translated one.
    FButtonSchliessen = new wxButton(this, wxID_OK, wxString());
    FButtonSchliessen->SetDefault();
    SetAffirmativeId(wxID_OK);
    // OK is both the Enter and the Esc button, so either key closes the dialog through its only
    // answer.
    SetEscapeId(wxID_OK);
    // Lets a letter typed in the read-only memo press the button whose access key it is, such as
    // "c" for Schließen here.
    ZugriffstastenImLesefeld(FMemo);
    AnfangsfokusSetzen(FMemo);
    // Comes after every control exists, because the overrides below dereference the memo and the
    // buttons.
    Einrichten();
}

void TTextMemoDialogForm::CaptionZuweisen() {
    FButtonSchliessen->SetLabel(Wx(Translate("Common", "Close", "S&chließen")));
}

void TTextMemoDialogForm::SchalterEinrichten() {
    MemoLayout(this, FMemo, {FButtonSchliessen});
}

void TTextMemoDialogForm::FensterEinrichten() {
    DialogAnBesitzerAnpassen(this, GetParent(), false, 95, 25, false);
}

TTextMemoQuestionForm::TTextMemoQuestionForm(wxWindow* AOwner, const std::string& AText,
                                             TTextMemoQuestionButtons AButtons)
    : TDialogBasis(AOwner, std::string()) {
    HilfeKontextSetzen(this, hiHinweiseFragen);
    // Only tmqbYesNoCancel gives three buttons; any other value gives Yes and No.
    FButtonCount = AButtons == TTextMemoQuestionButtons::tmqbYesNoCancel ? 3 : 2;
    FMemo = MemoErstellen(this, AText);
    FButtonYes = new wxButton(this, wxID_YES, wxString());
    FButtonNo = new wxButton(this, wxID_NO, wxString());
    // Cancel is always created but only shown with three buttons, and SchalterEinrichten then
    // leaves it out of the layout as well.
    FButtonCancel = new wxButton(this, wxID_CANCEL, wxString());
    FButtonCancel->Show(FButtonCount == 3);
    FButtonYes->SetDefault();
    SetAffirmativeId(wxID_YES);
    // With two buttons Esc answers No; with three it answers Cancel.
    SetEscapeId(FButtonCount == 3 ? wxID_CANCEL : wxID_NO);
    for (wxButton* Schalter : {FButtonYes, FButtonNo, FButtonCancel}) {
        // Each button ends the modal loop with its own id: wxID_YES, wxID_NO or wxID_CANCEL.
        Schalter->Bind(wxEVT_BUTTON, [this](wxCommandEvent& AEvent) { EndModal(AEvent.GetId()); });
    }
    // The close box is no answer: it cancels, whichever button Esc presses.
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) {
        // When not modal there is no loop to end, so the window is only hidden, not destroyed.
        if (IsModal()) {
            EndModal(wxID_CANCEL);
        } else {
            Hide();
        }
    });
    ZugriffstastenImLesefeld(FMemo);
    AnfangsfokusSetzen(FMemo);
    Einrichten();
}

void TTextMemoQuestionForm::CaptionZuweisen() {
    // The question has no title from the caller. A fixed translated one serves as both the window
    // title and the memo's accessible name.
    const std::string Titel = Translate("Common", "QuestionTitle", "Bestätigung");
    SetTitle(Wx(Titel));
    ZugaenglichenNamenSetzen(FMemo, Titel);
    FButtonYes->SetLabel(Wx(Translate("Common", "Yes", "&Ja")));
    FButtonNo->SetLabel(Wx(Translate("Common", "No", "&Nein")));
    FButtonCancel->SetLabel(Wx(Translate("Common", "Cancel", "&Abbrechen")));
}

void TTextMemoQuestionForm::SchalterEinrichten() {
    std::vector<wxButton*> Sichtbar = {FButtonYes, FButtonNo};
    if (FButtonCount == 3) {
        Sichtbar.push_back(FButtonCancel);
    }
    MemoLayout(this, FMemo, Sichtbar);
}

void TTextMemoQuestionForm::FensterEinrichten() {
    DialogAnBesitzerAnpassen(this, GetParent(), false, 95, 25, false);
}

TMemoButtonDialogForm::TMemoButtonDialogForm(wxWindow* AOwner, const TKnopfdialog& ADialog)
    : TDialogBasis(AOwner, ADialog.Titel), FDialog(ADialog) {
    HilfeKontextSetzen(this, hiHinweiseFragen);
    FMemo = MemoErstellen(this, ADialog.Text);
    ZugaenglichenNamenSetzen(FMemo, ADialog.Titel);
    const int Anzahl = static_cast<int>(ADialog.Knoepfe.size());
    for (int i = 0; i < Anzahl; ++i) {
        // Button i gets id wxID_HIGHEST + 1 + i, above the standard ids. Pressing it ends the
        // modal loop with i itself, not with the id.
        auto* Schalter = new wxButton(this, wxID_HIGHEST + 1 + i, wxString());
        Schalter->Bind(wxEVT_BUTTON, [this, i](wxCommandEvent&) { EndModal(i); });
        FSchalter.push_back(Schalter);
    }
    // An Abbrechen outside 0..Anzahl-1, such as -1, sets no Esc id.
    const bool AbbrechenGueltigS = ADialog.Abbrechen >= 0 && ADialog.Abbrechen < Anzahl;
    // Standard is optional; when absent or out of range the dialog has no default button.
    if (ADialog.Standard && *ADialog.Standard >= 0 && *ADialog.Standard < Anzahl) {
        FSchalter[static_cast<std::size_t>(*ADialog.Standard)]->SetDefault();
        SetAffirmativeId(wxID_HIGHEST + 1 + *ADialog.Standard);
    } else {
        // Enter must not press a button when the dialog has no default one.
        SetAffirmativeId(wxID_NONE);
    }
    if (AbbrechenGueltigS)
        SetEscapeId(wxID_HIGHEST + 1 + ADialog.Abbrechen);
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) {
        // The close box ends with FDialog.Abbrechen even when it is out of range;
        // KnopfdialogZeigen then returns that same value.
        if (IsModal())
            EndModal(FDialog.Abbrechen);
        else
            Hide();
    });
    ZugriffstastenImLesefeld(FMemo);
    AnfangsfokusSetzen(FMemo);
    Einrichten();
}

void TMemoButtonDialogForm::CaptionZuweisen() {
    SetTitle(Wx(FDialog.Titel));
    // Knoepfe is indexed by button position, and FSchalter was built from its size, so both have
    // the same length.
    for (std::size_t i = 0; i < FSchalter.size(); ++i)
        FSchalter[i]->SetLabel(Wx(FDialog.Knoepfe[i]));
}

void TMemoButtonDialogForm::SchalterEinrichten() {
    MemoLayout(this, FMemo, FSchalter);
}

void TMemoButtonDialogForm::FensterEinrichten() {
    DialogAnBesitzerAnpassen(this, GetParent(), false, 95, 25, false);
}

void MeldungsklangSpielen(TMeldungsklang AKlang) {
    // There is no default case: a value outside the four kinds plays no sound.
    switch (AKlang) {
    case TMeldungsklang::Information:
        KlangSpielen(MB_ICONASTERISK);
        break;
    case TMeldungsklang::Warnung:
        KlangSpielen(MB_ICONEXCLAMATION);
        break;
    case TMeldungsklang::Fehler:
        KlangSpielen(MB_ICONHAND);
        break;
    case TMeldungsklang::Frage:
        KlangSpielen(MB_ICONQUESTION);
        break;
    }
}

void TextDialogZeigen(wxWindow* AOwner, const std::string& ATitel, const std::string& AText,
                      TMeldungsklang AKlang) {
    MeldungsklangSpielen(AKlang);
    TTextMemoDialogForm Dialog(AOwner, ATitel, AText);
    // The dialog lives on the stack and is destroyed on return; its result is ignored because
    // closing is its only answer.
    Dialog.ShowModal();
}

int KnopfdialogZeigen(wxWindow* AOwner, const TKnopfdialog& ADialog) {
    MeldungsklangSpielen(ADialog.Klang);
    TMemoButtonDialogForm Dialog(AOwner, ADialog);
    const int Index = Dialog.ShowModal();
    // Any result that is not a button index gives ADialog.Abbrechen, so callers see either a
    // pressed button or the cancel choice.
    return Index >= 0 && Index < static_cast<int>(ADialog.Knoepfe.size()) ? Index : ADialog.Abbrechen;
}

int TextFrageZeigen(wxWindow* AOwner, const std::string& AText, TTextMemoQuestionButtons AButtons) {
    // This always plays the question sound, while the other two take their sound from the caller.
    KlangSpielen(MB_ICONQUESTION);
    TTextMemoQuestionForm Dialog(AOwner, AText, AButtons);
    const int Antwort = Dialog.ShowModal();
    // Anything but Yes or No becomes wxID_CANCEL, so only wxID_YES confirms.
    return Antwort == wxID_YES || Antwort == wxID_NO ? Antwort : wxID_CANCEL;
}

} // namespace rundora

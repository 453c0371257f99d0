/*
 * Shows a modal font and colour dialog over a TBackFontDlgZustand and turns its result into the
 * program-wide font. The form only mirrors the state: controls start from its values, every change
 * is written back into it and redraws the preview from its Ergebnis, and both the OK button's
 * enabling and the final check ask it. SchriftEinstellungenWaehlen creates the state from the
 * current settings and the sorted installed fonts, runs the dialog and reads the result only on
 * OK. ProgrammSchriftUebernehmen and SchriftAufAlleFensterAnwenden convert stored settings to wx
 * objects and push them to the windows.
 */
#include "gui/accessibility/BackFontDlgForm.h"

#include "accessibility/BackFontDlg.h"
#include "accessibility/Sprachausgabe.h"
#include "gui/accessibility/TextPopup.h"
#include "gui/accessibility/ZugaenglicherName.h"
#include "gui/app/WxText.h"
#include "gui/texts/HilfeSteuerung.h"
#include "gui/ui/Berichtsliste.h"
#include "gui/ui/DialogBasis.h"
#include "gui/ui/Steuerelementmasse.h"
#include "texts/Rueckfragen.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/font.h>
#include <wx/fontenum.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>

#include <algorithm>

namespace rundora {

namespace {

// A stored colour: a system colour (top bit set, its number in the low byte) or 0x00BBGGRR.
wxColour AlsWxFarbe(TFarbe AFarbe) {
    const auto Wert = static_cast<uint32_t>(AFarbe);
    if ((Wert & 0x80000000u) != 0) {
        // Only the low byte names the system colour; a number at or beyond wxSYS_COLOUR_MAX yields
        // a default-constructed, invalid colour instead of a lookup.
        const auto Nummer = static_cast<int>(Wert & 0xFFu);
        return Nummer < wxSYS_COLOUR_MAX ? wxSystemSettings::GetColour(static_cast<wxSystemColour>(Nummer))
                                         : wxColour();
    }
    // Red sits in the low byte: 0x00123456 gives red 0x56, green 0x34 and blue 0x12.
    return wxColour(static_cast<unsigned char>(Wert & 0xFF), static_cast<unsigned char>((Wert >> 8) & 0xFF),
                    static_cast<unsigned char>((Wert >> 16) & 0xFF));
}

wxFont AlsWxSchrift(const TSchriftEinstellungen& ASchrift) {
    // The size is in points, and each style flag maps one to one onto a wxFontInfo option.
    return wxFont(wxFontInfo(ASchrift.Groesse)
                      .FaceName(Wx(ASchrift.Name))
                      .Bold(ASchrift.FettS())
                      .Italic(ASchrift.KursivS())
                      .Underlined(ASchrift.UnterstrichenS())
                      .Strikethrough(ASchrift.DurchgestrichenS()));
}

std::vector<std::string> InstallierteSchriften() {
    std::vector<std::string> Namen;
    for (const wxString& Name : wxFontEnumerator::GetFacenames()) {
        // Vertical variants ("@Name") are no choice for screen text.
        if (!Name.empty() && !Name.StartsWith("@"))
            Namen.push_back(Utf8(Name));
    }
    // std::unique removes only adjacent duplicates, so the names are sorted first; a face reported
    // twice then appears once.
    std::sort(Namen.begin(), Namen.end());
    Namen.erase(std::unique(Namen.begin(), Namen.end()), Namen.end());
    return Namen;
}

class TBackFontDlgForm : public TDialogBasis {
public:
    TBackFontDlgForm(wxWindow* AOwner, TBackFontDlgZustand& AZustand, TRueckfragen& ARueckfragen)
        : TDialogBasis(AOwner, AZustand.Texte().WindowCaption), FZustand(AZustand),
          FRueckfragen(ARueckfragen) {
        const TBackFontDlgTexts& T = FZustand.Texte();
        FSchriften = new TBerichtsliste(this, T.FontColumnCaption);
        FSchriften->SpalteHinzufuegen(T.FontColumnCaption, FromDIP(200));
        // Rows keep the order of SchriftZeilen, so a row index is the state's font index.
        for (const std::string& Zeile : FZustand.SchriftZeilen())
            FSchriften->ZeileHinzufuegen({Zeile});
        // The label and the buttons are created without text; CaptionZuweisen gives them their
        // captions.
        FGroesseLabel = new wxStaticText(this, wxID_ANY, wxString());
        // The spin field's range is MinSchriftgroesse to MaxSchriftgroesse, and it starts at the
        // state's size.
        FGroesse = new wxSpinCtrl(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                                  wxSP_ARROW_KEYS | wxALIGN_CENTRE_HORIZONTAL, MinSchriftgroesse,
                                  MaxSchriftgroesse, FZustand.Groesse());
        FFett = new wxCheckBox(this, wxID_ANY, wxString());
        FFett->SetValue(FZustand.FettS());
        FTextfarbe = FarbListe(FZustand.TextfarbenZeilen(), FZustand.TextfarbeIndex());
        FHintergrund = FarbListe(FZustand.HintergrundZeilen(), FZustand.HintergrundIndex());
        FVorschau = new wxTextCtrl(this, wxID_ANY, Wx(T.PreviewText), wxDefaultPosition, wxDefaultSize,
                                   wxTE_READONLY | wxTE_CENTRE | wxTE_MULTILINE | wxTE_NO_VSCROLL);
        TextPopupAnhaengen(FVorschau, TTextPopupArt::NurLesen);
        FOk = new wxButton(this, wxID_OK, wxString());
        FAbbrechen = new wxButton(this, wxID_CANCEL, wxString());
        FOk->SetDefault();

        Anordnen();
        Verbinden();
        AnfangsfokusSetzen(FSchriften);
        HilfeKontextSetzen(this, hiSchrifteinstellungen);
        Einrichten();
        // A negative index means the state has no matching row, and the list then starts without a
        // selection.
        if (FZustand.SchriftIndex() >= 0)
            FSchriften->AuswahlSetzen(FZustand.SchriftIndex());
        // The preview shows the starting state whether or not a selection handler ran.
        VorschauZeigen();
    }

protected:
    void CaptionZuweisen() override {
        const TBackFontDlgTexts& T = FZustand.Texte();
        FGroesseLabel->SetLabel(Wx(FZustand.GroesseCaption()));
        FFett->SetLabel(Wx(T.BoldCaption));
        FOk->SetLabel(Wx(T.OkCaption));
        FAbbrechen->SetLabel(Wx(T.CancelCaption));
        // These controls get accessible names; the spin field's name is the same text as its
        // visible label.
        ZugaenglichenNamenSetzen(FGroesse, FZustand.GroesseCaption());
        ZugaenglichenNamenSetzen(FTextfarbe, T.TextColorName);
        ZugaenglichenNamenSetzen(FHintergrund, T.BackColorName);
        ZugaenglichenNamenSetzen(FVorschau, T.PreviewName);
    }

    void SchalterEinrichten() override {
        SchalterAngleichen({FOk, FAbbrechen});
        int Breite = 0;
        for (const std::string& Zeile : FZustand.SchriftZeilen())
            Breite = std::max(Breite, TextBreite(FSchriften, Zeile + "MM"));
        // The scroll bar's width is added before clamping to 200 to 600 DIP; at scale 1, a 150 px
        // widest row with a 15 px scroll bar gives 165, is raised to 200 and leaves a 185 px
        // column.
        Breite = std::clamp(Breite + ScrollleistenBreite(FSchriften), FromDIP(200), FromDIP(600));
        FSchriften->SpaltenBreiteSetzen(0, Breite - ScrollleistenBreite(FSchriften));
        // Measured from the font, not from a row: the list is not on screen yet.
        const int Kontrollhoehe = KontrollHoehe(FSchriften);
        // The list is made tall enough for eight rows.
        FSchriften->SetMinSize(
            wxSize(Breite, ListenHoehe(Kontrollhoehe, ListenZeilenHoehe(std::nullopt, Kontrollhoehe), 8)));
        // The spin field keeps the size GTK asks for: its arrows need their room at any font.
        FGroesse->SetMinSize(wxDefaultSize);
        FGroesse->SetMinSize(FGroesse->GetBestSize());
        // The preview is kept three text lines high.
        FVorschau->SetMinSize(wxSize(-1, MemoHoehe(FVorschau, 3)));
        // The dialog's minimum size is taken from the sizer only after every minimum size above is
        // set.
        GetSizer()->SetSizeHints(this);
    }

private:
    // Rows are appended in the order given, so AIndex and later selections are indices into
    // AZeilen.
    wxChoice* FarbListe(const std::vector<std::string>& AZeilen, int AIndex) {
        auto* Liste = new wxChoice(this, wxID_ANY);
        for (const std::string& Zeile : AZeilen)
            Liste->Append(Wx(Zeile));
        Liste->SetSelection(AIndex);
        return Liste;
    }

    void Anordnen() {
        auto* GroesseZeile = new wxBoxSizer(wxHORIZONTAL);
        GroesseZeile->Add(FGroesseLabel, wxSizerFlags().CenterVertical().Border(wxRIGHT));
        GroesseZeile->Add(FGroesse, wxSizerFlags().CenterVertical().Border(wxRIGHT));
        GroesseZeile->Add(FFett, wxSizerFlags().CenterVertical());
        auto* Rechts = new wxBoxSizer(wxVERTICAL);
        // The spacers of weight 1 and 2 put a third of the free height above the size row and
        // colour choices and two thirds below them.
        Rechts->AddStretchSpacer(1);
        Rechts->Add(GroesseZeile, wxSizerFlags().Border(wxBOTTOM, FromDIP(20)));
        Rechts->Add(FTextfarbe, wxSizerFlags().Expand().Border(wxBOTTOM, FromDIP(20)));
        Rechts->Add(FHintergrund, wxSizerFlags().Expand());
        Rechts->AddStretchSpacer(2);
        auto* Oben = new wxBoxSizer(wxHORIZONTAL);
        // Only the font list grows horizontally with the dialog.
        Oben->Add(FSchriften, wxSizerFlags(1).Expand().Border(wxRIGHT));
        Oben->Add(Rechts, wxSizerFlags().Expand());
        auto* Schalter = new wxBoxSizer(wxHORIZONTAL);
        // Three equal spacers centre the two buttons with even gaps.
        Schalter->AddStretchSpacer(1);
        Schalter->Add(FOk);
        Schalter->AddStretchSpacer(1);
        Schalter->Add(FAbbrechen);
        Schalter->AddStretchSpacer(1);
        auto* Rahmen = new wxBoxSizer(wxVERTICAL);
        Rahmen->Add(Oben, wxSizerFlags(1).Expand().Border());
        Rahmen->Add(FVorschau, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxTOP));
        Rahmen->Add(Schalter, wxSizerFlags().Expand().Border(wxALL, FromDIP(20)));
        SetSizer(Rahmen);
    }

    void Verbinden() {
        // Each control change is written into the state first, so the preview and the OK button
        // read the state rather than the controls.
        FSchriften->BeiAuswahl([this] {
            FZustand.SetSchriftIndex(FSchriften->Auswahl());
            VorschauZeigen();
        });
        // Typing only updates the state's size text and the OK button; the preview waits for a
        // spin step or for the field to lose the focus.
        FGroesse->Bind(wxEVT_TEXT, [this](wxCommandEvent& AEvent) {
            FZustand.SetGroesseText(Utf8(AEvent.GetString()));
            FOk->Enable(FZustand.OkFreigegebenS());
        });
        FGroesse->Bind(wxEVT_SPINCTRL, [this](wxSpinEvent& AEvent) {
            FZustand.SetGroesse(AEvent.GetPosition());
            FOk->Enable(FZustand.OkFreigegebenS());
            VorschauZeigen();
        });
        // Skip keeps the default focus handling; the state then settles the typed text, and the
        // field is set back to the size the state accepted.
        FGroesse->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& AEvent) {
            AEvent.Skip();
            FZustand.GroesseUebernehmen();
            FGroesse->SetValue(FZustand.Groesse());
            FOk->Enable(FZustand.OkFreigegebenS());
            VorschauZeigen();
        });
        FFett->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
            FZustand.SetFettS(FFett->GetValue());
            VorschauZeigen();
        });
        FTextfarbe->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
            FZustand.SetTextfarbeIndex(FTextfarbe->GetSelection());
            VorschauZeigen();
        });
        FHintergrund->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
            FZustand.SetHintergrundIndex(FHintergrund->GetSelection());
            VorschauZeigen();
        });
        // The list and the size field take the focus in inner widgets; the dialog hears of it
        // all the same.
        Bind(wxEVT_CHILD_FOCUS, [this](wxChildFocusEvent& AEvent) {
            AEvent.Skip();
            // An announcement is made only when the focus enters a different field; moving between
            // the font list's inner widget and the list itself says nothing again.
            if (const auto Feld = FeldVon(AEvent.GetWindow()); Feld && Feld != FLetztesFeld)
                FokusAnsagen(FZustand.Ansage(*Feld));
            // Focus on an unannounced control, such as a button, resets this to empty, so coming
            // back to the same field announces it again.
            FLetztesFeld = FeldVon(AEvent.GetWindow());
        });
        // The handler does not skip the event, so the dialog's default OK handling does not run
        // and only EndModal closes the dialog.
        FOk->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OkGedrueckt(); });
    }

    // The announced field AFenster belongs to, if any.
    std::optional<TBackFontFeld> FeldVon(const wxWindow* AFenster) const {
        // Walking up the parents maps an inner widget of the list or spin field to its control;
        // the walk stops at the dialog.
        for (; AFenster != nullptr && AFenster != this; AFenster = AFenster->GetParent()) {
            if (AFenster == FSchriften)
                return TBackFontFeld::Schriftart;
            if (AFenster == FTextfarbe)
                return TBackFontFeld::Textfarbe;
            if (AFenster == FGroesse)
                return TBackFontFeld::Groesse;
            if (AFenster == FHintergrund)
                return TBackFontFeld::Hintergrund;
        }
        // The label, the bold box, the preview and the buttons are not announced fields.
        return std::nullopt;
    }

    void VorschauZeigen() {
        const TSchriftEinstellungen Neu = FZustand.Ergebnis();
        FVorschau->SetFont(AlsWxSchrift(Neu));
        FVorschau->SetForegroundColour(AlsWxFarbe(Neu.Farbe));
        FVorschau->SetBackgroundColour(AlsWxFarbe(Neu.Hintergrund));
        // Refresh repaints the control with the new colours.
        FVorschau->Refresh();
    }

    void OkGedrueckt() {
        // The state is asked again rather than relying on the button's enabled flag.
        if (!FZustand.OkFreigegebenS())
            return;
        // When the state's check fails, the dialog stays open with the focus on the text colour
        // choice.
        if (!FZustand.OkPruefen(FRueckfragen)) {
            FTextfarbe->SetFocus();
            return;
        }
        EndModal(wxID_OK);
    }

    // The state is owned by the caller and must outlive the dialog.
    TBackFontDlgZustand& FZustand;
    TRueckfragen& FRueckfragen;
    TBerichtsliste* FSchriften = nullptr;
    wxStaticText* FGroesseLabel = nullptr;
    wxSpinCtrl* FGroesse = nullptr;
    wxCheckBox* FFett = nullptr;
    wxChoice* FTextfarbe = nullptr;
    wxChoice* FHintergrund = nullptr;
    wxTextCtrl* FVorschau = nullptr;
    wxButton* FOk = nullptr;
    wxButton* FAbbrechen = nullptr;
    // The field announced last; empty while the focus is outside the announced fields.
    std::optional<TBackFontFeld> FLetztesFeld;
};

} // namespace

std::optional<TSchriftEinstellungen> SchriftEinstellungenWaehlen(wxWindow* AOwner,
                                                                 const TSchriftEinstellungen& AAktuell,
                                                                 TRueckfragen& ARueckfragen) {
    // Until the user chose a font, the windows show the system's; the dialog starts from that
    // one rather than from a default that may not even be installed.
    TSchriftEinstellungen Aktuell = AAktuell;
    if (const wxFont System = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
        !SchriftGewaehltS(AAktuell) && System.IsOk()) {
        Aktuell.Name = Utf8(System.GetFaceName());
        Aktuell.Groesse = System.GetPointSize();
    }
    // Zustand is declared before Dialog, so it is destroyed after it and the form's reference
    // stays valid throughout.
    TBackFontDlgZustand Zustand(Aktuell, InstallierteSchriften());
    TBackFontDlgForm Dialog(AOwner, Zustand, ARueckfragen);
    // On cancel the state's changes are dropped with it.
    if (Dialog.ShowModal() != wxID_OK)
        return std::nullopt;
    // Ergebnis is read only after the dialog has closed with OK.
    return Zustand.Ergebnis();
}

void ProgrammSchriftUebernehmen(const TSchriftEinstellungen& ASchrift) {
    ProgrammSchriftSetzen(AlsWxSchrift(ASchrift), AlsWxFarbe(ASchrift.Farbe),
                          AlsWxFarbe(ASchrift.Hintergrund));
}

void SchriftAufAlleFensterAnwenden() {
    // Each top-level window gets the program-wide font and colours before it is laid out again.
    for (wxWindow* Fenster : wxTopLevelWindows) {
        ProgrammSchriftAnwenden(Fenster);
        // Only dialogs recompute their size hints and so resize to the new text sizes; other
        // windows keep their size and are only laid out again.
        if (wxSizer* Sizer = Fenster->GetSizer();
            Sizer != nullptr && Fenster->IsKindOf(wxCLASSINFO(wxDialog)))
            Sizer->SetSizeHints(Fenster);
        Fenster->Layout();
        Fenster->Refresh();
    }
}

} // namespace rundora

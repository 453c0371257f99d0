/*
 * Modal dialog for the live results server: address and port choice, a start/stop switch, the URL
 * with its QR code, and the publishing folder. Edits to address, port and folder are written
 * straight into the state's public fields. The switch and the folder checkbox call state methods
 * that may name a field to send the user back to. Anzeigen then refreshes every control from the
 * state and recomputes the dialog's size, because the QR picture appears and disappears. Captions
 * and button widths are set in the overrides of the dialog base's hooks.
 */
#include "gui/live/LiveErgebnisseForm.h"

#include "gui/accessibility/Fokusansage.h"
#include "gui/accessibility/TextPopup.h"
#include "gui/accessibility/ZugaenglicherName.h"
#include "gui/app/WxText.h"
#include "gui/texts/HilfeSteuerung.h"
#include "gui/ui/DialogBasis.h"
#include "gui/ui/Fensterhilfen.h"
#include "gui/ui/Steuerelementmasse.h"
#include "live/LiveErgebnisse.h"
#include "live/LiveServer.h"
#include "texts/Format.h"

#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dcmemory.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace rundora {

namespace {

// Pixels per module, and the light margin of four modules a camera needs around the code.
constexpr int QrModulPixel = 5;
constexpr int QrRand = 4;

// Draws the code black on white with a quiet zone. For example, a code 21 modules wide gives a
// side of (21 + 2·4)·5 = 145 pixels, and module (0,0) is painted at pixel (20,20) as a 5×5 square.
wxBitmap QrBild(const TQrCode& ACode) {
    const int Seite = (ACode.Breite + 2 * QrRand) * QrModulPixel;
    wxBitmap Bild(Seite, Seite);
    wxMemoryDC Zeichnung(Bild);
    Zeichnung.SetBackground(*wxWHITE_BRUSH);
    Zeichnung.Clear();
    Zeichnung.SetPen(*wxTRANSPARENT_PEN);
    Zeichnung.SetBrush(*wxBLACK_BRUSH);
    for (int Y = 0; Y < ACode.Breite; ++Y)
        for (int X = 0; X < ACode.Breite; ++X)
            if (ACode.DunkelS(X, Y))
                Zeichnung.DrawRectangle((X + QrRand) * QrModulPixel, (Y + QrRand) * QrModulPixel,
                                        QrModulPixel, QrModulPixel);
    // Detaching the bitmap from the memory DC before returning leaves the drawing in the bitmap
    // rather than still selected into the DC.
    Zeichnung.SelectObject(wxNullBitmap);
    return Bild;
}

class TLiveErgebnisseForm : public TDialogBasis {
public:
    TLiveErgebnisseForm(wxWindow* AOwner, TLiveErgebnisseZustand& AZustand)
        : TDialogBasis(AOwner, LiveErgebnisseTexte().Titel), FZustand(AZustand),
          FTexte(LiveErgebnisseTexte()) {
        HilfeKontextSetzen(this, hiLiveErgebnisse);
        ControlsErstellen();
        LayoutErstellen();
        Binden();
        Anzeigen();
        AttachControlEnter(this);
        AnfangsfokusSetzen(FServer);
        Einrichten();
    }

protected:
    // Each label is bound to its control through BeschriftungBinden; the buttons and checkbox
    // receive their plain texts.
    void CaptionZuweisen() override {
        BeschriftungBinden(FAdresseLabel, FAdresse, FTexte.Adresse);
        BeschriftungBinden(FPortLabel, FPort, FTexte.Port);
        BeschriftungBinden(FUrlLabel, FUrl, FTexte.Url);
        BeschriftungBinden(FOrdnerLabel, FOrdner, FTexte.Ordner);
        FDurchsuchen->SetLabel(Wx(FTexte.Durchsuchen));
        FOrdnerSchalter->SetLabel(Wx(FTexte.OrdnerSchalter));
        FSchliessen->SetLabel(Wx(FTexte.Schliessen));
    }
    void SchalterEinrichten() override {
        // The three buttons are given matching sizes. The URL field is kept at least as wide as 44
        // 'n' characters, and the size hints are recomputed from the new minimums.
        SchalterAngleichen({FServer, FDurchsuchen, FSchliessen});
        FUrl->SetMinSize(wxSize(TextBreite(FUrl, std::string(44, 'n')), -1));
        GetSizer()->SetSizeHints(this);
    }

private:
    void ControlsErstellen() {
        FAdresseLabel = Beschriftung(this);
        FAdresse = new wxChoice(this, wxID_ANY);
        // The choice lists the addresses in the state's order, so FZustand.AdressIndex indexes
        // both alike.
        for (const std::string& Adresse : FZustand.Adressen())
            FAdresse->Append(Wx(Adresse));
        FPortLabel = Beschriftung(this);
        FPort = new wxTextCtrl(this, wxID_ANY, Wx(FZustand.PortText));
        TextPopupAnhaengen(FPort, TTextPopupArt::Bearbeitbar);
        // The switch, browse button, checkbox and close button start without text; CaptionZuweisen
        // gives them their labels.
        FServer = new wxButton(this, wxID_ANY, wxString());
        FUrlLabel = Beschriftung(this);
        FUrl = new wxTextCtrl(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxTE_READONLY);
        TextPopupAnhaengen(FUrl, TTextPopupArt::NurLesen);
        FQr = new wxStaticBitmap(this, wxID_ANY, wxNullBitmap);
        FOrdnerLabel = Beschriftung(this);
        FOrdner = new wxTextCtrl(this, wxID_ANY, Wx(FZustand.OrdnerText));
        TextPopupAnhaengen(FOrdner, TTextPopupArt::Bearbeitbar);
        FDurchsuchen = new wxButton(this, wxID_ANY, wxString());
        FOrdnerSchalter = new wxCheckBox(this, wxID_ANY, wxString());
        FSchliessen = new wxButton(this, wxID_CANCEL, wxString());
    }

    void LayoutErstellen() {
        // Two columns, label left and control right; spacers fill the label cell of rows that have
        // no label (switch, QR, checkbox).
        auto* Felder = new wxFlexGridSizer(2, wxSize(FromDIP(8), FromDIP(6)));
        Felder->AddGrowableCol(1);
        Felder->Add(FAdresseLabel, wxSizerFlags().CenterVertical());
        Felder->Add(FAdresse, wxSizerFlags().Expand());
        Felder->Add(FPortLabel, wxSizerFlags().CenterVertical());
        Felder->Add(FPort, wxSizerFlags().Expand());
        Felder->AddSpacer(0);
        Felder->Add(FServer);
        Felder->Add(FUrlLabel, wxSizerFlags().CenterVertical());
        Felder->Add(FUrl, wxSizerFlags().Expand());
        Felder->AddSpacer(0);
        Felder->Add(FQr);
        Felder->Add(FOrdnerLabel, wxSizerFlags().CenterVertical());
        auto* OrdnerZeile = new wxBoxSizer(wxHORIZONTAL);
        OrdnerZeile->Add(FOrdner, wxSizerFlags(1).CenterVertical().Border(wxRIGHT));
        OrdnerZeile->Add(FDurchsuchen);
        Felder->Add(OrdnerZeile, wxSizerFlags().Expand());
        Felder->AddSpacer(0);
        Felder->Add(FOrdnerSchalter);
        auto* Rahmen = new wxBoxSizer(wxVERTICAL);
        Rahmen->Add(Felder, wxSizerFlags(1).Expand().Border());
        Rahmen->Add(FSchliessen, wxSizerFlags().Right().Border());
        SetSizer(Rahmen);
    }

    void Binden() {
        FAdresse->Bind(wxEVT_CHOICE,
                       [this](wxCommandEvent&) { FZustand.AdressIndex = FAdresse->GetSelection(); });
        FPort->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { FZustand.PortText = Utf8(FPort->GetValue()); });
        FOrdner->Bind(wxEVT_TEXT,
                      [this](wxCommandEvent&) { FZustand.OrdnerText = Utf8(FOrdner->GetValue()); });
        // Started or stopped, the keyboard stays on the switch, which now says the opposite: the
        // address and port fields it came from may just have been locked.
        FServer->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
            // When the state names a field, Ausfuehren moves focus there; otherwise focus is put
            // back on the switch, whose caption has just changed.
            const auto Zurueck = FZustand.ServerUmschalten();
            Ausfuehren(Zurueck);
            if (!Zurueck)
                FServer->SetFocus();
        });
        FOrdnerSchalter->Bind(wxEVT_CHECKBOX,
                              [this](wxCommandEvent&) { Ausfuehren(FZustand.OrdnerUmschalten()); });
        // The chosen folder reaches the field through ChangeValue, which sends no text event, so
        // the state's OrdnerText is not written a second time.
        FDurchsuchen->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
            FZustand.OrdnerWaehlen();
            FOrdner->ChangeValue(Wx(FZustand.OrdnerText));
            FOrdner->SetFocus();
        });
    }

    // After an action: the controls show the new state; a refused one sends the user back to
    // the field it names.
    void Ausfuehren(std::optional<TLiveFeld> AZurueck) {
        Anzeigen();
        if (AZurueck)
            Feld(*AZurueck)->SetFocus();
    }

    void Anzeigen() {
        FAdresse->SetSelection(FZustand.AdressIndex);
        // Address and port are locked together by the same state test.
        FAdresse->Enable(FZustand.AdresseAenderbarS());
        FPort->Enable(FZustand.AdresseAenderbarS());
        FServer->SetLabel(Wx(FZustand.ServerCaption()));
        FUrl->ChangeValue(Wx(FZustand.Url()));
        const TQrCode Code = FZustand.Qr();
        // An empty code shows no picture and hides the control; the size hints below then let the
        // dialog shrink or grow with it.
        FQr->SetBitmap(Code.LeerS() ? wxNullBitmap : QrBild(Code));
        FQr->Show(!Code.LeerS());
        // The QR image is given the QrName text filled with the URL as its accessible name, since
        // the picture itself carries no text.
        ZugaenglichenNamenSetzen(FQr, Format(FTexte.QrName, {FZustand.Url()}));
        FOrdnerSchalter->SetValue(FZustand.OrdnerAnS());
        // GetSizer is checked because Anzeigen may run before a sizer is set.
        if (GetSizer())
            GetSizer()->SetSizeHints(this);
        Layout();
    }

    wxWindow* Feld(TLiveFeld AFeld) const {
        switch (AFeld) {
        case TLiveFeld::Adresse:
            return FAdresse;
        case TLiveFeld::Port:
            return FPort;
        case TLiveFeld::Ordner:
            return FOrdner;
        // Any other field value, the switch itself included, leads to the switch.
        default:
            return FServer;
        }
    }

    TLiveErgebnisseZustand& FZustand;
    TLiveErgebnisseTexte FTexte;
    wxStaticText* FAdresseLabel = nullptr;
    wxChoice* FAdresse = nullptr;
    wxStaticText* FPortLabel = nullptr;
    wxTextCtrl* FPort = nullptr;
    wxButton* FServer = nullptr;
    wxStaticText* FUrlLabel = nullptr;
    wxTextCtrl* FUrl = nullptr;
    wxStaticBitmap* FQr = nullptr;
    wxStaticText* FOrdnerLabel = nullptr;
    wxTextCtrl* FOrdner = nullptr;
    wxButton* FDurchsuchen = nullptr;
    wxCheckBox* FOrdnerSchalter = nullptr;
    wxButton* FSchliessen = nullptr;
};

} // namespace

// The state is built for this call from the service, the visible data, the prompts and the server
// addresses, and it ends with the dialog. There is no result: the only button that closes it is
// the cancel button.
void LiveErgebnisseZeigen(wxWindow* AOwner, TLiveDienst& ADienst, const TDaten& ASichtbar,
                          TRueckfragen& ARueckfragen) {
    TLiveErgebnisseZustand Zustand(ADienst, ASichtbar, ARueckfragen, LiveServerAdressen());
    TLiveErgebnisseForm Form(AOwner, Zustand);
    Form.ShowModal();
}

} // namespace rundora

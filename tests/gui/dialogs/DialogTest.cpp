// The dialog kit driven from the keyboard under a virtual X server. Keys are sent with wx's own
// simulator, which delivers them in order to the window that has the focus.
//
//   rundora_dialogtest tasten   runs every keyboard case, prints each, exit code 1 on a failure
//   rundora_dialogtest zeigen   shows the dialogs side by side until ended, for the walk through
//                               the accessibility tree (dialog_a11y.py)

#include "accessibility/Sprachausgabe.h"
#include "data/Turniertage.h"
#include "gui/accessibility/Fokusansage.h"
#include "gui/accessibility/TextPopup.h"
#include "gui/accessibility/ZugaenglicherName.h"
#include "gui/app/WxText.h"
#include "gui/ui/Berichtsliste.h"
#include "gui/ui/DialogBasis.h"
#include "gui/ui/KwTimePicker.h"
#include "gui/ui/TextMemoDlg.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/clipbrd.h>
#include <wx/combobox.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/spinbutt.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <chrono>
#include <clocale>
#include <cstdio>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace rundora {
namespace {

// A dialog like the program's edit dialogs: labels right before their fields, a time, a list.
class TBeispielDialog : public TDialogBasis {
public:
    explicit TBeispielDialog(wxWindow* AOwner) : TDialogBasis(AOwner, "Beispiel") {
        auto* Spalte = new wxBoxSizer(wxVERTICAL);
        auto Zeile = [&](const char* ALabel, wxWindow* (*AErstellen)(wxWindow*)) {
            auto* Label = new wxStaticText(this, wxID_ANY, Wx(ALabel));
            wxWindow* Feld = AErstellen(this);
            Spalte->Add(Label, wxSizerFlags().Border(wxLEFT | wxRIGHT | wxTOP));
            Spalte->Add(Feld, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT));
            return Feld;
        };
        Name = static_cast<wxTextCtrl*>(
            Zeile("&Name:", [](wxWindow* P) -> wxWindow* { return new wxTextCtrl(P, wxID_ANY); }));
        Ort = static_cast<wxComboBox*>(Zeile("&Ort:", [](wxWindow* P) -> wxWindow* {
            return new wxComboBox(P, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, 0, nullptr);
        }));
        auto* ZeitLabel = new wxStaticText(this, wxID_ANY, Wx("&Beginn:"));
        Zeit = new TTimePicker(this);
        auto* ZeitZeile = new wxBoxSizer(wxHORIZONTAL);
        ZeitZeile->Add(Zeit);
        ZeitZeile->Add(Zeit->Pfeile(), wxSizerFlags().Expand());
        Spalte->Add(ZeitLabel, wxSizerFlags().Border(wxLEFT | wxRIGHT | wxTOP));
        Spalte->Add(ZeitZeile, wxSizerFlags().Border(wxLEFT | wxRIGHT));
        auto* ListeLabel = new wxStaticText(this, wxID_ANY, Wx("&Hallen:"));
        Liste = new TBerichtsliste(this, "Hallen");
        Liste->SpalteHinzufuegen("Nr.", 50, TSpaltenAusrichtung::Rechts, 1);
        Liste->SpalteHinzufuegen("Halle", 200, TSpaltenAusrichtung::Links, 2);
        Liste->ZeileHinzufuegen({"1", "Sporthalle Nord"}, 11);
        Liste->ZeileHinzufuegen({"2", "Stadthalle Süd"}, 12);
        Liste->SetMinSize(wxSize(300, 120));
        Spalte->Add(ListeLabel, wxSizerFlags().Border(wxLEFT | wxRIGHT | wxTOP));
        Spalte->Add(Liste, wxSizerFlags(1).Expand().Border(wxLEFT | wxRIGHT));
        auto* Ok = new wxButton(this, wxID_OK, Wx("O&K"));
        Ok->SetDefault();
        Spalte->Add(Ok, wxSizerFlags().Center().Border(wxALL));
        SetSizerAndFit(Spalte);
        BeschriftungenZuordnen(this);
        TextPopupFormularAnhaengen(this);
        AttachControlEnter(this);
        AnfangsfokusSetzen(Name);
        Einrichten();
    }

    wxTextCtrl* Name = nullptr;
    wxComboBox* Ort = nullptr;
    TTimePicker* Zeit = nullptr;
    TBerichtsliste* Liste = nullptr;
};

wxDialog* OffenerDialog() {
    for (wxWindow* Fenster : wxTopLevelWindows) {
        if (auto* Dialog = wxDynamicCast(Fenster, wxDialog); Dialog != nullptr && Dialog->IsShown()) {
            return Dialog;
        }
    }
    return nullptr;
}

class TTestApp : public wxApp {
public:
    bool OnInit() override {
        std::setlocale(LC_ALL, "");
        std::setlocale(LC_NUMERIC, "C");
        if (argc < 2) {
            std::cerr << "Aufruf: rundora_dialogtest tasten|zeigen\n";
            return false;
        }
        const std::string Modus = argv[1].utf8_string();
        FTimer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
            if (FTimerAktion) {
                FTimerAktion();
            }
        });
        FHaupt = new wxFrame(nullptr, wxID_ANY, "Dialogtest", wxPoint(0, 0), wxSize(1000, 800));
        FHaupt->Show();
        SetTopWindow(FHaupt);
        if (Modus == "zeigen") {
            CallAfter([this] { Zeigen(); });
        } else {
            CallAfter([this] { Tasten(); });
        }
        return true;
    }

private:
    // Sends the keys one at a time once a dialog is shown and has the focus, so that each key
    // is handled (a menu opened, a dialog closed) before the next one comes. A key may open a
    // menu whose loop runs inside the handler that sent it; the toolkit never re-enters a timer
    // from its own handler, so every step gets a timer of its own. A dialog that does not close
    // in time ends the case as a failure.
    void TastenSenden(std::vector<std::pair<int, int>> ATasten) {
        FZeitueberschreitungS = false;
        FSchritte.clear();
        auto Rest = std::make_shared<std::vector<std::pair<int, int>>>(std::move(ATasten));
        auto ZeigerS = std::make_shared<bool>(false);
        FSchritt = [this, Rest, ZeigerS] {
            wxDialog* Dialog = OffenerDialog();
            if (Rest->empty() || FZeitueberschreitungS) {
                return;
            }
            if (Dialog == nullptr || wxWindow::FindFocus() == nullptr) {
                NaechsterSchritt();
                return;
            }
            wxUIActionSimulator Simulator;
            if (!*ZeigerS) {
                // Without a window manager the keyboard focus follows the pointer.
                Simulator.MouseMove(Dialog->GetScreenRect().GetPosition() + wxPoint(20, 20));
                *ZeigerS = true;
                NaechsterSchritt();
                return;
            }
            const auto [Taste, Modifikatoren] = Rest->front();
            Rest->erase(Rest->begin());
            NaechsterSchritt();
            Simulator.Char(Taste, Modifikatoren);
        };
        NaechsterSchritt();

        FTimerAktion = [this] {
            FZeitueberschreitungS = true;
            if (wxDialog* Dialog = OffenerDialog(); Dialog != nullptr) {
                // An open menu would keep the dialog waiting: Esc closes it first.
                wxUIActionSimulator().Char(WXK_ESCAPE);
                Dialog->EndModal(-99);
            }
        };
        FTimer.StartOnce(8000);
    }

    void SchritteBeenden() {
        FTimer.Stop();
        FSchritte.clear();
    }

    void NaechsterSchritt() {
        auto Timer = std::make_unique<wxTimer>();
        Timer->Bind(wxEVT_TIMER, [this](wxTimerEvent&) { FSchritt(); });
        Timer->StartOnce(150);
        FSchritte.push_back(std::move(Timer));
    }

    std::string FrageErgebnis(TTextMemoQuestionButtons AButtons, std::vector<std::pair<int, int>> ATasten) {
        TastenSenden(std::move(ATasten));
        const int Antwort = TextFrageZeigen(
            FHaupt, "Soll der Spielplan gelöscht werden?\nAlle Ergebnisse gehen verloren.", AButtons);
        SchritteBeenden();
        return AntwortText(Antwort);
    }

    static std::string AntwortText(int AAntwort) {
        switch (AAntwort) {
        case wxID_YES:
            return "Ja";
        case wxID_NO:
            return "Nein";
        case wxID_CANCEL:
            return "Abbrechen";
        default:
            return "unerwartet " + std::to_string(AAntwort);
        }
    }

    void Pruefen(const std::string& AName, const std::string& AIst, const std::string& ASoll) {
        const bool OkS = AIst == ASoll && !FZeitueberschreitungS;
        std::cout << (OkS ? "ok     " : "FEHLER ") << AName << ": " << AIst;
        if (FZeitueberschreitungS) {
            std::cout << " (der Dialog blieb offen und wurde beendet)";
        } else if (!OkS) {
            std::cout << " (erwartet: " << ASoll << ")";
        }
        if (!OkS) {
            ++FFehler;
        }
        FZeitueberschreitungS = false;
        std::cout << std::endl;
    }

    void Tasten() {
        using P = std::pair<int, int>;
        const auto JaNein = TTextMemoQuestionButtons::tmqbYesNo;
        const auto JaNeinAbbrechen = TTextMemoQuestionButtons::tmqbYesNoCancel;

        Pruefen("Frage: j im Text", FrageErgebnis(JaNein, {P{'j', wxMOD_NONE}}), "Ja");
        Pruefen("Frage: Enter im Text", FrageErgebnis(JaNein, {P{WXK_RETURN, wxMOD_NONE}}), "Ja");
        Pruefen("Frage: n im Text", FrageErgebnis(JaNein, {P{'n', wxMOD_NONE}}), "Nein");
        Pruefen("Frage mit zwei Schaltern: Esc", FrageErgebnis(JaNein, {P{WXK_ESCAPE, wxMOD_NONE}}), "Nein");
        Pruefen("Frage mit drei Schaltern: Esc", FrageErgebnis(JaNeinAbbrechen, {P{WXK_ESCAPE, wxMOD_NONE}}),
                "Abbrechen");
        Pruefen("Frage mit drei Schaltern: a im Text", FrageErgebnis(JaNeinAbbrechen, {P{'a', wxMOD_NONE}}),
                "Abbrechen");
        Pruefen("Frage: x tut nichts, dann Tab Tab Leertaste auf Nein",
                FrageErgebnis(JaNein, {P{'x', wxMOD_NONE}, P{WXK_TAB, wxMOD_NONE}, P{WXK_TAB, wxMOD_NONE},
                                       P{' ', wxMOD_NONE}}),
                "Nein");
        {
            // The close box: closing the window is no answer.
            FTimerAktion = [] {
                if (wxDialog* Dialog = OffenerDialog(); Dialog != nullptr) {
                    Dialog->Close();
                }
            };
            FTimer.Start(300, wxTIMER_ONE_SHOT);
            Pruefen("Frage mit zwei Schaltern: Fenster schliessen",
                    AntwortText(TextFrageZeigen(FHaupt, "Schließen?", JaNein)), "Abbrechen");
        }
        TextDialogPruefen();
        AnsagenPruefen();
        KontextmenuePruefen();

        std::cout << (FFehler == 0 ? "Alle Faelle bestanden"
                                   : "Fehlgeschlagene Faelle: " + std::to_string(FFehler))
                  << std::endl;
        SchritteBeenden();
        FHaupt->Destroy();
        FExitCode = FFehler == 0 ? 0 : 1;
    }

    void TextDialogPruefen() {
        using P = std::pair<int, int>;
        TTextMemoDialogForm Dialog(FHaupt, "Hinweis", "Zeile eins\nZeile zwei");
        Pruefen("Textdialog: Text endet mit Zeilenumbruch", Utf8(Dialog.Memo()->GetValue()),
                "Zeile eins\nZeile zwei\n");
        Pruefen("Textdialog: Breite des Besitzers weniger 2 x 25", std::to_string(Dialog.GetSize().x),
                std::to_string(FHaupt->GetSize().x - 50));
        TastenSenden({P{'c', wxMOD_NONE}});
        const int Ergebnis = Dialog.ShowModal();
        SchritteBeenden();
        Pruefen("Textdialog: c schliesst", Ergebnis == wxID_OK ? "geschlossen" : std::to_string(Ergebnis),
                "geschlossen");
    }

    void AnsagenPruefen() {
        using P = std::pair<int, int>;
        TSprachausgabeAufzeichnung Aufzeichnung;
        std::string Zeit;
        std::string Auswahl;
        {
            TBeispielDialog Dialog(FHaupt);
            Dialog.Zeit->SetZeit(Uhrzeit(8, 15));
            // Name, Ort, Beginn: "2" "9" then Tab to the list, Down selects its second row, Esc.
            TastenSenden({P{'A', wxMOD_NONE}, P{WXK_TAB, wxMOD_NONE}, P{WXK_TAB, wxMOD_NONE},
                          P{'2', wxMOD_NONE}, P{'9', wxMOD_NONE}, P{'4', wxMOD_NONE}, P{WXK_TAB, wxMOD_NONE},
                          P{WXK_DOWN, wxMOD_NONE}, P{WXK_DOWN, wxMOD_NONE}, P{WXK_ESCAPE, wxMOD_NONE}});
            Dialog.ShowModal();
            SchritteBeenden();
            Zeit = Utf8(Dialog.Zeit->GetValue());
            Auswahl = Dialog.Liste->Zelle(Dialog.Liste->Auswahl(), 1);
        }
        std::string Liste;
        std::cout << "  Angesagt:\n";
        for (const TAnsage& Ansage : Aufzeichnung.Ansagen()) {
            std::cout << "    \"" << Ansage.Text << "\"\n";
            Liste += Ansage.Text + "|";
        }
        Pruefen("Ansagen beim Durchlaufen mit Tab", Liste, "Name:|Ort:|Beginn:|Hallen|");
        Pruefen("Zeitfeld: 2 9 4 gibt 23:4_, beim Verlassen 23:04", Zeit, "23:04 ");
        Pruefen("Liste: Pfeil runter waehlt die zweite Zeile", Auswahl, "Stadthalle Süd");
    }

    void KontextmenuePruefen() {
        using P = std::pair<int, int>;
        TTextMemoDialogForm Dialog(FHaupt, "Hinweis", "Kopierbarer Text");
        // Shift+F10 opens our menu; "m" selects all, then the menu again and "k" copies.
        TastenSenden({P{WXK_F10, wxMOD_SHIFT}, P{'m', wxMOD_NONE}, P{WXK_F10, wxMOD_SHIFT},
                      P{'k', wxMOD_NONE}, P{WXK_ESCAPE, wxMOD_NONE}});
        Dialog.ShowModal();
        SchritteBeenden();
        std::string Inhalt;
        if (wxClipboardLocker Sperre; !!Sperre && wxTheClipboard->IsSupported(wxDF_UNICODETEXT)) {
            wxTextDataObject Daten;
            wxTheClipboard->GetData(Daten);
            Inhalt = Utf8(Daten.GetText());
        }
        Pruefen("Kontextmenue: Alles markieren, Kopieren", Inhalt, "Kopierbarer Text\n");
    }

    void Zeigen() {
        auto* Text = new TTextMemoDialogForm(FHaupt, "Hinweis", "Ein langer Hinweis.\nZweite Zeile.");
        auto* Frage =
            new TTextMemoQuestionForm(FHaupt, "Wirklich?", TTextMemoQuestionButtons::tmqbYesNoCancel);
        auto* Beispiel = new TBeispielDialog(FHaupt);
        Text->Show();
        Frage->Show();
        Beispiel->Show();
        std::cout << "BEREIT" << std::endl;
        // Ended by the walker; should it hang, the program ends on its own.
        FTimerAktion = [this] { FHaupt->Destroy(); };
        FTimer.Start(60000, wxTIMER_ONE_SHOT);
    }

public:
    int OnRun() override {
        wxApp::OnRun();
        return FExitCode;
    }

private:
    int FExitCode = 0;
    std::function<void()> FTimerAktion;
    wxFrame* FHaupt = nullptr;
    wxTimer FTimer;
    bool FZeitueberschreitungS = false;
    std::function<void()> FSchritt;
    std::vector<std::unique_ptr<wxTimer>> FSchritte;
    int FFehler = 0;
};

} // namespace
} // namespace rundora

wxIMPLEMENT_APP(rundora::TTestApp);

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
#include "gui/ui/ListViewBreiten.h"
#include "gui/ui/TextMemoForm.h"
#include "gui/ui/TimePicker.h"
#include "ui/Einstellungsspeicher.h"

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

std::string Zwischenablage() {
    wxClipboardLocker Sperre;
    if (!Sperre || !wxTheClipboard->IsSupported(wxDF_UNICODETEXT)) {
        return std::string();
    }
    wxTextDataObject Daten;
    wxTheClipboard->GetData(Daten);
    return Utf8(Daten.GetText());
}

// One step of a test: a key, a click, a part of a drag. Steps run one after another with the
// dialog's own handling in between.
using TSchritt = std::function<void(wxUIActionSimulator&)>;

TSchritt T(int ATaste, int AModifikatoren = wxMOD_NONE) {
    return [ATaste, AModifikatoren](wxUIActionSimulator& ASimulator) {
        ASimulator.Char(ATaste, AModifikatoren);
    };
}

// A click with the right mouse button into the control that has the focus.
TSchritt Rechtsklick() {
    return [](wxUIActionSimulator& ASimulator) {
        if (wxWindow* Fokus = wxWindow::FindFocus(); Fokus != nullptr) {
            ASimulator.MouseMove(Fokus->GetScreenRect().GetPosition() + wxPoint(10, 10));
            ASimulator.MouseClick(wxMOUSE_BTN_RIGHT);
        }
    };
}

wxDialog* OffenerDialog() {
    for (wxWindow* Fenster : wxTopLevelWindows) {
        if (auto* Dialog = dynamic_cast<wxDialog*>(Fenster); Dialog != nullptr && Dialog->IsShown()) {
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
    void TastenSenden(std::vector<TSchritt> ATasten) {
        FZeitueberschreitungS = false;
        FSchritte.clear();
        auto Rest = std::make_shared<std::vector<TSchritt>>(std::move(ATasten));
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
            const TSchritt Schritt = Rest->front();
            Rest->erase(Rest->begin());
            NaechsterSchritt();
            Schritt(Simulator);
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

    std::string FrageErgebnis(TTextMemoQuestionButtons AButtons, std::vector<TSchritt> ATasten) {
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
        const auto JaNein = TTextMemoQuestionButtons::tmqbYesNo;
        const auto JaNeinAbbrechen = TTextMemoQuestionButtons::tmqbYesNoCancel;

        Pruefen("Frage: j im Text", FrageErgebnis(JaNein, {T('j', wxMOD_NONE)}), "Ja");
        Pruefen("Frage: Enter im Text", FrageErgebnis(JaNein, {T(WXK_RETURN, wxMOD_NONE)}), "Ja");
        Pruefen("Frage: n im Text", FrageErgebnis(JaNein, {T('n', wxMOD_NONE)}), "Nein");
        Pruefen("Frage mit zwei Schaltern: Esc", FrageErgebnis(JaNein, {T(WXK_ESCAPE, wxMOD_NONE)}), "Nein");
        Pruefen("Frage mit drei Schaltern: Esc", FrageErgebnis(JaNeinAbbrechen, {T(WXK_ESCAPE, wxMOD_NONE)}),
                "Abbrechen");
        Pruefen("Frage mit drei Schaltern: a im Text", FrageErgebnis(JaNeinAbbrechen, {T('a', wxMOD_NONE)}),
                "Abbrechen");
        Pruefen("Frage: x tut nichts, dann Tab Tab Leertaste auf Nein",
                FrageErgebnis(JaNein, {T('x', wxMOD_NONE), T(WXK_TAB, wxMOD_NONE), T(WXK_TAB, wxMOD_NONE),
                                       T(' ', wxMOD_NONE)}),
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
        SpaltenbreitePruefen();

        std::cout << (FFehler == 0 ? "Alle Faelle bestanden"
                                   : "Fehlgeschlagene Faelle: " + std::to_string(FFehler))
                  << std::endl;
        SchritteBeenden();
        FHaupt->Destroy();
        FExitCode = FFehler == 0 ? 0 : 1;
    }

    void TextDialogPruefen() {
        TTextMemoDialogForm Dialog(FHaupt, "Hinweis", "Zeile eins\nZeile zwei");
        Pruefen("Textdialog: Text endet mit Zeilenumbruch", Utf8(Dialog.Memo()->GetValue()),
                "Zeile eins\nZeile zwei\n");
        // Two short lines take a small box, not the owner's width; a long text takes the widest.
        const int Breite = Dialog.GetSize().x;
        Pruefen("Textdialog: zwei kurze Zeilen, schmaler Dialog",
                Breite >= 420 && Breite < 640 ? "schmal" : std::to_string(Breite), "schmal");
        const TTextMemoDialogForm Lang(FHaupt, "Hinweis", std::string(300, 'x'));
        Pruefen("Textdialog: langer Text, breiter Dialog",
                Lang.GetSize().x >= 640 ? "breit" : std::to_string(Lang.GetSize().x), "breit");
        TastenSenden({T('c', wxMOD_NONE)});
        const int Ergebnis = Dialog.ShowModal();
        SchritteBeenden();
        Pruefen("Textdialog: c schliesst", Ergebnis == wxID_OK ? "geschlossen" : std::to_string(Ergebnis),
                "geschlossen");
    }

    void AnsagenPruefen() {
        TSprachausgabeAufzeichnung Aufzeichnung;
        std::string Zeit;
        std::string Auswahl;
        {
            TBeispielDialog Dialog(FHaupt);
            Dialog.Zeit->SetZeit(Uhrzeit(8, 15));
            // Name, Ort, Beginn: "2" "9" then Tab to the list, Down selects its second row, Esc.
            TastenSenden({T('A', wxMOD_NONE), T(WXK_TAB, wxMOD_NONE), T(WXK_TAB, wxMOD_NONE),
                          T('2', wxMOD_NONE), T('9', wxMOD_NONE), T('4', wxMOD_NONE), T(WXK_TAB, wxMOD_NONE),
                          T(WXK_DOWN, wxMOD_NONE), T(WXK_DOWN, wxMOD_NONE), T(WXK_ESCAPE, wxMOD_NONE)});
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

        // The access key of a label leads to its field.
        TBeispielDialog Dialog(FHaupt);
        Dialog.Zeit->SetZeit(Uhrzeit(8, 15));
        TastenSenden({T('b', wxMOD_ALT), T('1'), T('7'), T(WXK_ESCAPE)});
        Dialog.ShowModal();
        SchritteBeenden();
        Pruefen("Alt+B springt zum Feld hinter \"&Beginn:\"", Utf8(Dialog.Zeit->GetValue()), "17:15 ");
    }

    std::string KontextmenueKopie(const std::string& AText, std::vector<TSchritt> ATasten) {
        TTextMemoDialogForm Dialog(FHaupt, "Hinweis", AText);
        TastenSenden(std::move(ATasten));
        Dialog.ShowModal();
        SchritteBeenden();
        return Zwischenablage();
    }

    void KontextmenuePruefen() {
        // Shift+F10 opens our menu; "m" selects all, then the menu again and "k" copies.
        Pruefen("Kontextmenue mit Umschalt+F10: Alles markieren, Kopieren",
                KontextmenueKopie("Kopierbarer Text",
                                  {T(WXK_F10, wxMOD_SHIFT), T('m', wxMOD_NONE), T(WXK_F10, wxMOD_SHIFT),
                                   T('k', wxMOD_NONE), T(WXK_ESCAPE, wxMOD_NONE)}),
                "Kopierbarer Text\n");
        // The right mouse button opens ours too, not the toolkit's (which has no "m").
        Pruefen("Kontextmenue mit rechter Maustaste",
                KontextmenueKopie("Zweiter Text", {Rechtsklick(), T('m', wxMOD_NONE), Rechtsklick(),
                                                   T('k', wxMOD_NONE), T(WXK_ESCAPE, wxMOD_NONE)}),
                "Zweiter Text\n");

        // An editable combo box: the full menu, opened from the keyboard inside its edit field.
        std::string Ort;
        {
            TBeispielDialog Dialog(FHaupt);
            TastenSenden({T(WXK_TAB, wxMOD_NONE), T('H', wxMOD_SHIFT), T('a', wxMOD_NONE), T('l', wxMOD_NONE),
                          T('l', wxMOD_NONE), T('e', wxMOD_NONE), T(WXK_F10, wxMOD_SHIFT), T('m', wxMOD_NONE),
                          T(WXK_F10, wxMOD_SHIFT), T('a', wxMOD_NONE), T(WXK_ESCAPE, wxMOD_NONE)});
            Dialog.ShowModal();
            SchritteBeenden();
            Ort = Utf8(Dialog.Ort->GetValue());
        }
        const std::string Inhalt = Zwischenablage();
        Pruefen("Kontextmenue im Kombinationsfeld: Ausschneiden",
                "Feld '" + Ort + "', Ablage '" + Inhalt + "'", "Feld '', Ablage 'Halle'");
    }

    // A column border dragged with the mouse is stored by the tracker once the button is up.
    void SpaltenbreitePruefen() {
        TEinstellungsSpeicherImSpeicher Speicher;
        SetEinstellungsSpeicher(&Speicher);
        int Breite = 0;
        {
            TBeispielDialog Dialog(FHaupt);
            TListViewBreitenTracker Tracker(Dialog.Liste, "Hallen", true);
            TBerichtsliste* Liste = Dialog.Liste;
            auto Rand = [Liste] {
                const wxRect Rechteck = Liste->GetScreenRect();
                return wxPoint(Rechteck.x + Liste->SpaltenBreite(0), Rechteck.y + 8);
            };
            auto Bewegen = [Rand](int ADx) {
                return [Rand, ADx](wxUIActionSimulator& ASimulator) {
                    ASimulator.MouseMove(Rand() + wxPoint(ADx, 0));
                };
            };
            TastenSenden({Bewegen(0), [](wxUIActionSimulator& ASimulator) { ASimulator.MouseDown(); },
                          Bewegen(10), Bewegen(20), Bewegen(30),
                          [](wxUIActionSimulator& ASimulator) { ASimulator.MouseUp(); }, T(WXK_ESCAPE)});
            Dialog.ShowModal();
            SchritteBeenden();
            Breite = Liste->SpaltenBreite(0);
        }
        SetEinstellungsSpeicher(nullptr);
        const std::string Gespeichert = Speicher.Lesen("ListViewWidths.Hallen", "Tag1").value_or("nichts");
        std::cout << "  Spalte 1 nach dem Ziehen: " << Breite << " Pixel" << std::endl;
        Pruefen("Spaltenbreite gezogen und gespeichert", Gespeichert,
                Breite > 60 ? std::to_string(Breite) : "breiter als 60");
        Pruefen("Spaltenbreite: Breite der Liste gespeichert",
                Speicher.Lesen("ListViewWidths.Hallen", "ClientWidth").has_value() ? "ja" : "nein", "ja");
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

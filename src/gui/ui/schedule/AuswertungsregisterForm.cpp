/*
 * Builds and runs the two evaluation tabs of the schedule notebook: a ranking page and a scorers
 * page, each with a category radio group, a championship check box, a report list, a read-only
 * memo and buttons. All choices, rows and texts live in the evaluation state taken from the shared
 * TSpielleitungZustand; the handlers pass each user choice to it and call Anzeigen, which copies
 * that state back into the controls, adds or removes the two pages, refills a list only when its
 * stand counter changed, and enables the buttons. While Anzeigen writes into the controls FLadenS
 * is set, so the handlers ignore the events that writing raises. Column widths are worked out
 * again on each width change of a list, and output menus and copy keys end in the state's output
 * calls with the clipboard as target.
 */
#include "gui/ui/schedule/AuswertungsregisterForm.h"

#include "gui/accessibility/ZugaenglicherName.h"
#include "gui/app/WxText.h"
#include "gui/evaluation/TabellenentscheidungForm.h"
#include "gui/ui/Berichtsliste.h"
#include "gui/ui/Fensterhilfen.h"
#include "gui/ui/ListViewBreiten.h"
#include "gui/ui/Messung.h"
#include "gui/ui/Radiogruppen.h"
#include "gui/ui/Steuerelementmasse.h"
#include "gui/ui/Steuerwerte.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace rundora {

namespace {

// Index of the ranking tab in the notebook; the scorers tab always follows at Rangseite + 1,
// because Anzeigen adds the two pages in that order and Beschriften and the removal rely on it.
constexpr int Rangseite = static_cast<int>(TRegister::Rangliste);
// Output entries get the menu id base plus their position in the entry vector, so AusgabeWaehlen
// can turn the chosen id back into an entry: entry 3 gets wxID_HIGHEST + 403. Starting above
// wxID_HIGHEST keeps them apart from wx's own ids.
constexpr int AusgabeIdBasis = wxID_HIGHEST + 400;

// Flush leaves the text on the clipboard after the program ends. If the clipboard cannot be
// opened, nothing is copied and no error is reported.
void ZwischenablageSetzen(const std::string& AText) {
    if (wxTheClipboard->Open()) {
        wxTheClipboard->SetData(new wxTextDataObject(Wx(AText)));
        wxTheClipboard->Flush();
        wxTheClipboard->Close();
    }
}

// The explanation field under each list: several lines, read-only, so only the program writes into
// it.
wxTextCtrl* Memo(wxWindow* AParent) {
    return new wxTextCtrl(AParent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                          wxTE_MULTILINE | wxTE_READONLY);
}

// Writes only when the text differs, so an unchanged memo keeps its scroll position and caret;
// ChangeValue raises no text event. A new text is shown from its first line.
void Setzen(wxTextCtrl* AMemo, const std::string& AText) {
    const wxString Text = Wx(AText);
    if (AMemo->GetValue() != Text) {
        AMemo->ChangeValue(Text);
        AMemo->SetInsertionPoint(0);
    }
}

// The menu of an output button; the copy entries carry Ctrl+C and Ctrl+Shift+C.
wxMenu* AusgabeMenue(const std::vector<TAusgabeMenuEintrag>& AEintraege) {
    auto* Menue = new wxMenu;
    // Counts copy entries: the first gets Ctrl+C, the second and every later one Ctrl+Shift+C.
    int Kopien = 0;
    for (std::size_t i = 0; i < AEintraege.size(); ++i) {
        const TAusgabeMenuEintrag& E = AEintraege[i];
        // A separator still uses up its index, so each menu id keeps matching its entry's position
        // in the vector.
        if (E.Text.empty()) {
            Menue->AppendSeparator();
            continue;
        }
        wxString Text = Wx(E.Text);
        if (E.KopierenS)
            Text += ++Kopien == 1 ? "\tCtrl+C" : "\tCtrl+Shift+C";
        Menue->Append(AusgabeIdBasis + static_cast<int>(i), Text);
    }
    return Menue;
}

// The entry that copies in the given mode (0: what is shown, 1: both categories).
std::optional<TAusgabeMenuEintrag> KopierEintrag(const std::vector<TAusgabeMenuEintrag>& AEintraege,
                                                 int AModus) {
    // The first copy entry with the mode wins; with none Taste copies nothing but still reports
    // the key as handled.
    for (const TAusgabeMenuEintrag& E : AEintraege)
        if (E.KopierenS && E.Modus == AModus)
            return E;
    return std::nullopt;
}

// An output menu just below its button (AUnterhalb), else as the list's context menu; the chosen
// entry, if any.
std::optional<TAusgabeMenuEintrag> AusgabeWaehlen(const std::vector<TAusgabeMenuEintrag>& AEintraege,
                                                  wxButton* AUnterhalb, TBerichtsliste* AListe) {
    // The menu is only shown as a popup and owned here, so it is deleted when the function
    // returns.
    std::unique_ptr<wxMenu> Menue(AusgabeMenue(AEintraege));
    // With a button, the position is given in the button's parent's coordinates: the button's
    // top-left moved down by its height, so the menu opens at its lower edge. Without one it opens
    // as the list's context menu at the mouse.
    const int Wahl = AUnterhalb != nullptr
                         ? AUnterhalb->GetParent()->GetPopupMenuSelectionFromUser(
                               *Menue, AUnterhalb->GetPosition() + wxPoint(0, AUnterhalb->GetSize().y))
                         : AListe->GetPopupMenuSelectionFromUser(*Menue);
    // A dismissed menu returns an id outside the range, which maps to a negative or too large
    // index and gives no entry.
    const int Index = Wahl - AusgabeIdBasis;
    if (Index < 0 || Index >= static_cast<int>(AEintraege.size()))
        return std::nullopt;
    return AEintraege[static_cast<std::size_t>(Index)];
}

} // namespace

TAuswertungsregisterForm::TAuswertungsregisterForm(wxNotebook* ARegister, TSpielleitungZustand& AZustand,
                                                   std::function<void()> ANachAenderung)
    : FRegister(ARegister), FZustand(AZustand), FAuswertung(AZustand.Auswertung()),
      FNachAenderung(std::move(ANachAenderung)) {
    // Both pages get the notebook as parent but are not added as tabs yet; Anzeigen adds them.
    RangseiteErstellen();
    TorseiteErstellen();
    // Shown as pages only once the working copy has a match.
    FRangseite->Hide();
    FTorseite->Hide();
}

// The pages' handlers use this object, so the pages go with it rather than later with the
// notebook, whose destruction still sends them events.
TAuswertungsregisterForm::~TAuswertungsregisterForm() {
    // The width trackers were made for the two lists, so they go before the pages holding those
    // lists are deleted.
    FRangTracker.reset();
    FTorTracker.reset();
    // RemovePage only takes the page out of the notebook without deleting it; a page that is not a
    // tab at the moment is found nowhere and is deleted all the same.
    for (wxPanel* Seite : {FTorseite, FRangseite}) {
        if (const int Index = FRegister->FindPage(Seite); Index != wxNOT_FOUND)
            FRegister->RemovePage(static_cast<std::size_t>(Index));
        delete Seite;
    }
}

// Fields first, then the layout and handlers that use them; the tracker is made last, after the
// list has its columns.
void TAuswertungsregisterForm::RangseiteErstellen() {
    FRangseite = new wxPanel(FRegister);
    RangfelderErstellen();
    RangseiteAnordnen();
    RangauswahlBinden();
    RanglisteBinden();
    FRangTracker = std::make_unique<TListViewBreitenTracker>(FRangliste, "RanglisteStandard", true,
                                                             "RanglisteStatistik", 3);
}

void TAuswertungsregisterForm::RangfelderErstellen() {
    const TAuswertungsTexte& X = FAuswertung.Texte();
    wxPanel* S = FRangseite;
    // Created in the keyboard order: category, championship, evaluation, list, info, buttons.
    FRangKategorie = new TRadiogruppe(S, wxID_ANY, Wx(X.Kategorie), wxDefaultPosition, wxDefaultSize,
                                      WxListe(X.KategorieEintraege), 1, wxRA_SPECIFY_COLS);
    FRangMeisterschaft = new wxCheckBox(S, wxID_ANY, wxString());
    FLabelAuswertung = new wxStaticText(S, wxID_ANY, wxString());
    FAuswertungen = new wxChoice(S, wxID_ANY);
    FRangliste = new TBerichtsliste(S, X.Rangliste);
    // Columns 1 and 11 are left-aligned, the rest centred; the 40 DIP start width is replaced by
    // BreitenAnpassen.
    for (int i = 0; i < RangSpaltenAnzahl; ++i)
        FRangliste->SpalteHinzufuegen(
            X.RangSpalten[static_cast<std::size_t>(i)], S->FromDIP(40),
            i == 1 || i == 11 ? TSpaltenAusrichtung::Links : TSpaltenAusrichtung::Mitte, i);
    // At least twelve rows high, plus five pixels.
    FRangliste->SetMinSize(wxSize(-1, ListenHoehe(FRangliste, 12) + 5));
    FRangMemo = Memo(S);
    FEntscheidung = new wxButton(S, wxID_ANY, wxString());
    FRangStatus = new wxButton(S, wxID_ANY, wxString());
    FRangAusgabe = new wxButton(S, wxID_ANY, wxString());
}

// Category and championship box on the left, evaluation choice and buttons on the right; below
// them the list and the memo share the extra height three to one.
void TAuswertungsregisterForm::RangseiteAnordnen() {
    wxPanel* S = FRangseite;
    auto* Links = new wxBoxSizer(wxVERTICAL);
    Links->Add(FRangKategorie, wxSizerFlags().Expand());
    Links->Add(FRangMeisterschaft, wxSizerFlags().Border(wxTOP));
    auto* Auswahl = new wxBoxSizer(wxHORIZONTAL);
    Auswahl->Add(FLabelAuswertung, wxSizerFlags().CenterVertical().Border(wxRIGHT, 5));
    Auswahl->Add(FAuswertungen, wxSizerFlags(1).CenterVertical());
    auto* Schalter = new wxBoxSizer(wxHORIZONTAL);
    Schalter->Add(FEntscheidung, wxSizerFlags().Border(wxRIGHT));
    Schalter->Add(FRangStatus, wxSizerFlags().Border(wxRIGHT));
    Schalter->Add(FRangAusgabe);
    auto* Rechts = new wxBoxSizer(wxVERTICAL);
    Rechts->Add(Auswahl, wxSizerFlags().Expand());
    Rechts->Add(Schalter, wxSizerFlags().Border(wxTOP));
    auto* Kopf = new wxBoxSizer(wxHORIZONTAL);
    Kopf->Add(Links, wxSizerFlags().Border(wxRIGHT));
    Kopf->Add(Rechts, wxSizerFlags(1));
    auto* Spalte = new wxBoxSizer(wxVERTICAL);
    Spalte->Add(Kopf, wxSizerFlags().Expand().Border());
    Spalte->Add(FRangliste, wxSizerFlags(3).Expand().Border(wxLEFT | wxRIGHT));
    Spalte->Add(FRangMemo, wxSizerFlags(1).Expand().Border());
    S->SetSizer(Spalte);
    FRangMemo->SetMinSize(wxSize(-1, MemoHoehe(FRangMemo, 4)));
}

// The category, the championship and the evaluation each choose what the table shows.
void TAuswertungsregisterForm::RangauswahlBinden() {
    // The label is a plain static text, so a click on it hands the focus to the choice it names.
    FLabelAuswertung->Bind(wxEVT_LEFT_UP, [this](wxMouseEvent&) { FAuswertungen->SetFocus(); });
    FRangKategorie->Bind(wxEVT_RADIOBOX, [this](wxCommandEvent&) {
        // GTK reports an access key's choice twice (the key, then the focus it moves); the
        // second finds the category chosen already and must not say the table again.
        if (FLadenS || FRangKategorie->GetSelection() == FAuswertung.Kategorie())
            return;
        MessungBeginnen("Auswertungswechsel");
        FAuswertung.RangKategorieWaehlen(FRangKategorie->GetSelection());
        Anzeigen();
    });
    FRangMeisterschaft->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
        if (FLadenS)
            return;
        // The second argument tells the state the box on the ranking page was used; the scorers
        // page passes false.
        FAuswertung.MeisterschaftWaehlen(FRangMeisterschaft->GetValue(), true);
        Anzeigen();
    });
    FAuswertungen->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
        if (FLadenS)
            return;
        MessungBeginnen("Auswertungswechsel");
        FAuswertung.AuswertungWaehlen(FAuswertungen->GetSelection());
        Anzeigen();
    });
}

void TAuswertungsregisterForm::RanglisteBinden() {
    // A row choice only updates the memo, without a full Anzeigen.
    FRangliste->BeiAuswahl([this] {
        if (FLadenS)
            return;
        FAuswertung.RangzeileGewaehlt(FRangliste->Auswahl());
        Setzen(FRangMemo, FAuswertung.RangMemo());
    });
    FRangliste->BeiAktivierung([this](int) { FAuswertung.ErklaerungZeigen(); });
    FRangliste->BeiKontextmenue([this] { RangAusgabeZeigen(false); });
    FEntscheidung->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Entscheiden(); });
    FRangStatus->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { FAuswertung.RanglisteStatusZeigen(); });
    FRangAusgabe->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { RangAusgabeZeigen(true); });
    // Only a change of width recomputes the columns; FRangBreite keeps the last width, so height
    // changes do nothing.
    FRangliste->Bind(wxEVT_SIZE, [this](wxSizeEvent& AEvent) {
        AEvent.Skip();
        if (AEvent.GetSize().x != FRangBreite) {
            FRangBreite = AEvent.GetSize().x;
            BreitenAnpassen();
        }
    });
}

void TAuswertungsregisterForm::TorseiteErstellen() {
    FTorseite = new wxPanel(FRegister);
    TorfelderErstellen();
    TorseiteAnordnen();
    TorseiteBinden();
    FTorTracker = std::make_unique<TListViewBreitenTracker>(FTorliste, "Torschuetzenliste", true);
}

void TAuswertungsregisterForm::TorfelderErstellen() {
    const TAuswertungsTexte& X = FAuswertung.Texte();
    wxPanel* S = FTorseite;
    FTorKategorie = new TRadiogruppe(S, wxID_ANY, Wx(X.Kategorie), wxDefaultPosition, wxDefaultSize,
                                     WxListe(X.KategorieEintraege), 1, wxRA_SPECIFY_COLS);
    FTorMeisterschaft = new wxCheckBox(S, wxID_ANY, wxString());
    FTorliste = new TBerichtsliste(S, X.Torschuetzen);
    // Columns 1 and 2 are left-aligned, the rest centred, starting at 60 DIP.
    for (int i = 0; i < TorSpaltenAnzahl; ++i)
        FTorliste->SpalteHinzufuegen(
            X.TorSpalten[static_cast<std::size_t>(i)], S->FromDIP(60),
            i == 1 || i == 2 ? TSpaltenAusrichtung::Links : TSpaltenAusrichtung::Mitte, i);
    FTorliste->SetMinSize(wxSize(-1, ListenHoehe(FTorliste, 12)));
    FTorMemo = Memo(S);
    FTorStatus = new wxButton(S, wxID_ANY, wxString());
    FTorAusgabe = new wxButton(S, wxID_ANY, wxString());
}

void TAuswertungsregisterForm::TorseiteAnordnen() {
    wxPanel* S = FTorseite;
    auto* Links = new wxBoxSizer(wxVERTICAL);
    Links->Add(FTorKategorie, wxSizerFlags().Expand());
    Links->Add(FTorMeisterschaft, wxSizerFlags().Border(wxTOP));
    auto* Schalter = new wxBoxSizer(wxHORIZONTAL);
    Schalter->Add(FTorStatus, wxSizerFlags().Border(wxRIGHT));
    Schalter->Add(FTorAusgabe);
    auto* Kopf = new wxBoxSizer(wxHORIZONTAL);
    Kopf->Add(Links, wxSizerFlags().Border(wxRIGHT));
    Kopf->Add(Schalter, wxSizerFlags());
    auto* Spalte = new wxBoxSizer(wxVERTICAL);
    Spalte->Add(Kopf, wxSizerFlags().Expand().Border());
    Spalte->Add(FTorliste, wxSizerFlags(3).Expand().Border(wxLEFT | wxRIGHT));
    Spalte->Add(FTorMemo, wxSizerFlags(1).Expand().Border());
    S->SetSizer(Spalte);
    FTorMemo->SetMinSize(wxSize(-1, MemoHoehe(FTorMemo, 4)));
}

void TAuswertungsregisterForm::TorseiteBinden() {
    FTorKategorie->Bind(wxEVT_RADIOBOX, [this](wxCommandEvent&) {
        // Anzeigen gives both category groups the same category, so a choice on one page also
        // shows on the other; the same-value check skips the repeat GTK sends.
        if (FLadenS || FTorKategorie->GetSelection() == FAuswertung.Kategorie())
            return;
        FAuswertung.TorKategorieWaehlen(FTorKategorie->GetSelection());
        Anzeigen();
    });
    FTorMeisterschaft->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
        if (FLadenS)
            return;
        FAuswertung.MeisterschaftWaehlen(FTorMeisterschaft->GetValue(), false);
        Anzeigen();
    });
    // A scorer row choice is only recorded; the memo follows at the next Anzeigen.
    FTorliste->BeiAuswahl([this] {
        if (!FLadenS)
            FAuswertung.TorzeileGewaehlt(FTorliste->Auswahl());
    });
    FTorliste->BeiKontextmenue([this] { TorAusgabeZeigen(false); });
    FTorStatus->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { FAuswertung.TorschuetzenStatusZeigen(); });
    FTorAusgabe->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { TorAusgabeZeigen(true); });
    FTorliste->Bind(wxEVT_SIZE, [this](wxSizeEvent& AEvent) {
        AEvent.Skip();
        if (AEvent.GetSize().x != FTorBreite) {
            FTorBreite = AEvent.GetSize().x;
            BreitenAnpassen();
        }
    });
}

void TAuswertungsregisterForm::Beschriften() {
    const TAuswertungsTexte& X = FAuswertung.Texte();
    const TSpielleitungTexte& Fenster = FZustand.Texte();
    // Both groups have the same label, so their accessible names add the list each belongs to.
    ZugaenglichenNamenSetzen(FRangKategorie, X.Kategorie + " - " + X.Rangliste);
    ZugaenglichenNamenSetzen(FTorKategorie, X.Kategorie + " - " + X.Torschuetzen);
    for (wxCheckBox* Kasten : {FRangMeisterschaft, FTorMeisterschaft}) {
        Kasten->SetLabel(Wx(X.Meisterschaft));
        // Made without a label, the box would otherwise be named after the group before it.
        ZugaenglichenNamenSetzen(Kasten, X.Meisterschaft);
        Kasten->SetToolTip(Wx(X.MeisterschaftHint));
    }
    FLabelAuswertung->SetLabel(Wx(X.Auswertung));
    ZugaenglichenNamenSetzen(FAuswertungen, X.Auswertung);
    FEntscheidung->SetLabel(Wx(X.Entscheidung));
    FRangStatus->SetLabel(Wx(X.Status));
    FRangStatus->SetToolTip(Wx(X.RanglisteStatusHint));
    // The status buttons are named with the caption of their tab, taken from the notebook's texts
    // at Rangseite and Rangseite + 1.
    ZugaenglichenNamenSetzen(FRangStatus, X.Status + " - " + Fenster.Register[Rangseite]);
    FRangAusgabe->SetLabel(Wx(X.Ranglistenausgabe));
    FRangAusgabe->SetToolTip(Wx(X.RanglistenausgabeHint));
    FRangMemo->SetToolTip(Wx(X.RangMemoHint));
    ZugaenglichenNamenSetzen(FRangMemo, X.RangMemo);
    FTorStatus->SetLabel(Wx(X.Status));
    FTorStatus->SetToolTip(Wx(X.TorschuetzenStatusHint));
    ZugaenglichenNamenSetzen(FTorStatus, X.Status + " - " + Fenster.Register[Rangseite + 1]);
    FTorAusgabe->SetLabel(Wx(X.Torschuetzenliste));
    FTorAusgabe->SetToolTip(Wx(X.TorschuetzenlisteHint));
    FTorMemo->SetToolTip(Wx(X.TorMemoHint));
    ZugaenglichenNamenSetzen(FTorMemo, X.TorMemo);
    // The scorers' column titles are fixed; the ranking titles depend on the evaluation and are
    // set in RanglisteFuellen.
    for (std::size_t i = 0; i < X.TorSpalten.size(); ++i)
        FTorliste->SpaltenTitelSetzen(static_cast<int>(i), X.TorSpalten[i]);
}

void TAuswertungsregisterForm::SchalterEinrichten() {
    // Buttons get a minimum size from their own text and control height.
    for (wxButton* S : {FEntscheidung, FRangStatus, FRangAusgabe, FTorStatus, FTorAusgabe})
        S->SetMinSize(wxSize(SchalterBreite(S), KontrollHoehe(S)));
    // Wide enough for the longest entries a list can hold.
    int Breite = FAuswertungen->FromDIP(260);
    for (const std::string& Muster : FAuswertung.Texte().AuswahlBreitenMuster)
        Breite = std::max(Breite, TextBreite(FAuswertungen, Muster + "MM"));
    FAuswertungen->SetMinSize(
        wxSize(Breite + wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, FAuswertungen), -1));
    // Each category group is at least 170 DIP wide, more if its content needs it.
    for (wxRadioBox* Gruppe : {FRangKategorie, FTorKategorie})
        Gruppe->SetMinSize(wxSize(std::max(Gruppe->GetBestSize().x, Gruppe->FromDIP(170)), -1));
}

void TAuswertungsregisterForm::Anzeigen() {
    // The two tabs exist only while the working copy holds matches.
    const bool SichtbarS = FZustand.RegisterSichtbarS(TRegister::Rangliste);
    bool LayoutS = false;
    // A page count equal to Rangseite means the two pages are not in the notebook, since they come
    // right after the pages before them.
    if (SichtbarS && FRegister->GetPageCount() == Rangseite) {
        LayoutS = true;
        // The toolkit shows no tab for a hidden page.
        FRangseite->Show();
        FTorseite->Show();
        FRegister->AddPage(FRangseite, Wx(FZustand.RegisterCaption(TRegister::Rangliste)));
        FRegister->AddPage(FTorseite, Wx(FZustand.RegisterCaption(TRegister::Torschuetzen)));
    } else if (!SichtbarS && FRegister->GetPageCount() > Rangseite) {
        // The higher index goes first so that Rangseite still points at the ranking page.
        FRegister->RemovePage(Rangseite + 1);
        FRegister->RemovePage(Rangseite);
        FRangseite->Hide();
        FTorseite->Hide();
    }
    // From here until FLadenS is cleared, the events the writes raise are ignored by the handlers.
    FLadenS = true;
    const int Kategorie = FAuswertung.Kategorie();
    Setzen(FRangKategorie, Kategorie);
    Setzen(FTorKategorie, Kategorie);
    const bool MeisterschaftS = FAuswertung.MeisterschaftSichtbarS();
    for (wxCheckBox* Kasten : {FRangMeisterschaft, FTorMeisterschaft}) {
        // A box that changes between shown and hidden moves the controls below it, so the pages
        // need a new layout.
        LayoutS = LayoutS || Kasten->IsShown() != MeisterschaftS;
        Zeigen(Kasten, MeisterschaftS);
        Setzen(Kasten, FAuswertung.MeisterschaftS());
    }
    // The stand changes only when the state's rows changed, so unchanged rows keep the list, its
    // scroll position and selection as they are.
    if (FRangStand != FAuswertung.RangStand()) {
        FRangStand = FAuswertung.RangStand();
        RanglisteFuellen();
    }
    if (FTorStand != FAuswertung.TorStand()) {
        FTorStand = FAuswertung.TorStand();
        TorlisteFuellen();
    }
    Setzen(FRangMemo, FAuswertung.RangMemo());
    Setzen(FTorMemo, FAuswertung.TorMemo());
    Freigeben(FEntscheidung, FAuswertung.EntscheidungAktivS());
    Freigeben(FRangAusgabe, FAuswertung.RangAusgabeAktivS());
    Freigeben(FTorAusgabe, FAuswertung.TorAusgabeAktivS());
    FLadenS = false;
    // Only a shown or hidden box moves the controls below it.
    if (LayoutS) {
        FRangseite->Layout();
        FTorseite->Layout();
    }
}

void TAuswertungsregisterForm::RanglisteFuellen() {
    std::vector<wxString> Eintraege;
    for (const TAuswertungsEintrag& E : FAuswertung.Auswertungen())
        Eintraege.push_back(Wx(E.Text));
    // The choice is rebuilt only when an entry differs, so an unchanged list keeps its open state
    // and focus.
    bool GleichS = FAuswertungen->GetCount() == Eintraege.size();
    for (std::size_t i = 0; GleichS && i < Eintraege.size(); ++i)
        GleichS = FAuswertungen->GetString(static_cast<unsigned>(i)) == Eintraege[i];
    if (!GleichS) {
        FAuswertungen->Clear();
        for (const wxString& E : Eintraege)
            FAuswertungen->Append(E);
    }
    if (FAuswertungen->GetSelection() != FAuswertung.AuswertungIndex())
        FAuswertungen->SetSelection(FAuswertung.AuswertungIndex());
    const auto Titel = FAuswertung.RangSpalten();
    for (std::size_t i = 0; i < Titel.size(); ++i)
        FRangliste->SpaltenTitelSetzen(static_cast<int>(i), Titel[i]);
    // Frozen while emptied and refilled, so the list is drawn once.
    FRangliste->Freeze();
    FRangliste->Leeren();
    for (const TRanglistenZeile& Zeile : FAuswertung.Rangzeilen())
        FRangliste->ZeileHinzufuegen(std::vector<std::string>(Zeile.Zellen.begin(), Zeile.Zellen.end()),
                                     Zeile.MannschaftId + 1);
    FRangliste->Thaw();
    // The selection comes from the state after refilling, since emptying cleared it.
    FRangliste->AuswahlSetzen(FAuswertung.RangAuswahl());
    BreitenAnpassen();
}

void TAuswertungsregisterForm::TorlisteFuellen() {
    FTorliste->Freeze();
    FTorliste->Leeren();
    for (const TTorlistenZeile& Zeile : FAuswertung.Torzeilen())
        FTorliste->ZeileHinzufuegen(std::vector<std::string>(Zeile.Zellen.begin(), Zeile.Zellen.end()),
                                    Zeile.SpielerId + 1);
    FTorliste->Thaw();
    FTorliste->AuswahlSetzen(FAuswertung.TorAuswahl());
}

void TAuswertungsregisterForm::BreitenAnpassen() {
    // Setting a width can resize the list, which asks for the widths again.
    if (FBreitenS)
        return;
    FBreitenS = true;
    const TTextBreite Rang = [this](const std::string& AText) { return TextBreite(FRangliste, AText); };
    const int Rollbalken = wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, FRangliste);
    const int32_t Auswahl = FAuswertung.Auswahl();
    const auto Breiten = RangSpaltenBreiten(Auswahl, FRangliste->GetClientSize().x, Rollbalken, Rang);
    for (std::size_t i = 0; i < Breiten.size(); ++i)
        FRangliste->SpaltenBreiteSetzen(static_cast<int>(i), Breiten[i]);
    // Stored widths for the evaluation's profile then override the computed ones.
    SpaltenbreitenLaden(FRangliste, RangBreitenProfil(Auswahl), true);
    // The statistics hide their columns whatever widths were stored for them.
    if (StatistikAuswertung(Auswahl))
        for (std::size_t i = 0; i < Breiten.size(); ++i)
            if (Breiten[i] == 0)
                FRangliste->SpaltenBreiteSetzen(static_cast<int>(i), 0);
    const TTextBreite Tor = [this](const std::string& AText) { return TextBreite(FTorliste, AText); };
    const auto TorBreiten = TorSpaltenBreiten(FTorliste->GetClientSize().x, Rollbalken, Tor);
    for (std::size_t i = 0; i < TorBreiten.size(); ++i)
        FTorliste->SpaltenBreiteSetzen(static_cast<int>(i), TorBreiten[i]);
    SpaltenbreitenLaden(FTorliste, "Torschuetzenliste", true);
    FBreitenS = false;
}

wxWindow* TAuswertungsregisterForm::Ziel(TRegister ARegister) const {
    // The focus target of a tab: the list when it has rows, else the category group.
    if (ARegister == TRegister::Rangliste)
        return FRangliste->Zeilenzahl() > 0 ? static_cast<wxWindow*>(FRangliste) : FRangKategorie;
    return FTorliste->Zeilenzahl() > 0 ? static_cast<wxWindow*>(FTorliste) : FTorKategorie;
}

bool TAuswertungsregisterForm::Taste(const wxKeyEvent& AEvent) {
    const TRegister Register = FZustand.Register();
    const bool RanglisteS = Register == TRegister::Rangliste;
    const bool FokussiertS = FokusInnerhalb(RanglisteS ? FRangliste : FTorliste);
    // The command depends on the tab, on whether the focus is inside its list and on the key; no
    // command means the key is left to others.
    const auto Befehl = AuswertungsBefehlFuerTaste(Register, FokussiertS, GedrueckteTaste(AEvent));
    if (!Befehl)
        return false;
    if (*Befehl == TAuswertungsBefehl::Entscheiden) {
        Entscheiden();
        return true;
    }
    if (*Befehl == TAuswertungsBefehl::Erklaeren) {
        FAuswertung.ErklaerungZeigen();
        return true;
    }
    // The copy command copies what is shown (mode 0); the other copy command takes mode 1, both
    // categories.
    const int Modus = *Befehl == TAuswertungsBefehl::Kopieren ? 0 : 1;
    if (RanglisteS) {
        if (const auto E = KopierEintrag(RanglistenAusgabeMenue(), Modus))
            FAuswertung.RangAusgabe(*E, SichtbareSpalten(), ZwischenablageSetzen, DokumentUmgebungJetzt());
    } else if (const auto E = KopierEintrag(TorschuetzenAusgabeMenue(), Modus)) {
        FAuswertung.TorAusgabe(*E, ZwischenablageSetzen, DokumentUmgebungJetzt());
    }
    return true;
}

// A column counts as visible when its width is above zero, so columns hidden by width are left out
// of the ranking output.
TRangSpalten TAuswertungsregisterForm::SichtbareSpalten() const {
    TRangSpalten Sichtbar{};
    for (int i = 0; i < RangSpaltenAnzahl; ++i)
        Sichtbar[static_cast<std::size_t>(i)] = FRangliste->SpaltenBreite(i) > 0;
    return Sichtbar;
}

void TAuswertungsregisterForm::Entscheiden() {
    // The guard also keeps the key shortcut from deciding while the button is disabled.
    if (!FEntscheidung->IsEnabled())
        return;
    wxWindow* Fenster = wxGetTopLevelParent(FRegister);
    // The decision dialog gets the notebook's top-level window as parent.
    FZustand.Entscheiden([Fenster](TTabellenentscheidungZustand& ADialog, TSpielplan& ASpielplan) {
        return TabellenentscheidungZeigen(Fenster, ADialog, ASpielplan);
    });
    // The decision changes the ranking, so the tab is shown again and the owner is told before the
    // focus returns to a list with rows.
    Anzeigen();
    if (FNachAenderung)
        FNachAenderung();
    if (FRangliste->Zeilenzahl() > 0)
        FRangliste->SetFocus();
}

void TAuswertungsregisterForm::RangAusgabeZeigen(bool AUnterSchalterS) {
    if (!FAuswertung.RangAusgabeAktivS())
        return;
    const std::vector<TAusgabeMenuEintrag> Eintraege = RanglistenAusgabeMenue();
    // From the button the menu opens below it; from the list's context menu key or click, at the
    // list.
    if (const auto Wahl = AusgabeWaehlen(Eintraege, AUnterSchalterS ? FRangAusgabe : nullptr, FRangliste))
        FAuswertung.RangAusgabe(*Wahl, SichtbareSpalten(), ZwischenablageSetzen, DokumentUmgebungJetzt());
}

void TAuswertungsregisterForm::TorAusgabeZeigen(bool AUnterSchalterS) {
    if (!FAuswertung.TorAusgabeAktivS())
        return;
    const std::vector<TAusgabeMenuEintrag> Eintraege = TorschuetzenAusgabeMenue();
    if (const auto Wahl = AusgabeWaehlen(Eintraege, AUnterSchalterS ? FTorAusgabe : nullptr, FTorliste))
        FAuswertung.TorAusgabe(*Wahl, ZwischenablageSetzen, DokumentUmgebungJetzt());
}

} // namespace rundora

/*
 * Provides a single-selection list of rows and columns, built on the native list view on Windows
 * and on wxDataViewListCtrl elsewhere, with the same calls on both. Callers add columns, then rows
 * holding one text per column plus a long value, and read the selection back as a row index.
 * FBeiAuswahl, FBeiAktivierung, FBeiSpaltenbreite and FBeiKontextmenue report selection,
 * activation, user-dragged column widths and context-menu requests. FGemerkteBreiten holds the
 * last known column widths and FTags holds one tag per column, both indexed like the columns.
 * Space announces the selected row through speech, and on the non-Windows branch Shift+Tab leaves
 * the list without stopping on the headers.
 */
#include "gui/ui/Berichtsliste.h"

#include "accessibility/Sprachausgabe.h"
#include "gui/accessibility/ZugaenglicherName.h"
#include "gui/app/WxText.h"
#include "gui/ui/GtkSignal.h"
#include "ui/Zeilenansage.h"

#include <wx/utils.h>

namespace rundora {

namespace {

// A row is valid in [0, AZeilenzahl): with 3 rows, 0 to 2 pass, while -1 (no selection) and 3
// fail, so the row calls below do nothing or return an empty value.
bool GueltigeZeile(int AZeile, int AZeilenzahl) {
    return AZeile >= 0 && AZeile < AZeilenzahl;
}

} // namespace

#ifdef __WXMSW__

// Windows: the native list view in report mode.

namespace {

// Maps the column alignment to the list view's format; Links, and any value outside the three
// cases, gives left.
int Ausrichtung(TSpaltenAusrichtung AAusrichtung) {
    switch (AAusrichtung) {
    case TSpaltenAusrichtung::Rechts:
        return wxLIST_FORMAT_RIGHT;
    case TSpaltenAusrichtung::Mitte:
        return wxLIST_FORMAT_CENTRE;
    case TSpaltenAusrichtung::Links:
        break;
    }
    return wxLIST_FORMAT_LEFT;
}

} // namespace

TBerichtsliste::TBerichtsliste(wxWindow* AParent, const std::string& AName)
    : wxListCtrl(AParent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLC_REPORT | wxLC_SINGLE_SEL) {
    ZugaenglichenNamenSetzen(this, AName);
    SetName(Wx(AName));
    // Both selecting and deselecting call FBeiAuswahl with no row, so the callback reads Auswahl()
    // itself, and it also runs when the selection is cleared.
    Bind(wxEVT_LIST_ITEM_SELECTED, [this](wxListEvent& AEvent) {
        AEvent.Skip();
        if (FBeiAuswahl) {
            FBeiAuswahl();
        }
    });
    Bind(wxEVT_LIST_ITEM_DESELECTED, [this](wxListEvent& AEvent) {
        AEvent.Skip();
        if (FBeiAuswahl) {
            FBeiAuswahl();
        }
    });
    Bind(wxEVT_LIST_ITEM_ACTIVATED, [this](wxListEvent& AEvent) {
        AEvent.Skip();
        if (FBeiAktivierung) {
            FBeiAktivierung(static_cast<int>(AEvent.GetIndex()));
        }
    });
    // Keys that TasteNehmen does not take go on to the list's own handling.
    Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& AEvent) {
        if (!TasteNehmen(AEvent))
            AEvent.Skip();
    });
    // The header reports the end of a drag before the list has taken the new width.
    Bind(wxEVT_LIST_COL_END_DRAG, [this](wxListEvent& AEvent) {
        AEvent.Skip();
        // Deferred so the width is read only after the list has applied it; the widths are stored
        // before the callback runs.
        CallAfter([this] {
            BreitenMerken();
            if (FBeiSpaltenbreite) {
                FBeiSpaltenbreite();
            }
        });
    });
}

int TBerichtsliste::SpalteHinzufuegen(const std::string& ATitel, int ABreite,
                                      TSpaltenAusrichtung AAusrichtung, int ATag) {
    // The tag is pushed at the same index as the new column, so SpaltenTag(i) matches column i as
    // long as columns are only appended.
    const long Spalte =
        AppendColumn(Wx(ATitel), static_cast<wxListColumnFormat>(Ausrichtung(AAusrichtung)), ABreite);
    FTags.push_back(ATag);
    BreitenMerken();
    return static_cast<int>(Spalte);
}

int TBerichtsliste::Spaltenzahl() const {
    return GetColumnCount();
}

int TBerichtsliste::SpaltenBreite(int ASpalte) const {
    return ASpalte >= 0 && ASpalte < Spaltenzahl() ? GetColumnWidth(ASpalte) : 0;
}

void TBerichtsliste::SpaltenBreiteSetzen(int ASpalte, int ABreite) {
    if (ASpalte >= 0 && ASpalte < Spaltenzahl()) {
        // A negative width becomes 0, e.g. -5 gives 0; the stored widths are refreshed so this
        // change by the program stays apart from user drags.
        SetColumnWidth(ASpalte, ABreite < 0 ? 0 : ABreite);
        BreitenMerken();
    }
}

void TBerichtsliste::SpaltenTitelSetzen(int ASpalte, const std::string& ATitel) {
    if (ASpalte < 0 || ASpalte >= Spaltenzahl()) {
        return;
    }
    wxListItem Spalte;
    // Only the text is marked, so the column's width and alignment stay as they are.
    Spalte.SetMask(wxLIST_MASK_TEXT);
    Spalte.SetText(Wx(ATitel));
    SetColumn(ASpalte, Spalte);
}

int TBerichtsliste::Zeilenzahl() const {
    return GetItemCount();
}

int TBerichtsliste::ZeileHinzufuegen(const std::vector<std::string>& AZellen, long ADaten) {
    // The row is added at the end with an empty first cell, then filled by ZeileSetzen; ADaten is
    // what ZeilenDaten returns for it.
    const long Zeile = InsertItem(GetItemCount(), wxString());
    SetItemData(Zeile, ADaten);
    ZeileSetzen(static_cast<int>(Zeile), AZellen);
    return static_cast<int>(Zeile);
}

void TBerichtsliste::ZeileSetzen(int AZeile, const std::vector<std::string>& AZellen) {
    // Every column gets a value: with 3 columns and {"a"} the cells become "a", "", ""; entries
    // beyond the column count are ignored.
    for (int Spalte = 0; Spalte < Spaltenzahl(); ++Spalte) {
        const auto Index = static_cast<std::size_t>(Spalte);
        ZelleSetzen(AZeile, Spalte, Index < AZellen.size() ? AZellen[Index] : std::string());
    }
}

void TBerichtsliste::ZelleSetzen(int AZeile, int ASpalte, const std::string& AText) {
    if (GueltigeZeile(AZeile, Zeilenzahl()) && ASpalte >= 0 && ASpalte < Spaltenzahl()) {
        SetItem(AZeile, ASpalte, Wx(AText));
    }
}

std::string TBerichtsliste::Zelle(int AZeile, int ASpalte) const {
    if (!GueltigeZeile(AZeile, Zeilenzahl()) || ASpalte < 0 || ASpalte >= Spaltenzahl()) {
        return std::string();
    }
    return Utf8(GetItemText(AZeile, ASpalte));
}

long TBerichtsliste::ZeilenDaten(int AZeile) const {
    // An invalid row gives 0, the same as a row stored with data 0.
    return GueltigeZeile(AZeile, Zeilenzahl()) ? static_cast<long>(GetItemData(AZeile)) : 0;
}

void TBerichtsliste::ZeileLoeschen(int AZeile) {
    if (GueltigeZeile(AZeile, Zeilenzahl())) {
        DeleteItem(AZeile);
    }
}

void TBerichtsliste::Leeren() {
    DeleteAllItems();
}

int TBerichtsliste::Auswahl() const {
    // The first selected row, or -1 when none is selected.
    return static_cast<int>(GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED));
}

void TBerichtsliste::AuswahlSetzen(int AZeile) {
    // An invalid row, e.g. -1, clears every selected row.
    if (!GueltigeZeile(AZeile, Zeilenzahl())) {
        for (long Zeile = GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); Zeile >= 0;
             Zeile = GetNextItem(Zeile, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED)) {
            SetItemState(Zeile, 0, wxLIST_STATE_SELECTED);
        }
        return;
    }
    // Selected and focused together, so keyboard movement continues from this row, then scrolled
    // into view.
    SetItemState(AZeile, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                 wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    EnsureVisible(AZeile);
}

int TBerichtsliste::ClientBreite() const {
    return GetClientSize().x;
}

std::optional<int> TBerichtsliste::ErsteZeilenHoehe() const {
    wxRect Rechteck;
    // No height while the list is empty, when the rectangle cannot be read, or when its height is
    // not positive.
    if (Zeilenzahl() == 0 || !GetItemRect(0, Rechteck) || Rechteck.height <= 0) {
        return std::nullopt;
    }
    return Rechteck.height;
}

#else

// Linux: the GTK tree view, which readers see with its headers, cells and selection.

namespace {

// wx hands the access key of the label before the list to the scrolled window around the tree
// view, which cannot take the focus, so the key did nothing. The window's "mnemonic-activate"
// signal passes it on to the list.
int ZugriffstasteErreicht(void*, int, void* AListe) {
    // Returns 1 so GTK treats the key as handled here.
    static_cast<TBerichtsliste*>(AListe)->SetFocus();
    return 1;
}

void ZugriffstasteWeitergeben(TBerichtsliste* AListe) {
    // Bound on the window's outer widget, which is the one that receives the access key.
    GtkSignalVerbinden(AListe->GetHandle(), "mnemonic-activate",
                       reinterpret_cast<void (*)()>(&ZugriffstasteErreicht), AListe);
}

wxAlignment Ausrichtung(TSpaltenAusrichtung AAusrichtung) {
    switch (AAusrichtung) {
    case TSpaltenAusrichtung::Rechts:
        return wxALIGN_RIGHT;
    case TSpaltenAusrichtung::Mitte:
        return wxALIGN_CENTER;
    case TSpaltenAusrichtung::Links:
        break;
    }
    return wxALIGN_LEFT;
}

} // namespace

TBerichtsliste::TBerichtsliste(wxWindow* AParent, const std::string& AName)
    : wxDataViewListCtrl(AParent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxDV_SINGLE | wxDV_ROW_LINES) {
    ZugaenglichenNamenSetzen(this, AName);
    SetName(Wx(AName));
    Bind(wxEVT_DATAVIEW_SELECTION_CHANGED, [this](wxDataViewEvent& AEvent) {
        AEvent.Skip();
        if (FBeiAuswahl) {
            FBeiAuswahl();
        }
    });
    Bind(wxEVT_DATAVIEW_ITEM_ACTIVATED, [this](wxDataViewEvent& AEvent) {
        AEvent.Skip();
        if (FBeiAktivierung) {
            // The activated item is turned into its row index for the callback.
            FBeiAktivierung(ItemToRow(AEvent.GetItem()));
        }
    });
    Bind(wxEVT_IDLE, &TBerichtsliste::BeiLeerlauf, this);
    ZugriffstasteWeitergeben(this);
    GetMainWindow()->Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& AEvent) {
        if (!TasteNehmen(AEvent))
            AEvent.Skip();
    });
}

void TBerichtsliste::BeiLeerlauf(wxIdleEvent& AEvent) {
    AEvent.Skip();
    // GTK tells nobody when a column border was dragged. The list compares its widths with the
    // known ones, which costs no trip to the X server; only when they differ is the mouse asked:
    // a button held down over the list is a drag, and the drag is finished once it is released.
    std::vector<int> Breiten;
    for (int Spalte = 0; Spalte < Spaltenzahl(); ++Spalte) {
        Breiten.push_back(SpaltenBreite(Spalte));
    }
    if (!FZiehenS && Breiten == FGemerkteBreiten) {
        return;
    }
    // Example: widths {100, 80} are stored and the user drags column 0 to 120 with the button held
    // over the list, so FZiehenS is set; on the first idle after release, FZiehenS has been set
    // and {120, 80} differs, so it is stored and FBeiSpaltenbreite runs once.
    const wxMouseState Maus = wxGetMouseState();
    if (Maus.LeftIsDown()) {
        if (FZiehenS || GetScreenRect().Contains(Maus.GetPosition())) {
            FZiehenS = true;
        } else {
            // Widths the program set while the mouse was busy elsewhere.
            FGemerkteBreiten = Breiten;
        }
        return;
    }
    // After the button is released the drag state always ends; if the widths match the stored
    // ones, no callback runs.
    const bool GezogenS = FZiehenS;
    FZiehenS = false;
    if (Breiten != FGemerkteBreiten) {
        FGemerkteBreiten = Breiten;
        if (GezogenS && FBeiSpaltenbreite) {
            FBeiSpaltenbreite();
        }
    }
}

int TBerichtsliste::SpalteHinzufuegen(const std::string& ATitel, int ABreite,
                                      TSpaltenAusrichtung AAusrichtung, int ATag) {
    AppendTextColumn(Wx(ATitel), wxDATAVIEW_CELL_INERT, ABreite, Ausrichtung(AAusrichtung),
                     wxDATAVIEW_COL_RESIZABLE);
    FTags.push_back(ATag);
    const int Spalte = Spaltenzahl() - 1;
    // A width of 0 or less hides the new column, so SpaltenBreite reports 0 for it.
    if (ABreite <= 0) {
        GetColumn(static_cast<unsigned>(Spalte))->SetHidden(true);
    }
    BreitenMerken();
    return Spalte;
}

int TBerichtsliste::Spaltenzahl() const {
    return static_cast<int>(GetColumnCount());
}

int TBerichtsliste::SpaltenBreite(int ASpalte) const {
    if (ASpalte < 0 || ASpalte >= Spaltenzahl()) {
        return 0;
    }
    const wxDataViewColumn* Spalte = GetColumn(static_cast<unsigned>(ASpalte));
    // A hidden column counts as width 0, as in the native list view on Windows.
    return Spalte->IsHidden() ? 0 : Spalte->GetWidth();
}

void TBerichtsliste::SpaltenBreiteSetzen(int ASpalte, int ABreite) {
    if (ASpalte < 0 || ASpalte >= Spaltenzahl()) {
        return;
    }
    wxDataViewColumn* Spalte = GetColumn(static_cast<unsigned>(ASpalte));
    // 0 or less hides the column and keeps its old width; a positive width, e.g. 90, shows it
    // again at 90.
    if (ABreite <= 0) {
        Spalte->SetHidden(true);
    } else {
        Spalte->SetHidden(false);
        Spalte->SetWidth(ABreite);
    }
    BreitenMerken();
}

void TBerichtsliste::SpaltenTitelSetzen(int ASpalte, const std::string& ATitel) {
    if (ASpalte >= 0 && ASpalte < Spaltenzahl()) {
        GetColumn(static_cast<unsigned>(ASpalte))->SetTitle(Wx(ATitel));
    }
}

int TBerichtsliste::Zeilenzahl() const {
    return GetItemCount();
}

int TBerichtsliste::ZeileHinzufuegen(const std::vector<std::string>& AZellen, long ADaten) {
    wxVector<wxVariant> Werte;
    // One value for each current column, with missing entries padded by empty text.
    for (int Spalte = 0; Spalte < Spaltenzahl(); ++Spalte) {
        const auto Index = static_cast<std::size_t>(Spalte);
        Werte.push_back(wxVariant(Index < AZellen.size() ? Wx(AZellen[Index]) : wxString()));
    }
    AppendItem(Werte, static_cast<wxUIntPtr>(ADaten));
    // The row was appended, so its index is the last one.
    return Zeilenzahl() - 1;
}

// wx only repaints a changed cell; the tree view's cells as screen readers see them keep the old
// text until the model reports the row as changed. Each row changed is reported once.
void TBerichtsliste::ZeileSetzen(int AZeile, const std::vector<std::string>& AZellen) {
    if (!GueltigeZeile(AZeile, Zeilenzahl())) {
        return;
    }
    bool GeaendertS = false;
    for (int Spalte = 0; Spalte < Spaltenzahl(); ++Spalte) {
        const auto Index = static_cast<std::size_t>(Spalte);
        // The |= calls WertSetzen for every column even after a change is found, so all cells are
        // written before the single RowChanged.
        GeaendertS |= WertSetzen(AZeile, Spalte, Index < AZellen.size() ? AZellen[Index] : std::string());
    }
    if (GeaendertS) {
        GetStore()->RowChanged(static_cast<unsigned>(AZeile));
    }
}

void TBerichtsliste::ZelleSetzen(int AZeile, int ASpalte, const std::string& AText) {
    if (GueltigeZeile(AZeile, Zeilenzahl()) && ASpalte >= 0 && ASpalte < Spaltenzahl() &&
        WertSetzen(AZeile, ASpalte, AText)) {
        GetStore()->RowChanged(static_cast<unsigned>(AZeile));
    }
}

// Writes only when the text differs and reports whether it did; equal text leaves the store and
// the readers' view untouched.
bool TBerichtsliste::WertSetzen(int AZeile, int ASpalte, const std::string& AText) {
    const wxString Text = Wx(AText);
    const auto Zeile = static_cast<unsigned>(AZeile);
    const auto Spalte = static_cast<unsigned>(ASpalte);
    if (GetTextValue(Zeile, Spalte) == Text) {
        return false;
    }
    GetStore()->SetValueByRow(wxVariant(Text), Zeile, Spalte);
    return true;
}

std::string TBerichtsliste::Zelle(int AZeile, int ASpalte) const {
    if (!GueltigeZeile(AZeile, Zeilenzahl()) || ASpalte < 0 || ASpalte >= Spaltenzahl()) {
        return std::string();
    }
    return Utf8(GetTextValue(static_cast<unsigned>(AZeile), static_cast<unsigned>(ASpalte)));
}

long TBerichtsliste::ZeilenDaten(int AZeile) const {
    if (!GueltigeZeile(AZeile, Zeilenzahl())) {
        return 0;
    }
    // The data is stored per item, so the row is turned into its item first.
    return static_cast<long>(GetItemData(RowToItem(AZeile)));
}

void TBerichtsliste::ZeileLoeschen(int AZeile) {
    if (GueltigeZeile(AZeile, Zeilenzahl())) {
        DeleteItem(static_cast<unsigned>(AZeile));
    }
}

void TBerichtsliste::Leeren() {
    DeleteAllItems();
}

int TBerichtsliste::Auswahl() const {
    // -1 when no row is selected.
    return GetSelectedRow();
}

void TBerichtsliste::AuswahlSetzen(int AZeile) {
    if (!GueltigeZeile(AZeile, Zeilenzahl())) {
        UnselectAll();
        return;
    }
    const wxDataViewItem Eintrag = RowToItem(AZeile);
    // The current item is set before selecting, so keyboard focus and selection point to the same
    // row.
    SetCurrentItem(Eintrag);
    Select(Eintrag);
    EnsureVisible(Eintrag);
}

int TBerichtsliste::ClientBreite() const {
    return GetClientSize().x;
}

std::optional<int> TBerichtsliste::ErsteZeilenHoehe() const {
    if (Zeilenzahl() == 0) {
        return std::nullopt;
    }
    const wxRect Rechteck = GetItemRect(RowToItem(0));
    if (Rechteck.height <= 0) {
        return std::nullopt;
    }
    return Rechteck.height;
}

#endif

void TBerichtsliste::BeiKontextmenue(std::function<void()> AAktion) {
    // The events are bound only on the first call; later calls only replace the action the
    // existing handlers call.
    const bool ErstesMalS = !FBeiKontextmenue;
    FBeiKontextmenue = std::move(AAktion);
    if (!ErstesMalS)
        return;
#ifdef __WXMSW__
    Bind(wxEVT_CONTEXT_MENU, [this](wxContextMenuEvent&) { FBeiKontextmenue(); });
#else
    Bind(wxEVT_DATAVIEW_ITEM_CONTEXT_MENU, [this](wxDataViewEvent&) { FBeiKontextmenue(); });
    // The tree view keeps the Menu key and Shift+F10 to itself; they are taken before it.
    GetMainWindow()->Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& AEvent) {
        const int Taste = AEvent.GetKeyCode();
        // Only Shift alone with F10 counts, since the modifiers must equal wxMOD_SHIFT; returning
        // without Skip keeps the key from the tree view.
        if (Taste == WXK_WINDOWS_MENU || (Taste == WXK_F10 && AEvent.GetModifiers() == wxMOD_SHIFT)) {
            FBeiKontextmenue();
            return;
        }
        AEvent.Skip();
    });
#endif
}

bool TBerichtsliste::HatFokus() const {
    const wxWindow* Fokus = FindFocus();
    // The focus may be on the list itself or on a direct child, such as the main window that takes
    // the keys on GTK.
    return Fokus != nullptr && (Fokus == this || Fokus->GetParent() == this);
}

bool TBerichtsliste::TasteNehmen(const wxKeyEvent& AEvent) {
    const int Taste = AEvent.GetKeyCode();
    const int Umschalt = AEvent.GetModifiers();
    // Only plain Space is taken; with any modifier it goes on to the list.
    if (Umschalt == wxMOD_NONE && Taste == WXK_SPACE) {
        ZeileAnsagen();
        return true;
    }
#ifndef __WXMSW__
    // GTK stops on the column headers first, which say nothing useful and cannot be used.
    if (Umschalt == wxMOD_SHIFT && Taste == WXK_TAB) {
        return ZurueckAusListe();
    }
#endif
    return false;
}

// Announces the selected row as pairs of column title and cell text; does nothing when no row is
// selected.
void TBerichtsliste::ZeileAnsagen() {
    const int Zeile = Auswahl();
    if (Zeile < 0) {
        return;
    }
    std::vector<TSpaltenZelle> Zellen;
    for (int Spalte = 0; Spalte < Spaltenzahl(); ++Spalte) {
        // Hidden or zero-width columns are left out of the announcement.
        if (SpaltenBreite(Spalte) <= 0) {
            continue;
        }
#ifdef __WXMSW__
        wxListItem Kopf;
        Kopf.SetMask(wxLIST_MASK_TEXT);
        GetColumn(Spalte, Kopf);
        const wxString Titel = Kopf.GetText();
#else
        const wxString Titel = GetColumn(static_cast<unsigned>(Spalte))->GetTitle();
#endif
        Zellen.emplace_back(Utf8(Titel), Zelle(Zeile, Spalte));
    }
    SpeakText(ZeilenAnsage(Zellen), true);
}

bool TBerichtsliste::ZurueckAusListe() {
    // The last control before the list among its siblings that takes the keyboard focus.
    wxWindow* Ziel = nullptr;
    // Walks the siblings in order up to the list and keeps the last one that is shown, enabled and
    // takes keyboard focus.
    for (wxWindow* Geschwister : GetParent()->GetChildren()) {
        if (Geschwister == this)
            break;
        if (Geschwister->IsShownOnScreen() && Geschwister->IsEnabled() &&
            Geschwister->CanAcceptFocusFromKeyboard())
            Ziel = Geschwister;
    }
    // With no such sibling, false lets the key go on to the list's own handling.
    if (Ziel == nullptr)
        return false;
    Ziel->SetFocus();
    return true;
}

int TBerichtsliste::SpaltenTag(int ASpalte) const {
    // Columns without a tag, or out of range, give 0.
    return ASpalte >= 0 && static_cast<std::size_t>(ASpalte) < FTags.size()
               ? FTags[static_cast<std::size_t>(ASpalte)]
               : 0;
}

// Stores a new copy of every column's width; BeiLeerlauf compares the current widths with it to
// tell drags from the program's own changes.
void TBerichtsliste::BreitenMerken() {
    FGemerkteBreiten.clear();
    for (int Spalte = 0; Spalte < Spaltenzahl(); ++Spalte) {
        FGemerkteBreiten.push_back(SpaltenBreite(Spalte));
    }
}

} // namespace rundora

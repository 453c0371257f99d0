#pragma once

// The report list every list of the program uses: columns with headers, rows of texts, one
// selected row, column widths the user may drag. Screen readers read a different control best on
// each platform: on Windows the native list view (wxListCtrl), on Linux the GTK tree view behind
// wxDataViewListCtrl (wx draws wxListCtrl itself there, and readers see an empty panel). Use only
// the operations below, so that a list works the same on both.

#include <wx/defs.h>
#ifdef __WXMSW__
#include <wx/listctrl.h>
#else
#include <wx/dataview.h>
#endif

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace rundora {

#ifdef __WXMSW__
using TBerichtslisteBasis = wxListCtrl;
#else
using TBerichtslisteBasis = wxDataViewListCtrl;
#endif

enum class TSpaltenAusrichtung { Links, Rechts, Mitte };

class TBerichtsliste : public TBerichtslisteBasis {
public:
    // AName is the name a screen reader gives the list (usually its label's text without "&").
    TBerichtsliste(wxWindow* AParent, const std::string& AName);

    // Columns. ATag names a column independently of its position (stored widths use it).
    int SpalteHinzufuegen(const std::string& ATitel, int ABreite,
                          TSpaltenAusrichtung AAusrichtung = TSpaltenAusrichtung::Links, int ATag = 0);
    int Spaltenzahl() const;
    int SpaltenBreite(int ASpalte) const;
    // Programmatic changes never count as the user's drag.
    void SpaltenBreiteSetzen(int ASpalte, int ABreite);
    int SpaltenTag(int ASpalte) const;
    void SpaltenTitelSetzen(int ASpalte, const std::string& ATitel);
    // The width available to the columns.
    int ClientBreite() const;
    // The height of the first row as shown; empty without rows.
    std::optional<int> ErsteZeilenHoehe() const;

    // Rows. Missing cells are empty; cells beyond the columns are ignored. Indices out of range
    // read as empty and are ignored when written.
    int Zeilenzahl() const;
    int ZeileHinzufuegen(const std::vector<std::string>& AZellen, long ADaten = 0);
    void ZeileSetzen(int AZeile, const std::vector<std::string>& AZellen);
    void ZelleSetzen(int AZeile, int ASpalte, const std::string& AText);
    std::string Zelle(int AZeile, int ASpalte) const;
    long ZeilenDaten(int AZeile) const;
    void ZeileLoeschen(int AZeile);
    void Leeren();

    // The selected (and focused) row, -1 for none.
    int Auswahl() const;
    // Selects and focuses the row and scrolls it into view; -1 clears the selection.
    void AuswahlSetzen(int AZeile);

    // The list or a window inside it has the focus.
    bool HatFokus() const;

    // Called after the selection changed, when a row is activated (Enter, double click) and
    // after the user has finished dragging a column border.
    void BeiAuswahl(std::function<void()> AAktion) { FBeiAuswahl = std::move(AAktion); }
    void BeiAktivierung(std::function<void(int AZeile)> AAktion) { FBeiAktivierung = std::move(AAktion); }
    void BeiSpaltenbreite(std::function<void()> AAktion) { FBeiSpaltenbreite = std::move(AAktion); }
    // Called when the user asks for the list's context menu: right click, the Menu key or
    // Shift+F10.
    void BeiKontextmenue(std::function<void()> AAktion);

private:
    void BreitenMerken();
    // Space says the selected row with its column names; Shift+Tab leaves for the control
    // before the list. True when the key was taken.
    bool TasteNehmen(const wxKeyEvent& AEvent);
    void ZeileAnsagen();
    bool ZurueckAusListe();
#ifndef __WXMSW__
    void BeiLeerlauf(wxIdleEvent& AEvent);
    // Sets a cell without telling anybody; true when its text changed.
    bool WertSetzen(int AZeile, int ASpalte, const std::string& AText);
    bool FZiehenS = false;
#endif

    std::vector<int> FTags;
    std::vector<int> FGemerkteBreiten;
    std::function<void()> FBeiAuswahl;
    std::function<void(int)> FBeiAktivierung;
    std::function<void()> FBeiSpaltenbreite;
    std::function<void()> FBeiKontextmenue;
};

} // namespace rundora

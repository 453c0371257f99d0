/*
 * Connects a report list's column widths to the settings store. A tracker registers itself as the
 * list's column-width callback. On each finished drag it runs the optional hook, picks a profile
 * from the list's current state and saves the widths under that profile. The free functions load,
 * save or clear widths through the store from EinstellungsSpeicher, and do nothing when there is
 * no store or no list. StandVon turns a list into the snapshot (client width, plus width and tag
 * per column) that the store-side overloads work with.
 */
#include "gui/ui/ListViewBreiten.h"

#include "gui/ui/Berichtsliste.h"
#include "ui/Spaltenbreiten.h"

#include <utility>

namespace rundora {

namespace {

// Builds one snapshot of the list: its client width, and per column in index order its width and
// tag, so Breiten and Tags have one entry per column. A list without columns gives empty vectors.
TSpaltenStand StandVon(const TBerichtsliste& AListe) {
    TSpaltenStand Stand;
    Stand.ClientBreite = AListe.ClientBreite();
    for (int Spalte = 0; Spalte < AListe.Spaltenzahl(); ++Spalte) {
        Stand.Breiten.push_back(AListe.SpaltenBreite(Spalte));
        Stand.Tags.push_back(AListe.SpaltenTag(Spalte));
    }
    return Stand;
}

} // namespace

TListViewBreitenTracker::TListViewBreitenTracker(TBerichtsliste* AListView, std::string AProfil,
                                                 bool ATagVerwendenS, std::string AAlternativProfil,
                                                 int AAlternativSpalte,
                                                 std::function<void(TBerichtsliste*)> ANachBreitenAenderung)
    : FListView(AListView), FProfil(std::move(AProfil)), FTagVerwendenS(ATagVerwendenS),
      FAlternativProfil(std::move(AAlternativProfil)), FAlternativSpalte(AAlternativSpalte),
      FNachBreitenAenderung(std::move(ANachBreitenAenderung)) {
    if (FListView != nullptr) {
        // The lambda captures this, so the registration must be undone before the tracker goes
        // away. The destructor does that, and copying is deleted so that no second tracker shares
        // the registration.
        FListView->BeiSpaltenbreite([this] { NachZiehen(); });
    }
}

TListViewBreitenTracker::~TListViewBreitenTracker() {
    // The list may outlive its tracker; it must not call into a tracker that is gone.
    if (FListView != nullptr) {
        FListView->BeiSpaltenbreite(nullptr);
    }
}

void TListViewBreitenTracker::NachZiehen() {
    if (FListView == nullptr) {
        return;
    }
    // The hook runs first so that any widths it changes are in the snapshot taken below and are
    // what gets stored.
    if (FNachBreitenAenderung) {
        FNachBreitenAenderung(FListView);
    }
    // The profile depends on the list's state after the hook as well as on the main profile, the
    // alternative profile and its column.
    const std::string Profil =
        TrackerProfil(StandVon(*FListView), FProfil, FAlternativProfil, FAlternativSpalte);
    SpaltenbreitenSpeichern(FListView, Profil, FTagVerwendenS);
}

void SpaltenbreitenLaden(TBerichtsliste* AListView, const std::string& AProfil, bool ATagVerwendenS) {
    TEinstellungsSpeicher* Speicher = EinstellungsSpeicher();
    if (AListView == nullptr || Speicher == nullptr) {
        return;
    }
    const TSpaltenStand Stand = StandVon(*AListView);
    // The loop reads Stand.Breiten at the same index as the loaded widths, so the result must not
    // be longer than the list's column count.
    const std::vector<int> Breiten = SpaltenbreitenLaden(*Speicher, Stand, AProfil, ATagVerwendenS);
    for (std::size_t Spalte = 0; Spalte < Breiten.size(); ++Spalte) {
        // Only columns whose stored width differs are set, so loading widths equal to the current
        // ones makes no calls on the list.
        if (Breiten[Spalte] != Stand.Breiten[Spalte]) {
            AListView->SpaltenBreiteSetzen(static_cast<int>(Spalte), Breiten[Spalte]);
        }
    }
}

void SpaltenbreitenSpeichern(TBerichtsliste* AListView, const std::string& AProfil, bool ATagVerwendenS) {
    TEinstellungsSpeicher* Speicher = EinstellungsSpeicher();
    if (AListView == nullptr || Speicher == nullptr) {
        return;
    }
    // A width that cannot be stored is no reason to bother the user in the middle of a drag.
    SpaltenbreitenSpeichern(*Speicher, StandVon(*AListView), AProfil, ATagVerwendenS);
}

void SpaltenbreitenZuruecksetzen() {
    // Without a store there is nothing to clear, so the call is skipped silently.
    if (TEinstellungsSpeicher* Speicher = EinstellungsSpeicher(); Speicher != nullptr) {
        SpaltenbreitenZuruecksetzen(*Speicher);
    }
}

} // namespace rundora

#pragma once

// Keeps the column widths the user drags in a list: stored in the settings file under a profile
// when a drag ends, restored (scaled to the list's width) when a window lays out its lists.
// The store is the one installed with SetEinstellungsSpeicher (the settings file); without it
// widths are neither read nor stored.

#include <functional>
#include <string>

namespace rundora {

class TBerichtsliste;

class TListViewBreitenTracker {
public:
    // AAlternativProfil is used instead of AProfil while column AAlternativSpalte is hidden
    // (empty / -1: never). ANachBreitenAenderung runs after the user's drag, before storing.
    TListViewBreitenTracker(TBerichtsliste* AListView, std::string AProfil, bool ATagVerwendenS,
                            std::string AAlternativProfil = std::string(), int AAlternativSpalte = -1,
                            std::function<void(TBerichtsliste*)> ANachBreitenAenderung = nullptr);
    ~TListViewBreitenTracker();
    TListViewBreitenTracker(const TListViewBreitenTracker&) = delete;
    TListViewBreitenTracker& operator=(const TListViewBreitenTracker&) = delete;

    // What a finished drag does (the list calls it).
    void NachZiehen();

private:
    TBerichtsliste* FListView;
    std::string FProfil;
    bool FTagVerwendenS;
    std::string FAlternativProfil;
    int FAlternativSpalte;
    std::function<void(TBerichtsliste*)> FNachBreitenAenderung;
};

void SpaltenbreitenLaden(TBerichtsliste* AListView, const std::string& AProfil, bool ATagVerwendenS);
void SpaltenbreitenSpeichern(TBerichtsliste* AListView, const std::string& AProfil, bool ATagVerwendenS);
// Forgets the widths of every list (the main window's command).
void SpaltenbreitenZuruecksetzen();

} // namespace rundora

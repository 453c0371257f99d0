#pragma once

// Column widths the user dragged, kept in the settings file per list ("profile") and restored
// scaled to the list's current width. The section of a profile is "ListViewWidths." + profile;
// it holds "ClientWidth" (the list's width when stored) and one key per visible column, named
// by position ("Col0", "Col1", ...) or by the column's tag ("Tag3", ...).

#include "ui/Einstellungsspeicher.h"

#include <string>
#include <string_view>
#include <vector>

namespace rundora {

// What the widths of a list are computed from.
struct TSpaltenStand {
    int ClientBreite = 0;
    std::vector<int> Breiten;
    // One per column; only read when keys name tags.
    std::vector<int> Tags;
};

// Every profile that has ever been stored, including retired ones, so that resetting clears
// them all.
const std::vector<std::string>& SpaltenbreitenProfile();

std::string SpaltenbreitenSektion(std::string_view AProfil);

// Stores the widths of all visible columns. Nothing without columns or with an empty profile.
// False only when writing the file failed.
bool SpaltenbreitenSpeichern(TEinstellungsSpeicher& ASpeicher, const TSpaltenStand& AStand,
                             std::string_view AProfil, bool ATagVerwendenS);

// The widths to use: stored widths scaled by the list's width now over its width when stored,
// never below 20 nor above four times the list's width. Columns of width 0 (hidden by the
// program) stay hidden; columns without a stored width keep theirs.
std::vector<int> SpaltenbreitenLaden(const TEinstellungsSpeicher& ASpeicher, const TSpaltenStand& AStand,
                                     std::string_view AProfil, bool ATagVerwendenS);

// Erases every profile's section and writes the file (when there is one).
bool SpaltenbreitenZuruecksetzen(TEinstellungsSpeicher& ASpeicher);

// The profile a drag is stored under: the alternative one while its column is hidden.
std::string TrackerProfil(const TSpaltenStand& AStand, std::string_view AProfil,
                          std::string_view AAlternativProfil, int AAlternativSpalte);

} // namespace rundora

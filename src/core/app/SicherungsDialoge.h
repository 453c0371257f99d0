#pragma once

// What the two backup dialogs show and store: the choice of how many backups to keep, and the
// rows and details of the restore list.

#include "app/Sicherungen.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace rundora {

// "5", "10", "20", "50", "Unbegrenzt".
std::vector<std::string> MaxSicherungenAuswahl();
// The entry of a count: 0 is "Unbegrenzt", 5, 20 and 50 theirs, anything else "10".
int MaxSicherungenIndex(int AMax);
// The count of an entry; 10 for an index out of range.
int MaxSicherungenAusIndex(int AIndex);

// The tournament file's name of a backup: the original's, or the backup's own without index.
std::string SicherungDateiname(const TSicherungsEintrag& AEintrag);
// The original path, or "Ursprünglicher Pfad unbekannt".
std::string SicherungOriginalText(const TSicherungsEintrag& AEintrag);

// The information text of the restore dialog with the details of the selected backup (none
// selected: only the information).
std::string SicherungsInfoText(const TSicherungsEintrag* AAuswahl);

// A path shortened with "..." to fit ABreite (as AMessen measures text): the file name stays
// whole, and as much of the folder as fits, from its end.
std::string PfadKuerzen(std::string_view APfad, int ABreite,
                        const std::function<int(std::string_view)>& AMessen);

} // namespace rundora

#pragma once

// Control sizes computed from the user's font. A user may pick a very large font, so no dialog
// relies on designed sizes: texts are measured in the font a control really uses (by the GUI,
// passed in here as a measuring function) and buttons, lists and memos are sized from that,
// with fixed minimums. All sizes are in pixels.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rundora {

// The width of a text in the control's font; 0 for an empty text.
using TTextbreite = std::function<int(std::string_view)>;

enum class TSteuerelementArt { Eingabe, Schalter, Statusleiste, Optionsgruppe, Ankreuzfeld, Sonstiges };

// The text width of AText followed by one blank.
int GepolsterteBreite(const TTextbreite& ABreite, std::string_view AText);

// The line height (12 when it could not be measured) plus the control's frame.
int KontrollHoehe(int AZeilenhoehe, TSteuerelementArt AArt);

// The caption without "&" followed by "MM", padded; at least AMinimum.
int SchalterBreite(const TTextbreite& ABreite, std::string_view ACaption, int AMinimum = 75);
int AnkreuzfeldBreite(const TTextbreite& ABreite, std::string_view ACaption, int AHakenBreite);
// Every item (and the current text) with "MM", plus the scroll bar and 10; at least 80.
int AuswahlfeldBreite(const TTextbreite& ABreite, const std::vector<std::string>& AEintraege,
                      std::string_view AText, int AScrollleistenBreite, int AMinimum);
int ListenfeldBreite(const TTextbreite& ABreite, const std::vector<std::string>& AEintraege,
                     int AScrollleistenBreite, int AMinimum);
int OptionsgruppenBreite(const TTextbreite& ABreite, std::string_view ACaption,
                         const std::vector<std::string>& AEintraege, int AHakenBreite, int AMinimum);
// Items are at least 22 high; one more item's height for the caption, plus 8.
int OptionsgruppenHoehe(int AKontrollHoehe, int AAnzahl, int AMinimum);

// The height of one list row: the first shown row's when there is one, else the control height
// plus 4 (22 when that is below 18).
int ListenZeilenHoehe(std::optional<int> AErsteZeile, int AKontrollHoehe);
// A list showing n rows (n at least 1): header, rows and frame. Without a list (no control
// height) n x 24 + 30.
int ListenHoehe(std::optional<int> AKontrollHoehe, int AZeilenhoehe, int AZeilen);
// n lines (n at least 1) of a memo; without one, lines of 22.
int MemoHoehe(std::optional<int> AZeilenhoehe, int AZeilen);

// The text area a message needs: as wide as its longest line plus APolster (frame, margins,
// scroll bar), between AMinBreite and AMaxBreite; as many lines as the text takes at that width
// (a longer line wraps) between AMinZeilen and AMaxZeilen. First the width, then the lines.
std::pair<int, int> MeldungstextMasse(const TTextbreite& ABreite, std::string_view AText, int APolster,
                                      int AMinBreite, int AMaxBreite, int AMinZeilen, int AMaxZeilen);

} // namespace rundora

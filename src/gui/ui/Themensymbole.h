#pragma once

// GTK's default theme draws the mark of every ticked check box and chosen radio button from a
// vector picture, rendered anew for each such control whenever a window is built (three times
// each: the schedule window's settings tab alone costs some 60 renderings, about 30 ms of its
// opening). The theme ships the same marks as ready pixels; once at program start this points
// the two rules at those, so that nothing is rendered. Only with the default theme at its normal
// scale: any other theme, and a high-contrast one above all, keeps its own marks. Does nothing
// on other toolkits.
namespace rundora {

void ThemensymboleVorberechnetNutzen();

} // namespace rundora

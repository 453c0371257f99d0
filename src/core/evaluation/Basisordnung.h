#pragma once

// The base order shared by the standings and the qualification tables of the placeholders:
// active teams before those that left, then points, goal difference, goals and name. Penalty
// points act only through the points. Works on any row with these fields.

#include "data/Namen.h"

namespace rundora {

template <typename TZeile> bool GleicherStand(const TZeile& A, const TZeile& B) {
    return A.Punkte == B.Punkte && A.Diff == B.Diff && A.Tore == B.Tore;
}

template <typename TZeile> bool KommtInBasisordnungVor(const TZeile& A, const TZeile& B) {
    if (A.AusgeschiedenS != B.AusgeschiedenS)
        return !A.AusgeschiedenS;
    if (A.Punkte != B.Punkte)
        return A.Punkte > B.Punkte;
    if (A.Diff != B.Diff)
        return A.Diff > B.Diff;
    if (A.Tore != B.Tore)
        return A.Tore > B.Tore;
    return NamenVergleichen(A.Name, B.Name) < 0;
}

} // namespace rundora

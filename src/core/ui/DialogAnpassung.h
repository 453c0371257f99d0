#pragma once

// Where a dialog goes and how big it gets when it is fitted to the window that opened it. Pure
// arithmetic on rectangles; the GUI measures the windows and applies the result.

#include <optional>

namespace rundora {

struct TRechteck {
    int Links = 0;
    int Oben = 0;
    int Breite = 0;
    int Hoehe = 0;
    bool operator==(const TRechteck&) const = default;
};

struct TDialogAnpassung {
    TRechteck Fenster;
    // The dialog's minimum size, lowered when it would not fit.
    int MinBreite = 0;
    int MinHoehe = 0;
};

// ADialog fitted to AReferenz (the owner) inside AArbeitsbereich (the work area of the owner's
// monitor): as wide as the owner less ARand on each side (or no wider than the dialog is, unless
// ABreiteVoll), AProzent (50..100) of the owner's height (or no higher than the dialog, unless
// AHoeheVoll), centred on the owner and moved into the work area. Without an owner the dialog
// keeps its size within the work area less 20 and is centred there.
TDialogAnpassung DialogAnpassen(const TRechteck& ADialog, int AMinBreite, int AMinHoehe,
                                const std::optional<TRechteck>& AReferenz, const TRechteck& AArbeitsbereich,
                                bool ABreiteVoll, int AProzent, int ARand, bool AHoeheVoll);

struct TGroesse {
    int Breite = 0;
    int Hoehe = 0;
    bool operator==(const TGroesse&) const = default;
};

// The largest client size a dialog may take when fitted that way; ARahmen is what its border and
// caption add to the client size.
TGroesse DialogHoechstmasse(const std::optional<TRechteck>& AReferenz, const TRechteck& AArbeitsbereich,
                            int AProzent, int ARand, const TGroesse& ARahmen);

// A x B / C rounded half away from zero, as the platform's multiply-divide does.
int MulDiv(int A, int B, int C);

} // namespace rundora

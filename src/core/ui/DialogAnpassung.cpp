/*
 * Fits a dialog's rectangle and minimum size to its owner window and the work area, or computes
 * the largest client size such a fit allows. Both use the same bounds: the owner's width less
 * ARand on each side, AProzent of the owner's height held to 50..100 with rounding by `MulDiv`,
 * and the work area less 10. A floor of 180 by 160 also applies.
 */
#include "ui/DialogAnpassung.h"

#include <algorithm>
#include <cstdint>

namespace rundora {

// A zero divisor gives -1 rather than dividing. The product is formed in 64 bits so that A times B
// cannot overflow.
int MulDiv(int A, int B, int C) {
    if (C == 0) {
        return -1;
    }
    const int64_t Produkt = static_cast<int64_t>(A) * B;
    const int64_t Halb = (C < 0 ? -C : C) / 2;
    const bool NegativS = (Produkt < 0) != (C < 0);
    // Rounds the magnitude with half the divisor's magnitude added, then restores the sign:
    // MulDiv(7, 1, 2) is 4 and MulDiv(-7, 1, 2) is -4.
    const int64_t Betrag = ((Produkt < 0 ? -Produkt : Produkt) + Halb) / (C < 0 ? -C : C);
    return static_cast<int>(NegativS ? -Betrag : Betrag);
}

namespace {

int ProzentBegrenzt(int AProzent) {
    return std::clamp(AProzent, 50, 100);
}

} // namespace

TDialogAnpassung DialogAnpassen(const TRechteck& ADialog, int AMinBreite, int AMinHoehe,
                                const std::optional<TRechteck>& AReferenz, const TRechteck& AArbeitsbereich,
                                bool ABreiteVoll, int AProzent, int ARand, bool AHoeheVoll) {
    TDialogAnpassung Ergebnis;
    Ergebnis.MinBreite = AMinBreite;
    Ergebnis.MinHoehe = AMinHoehe;
    const TRechteck& A = AArbeitsbereich;

    if (!AReferenz) {
        // With no owner, a work area 1000 wide and a dialog 1200 wide give W = 980, placed at
        // A.Links + 10. The floors of 180 and 160 hold even on tiny work areas.
        const int W = std::max(std::min(ADialog.Breite, A.Breite - 20), 180);
        const int H = std::max(std::min(ADialog.Hoehe, A.Hoehe - 20), 160);
        Ergebnis.Fenster = {A.Links + (A.Breite - W) / 2, A.Oben + (A.Hoehe - H) / 2, W, H};
        return Ergebnis;
    }

    const TRechteck& R = *AReferenz;
    // An owner 800 by 600 with ARand 20 and AProzent 75 gives W = 760 and H = 450.
    int W = std::max(R.Breite - 2 * ARand, 180);
    int H = std::max(MulDiv(R.Hoehe, ProzentBegrenzt(AProzent), 100), 160);
    W = std::min(W, std::max(A.Breite - 10, 180));
    H = std::min(H, std::max(A.Hoehe - 10, 160));

    // The minimums are lowered before the dialog's own size limits W and H. They therefore never
    // exceed what the owner and the work area allow, but can exceed a dialog that was not allowed
    // full width or height.
    Ergebnis.MinBreite = std::min(AMinBreite, W);
    Ergebnis.MinHoehe = std::min(AMinHoehe, H);

    if (!ABreiteVoll) {
        W = std::min(W, ADialog.Breite);
    }
    if (!AHoeheVoll) {
        H = std::min(H, ADialog.Hoehe);
    }

    // A dialog wider than its owner gets a negative offset here and so starts left of the owner.
    int Links = R.Links + (R.Breite - W) / 2;
    int Oben = R.Oben + (R.Hoehe - H) / 2;
    // Into the work area: first the right and bottom edges, then the left and top ones, so that
    // a dialog larger than the work area shows its top left corner.
    Links = std::min(Links, A.Links + A.Breite - W);
    Oben = std::min(Oben, A.Oben + A.Hoehe - H);
    Links = std::max(Links, A.Links);
    Oben = std::max(Oben, A.Oben);
    Ergebnis.Fenster = {Links, Oben, W, H};
    return Ergebnis;
}

// No ADialog limit applies here, and without an owner there is no floor before the frame is
// subtracted. A work area of 1000 by 700 and a frame of 16 by 39 give 964 by 641.
TGroesse DialogHoechstmasse(const std::optional<TRechteck>& AReferenz, const TRechteck& AArbeitsbereich,
                            int AProzent, int ARand, const TGroesse& ARahmen) {
    TGroesse Groesse;
    if (AReferenz) {
        Groesse.Breite = std::min(std::max(AReferenz->Breite - 2 * ARand, 180), AArbeitsbereich.Breite - 10);
        Groesse.Hoehe = std::min(std::max(MulDiv(AReferenz->Hoehe, ProzentBegrenzt(AProzent), 100), 160),
                                 AArbeitsbereich.Hoehe - 10);
    } else {
        Groesse.Breite = AArbeitsbereich.Breite - 20;
        Groesse.Hoehe = AArbeitsbereich.Hoehe - 20;
    }
    Groesse.Breite = std::max(Groesse.Breite - ARahmen.Breite, 180);
    Groesse.Hoehe = std::max(Groesse.Hoehe - ARahmen.Hoehe, 160);
    return Groesse;
}

} // namespace rundora

#pragma once

// The QR code of the live address, for sighted helpers who point a phone's camera at the screen
// instead of typing the address. libqrencode does the encoding; this is only its result as plain
// data, so that the window draws it with its own means.

#include <string_view>
#include <vector>

namespace rundora {

struct TQrCode {
    // Modules per side; 0 when nothing was encoded.
    int Breite = 0;
    // Row by row, true for a dark module. The quiet zone around it is not included.
    std::vector<bool> Module;

    bool LeerS() const { return Breite == 0; }
    bool DunkelS(int AX, int AY) const { return Module[static_cast<std::size_t>(AY * Breite + AX)]; }
};

// Medium error correction (a screen photographed at an angle still reads); empty for an empty
// text or one too long for any QR code.
TQrCode QrCodeErzeugen(std::string_view AText);

} // namespace rundora

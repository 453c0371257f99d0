#include "live/QrCode.h"

#include <qrencode.h>

#include <memory>
#include <string>

namespace rundora {

TQrCode QrCodeErzeugen(std::string_view AText) {
    if (AText.empty())
        return {};
    const std::string Text(AText);
    // Version 0: the smallest that holds the text; 8-bit mode keeps the address as typed.
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> Code(
        QRcode_encodeString8bit(Text.c_str(), 0, QR_ECLEVEL_M), &QRcode_free);
    if (!Code)
        return {};
    TQrCode Ergebnis;
    Ergebnis.Breite = Code->width;
    const auto Anzahl = static_cast<std::size_t>(Code->width) * static_cast<std::size_t>(Code->width);
    Ergebnis.Module.resize(Anzahl);
    // The lowest bit of each byte is the module's colour; the others describe its role.
    for (std::size_t I = 0; I < Anzahl; ++I)
        Ergebnis.Module[I] = (Code->data[I] & 1) != 0;
    return Ergebnis;
}

} // namespace rundora

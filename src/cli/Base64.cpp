/*
 * Converts bytes to and from standard Base64 text with '=' padding. Base64Kodieren turns every
 * three bytes into four characters of Alphabet. Base64Dekodieren reverses this through ZeichenWert
 * and refuses any text the encoder could not have produced.
 */
#include "cli/Base64.h"

#include <array>

namespace rundora {

namespace {

// The index of each character is its 6-bit value, so the encoder and ZeichenWert share this one
// table.
constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Gives -1 for any character outside the alphabet, including '=', so padding anywhere but its
// allowed slots ends in a refusal.
int ZeichenWert(char AZeichen) {
    const auto Position = Alphabet.find(AZeichen);
    return Position == std::string_view::npos ? -1 : static_cast<int>(Position);
}

} // namespace

std::string Base64Kodieren(const std::vector<uint8_t>& ADaten) {
    std::string Ergebnis;
    // Four characters for each started group of three bytes; for 4 bytes, (4 + 2) / 3 * 4 = 8.
    Ergebnis.reserve((ADaten.size() + 2) / 3 * 4);
    std::size_t i = 0;
    // Whole 3-byte groups: "Man" (77, 97, 110) packs to 24 bits and splits into 19, 22, 5, 46,
    // giving "TWFu".
    for (; i + 2 < ADaten.size(); i += 3) {
        const uint32_t Block = (uint32_t{ADaten[i]} << 16) | (uint32_t{ADaten[i + 1]} << 8) | ADaten[i + 2];
        Ergebnis += Alphabet[(Block >> 18) & 63];
        Ergebnis += Alphabet[(Block >> 12) & 63];
        Ergebnis += Alphabet[(Block >> 6) & 63];
        Ergebnis += Alphabet[Block & 63];
    }
    const std::size_t Rest = ADaten.size() - i;
    // One leftover byte gives two characters and two pads, so "M" becomes "TQ=="; two leftover
    // bytes give three characters and one pad.
    if (Rest == 1) {
        const uint32_t Block = uint32_t{ADaten[i]} << 16;
        Ergebnis += Alphabet[(Block >> 18) & 63];
        Ergebnis += Alphabet[(Block >> 12) & 63];
        Ergebnis += "==";
    } else if (Rest == 2) {
        const uint32_t Block = (uint32_t{ADaten[i]} << 16) | (uint32_t{ADaten[i + 1]} << 8);
        Ergebnis += Alphabet[(Block >> 18) & 63];
        Ergebnis += Alphabet[(Block >> 12) & 63];
        Ergebnis += Alphabet[(Block >> 6) & 63];
        Ergebnis += '=';
    }
    return Ergebnis;
}

std::optional<std::vector<uint8_t>> Base64Dekodieren(std::string_view AText) {
    // An empty text passes and yields an empty vector.
    if (AText.size() % 4 != 0) {
        return std::nullopt;
    }
    std::vector<uint8_t> Ergebnis;
    Ergebnis.reserve(AText.size() / 4 * 3);
    for (std::size_t i = 0; i < AText.size(); i += 4) {
        const bool LetzterBlockS = i + 4 == AText.size();
        std::array<int, 4> Werte{};
        int Fuellzeichen = 0;
        for (int k = 0; k < 4; ++k) {
            const char Zeichen = AText[i + k];
            // '=' counts as padding only in the third or fourth slot of the last block; elsewhere
            // ZeichenWert refuses it.
            if (Zeichen == '=' && LetzterBlockS && k >= 2) {
                Werte[k] = 0;
                ++Fuellzeichen;
                continue;
            }
            // Padding may only close the text, never stand before a data character.
            if (Fuellzeichen > 0) {
                return std::nullopt;
            }
            Werte[k] = ZeichenWert(Zeichen);
            if (Werte[k] < 0) {
                return std::nullopt;
            }
        }
        const uint32_t Block = (static_cast<uint32_t>(Werte[0]) << 18) |
                               (static_cast<uint32_t>(Werte[1]) << 12) |
                               (static_cast<uint32_t>(Werte[2]) << 6) | static_cast<uint32_t>(Werte[3]);
        // Canonical form only: the bits that padding drops must be zero, so every byte sequence
        // has exactly one text.
        if ((Fuellzeichen == 1 && (Block & 0xFF) != 0) || (Fuellzeichen == 2 && (Block & 0xFFFF) != 0)) {
            return std::nullopt;
        }
        // Two pads leave one byte, one pad leaves two, and none leaves three.
        Ergebnis.push_back(static_cast<uint8_t>(Block >> 16));
        if (Fuellzeichen < 2) {
            Ergebnis.push_back(static_cast<uint8_t>((Block >> 8) & 0xFF));
        }
        if (Fuellzeichen < 1) {
            Ergebnis.push_back(static_cast<uint8_t>(Block & 0xFF));
        }
    }
    return Ergebnis;
}

} // namespace rundora

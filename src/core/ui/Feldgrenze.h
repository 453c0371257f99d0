#pragma once

// A text field that takes at most a number of characters says so when a key (or a paste) finds
// it full, instead of swallowing the characters in silence: a screen reader echoes every letter
// typed, and only the program can tell that the last ones never arrived. Said once, and again
// only after the text was shorter than the limit or the field was left.
//
//   TFeldgrenze Grenze(MaxHallennameZeichen);
//   if (const auto Text = Grenze.Voll()) Ansagen(*Text);   // the field refused characters
//   Grenze.TextGeaendert(Laenge);                          // at every change of the text
//   Grenze.Verlassen();                                    // the focus left the field

#include <cstddef>
#include <optional>
#include <string>

namespace rundora {

// "höchstens 20 Zeichen"
std::string HoechstensZeichenText(std::size_t AZeichen);

class TFeldgrenze {
public:
    explicit TFeldgrenze(std::size_t AZeichen) : FZeichen(AZeichen) {}

    std::size_t Zeichen() const { return FZeichen; }
    // The field refused characters: what to say, the first time only.
    std::optional<std::string> Voll();
    // The text now has AZeichen characters.
    void TextGeaendert(std::size_t AZeichen);
    void Verlassen() { FGesagtS = false; }

private:
    std::size_t FZeichen;
    bool FGesagtS = false;
};

} // namespace rundora

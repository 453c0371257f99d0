#include "accessibility/ScreenReaderDriver.h"

#include <utility>

namespace rundora {

TScreenReaderDriver::TScreenReaderDriver(std::string AName, bool AHasSpeechS, bool AHasBrailleS)
    : FName(std::move(AName)), FHasSpeechS(AHasSpeechS), FHasBrailleS(AHasBrailleS) {}

bool TScreenReaderDriver::SpeakAndBraille(const std::string& AText, bool AInterruptS) {
    // Both always: a braille user without speech must still get the text.
    const bool GesprochenS = Speak(AText, AInterruptS);
    const bool GezeigtS = Braille(AText);
    return GesprochenS || GezeigtS;
}

} // namespace rundora

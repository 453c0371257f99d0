#pragma once

// One screen reader that the program talks to directly. Each platform brings its own drivers
// (JAWS and NVDA on Windows, speech-dispatcher on Linux); tests bring a recording one.

#include <string>

namespace rundora {

class TScreenReaderDriver {
public:
    TScreenReaderDriver(std::string AName, bool AHasSpeechS, bool AHasBrailleS);
    virtual ~TScreenReaderDriver() = default;
    TScreenReaderDriver(const TScreenReaderDriver&) = delete;
    TScreenReaderDriver& operator=(const TScreenReaderDriver&) = delete;

    const std::string& Name() const { return FName; }
    bool HasSpeech() const { return FHasSpeechS; }
    bool HasBraille() const { return FHasBrailleS; }

    // Speaks AText; AInterruptS stops what is being spoken first.
    virtual bool Speak(const std::string& AText, bool AInterruptS) = 0;
    virtual bool Braille(const std::string& AText) = 0;
    virtual bool IsSpeaking() = 0;
    virtual bool Silence() = 0;
    // The reader runs and can be reached right now. Asked before every output, so that a reader
    // started or quit while the program runs is followed.
    virtual bool IsActive() = 0;
    // Speech and braille at once.
    virtual bool Output(const std::string& AText, bool AInterruptS) = 0;
    // The reader speaks the label of every control that gets the focus by itself, from the
    // accessibility tree; an announcement of ours would say it a second time.
    virtual bool LiestFokusSelbstS() const { return false; }

protected:
    // What most drivers do for Output: both are always attempted; true when either worked.
    bool SpeakAndBraille(const std::string& AText, bool AInterruptS);

private:
    std::string FName;
    bool FHasSpeechS;
    bool FHasBrailleS;
};

} // namespace rundora

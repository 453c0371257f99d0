// The settings file reader under coverage-guided fuzzing. Besides crashes, memory errors and
// slow inputs it checks that what it reads is stable: writing it out and reading that again
// gives the same file.

#include "app/Einstellungsdatei.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

using namespace rundora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ASize) {
    const TIniDatei Ini = TIniDatei::AusText(std::string_view(reinterpret_cast<const char*>(AData), ASize));
    for (const auto& Sektion : Ini.Sektionen()) {
        (void)Ini.LiesGanzzahl(Sektion, "Wert", 0);
        (void)Ini.LiesBool(Sektion, "Schalter", false);
    }
    const std::string Text = Ini.Text();
    if (TIniDatei::AusText(Text).Text() != Text) {
        std::fprintf(stderr, "the settings read back differ from those written\n");
        std::abort();
    }
    return 0;
}

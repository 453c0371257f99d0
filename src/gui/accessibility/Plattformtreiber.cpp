/*
 * Gives a factory that builds a fresh driver list each time it is called. A non-empty
 * RUNDORA_SPRACHPROTOKOLL yields a file driver alone; otherwise the list holds this platform's
 * drivers in order.
 */
#include "gui/accessibility/Plattformtreiber.h"

#include "accessibility/Sprachausgabe.h"
#include "gui/app/WxText.h"
#include "texts/Sprache.h"

#ifdef _WIN32
#include "gui/accessibility/ScreenReaderDriverJAWS.h"
#include "gui/accessibility/ScreenReaderDriverNVDA.h"
#else
#include "gui/accessibility/ScreenReaderDriverSpeechd.h"
#endif

#include <wx/utils.h>

namespace rundora {

TDriverFactory PlattformTreiber() {
    return [] {
        std::vector<std::unique_ptr<TScreenReaderDriver>> Liste;
        wxString Protokoll;
        // An empty value counts as unset, so the platform drivers are used.
        if (wxGetEnv("RUNDORA_SPRACHPROTOKOLL", &Protokoll) && !Protokoll.empty()) {
            Liste.push_back(std::make_unique<TDateiProtokollTreiber>(PfadAusWx(Protokoll)));
            return Liste;
        }
#ifdef _WIN32
        Liste.push_back(std::make_unique<TScreenReaderDriverJAWS>());
        Liste.push_back(std::make_unique<TScreenReaderDriverNVDA>());
#else
        Liste.push_back(
            std::make_unique<TScreenReaderDriverSpeechd>(ScreenReaderLaeuft, ActiveLanguageCode()));
#endif
        return Liste;
    };
}

} // namespace rundora

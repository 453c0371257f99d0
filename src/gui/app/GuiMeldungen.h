#pragma once

#include "app/Meldungen.h"

#include <string>

namespace rundora {

// An error box with an OK button over the active window.
void FehlerZeigen(const std::string& AText);

// The engine's message sink for the desktop program: whatever the engine was asked to report
// itself ends up in a native message box, which screen readers read out.
class TGuiMeldungen : public TMeldungen {
public:
    void Fehler(const std::string& AText) override;
};

} // namespace rundora

#pragma once

// How the engine reaches the user when an operation was asked to report on its own (a load that
// shows its error). The program installs a sink that shows a message box; without one, nothing
// is shown.

#include <string>

namespace rundora {

class TMeldungen {
public:
    virtual ~TMeldungen() = default;
    virtual void Fehler(const std::string& AText) = 0;
};

// The sink in use, or nullptr. Not owned.
TMeldungen* Meldungen();
void SetMeldungen(TMeldungen* AMeldungen);

} // namespace rundora

/*
 * Holds the process-wide message sink as a plain, unowned pointer, initially null.
 */
#include "app/Meldungen.h"

namespace rundora {

namespace {
TMeldungen* GMeldungen = nullptr;
}

TMeldungen* Meldungen() {
    return GMeldungen;
}
void SetMeldungen(TMeldungen* AMeldungen) {
    GMeldungen = AMeldungen;
}

} // namespace rundora

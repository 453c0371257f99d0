#pragma once

// A watch for the desktop tests: access keys that a shown window hands out twice. Pressing such
// a key leads only to the first of its controls, so the others cannot be reached by it; the
// watch catches this in every window and every language the tests open.

#include <memory>

class wxTimer;

namespace rundora {

// When the environment variable RUNDORA_ZUGRIFFSTASTEN_PROTOKOLL names a file: a timer that
// looks at every shown window a few times a second and appends each clash of access keys among
// its visible controls to that file, once, with the window's title. Otherwise nothing. The
// caller keeps the timer until the program ends.
std::unique_ptr<wxTimer> ZugriffstastenPruefungStarten();

} // namespace rundora

#pragma once

// Timings for the benchmark scripts that drive the program: when RUNDORA_MESSPROTOKOLL names a
// file, an action begun with MessungBeginnen is written there as "<name> <milliseconds>" as soon
// as the program is idle again, that is, once the action and the redrawing it caused are done.
// Without the variable nothing is measured.

namespace rundora {

void MessungBeginnen(const char* AName);
// A step timed by its caller, written at once as "<name> <milliseconds>".
void MessungEintragen(const char* AName, double AMillisekunden);

} // namespace rundora

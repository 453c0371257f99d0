#pragma once

// What differs between the consoles of Linux and Windows; each platform has its file
// (Konsole*.cpp).
//
// Standard input and output as byte streams. Windows opens them in text mode, which turns every
// LF written into CR LF (a CSV cell's CR LF would come out as CR CR LF) and stops reading at a
// Ctrl+Z byte; commands whose output or input must pass byte for byte switch that off. Elsewhere
// the streams carry bytes anyway.
//
// Ctrl+C for a command that runs until the user stops it (serve): instead of ending the process
// on the spot, the request is noted, and the command finishes its work and returns normally.

namespace rundora {

void StandardausgabeBinaer();
void StandardeingabeBinaer();

// From now on Ctrl+C (on Linux also SIGTERM, on Windows also Ctrl+Break and closing the console
// window) only notes the request to stop.
void AbbruchAbfangen();
// True once such a request came.
bool AbbruchVerlangtS();

} // namespace rundora

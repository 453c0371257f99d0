#pragma once

// Standard input and output as byte streams. Windows opens them in text mode, which turns every
// LF written into CR LF (a CSV cell's CR LF would come out as CR CR LF) and stops reading at a
// Ctrl+Z byte; commands whose output or input must pass byte for byte switch that off. Elsewhere
// the streams carry bytes anyway. Each platform has its file (Konsole*.cpp).

namespace rundora {

void StandardausgabeBinaer();
void StandardeingabeBinaer();

} // namespace rundora

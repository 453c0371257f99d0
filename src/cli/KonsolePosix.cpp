#ifndef _WIN32

#include "cli/Konsole.h"

namespace rundora {

void StandardausgabeBinaer() {}

void StandardeingabeBinaer() {}

} // namespace rundora

#endif

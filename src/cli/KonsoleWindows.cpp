#ifdef _WIN32

#include "cli/Konsole.h"

#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <iostream>

namespace rundora {

void StandardausgabeBinaer() {
    std::cout.flush();
    std::fflush(stdout);
    _setmode(_fileno(stdout), _O_BINARY);
}

void StandardeingabeBinaer() {
    _setmode(_fileno(stdin), _O_BINARY);
}

} // namespace rundora

#endif

#ifndef _WIN32

// On POSIX systems wx turns the parameters into wide strings through the C locale, which garbles
// every non-ASCII file name when the program runs without a UTF-8 locale. The bytes are kept
// here before wx sees them: they are the file names as the file system knows them.

#include "gui/app/RundoraApp.h"

namespace {
std::vector<std::string> GParameter;
}

std::vector<std::string> rundora::Programmparameter() {
    return GParameter;
}

wxIMPLEMENT_APP_NO_MAIN(rundora::TRundoraApp);

int main(int argc, char** argv) {
    for (int I = 1; I < argc; ++I) {
        GParameter.emplace_back(argv[I]);
    }
    return wxEntry(argc, argv);
}

#endif

#ifdef _WIN32

// Windows hands the command line over as UTF-16, which wx keeps intact.

#include "gui/app/RundoraApp.h"
#include "gui/app/WxText.h"

std::vector<std::string> rundora::Programmparameter() {
    std::vector<std::string> Parameter;
    for (int I = 1; I < wxGetApp().argc; ++I) {
        Parameter.push_back(Utf8(wxGetApp().argv[I]));
    }
    return Parameter;
}

wxIMPLEMENT_APP(rundora::TRundoraApp);

#endif

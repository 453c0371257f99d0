#ifdef _WIN32

// A named mutex per user, and a DDE service of the same name for the hand-over.

#include "gui/app/Einzelinstanz.h"
#include "gui/app/WxText.h"

#include <wx/utils.h>

namespace rundora {

TEinzelinstanzOrte EinzelinstanzOrte() {
    const std::string Name = "Rundora-" + Utf8(wxGetUserId());
    TEinzelinstanzOrte Orte;
    Orte.Sperrname = Name;
    Orte.Dienst = Name;
    return Orte;
}

} // namespace rundora

#endif

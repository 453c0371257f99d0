/*
 * Engine errors appear in a native error box titled with the version; Fehler forwards there.
 */
#include "gui/app/GuiMeldungen.h"

#include "gui/app/Versionstitel.h"
#include "gui/app/WxText.h"

#include <wx/msgdlg.h>

namespace rundora {

void FehlerZeigen(const std::string& AText) {
    wxMessageBox(Wx(AText), Wx(Versionstitel()), wxOK | wxICON_ERROR);
}

void TGuiMeldungen::Fehler(const std::string& AText) {
    FehlerZeigen(AText);
}

} // namespace rundora

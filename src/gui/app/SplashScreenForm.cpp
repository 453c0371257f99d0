/*
 * Loads an optional splash picture from disk and shows it in a borderless, always-on-top frame
 * that is sized to the picture and centred on the screen. A missing or unreadable file gives no
 * frame at all. The picture's path is the executable's path with its extension replaced by ".ss".
 */
#include "gui/app/SplashScreenForm.h"

#include "gui/app/WxText.h"

#include <wx/image.h>
#include <wx/log.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stdpaths.h>

namespace rundora {

TSplashScreenForm* TSplashScreenForm::Erstellen(const std::filesystem::path& ABild) {
    std::error_code Fehler;
    // A missing path or a folder fails here without an exception, because the error_code overload
    // reports through Fehler.
    if (!std::filesystem::is_regular_file(ABild, Fehler))
        return nullptr;
    if (!wxImage::FindHandler(wxBITMAP_TYPE_JPEG))
        wxImage::AddHandler(new wxJPEGHandler);
    // A broken picture is no reason for a message at start.
    wxLogNull Still;
    const wxString Pfad = Wx(PfadNachUtf8(ABild));
    wxImage Bild;
    // JPEG is tried first, then BMP; success with either one goes on.
    if (!Bild.LoadFile(Pfad, wxBITMAP_TYPE_JPEG) && !Bild.LoadFile(Pfad, wxBITMAP_TYPE_BMP))
        return nullptr;
    if (!Bild.IsOk() || Bild.GetWidth() <= 0 || Bild.GetHeight() <= 0)
        return nullptr;
    return new TSplashScreenForm(Bild);
}

TSplashScreenForm::TSplashScreenForm(const wxImage& ABild)
    : wxFrame(nullptr, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
              wxBORDER_NONE | wxFRAME_NO_TASKBAR | wxSTAY_ON_TOP) {
    auto* Bild = new wxStaticBitmap(this, wxID_ANY, wxBitmap(ABild));
    auto* Rahmen = new wxBoxSizer(wxVERTICAL);
    Rahmen->Add(Bild);
    SetSizerAndFit(Rahmen);
    CentreOnScreen();
}

std::filesystem::path SplashBildDatei() {
    std::filesystem::path Pfad = PfadAusWx(wxStandardPaths::Get().GetExecutablePath());
    // For example, a program at /opt/x/prog gives /opt/x/prog.ss, and prog.exe gives prog.ss.
    Pfad.replace_extension(".ss");
    return Pfad;
}

} // namespace rundora

#pragma once

// The optional picture shown while the program starts: a file beside the program with the
// program's name and the extension ".ss", a JPEG or a Windows bitmap.

#include <wx/frame.h>

#include <filesystem>

namespace rundora {

class TSplashScreenForm : public wxFrame {
public:
    // Nothing when the file cannot be read as a picture: then there is no splash at all.
    static TSplashScreenForm* Erstellen(const std::filesystem::path& ABild);

private:
    explicit TSplashScreenForm(const wxImage& ABild);
};

// The splash picture's file for the running program.
std::filesystem::path SplashBildDatei();

} // namespace rundora

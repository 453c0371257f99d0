#pragma once

// Single values of the settings file, read before the main window (and with it the full settings
// handling) exists: the start language and the splash switch.

#include <filesystem>
#include <string>
#include <string_view>

namespace rundora {

// The value of AKey in section ASektion, trimmed. Section and key names are compared without
// regard to case, as INI files on Windows are. A missing file, section or key, or a file that
// cannot be read, gives AStandard. Never throws.
std::string EinstellungLesen(const std::filesystem::path& ADatei, std::string_view ASektion,
                             std::string_view AKey, std::string_view AStandard);

// Where the settings file lives: in the user's application-data folder (Windows: %APPDATA%,
// elsewhere: $XDG_CONFIG_HOME or ~/.config), in a folder "Rundora"; without such a folder,
// beside the program.
std::filesystem::path StartEinstellungsdatei();

} // namespace rundora

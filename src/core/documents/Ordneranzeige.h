#pragma once

// "Show in folder" after a document was saved: the file manager opens the file's folder with the
// file selected, or at least the folder.

#include <filesystem>
#include <string>
#include <vector>

namespace rundora {

// "file://" and the absolute path with every byte outside the unreserved characters and "/"
// percent-encoded, as file managers expect it over D-Bus.
std::string DateiUri(const std::filesystem::path& ADatei);

// The desktop-neutral request to the file manager: a gdbus call of
// org.freedesktop.FileManager1.ShowItems for the file.
std::vector<std::string> OrdnerAnzeigenAufruf(const std::filesystem::path& ADatei);

// Shows the file selected in its folder (on Windows through explorer "/select,"; elsewhere over
// D-Bus, else by opening the folder). False when nothing could be shown.
bool DateiImOrdnerZeigen(const std::filesystem::path& ADatei);

} // namespace rundora

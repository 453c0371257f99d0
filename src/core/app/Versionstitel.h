#pragma once

#include <string>

namespace rundora {

// "Rundora V1.0.0 (Beta 2)": the end of the main window's caption and the caption of the
// program's own message boxes.
std::string Versionstitel();

} // namespace rundora

#pragma once

// The version title lives in the engine (the main window's rules use it); this header keeps the
// desktop program's include working.
#include "app/Versionstitel.h"

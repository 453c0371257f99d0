#pragma once

// The two text sections every document draws on. Keys in "ScheduleDirect" that end in "Html"
// hold markup and go into a document as they are; every other text is escaped where it is used.

#include "texts/Sprache.h"

#include <string>
#include <string_view>

namespace rundora {

// A text of the schedule window (section "Schedule").
inline std::string PlanText(std::string_view AKey, std::string_view ADefault) {
    return Translate("Schedule", AKey, ADefault);
}

// A text of section "ScheduleDirect".
inline std::string DirektText(std::string_view AKey, std::string_view ADefault) {
    return Translate("ScheduleDirect", AKey, ADefault);
}

} // namespace rundora

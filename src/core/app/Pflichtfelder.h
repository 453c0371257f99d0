#pragma once

// What a dialog says when OK is refused because a required field is blank. OK stays enabled and
// in the Tab order: a user who cannot see a greyed-out button learns from the refusal which field
// is missing, and the dialog moves the focus there.

#include <string>
#include <string_view>

namespace rundora {

// "Verein fehlt: bitte ausfüllen." for the label "&Verein:" (access key and colon dropped).
std::string PflichtfeldFehltText(std::string_view ABeschriftung);

} // namespace rundora

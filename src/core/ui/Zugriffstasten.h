#pragma once

// Access keys of captions ("&Ja" -> "j"), which button a typed character presses while the
// focus is in a read-only text, and which keys a window hands out twice.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rundora {

// The character after a single "&", lower-cased (UTF-8); "&&" is a literal "&" and skipped.
// Empty when the caption has no access key.
std::optional<std::string> Zugriffstaste(std::string_view ACaption);

// The index of the one caption whose access key is AZeichen (compared without regard to case),
// or -1 when none or more than one match.
int SchalterFuerZeichen(const std::vector<std::string>& ACaptions, char32_t AZeichen);

// Access keys used by more than one of the captions shown together in a window, in the order of
// their first use; each as the key and the captions that share it, e.g.
// "Alt+T: \"Use na&tion\", \"Add &team\"". Empty when every key is unique. A "&" before a space
// is taken for text, not for a key.
std::vector<std::string> DoppelteZugriffstasten(const std::vector<std::string>& ACaptions);

} // namespace rundora

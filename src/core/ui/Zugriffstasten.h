#pragma once

// The one place for the "&" of captions: a single "&" marks the next character as the access key
// ("&Ja" -> Alt+J), "&&" shows one "&". Here are the caption without its mark, a data text made safe
// for a caption, the access key itself, which button a typed character presses while the focus is
// in a read-only text, and which keys a window hands out twice. Texts that are spoken or shown as
// data (team names, announcements) never pass through these rules: "Müller & Söhne" stays whole.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rundora {

// A caption as it is shown and read: a single "&" (the access key mark) removed, "&&" as one "&".
std::string OhneZugriffstaste(std::string_view ACaption);

// A command's name as said in a sentence: "&Spielplan...\tCtrl+P" as "Spielplan" (no access key,
// shortcut or trailing dots).
std::string Befehlsname(std::string_view ACaption);

// A data text (a team or file name) for a caption, shown as typed: every "&" doubled, so that none
// marks an access key.
std::string AmpersandVerdoppeln(std::string_view AText);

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

#pragma once

#include <stdexcept>
#include <string>

namespace rundora {

// A failure of the data layer. It carries the text to show, already translated; the command
// that started the action catches it and reports it.
class TDatenFehler : public std::runtime_error {
public:
    explicit TDatenFehler(const std::string& AText) : std::runtime_error(AText) {}
};

} // namespace rundora

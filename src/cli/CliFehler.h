#pragma once

#include <stdexcept>
#include <string>

namespace rundora {

// Exit statuses of rundora-cli; scripts rely on them.
inline constexpr int ExitErfolg = 0;
inline constexpr int ExitAbgelehnt = 1;   // refused by the rules (limits of teams, logo, texts)
inline constexpr int ExitFehleingabe = 2; // bad input, unreadable or unwritable file

// A command that cannot go on: the text to print (already translated) and the exit status.
class TCliFehler : public std::runtime_error {
public:
    TCliFehler(const std::string& AText, int AStatus) : std::runtime_error(AText), FStatus(AStatus) {}
    int Status() const { return FStatus; }

private:
    int FStatus;
};

} // namespace rundora

#ifdef _WIN32

#include "gui/app/Updater.h"

namespace rundora {

// The Windows build has no HTTP client yet: every check ends without an answer, which the
// update check treats like an unreachable server (nothing is offered).
std::optional<std::string> HttpAbrufen(const std::string&, const THttpGrenzen&,
                                       const std::function<bool()>&) {
    return std::nullopt;
}

} // namespace rundora

#endif

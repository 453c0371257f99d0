#pragma once

// Why the system refused a file operation, in the user's language. The system's own texts come
// in the language of the system (English on most Linux machines, whatever the program's language
// is) and inside a German message read like a foreign body; the reasons a user meets every day
// (a full disk, a folder without write permission, a file held by another program) have texts
// of ours. Everything else keeps the system's own text.

#include <string>
#include <system_error>

namespace rundora {

std::string Systemgrund(const std::error_code& AFehler);
// The same for an errno value of the C library.
std::string SystemgrundAusErrno(int AErrno);

} // namespace rundora

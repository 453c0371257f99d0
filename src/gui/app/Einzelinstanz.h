#pragma once

// Only one copy of the program runs per user. A second start hands its file name (made absolute
// in its own working folder) to the running copy, which brings itself forward and opens the file,
// and then ends without showing anything.

#include <functional>
#include <memory>
#include <string>

class wxServerBase;
class wxSingleInstanceChecker;

namespace rundora {

// Where the lock and the hand-over channel live; each platform says it in its own file
// (EinzelinstanzPosix.cpp, EinzelinstanzWindows.cpp).
struct TEinzelinstanzOrte {
    std::string Sperrname;
    // Folder of the lock file; empty: the toolkit's default.
    std::string Sperrordner;
    // The channel's service name: a socket path on POSIX systems, a name on Windows.
    std::string Dienst;
};
TEinzelinstanzOrte EinzelinstanzOrte();

class TEinzelinstanz {
public:
    // Receives a file name from a second start (empty when it named none).
    using TEmpfaenger = std::function<void(const std::string& ADatei)>;

    TEinzelinstanz();
    ~TEinzelinstanz();
    TEinzelinstanz(const TEinzelinstanz&) = delete;
    TEinzelinstanz& operator=(const TEinzelinstanz&) = delete;

    // True for the first copy.
    bool ErsteInstanz() const;

    // The first copy listens for second starts.
    bool Lauschen(TEmpfaenger AEmpfaenger);

    // A second copy hands its file name over; false when no running copy could be reached.
    bool Uebergeben(const std::string& ADatei);

private:
    std::unique_ptr<wxSingleInstanceChecker> FPruefer;
    std::unique_ptr<wxServerBase> FServer;
    TEinzelinstanzOrte FOrte;
};

} // namespace rundora

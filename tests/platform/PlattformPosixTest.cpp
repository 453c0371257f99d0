/*
 * Checks the POSIX side of the platform layer in two parts. GleicheSitzung is expected to tell
 * from two environment lists whether a screen reader process belongs to this program's session.
 * EinzelinstanzOrte derives the lock folder and IPC path of the single-instance lock from
 * XDG_RUNTIME_DIR. TUmgebung sets or clears that variable for the length of one scope and then
 * restores it, so one case cannot change what the next one sees.
 */
#ifndef _WIN32

#include "gui/accessibility/ScreenReaderDriverSpeechd.h"
#include "gui/app/Einzelinstanz.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace rundora {
namespace {

// Sets an environment variable for one test and puts the old value back.
class TUmgebung {
public:
    TUmgebung(const char* AName, const char* AWert) : FName(AName) {
        // The value is copied before setenv runs, because a later setenv may overwrite the storage
        // that getenv's pointer refers to.
        if (const char* Alt = std::getenv(AName)) {
            FAlt = Alt;
        }
        // A null AWert unsets the variable, which lets a test cover the case where the variable is
        // absent, as distinct from empty.
        if (AWert) {
            ::setenv(AName, AWert, 1);
        } else {
            ::unsetenv(AName);
        }
    }
    // An absent old value is unset again rather than set to an empty string, so "unset" and
    // "empty" stay different after the test.
    ~TUmgebung() {
        if (FAlt) {
            ::setenv(FName.c_str(), FAlt->c_str(), 1);
        } else {
            ::unsetenv(FName.c_str());
        }
    }
    // A copy would restore the old value a second time, possibly after another TUmgebung had
    // changed the variable.
    TUmgebung(const TUmgebung&) = delete;
    TUmgebung& operator=(const TUmgebung&) = delete;

private:
    std::string FName;
    // An empty optional means the variable did not exist; an empty string means it existed but was
    // empty.
    std::optional<std::string> FAlt;
};

// A screen reader counts only in the session it reads: another login of the same user (another
// display, another session bus) has its own.
TEST(PlattformPosix, ScreenReaderOfTheSameSessionOnly) {
    // Eigene is this program's environment, Andere the environment of the reader's process, and
    // GleichS the expected answer.
    struct TFall {
        const char* Name;
        std::vector<std::string> Eigene, Andere;
        bool GleichS;
    };
    const std::vector<std::string> Hier = {"DISPLAY=:0",
                                           "DBUS_SESSION_BUS_ADDRESS=unix:path=/run/user/1000/bus"};
    // In the table, only variables that both sides name are compared. HOME is ignored, a missing
    // DISPLAY on either side still counts as the same session, and ":0" against ":1" does not.
    const TFall Faelle[] = {
        {"the same session",
         Hier,
         {"HOME=/home/a", "DISPLAY=:0", "DBUS_SESSION_BUS_ADDRESS=unix:path=/run/user/1000/bus"},
         true},
        {"another display",
         Hier,
         {"DISPLAY=:1", "DBUS_SESSION_BUS_ADDRESS=unix:path=/run/user/1000/bus"},
         false},
        {"another session bus",
         Hier,
         {"DISPLAY=:0", "DBUS_SESSION_BUS_ADDRESS=unix:abstract=/tmp/dbus-x"},
         false},
        {"a reader that names no display",
         Hier,
         {"DBUS_SESSION_BUS_ADDRESS=unix:path=/run/user/1000/bus"},
         true},
        {"a program that names nothing", {}, {"DISPLAY=:5"}, true},
        {"only Wayland, the same",
         {"WAYLAND_DISPLAY=wayland-0"},
         {"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0"},
         true},
        {"only Wayland, another", {"WAYLAND_DISPLAY=wayland-0"}, {"WAYLAND_DISPLAY=wayland-1"}, false},
    };
    for (const TFall& Fall : Faelle) {
        // The trace puts the case's name into every failure message from this pass.
        SCOPED_TRACE(Fall.Name);
        EXPECT_EQ(GleicheSitzung(Fall.Eigene, Fall.Andere), Fall.GleichS);
    }
}

TEST(PlattformPosix, SingleInstanceLivesInTheUsersRuntimeFolder) {
    const auto Ordner =
        std::filesystem::temp_directory_path() / ("rundora-laufzeit-" + std::to_string(::getpid()));
    std::filesystem::create_directories(Ordner);
    {
        // The inner block restores XDG_RUNTIME_DIR before the folder is deleted.
        TUmgebung Laufzeit("XDG_RUNTIME_DIR", Ordner.c_str());
        const TEinzelinstanzOrte Orte = EinzelinstanzOrte();
        EXPECT_EQ(Orte.Sperrordner, Ordner.string());
        EXPECT_EQ(Orte.Dienst, (Ordner / "Rundora.ipc").string());
    }
    std::filesystem::remove_all(Ordner);
}

TEST(PlattformPosix, WithoutRuntimeFolderAPrivateFolderInTheTemporaryFolder) {
    // An unset, an empty and a relative XDG_RUNTIME_DIR must all fall back to the same folder.
    for (const char* Wert : {static_cast<const char*>(nullptr), "", "relativ/ordner"}) {
        SCOPED_TRACE(Wert ? Wert : "(unset)");
        TUmgebung Laufzeit("XDG_RUNTIME_DIR", Wert);
        const TEinzelinstanzOrte Orte = EinzelinstanzOrte();
        const std::filesystem::path Ordner(Orte.Sperrordner);
        // The user id in the name gives each user a folder of their own; uid 1000 gives
        // "rundora-1000" in the temporary folder.
        EXPECT_EQ(Ordner, std::filesystem::temp_directory_path() / ("rundora-" + std::to_string(::getuid())));
        struct stat Angaben {};
        ASSERT_EQ(::stat(Ordner.c_str(), &Angaben), 0);
        // The mask keeps only the permission bits; 0700 allows the owner to read, write and enter,
        // and no one else anything. The stat call before it also requires that the folder has been
        // created.
        EXPECT_EQ(Angaben.st_mode & 0777, 0700u) << "only the user may enter the folder of the lock";
    }
}

} // namespace
} // namespace rundora

#endif

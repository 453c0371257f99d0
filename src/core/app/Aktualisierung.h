#pragma once

// The rules of the update check: how a version number is read and compared, what an answer of
// the version endpoint means, when the user is offered the update, and the texts and the
// hand-over file of the external updater. The fetch and the thread live in the platform code.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace rundora {

class TRueckfragen;

// A version number of four parts: major, minor, patch and build.
class TVersion {
public:
    TVersion() = default;
    TVersion(int32_t AMajor, int32_t AMinor, int32_t APatch, int32_t ABuild);

    // The version of the running program; 0.0.0.0 when it has none.
    static TVersion Programm();

    // The k-th part is the k-th run of characters other than "." (empty runs are skipped); a run
    // that is no plain decimal number, and a missing one, give 0.
    void SetData(std::string_view AText);
    void Clear() { *this = TVersion(); }

    // The difference of the first unequal part, self minus other; only the sign matters.
    int64_t CompareTo(const TVersion& AOther) const;
    // "%d.%d.%d.%d".
    std::string ToString() const;
    bool NullS() const { return ToString() == "0.0.0.0"; }

private:
    int32_t FMajor = 0;
    int32_t FMinor = 0;
    int32_t FPatch = 0;
    int32_t FBuild = 0;
};

enum class TUpdateType { utNone, utError, utDowngrade, utUpgrade };

struct TPruefergebnis {
    TUpdateType Status = TUpdateType::utNone;
    TVersion NeueVersion;
};

// Limits of one request to the version endpoint.
inline constexpr int VerbindungsTimeoutMs = 5000;
inline constexpr int GesamtTimeoutMs = 15000;
inline constexpr std::size_t MaxAntwortBytes = 64 * 1024;
inline constexpr const char* UpdateUserAgent = "Mozilla/3.0";

// The value of key "Version" in section "Rundora" of the version file, trimmed; nothing when the
// key is missing or blank.
std::optional<std::string> VersionAusAntwort(std::string_view AAntwort);

// What the answer of the endpoint means for the running version ACurrent. No answer (the request
// failed) is an error, and so is an answer without a version, or a version 0.0.0.0 on either side.
TPruefergebnis AntwortAuswerten(const TVersion& ACurrent, const std::optional<std::string>& AAntwort);

// The update is offered only for a newer version, and only when the updater is installed.
bool UpdateAnbietenS(TUpdateType AStatus, bool AAktualisatorVorhandenS);

// The question of the offer, with both versions.
std::string UpdateAngebotText(const TVersion& ACurrent, const TVersion& ANeu);
// The error box shown when the hand-over file could not be written.
std::string UpdaterFehlerText(const std::string& ADatei);

// "Rundora.cfg", the file the updater reads, and "Aktualisator.exe", the updater itself; both
// beside the program resp. in the temporary folder.
inline constexpr const char* UebergabeDateiname = "Rundora.cfg";
inline constexpr const char* AktualisatorDateiname = "Aktualisator.exe";

// The lines of the hand-over file, each ended by CR LF: title, window caption, program path,
// product name, and the user's font as size and name.
std::string UebergabeText(std::string_view AFenstertitel, std::string_view AProgrammpfad,
                          int32_t ASchriftgroesse, std::string_view ASchriftname);

// Writes the hand-over file UebergabeDateiname into AOrdner (the temporary folder); AInhalt is the
// text already in the code page the updater reads. A read-only file left from an earlier run is
// replaced. When it cannot be written the user is told which file failed, and the result is false:
// the updater must not start on a stale or missing file.
bool UebergabeDateiSchreiben(const std::filesystem::path& AOrdner, const std::string& AInhalt,
                             TRueckfragen& ARueckfragen);

} // namespace rundora

/*
 * Turns a system error code into a readable, translated reason. Codes that map to a generic
 * condition are looked up in a fixed table of errc values, each with a translation key and a
 * German fallback text, and an exceeded user quota is reported as a full disk. Everything else
 * falls back to the standard library message of the code. SystemgrundAusErrno does the same for a
 * raw errno value.
 */
#include "data/Systemgrund.h"

#include "texts/Sprache.h"

#include <array>
#include <cerrno>
#include <string_view>
#include <utility>

namespace rundora {

namespace {

// One table row: the condition, its key in the SystemErrors section and the default text handed to
// Translate.
struct TGrundText {
    std::errc Fehler;
    std::string_view Key;
    std::string_view Text;
};

// Searched in order and the first match wins; both busy conditions share one key and text.
constexpr std::array GrundTexte{
    TGrundText{std::errc::no_space_on_device, "NoSpace", "Auf dem Datenträger ist kein Platz mehr frei."},
    TGrundText{std::errc::permission_denied, "NoPermission", "Keine Berechtigung zum Schreiben oder Lesen."},
    TGrundText{std::errc::operation_not_permitted, "NotPermitted", "Der Vorgang ist nicht erlaubt."},
    TGrundText{std::errc::read_only_file_system, "ReadOnly", "Der Datenträger ist schreibgeschützt."},
    TGrundText{std::errc::no_such_file_or_directory, "NotFound",
               "Die Datei oder der Ordner ist nicht vorhanden."},
    TGrundText{std::errc::not_a_directory, "NotAFolder", "Ein Teil des Pfades ist kein Ordner."},
    TGrundText{std::errc::is_a_directory, "IsAFolder", "Das ist ein Ordner, keine Datei."},
    TGrundText{std::errc::file_exists, "Exists", "Die Datei ist bereits vorhanden."},
    TGrundText{std::errc::filename_too_long, "NameTooLong", "Der Dateiname oder Pfad ist zu lang."},
    TGrundText{std::errc::file_too_large, "TooLarge", "Die Datei ist zu groß für diesen Datenträger."},
    TGrundText{std::errc::device_or_resource_busy, "Busy",
               "Die Datei wird gerade von einem anderen Programm benutzt."},
    TGrundText{std::errc::text_file_busy, "Busy",
               "Die Datei wird gerade von einem anderen Programm benutzt."},
    TGrundText{std::errc::too_many_files_open, "TooManyFiles",
               "Es sind zu viele Dateien gleichzeitig geöffnet."},
    TGrundText{std::errc::not_enough_memory, "NoMemory", "Der Arbeitsspeicher reicht nicht aus."},
    TGrundText{std::errc::io_error, "IoError", "Der Datenträger meldet einen Lese- oder Schreibfehler."},
};

// The quota of a user is full like a disk; the errc list has no name for it.
#ifdef EDQUOT
constexpr int KontingentVoll = EDQUOT;
#else
// errno values are positive, so without EDQUOT the quota test never matches.
constexpr int KontingentVoll = -1;
#endif

} // namespace

std::string Systemgrund(const std::error_code& AFehler) {
    // No error gives an empty string.
    if (!AFehler)
        return {};
    // Comparing default conditions lets platform-specific codes that the library maps to generic
    // conditions use the same table.
    const std::error_condition Bedingung = AFehler.default_error_condition();
    const bool AllgemeinS = Bedingung.category() == std::generic_category();
    const int Wert = AllgemeinS && Bedingung.value() == KontingentVoll
                         ? static_cast<int>(std::errc::no_space_on_device)
                         : Bedingung.value();
    if (AllgemeinS)
        for (const TGrundText& Grund : GrundTexte)
            if (static_cast<int>(Grund.Fehler) == Wert)
                return Translate("SystemErrors", Grund.Key, Grund.Text);
    // Untranslated library text for conditions outside the table or outside the generic category.
    return AFehler.message();
}

std::string SystemgrundAusErrno(int AErrno) {
    return Systemgrund(std::error_code(AErrno, std::generic_category()));
}

} // namespace rundora

#pragma once

// Text lookup: every user-visible text is fetched by section and key with its German wording as
// the default, so German works without any language file.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rundora {

// Entries "section.key" -> value, names compared without regard to ASCII case.
using TLanguageTable = std::vector<std::pair<std::string, std::string>>;

// The looked-up text, or ADefault when the active language has no (or only a blank) entry, or
// when the entry's %d/%s placeholders differ from the default's.
std::string Translate(std::string_view ASection, std::string_view AKey, std::string_view ADefault);

// Trimmed, A-Z lower-cased; empty gives "de".
std::string NormalizeLanguageCode(std::string_view ACode);

// A code is only taken from outside (command line, settings, folder names) when it looks like
// one: 1 to 12 ASCII letters, digits and "-".
bool LanguageCodeLooksValid(std::string_view ACode);

// The folder of the running executable as the operating system names it; empty when it cannot
// tell. The one place that asks: the program folder below, the command line and the screen-reader
// libraries beside the program all start from it.
std::filesystem::path ExecutableFolder();

// The folder that holds "Sprachen" (the program's folder): the executable's folder, or the
// current folder when that is unknown. Set once at start; tests point it at a temporary folder.
void SetProgramFolder(const std::filesystem::path& AOrdner);
std::filesystem::path ProgramFolder();

// The folder of the program's data ("Sprachen" and the help sources): the program's folder when
// the data lies beside it (a build folder, Windows), else "share/rundora" beside the folder of an
// installed program ("/usr/bin" -> "/usr/share/rundora").
std::filesystem::path DataFolder();

// A code that does not look like one counts as "de" here and in `LoadLanguage`.
std::filesystem::path LanguageFilePath(std::string_view ACode);
// Always true; a file that cannot be read raises std::filesystem::filesystem_error.
bool ReadLanguageFile(const std::filesystem::path& APfad, TLanguageTable& ATabelle);
void ListLanguages(std::vector<std::pair<std::string, std::string>>& AListe);
bool LoadLanguage(std::string_view ACode);
std::string ActiveLanguageCode();

// The start language from the command line ("/L:fr", "-l:fr") or else the code the settings file
// keeps (empty when it keeps none). It is loaded (German when that fails), and the code now active
// is returned.
std::string StartLanguageCode(const std::vector<std::string>& AArgumente,
                              std::string_view AGespeicherterCode);
// True for a language switch, which is never taken as a file name.
bool IsLanguageSwitch(std::string_view AArgument);

} // namespace rundora

/*
 * Helpers for the CLI tests: raw file reading and writing, a byte comparison that reports only the
 * first difference, and the CliTest fixture. SetUp gives each test its own empty folder. Starten
 * runs the program there through a shell command and captures its output in files. TearDown
 * deletes the folder, so Starten is only meaningful between the two.
 */
#include "CliLauf.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#ifdef _WIN32
#include <process.h>
#define getpid _getpid
#else
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace rundora::test {

namespace {

// Wraps the text in single quotes for the shell and turns each single quote into '\'' (close,
// escaped quote, reopen), so it's becomes 'it'\''s'.
std::string Quoten(const std::string& AText) {
    std::string Ergebnis = "'";
    for (const char Zeichen : AText) {
        Ergebnis += Zeichen == '\'' ? std::string("'\\''") : std::string(1, Zeichen);
    }
    return Ergebnis + "'";
}

} // namespace

// Reads the whole file as raw bytes; a file that cannot be opened yields an empty string.
std::string DateiLesen(const std::filesystem::path& APfad) {
    std::ifstream Datei(APfad, std::ios::binary);
    std::ostringstream Inhalt;
    Inhalt << Datei.rdbuf();
    return Inhalt.str();
}

void DateiSchreiben(const std::filesystem::path& APfad, const std::string& AInhalt) {
    std::ofstream Datei(APfad, std::ios::binary);
    Datei << AInhalt;
}

std::filesystem::path BeispielOrdner() {
    return RUNDORA_EXAMPLES_DIR;
}

::testing::AssertionResult BytesGleich(const std::string& AIst, const std::string& ASoll) {
    // The four-iterator mismatch stops at the shorter end, so equal prefixes of different length
    // still fail: ab against abc reports byte 2, sizes 2 and 3.
    const auto Unterschied = std::mismatch(AIst.begin(), AIst.end(), ASoll.begin(), ASoll.end());
    if (Unterschied.first == AIst.end() && Unterschied.second == ASoll.end()) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "first difference at byte " << (Unterschied.first - AIst.begin())
                                         << " (sizes " << AIst.size() << " and " << ASoll.size() << ")";
}

void CliTest::SetUp() {
    const auto* Info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id and the full test name keep folders of parallel runs and of different tests
    // apart. Slashes, as in parameterized test names, would otherwise create subfolders.
    std::string Name = std::string(Info->test_suite_name()) + "_" + Info->name();
    for (auto& Zeichen : Name) {
        if (Zeichen == '/') {
            Zeichen = '_';
        }
    }
    FOrdner =
        std::filesystem::temp_directory_path() / ("rundora_cli_" + std::to_string(getpid()) + "_" + Name);
    // Removing first clears anything left from an earlier run under the same name.
    std::filesystem::remove_all(FOrdner);
    std::filesystem::create_directories(FOrdner);
}

void CliTest::TearDown() {
    std::filesystem::remove_all(FOrdner);
}

TLauf CliTest::Starten(const std::vector<std::string>& AArgumente,
                       const std::optional<std::filesystem::path>& AEingabe) const {
    // Settings and backups live in the scratch folder too, never in the user's own.
    std::string Befehl = "cd " + Quoten(FOrdner.string()) +
                         " && XDG_CONFIG_HOME=" + Quoten((FOrdner / ".config").string()) + " " +
                         Quoten(RUNDORA_CLI);
    for (const auto& Argument : AArgumente) {
        Befehl += " " + Quoten(Argument);
    }
    const auto AusgabeDatei = FOrdner / ".stdout";
    const auto FehlerDatei = FOrdner / ".stderr";
    Befehl += " >" + Quoten(AusgabeDatei.string()) + " 2>" + Quoten(FehlerDatei.string());
    // Without an input file the program reads from /dev/null and never waits on the terminal.
    Befehl += " <" + Quoten(AEingabe ? AEingabe->string() : std::string("/dev/null"));
    const int Rueckgabe = std::system(Befehl.c_str());
    TLauf Lauf;
#ifdef _WIN32
    Lauf.Status = Rueckgabe;
#else
    // The shell's wait status becomes the exit code; a run ended by a signal gives -1.
    Lauf.Status = WIFEXITED(Rueckgabe) ? WEXITSTATUS(Rueckgabe) : -1;
#endif
    Lauf.Ausgabe = DateiLesen(AusgabeDatei);
    Lauf.Fehler = DateiLesen(FehlerDatei);
    // The capture files are deleted so the next call in the same test reads only its own output.
    std::filesystem::remove(AusgabeDatei);
    std::filesystem::remove(FehlerDatei);
    return Lauf;
}

} // namespace rundora::test

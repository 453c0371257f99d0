#include "cli/Befehle.h"
#include "texts/Sprache.h"

#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

// Language files lie beside the program, wherever it was started from.
std::filesystem::path ProgrammOrdner(const char* AArgument0) {
#ifdef _WIN32
    std::wstring Pfad(32768, L'\0');
    const auto Laenge = GetModuleFileNameW(nullptr, Pfad.data(), static_cast<DWORD>(Pfad.size()));
    if (Laenge > 0 && Laenge < Pfad.size()) {
        Pfad.resize(Laenge);
        return std::filesystem::path(Pfad).parent_path();
    }
#else
    std::error_code Fehler;
    const auto Pfad = std::filesystem::read_symlink("/proc/self/exe", Fehler);
    if (!Fehler) {
        return Pfad.parent_path();
    }
#endif
    std::error_code AbsolutFehler;
    const auto Pfad2 = std::filesystem::absolute(AArgument0 ? AArgument0 : "", AbsolutFehler);
    return AbsolutFehler ? std::filesystem::current_path(AbsolutFehler) : Pfad2.parent_path();
}

} // namespace

int main(int argc, char** argv) {
    rundora::SetProgramFolder(ProgrammOrdner(argc > 0 ? argv[0] : nullptr));
    std::vector<std::string> Argumente;
    for (int i = 1; i < argc; ++i) {
        Argumente.emplace_back(argv[i]);
    }
    return rundora::CliAusfuehren(Argumente, std::cout, std::cerr);
}

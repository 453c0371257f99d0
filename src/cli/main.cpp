#include "cli/Befehle.h"
#include "data/DateiZugriff.h"
#include "texts/Sprache.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

int main(int argc, char** argv) {
    // Language files lie beside the program, wherever it was started from. Where the system
    // cannot name the running program, the path it was started by still can.
    if (rundora::ExecutableFolder().empty() && argc > 0 && argv[0] != nullptr) {
        std::error_code Fehler;
        const auto Programm = std::filesystem::absolute(argv[0], Fehler);
        if (!Fehler) {
            rundora::SetProgramFolder(Programm.parent_path());
        }
    }
    // For the tests only, as in the desktop program: writes wait while this file exists.
    if (const char* Pause = std::getenv("RUNDORA_TESTPAUSE"); Pause && *Pause) {
        rundora::SchreibpauseEinrichten(Pause);
    }
    std::vector<std::string> Argumente;
    for (int i = 1; i < argc; ++i) {
        Argumente.emplace_back(argv[i]);
    }
    return rundora::CliAusfuehren(Argumente, std::cout, std::cerr);
}

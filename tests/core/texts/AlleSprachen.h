#pragma once

// Runs a check once in German and once in every language the program ships (lang/<code>), each
// loaded from a program folder of its own; German and the program folder are restored afterwards.

#include "texts/Pfadtext.h"
#include "texts/Sprache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace rundora {

inline void InJederSprache(const std::function<void(const std::string& ACode)>& APruefung) {
    namespace fs = std::filesystem;
    std::random_device Zufall;
    const fs::path Programm =
        fs::temp_directory_path() / ("rundora_alle_sprachen_" + std::to_string(Zufall()));
    std::vector<std::string> Codes = {"de"};
    for (const auto& Eintrag : fs::directory_iterator(fs::path(RUNDORA_SOURCE_DIR) / "lang")) {
        if (!fs::is_regular_file(Eintrag.path() / "Rundora.lng"))
            continue;
        fs::create_directories(Programm / "Sprachen" / Eintrag.path().filename());
        fs::copy_file(Eintrag.path() / "Rundora.lng",
                      Programm / "Sprachen" / Eintrag.path().filename() / "Rundora.lng");
        Codes.push_back(PfadNachUtf8(Eintrag.path().filename()));
    }
    const fs::path Vorher = ProgramFolder();
    SetProgramFolder(Programm);
    for (const std::string& Code : Codes) {
        SCOPED_TRACE("Sprache " + Code);
        if (LoadLanguage(Code))
            APruefung(Code);
        else
            ADD_FAILURE() << "nicht ladbar";
    }
    LoadLanguage("de");
    SetProgramFolder(Vorher);
    std::error_code Fehler;
    fs::remove_all(Programm, Fehler);
}

} // namespace rundora

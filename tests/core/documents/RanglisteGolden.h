#pragma once

// Whole ranking and scorer documents compared with stored files. After a deliberate change of a
// document, run the tests once with RUNDORA_GOLDEN_NEU=1 to rewrite the files, then read the diff.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace rundora::test {

inline ::testing::AssertionResult GoldenGleich(const std::string& AName, const std::string& AIst) {
    const auto Pfad = std::filesystem::path(RUNDORA_SOURCE_DIR) / "tests/core/documents/golden-h4" / AName;
    if (const char* Neu = std::getenv("RUNDORA_GOLDEN_NEU"); Neu != nullptr && std::string(Neu) == "1") {
        std::ofstream(Pfad, std::ios::binary) << AIst;
        return ::testing::AssertionSuccess();
    }
    std::ifstream Datei(Pfad, std::ios::binary);
    if (!Datei) {
        return ::testing::AssertionFailure() << Pfad << " fehlt";
    }
    std::stringstream Inhalt;
    Inhalt << Datei.rdbuf();
    const std::string Soll = Inhalt.str();
    if (Soll == AIst) {
        return ::testing::AssertionSuccess();
    }
    std::size_t i = 0;
    while (i < Soll.size() && i < AIst.size() && Soll[i] == AIst[i]) {
        ++i;
    }
    return ::testing::AssertionFailure()
           << AName << " weicht ab ab Byte " << i << ": erwartet \"" << Soll.substr(i, 80)
           << "\", erhalten \"" << AIst.substr(i, 80) << "\"";
}

} // namespace rundora::test

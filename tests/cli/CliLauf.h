#pragma once

// Runs the built rundora-cli in a scratch folder and collects what it printed.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace rundora::test {

struct TLauf {
    int Status = -1;
    std::string Ausgabe; // stdout
    std::string Fehler;  // stderr
};

std::string DateiLesen(const std::filesystem::path& APfad);
void DateiSchreiben(const std::filesystem::path& APfad, const std::string& AInhalt);

// A fresh folder per test, removed afterwards; the program runs with it as working folder.
class CliTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    TLauf Starten(const std::vector<std::string>& AArgumente,
                  const std::optional<std::filesystem::path>& AEingabe = std::nullopt) const;
    std::filesystem::path Pfad(const std::string& AName) const { return FOrdner / AName; }

    std::filesystem::path FOrdner;
};

std::filesystem::path BeispielOrdner();

// Compares file contents without printing binary data: the first differing byte says enough.
::testing::AssertionResult BytesGleich(const std::string& AIst, const std::string& ASoll);

} // namespace rundora::test

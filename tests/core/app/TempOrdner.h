/*
 * Gives each test its own folder under the system temp directory, created in the constructor and
 * deleted with all its contents in the destructor. Copying is disabled, so only one object owns
 * and removes the folder. Paths inside are built with operator/ from UTF-8 names, and Schreiben
 * creates a file together with any missing parent folders.
 */
#pragma once

// A fresh folder per test, removed afterwards (read-only files included). Names are UTF-8 on
// every platform, as everywhere in the program.

#include "data/DateiZugriff.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

namespace rundora {

class TTempOrdner {
public:
    explicit TTempOrdner(std::string_view APraefix = "rundora_app") {
        // The folder name is the prefix plus two random numbers joined, which keeps parallel tests
        // apart.
        std::random_device Zufall;
        FPfad = std::filesystem::temp_directory_path() /
                (std::string(APraefix) + "_" + std::to_string(Zufall()) + std::to_string(Zufall()));
        std::filesystem::create_directories(FPfad);
    }
    ~TTempOrdner() {
        std::error_code Fehler;
        // Owner rights are added first so that read-only entries can be removed; errors go into
        // Fehler, so the destructor never throws.
        for (auto It = std::filesystem::recursive_directory_iterator(FPfad, Fehler);
             !Fehler && It != std::filesystem::recursive_directory_iterator(); It.increment(Fehler))
            std::filesystem::permissions(It->path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, Fehler);
        std::filesystem::remove_all(FPfad, Fehler);
    }
    TTempOrdner(const TTempOrdner&) = delete;
    TTempOrdner& operator=(const TTempOrdner&) = delete;

    const std::filesystem::path& Pfad() const { return FPfad; }
    std::filesystem::path operator/(std::string_view AName) const {
        // lexically_normal folds away dot segments in the result.
        return (FPfad / Utf8NachPfad(AName)).lexically_normal();
    }

    std::filesystem::path Schreiben(std::string_view AName, std::string_view AInhalt) const {
        const std::filesystem::path Datei = *this / AName;
        std::filesystem::create_directories(Datei.parent_path());
        std::ofstream(Datei, std::ios::binary) << AInhalt;
        return Datei;
    }

private:
    std::filesystem::path FPfad;
};

// A path as the program writes it: UTF-8, with the platform's own separators.
inline std::string PfadText(const std::filesystem::path& APfad) {
    return PfadNachUtf8(APfad.lexically_normal());
}

inline std::string DateiLesen(const std::filesystem::path& ADatei) {
    std::ifstream Datei(ADatei, std::ios::binary);
    // Reads all bytes; a missing file yields an empty string.
    return std::string((std::istreambuf_iterator<char>(Datei)), std::istreambuf_iterator<char>());
}

} // namespace rundora

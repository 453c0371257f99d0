// The language file parser under coverage-guided fuzzing: the file is read as the program reads
// it at start, then loaded as the active language and asked for texts with placeholders. Every
// text that comes out must be valid UTF-8, and a translation must keep the default's placeholders.

#include "texts/Format.h"
#include "texts/Sprache.h"
#include "texts/Textwerkzeuge.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

using namespace rundora;

namespace {

const std::filesystem::path& Programmordner() {
    static const std::filesystem::path Ordner = [] {
        const std::filesystem::path Basis =
            std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        std::filesystem::path Pfad = Basis / ("rundora-fuzz-sprache-" + std::to_string(::getpid()));
        std::filesystem::create_directories(Pfad / "Sprachen" / "xx");
        SetProgramFolder(Pfad);
        return Pfad;
    }();
    return Ordner;
}

void Pruefen(const std::string& AText, const char* AWo) {
    if (!Utf8Gueltig(AText)) {
        std::fprintf(stderr, "invalid UTF-8 from %s\n", AWo);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ASize) {
    const std::filesystem::path Datei = Programmordner() / "Sprachen" / "xx" / "Rundora.lng";
    {
        std::ofstream Aus(Datei, std::ios::binary | std::ios::trunc);
        Aus.write(reinterpret_cast<const char*>(AData), static_cast<std::streamsize>(ASize));
    }
    TLanguageTable Tabelle;
    ReadLanguageFile(Datei, Tabelle);
    for (const auto& [Name, Wert] : Tabelle) {
        Pruefen(Name, "a name");
        Pruefen(Wert, "a value");
    }
    if (LoadLanguage("xx")) {
        const std::string Muster = "Die Datei \"%s\" hat %d Fehler.";
        const std::string Text = Translate("GeneralMessages", "Fuzz", Muster);
        Pruefen(Text, "Translate");
        if (Platzhalterfolge(Text) != Platzhalterfolge(Muster)) {
            std::fprintf(stderr, "translation with other placeholders\n");
            std::abort();
        }
        Pruefen(Format(Text, {std::string("a"), int64_t{3}}), "Format");
        Pruefen(Translate("Language", "Name", "Deutsch"), "Translate");
        LoadLanguage("de");
    }
    return 0;
}

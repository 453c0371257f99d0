#include "texts/Sprache.h"

#include "texts/Pfadtext.h"

#include "texts/Format.h"
#include "texts/Textwerkzeuge.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>
#include <unordered_map>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

namespace rundora {

namespace {

constexpr std::string_view Deutsch = "de";
constexpr std::size_t LaengsterCode = 12;

// Table, index and code change only together, so they live in one value that a load replaces
// as a whole.
struct TSprachstand {
    TLanguageTable Tabelle;
    std::unordered_map<std::string, std::string> Index;
    std::string Code{Deutsch};
};

TSprachstand& Sprachstand() {
    static TSprachstand Stand;
    return Stand;
}

std::optional<std::filesystem::path>& GesetzterProgrammordner() {
    static std::optional<std::filesystem::path> Ordner;
    return Ordner;
}

// Code that may be used for a path: anything that does not look like a code counts as German,
// so that no text from outside can lead out of the "Sprachen" folder.
std::string SichererCode(std::string_view ACode) {
    std::string Code = NormalizeLanguageCode(ACode);
    return LanguageCodeLooksValid(Code) ? Code : std::string(Deutsch);
}

std::string Wertdekodieren(std::string_view AWert) {
    std::string Ergebnis;
    Ergebnis.reserve(AWert.size());
    for (std::size_t i = 0; i < AWert.size(); ++i) {
        const char c = AWert[i];
        if (c != '\\' || i + 1 >= AWert.size()) {
            Ergebnis += c;
            continue;
        }
        // Pairs are consumed whole, so "\\n" stays a backslash followed by the letter n.
        const char Naechstes = AWert[++i];
        switch (Naechstes) {
        case '\\':
            Ergebnis += '\\';
            break;
        case 'n':
            Ergebnis += "\r\n";
            break;
        case 'r':
            Ergebnis += '\r';
            break;
        case 't':
            Ergebnis += '\t';
            break;
        default:
            Ergebnis += '\\';
            Ergebnis += Naechstes;
            break;
        }
    }
    return Ergebnis;
}

std::string Dateiinhalt(const std::filesystem::path& APfad) {
    std::ifstream Datei(APfad, std::ios::binary);
    if (!Datei)
        throw std::filesystem::filesystem_error(
            "language file cannot be opened", APfad,
            std::error_code(errno ? errno : EIO, std::generic_category()));
    std::string Inhalt((std::istreambuf_iterator<char>(Datei)), std::istreambuf_iterator<char>());
    if (Datei.bad())
        throw std::filesystem::filesystem_error("language file cannot be read", APfad,
                                                std::make_error_code(std::errc::io_error));
    return Inhalt;
}

const std::string* Eintrag(const TLanguageTable& ATabelle, std::string_view AName) {
    for (const auto& [Name, Wert] : ATabelle)
        if (AsciiGleichOhneFall(Name, AName))
            return &Wert;
    return nullptr;
}

std::string TabellenWert(const TLanguageTable& ATabelle, std::string_view AName) {
    const std::string* Wert = Eintrag(ATabelle, AName);
    return Wert ? *Wert : std::string();
}

// A decimal integer with optional sign and surrounding blanks; anything else reads as 0.
long long GanzzahlOderNull(std::string_view AText) {
    const std::string Text = Trimmen(AText);
    std::size_t i = 0;
    bool NegativS = false;
    if (i < Text.size() && (Text[i] == '+' || Text[i] == '-')) {
        NegativS = Text[i] == '-';
        ++i;
    }
    if (i >= Text.size())
        return 0;
    long long Wert = 0;
    for (; i < Text.size(); ++i) {
        if (Text[i] < '0' || Text[i] > '9')
            return 0;
        if (Wert > 100000000)
            return 0; // far beyond any file version; also keeps the sum from overflowing
        Wert = Wert * 10 + (Text[i] - '0');
    }
    return NegativS ? -Wert : Wert;
}

// The file's own "Code" must name the folder it lies in, and its format version must be ours.
bool PasstZuCode(const TLanguageTable& ATabelle, std::string_view ACode) {
    const std::string DateiCode = AsciiKlein(Trimmen(TabellenWert(ATabelle, "Language.Code")));
    return AsciiGleichOhneFall(DateiCode, ACode) &&
           GanzzahlOderNull(TabellenWert(ATabelle, "Language.FileVersion")) == 1;
}

std::unordered_map<std::string, std::string> IndexAufbauen(const TLanguageTable& ATabelle) {
    std::unordered_map<std::string, std::string> Index;
    Index.reserve(ATabelle.size());
    for (const auto& [Name, Wert] : ATabelle) {
        std::string Schluessel = AsciiKlein(Trimmen(Name));
        if (!Schluessel.empty())
            Index.insert_or_assign(std::move(Schluessel), Wert);
    }
    return Index;
}

} // namespace

std::string Translate(std::string_view ASection, std::string_view AKey, std::string_view ADefault) {
    const auto& Index = Sprachstand().Index;
    if (Index.empty())
        return std::string(ADefault);
    std::string Name;
    Name.reserve(ASection.size() + 1 + AKey.size());
    Name.append(ASection).append(".").append(AKey);
    const auto Treffer = Index.find(AsciiKlein(Trimmen(Name)));
    if (Treffer == Index.end() || IstLeer(Treffer->second))
        return std::string(ADefault);
    // The caller fills the placeholders meant for the German text; a translation with other
    // placeholders would show wrong values or none, so the German text is the safer choice.
    if (Platzhalterfolge(Treffer->second) != Platzhalterfolge(ADefault))
        return std::string(ADefault);
    return Treffer->second;
}

std::string NormalizeLanguageCode(std::string_view ACode) {
    std::string Code = AsciiKlein(Trimmen(ACode));
    return Code.empty() ? std::string(Deutsch) : Code;
}

bool LanguageCodeLooksValid(std::string_view ACode) {
    if (ACode.empty() || ACode.size() > LaengsterCode)
        return false;
    for (const char c : ACode) {
        const bool ErlaubtS =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
        if (!ErlaubtS)
            return false;
    }
    return true;
}

std::filesystem::path ExecutableFolder() {
#ifdef _WIN32
    // The name may be longer than MAX_PATH; a cut-off name comes back filling the whole buffer.
    std::wstring Puffer(MAX_PATH, L'\0');
    for (;;) {
        const DWORD Laenge = GetModuleFileNameW(nullptr, Puffer.data(), static_cast<DWORD>(Puffer.size()));
        if (Laenge == 0)
            return {};
        if (Laenge < Puffer.size()) {
            Puffer.resize(Laenge);
            return std::filesystem::path(Puffer).parent_path();
        }
        Puffer.resize(Puffer.size() * 2);
    }
#else
    std::error_code Fehler;
    const std::filesystem::path Programm = std::filesystem::read_symlink("/proc/self/exe", Fehler);
    if (Fehler || Programm.empty())
        return {};
    return Programm.parent_path();
#endif
}

void SetProgramFolder(const std::filesystem::path& AOrdner) {
    GesetzterProgrammordner() = AOrdner;
}

std::filesystem::path ProgramFolder() {
    auto& Ordner = GesetzterProgrammordner();
    if (!Ordner) {
        Ordner = ExecutableFolder();
        if (Ordner->empty()) {
            std::error_code Fehler;
            Ordner = std::filesystem::current_path(Fehler);
        }
    }
    return *Ordner;
}

std::filesystem::path DataFolder() {
    const std::filesystem::path Programm = ProgramFolder();
    std::error_code Fehler;
    if (std::filesystem::is_directory(Programm / "Sprachen", Fehler))
        return Programm;
    const std::filesystem::path Installiert = Programm.parent_path() / "share" / "rundora";
    return std::filesystem::is_directory(Installiert / "Sprachen", Fehler) ? Installiert : Programm;
}

std::filesystem::path LanguageFilePath(std::string_view ACode) {
    const std::string Code = SichererCode(ACode);
    return DataFolder() / "Sprachen" / std::filesystem::path(std::u8string(Code.begin(), Code.end())) /
           "Rundora.lng";
}

bool ReadLanguageFile(const std::filesystem::path& APfad, TLanguageTable& ATabelle) {
    ATabelle.clear();
    std::string Inhalt = Dateiinhalt(APfad);
    if (Inhalt.starts_with("\xEF\xBB\xBF"))
        Inhalt.erase(0, 3);
    // A damaged file must not bring invalid UTF-8 into captions and documents.
    Inhalt = Utf8Reparieren(Inhalt);

    // Position of each name in the table, by lower-cased name, so duplicates are found quickly.
    std::unordered_map<std::string, std::size_t> Positionen;
    std::string Sektion;
    std::size_t Anfang = 0;
    while (Anfang < Inhalt.size()) {
        std::size_t Ende = Inhalt.find_first_of("\r\n", Anfang);
        if (Ende == std::string::npos)
            Ende = Inhalt.size();
        const std::string_view Zeile(Inhalt.data() + Anfang, Ende - Anfang);
        // CR LF, LF and CR all end a line.
        Anfang = Ende + 1;
        if (Ende + 1 < Inhalt.size() && Inhalt[Ende] == '\r' && Inhalt[Ende + 1] == '\n')
            ++Anfang;

        const std::string Getrimmt = Trimmen(Zeile);
        if (Getrimmt.empty() || Getrimmt.front() == ';' || Getrimmt.front() == '#')
            continue;
        if (Getrimmt.size() >= 2 && Getrimmt.front() == '[' && Getrimmt.back() == ']') {
            Sektion = Trimmen(std::string_view(Getrimmt).substr(1, Getrimmt.size() - 2));
            continue;
        }
        const std::size_t Gleich = Zeile.find('=');
        if (Sektion.empty() || Gleich == std::string_view::npos || Gleich == 0)
            continue;
        const std::string Key = Trimmen(Zeile.substr(0, Gleich));
        if (Key.empty())
            continue;
        std::string Name = Sektion + "." + Key;
        std::string Wert = Wertdekodieren(Zeile.substr(Gleich + 1));
        const auto [Position, NeuS] = Positionen.try_emplace(AsciiKlein(Name), ATabelle.size());
        if (NeuS)
            ATabelle.emplace_back(std::move(Name), std::move(Wert));
        else
            ATabelle[Position->second].second = std::move(Wert);
    }
    // An empty value removes the entry; emptied entries are dropped once at the end.
    std::erase_if(ATabelle, [](const auto& AEintrag) { return AEintrag.second.empty(); });
    return true;
}

void ListLanguages(std::vector<std::pair<std::string, std::string>>& AListe) {
    AListe.clear();
    std::error_code Fehler;
    // The folders in name order, as Windows lists them; other file systems return them in no
    // particular order, and the language menu should not change between runs.
    std::vector<std::filesystem::path> Ordner;
    std::filesystem::directory_iterator Eintraege(DataFolder() / "Sprachen", Fehler);
    if (!Fehler) {
        for (const std::filesystem::directory_iterator Ende; Eintraege != Ende; Eintraege.increment(Fehler)) {
            if (Fehler)
                break;
            std::error_code OrdnerFehler;
            if (Eintraege->is_directory(OrdnerFehler))
                Ordner.push_back(Eintraege->path().filename());
        }
    }
    std::sort(Ordner.begin(), Ordner.end());
    for (const std::filesystem::path& OrdnerName : Ordner) {
        std::error_code OrdnerFehler;
        const std::string Code = NormalizeLanguageCode(PfadNachUtf8(OrdnerName));
        if (!LanguageCodeLooksValid(Code))
            continue;
        // Two folder names that differ only in case give the same code; list it once.
        const bool SchonDaS = std::any_of(AListe.begin(), AListe.end(),
                                          [&](const auto& AEintrag) { return AEintrag.first == Code; });
        if (SchonDaS)
            continue;
        const std::filesystem::path Pfad = LanguageFilePath(Code);
        if (!std::filesystem::is_regular_file(Pfad, OrdnerFehler))
            continue;
        TLanguageTable Tabelle;
        try {
            ReadLanguageFile(Pfad, Tabelle);
        } catch (const std::exception&) {
            // A file that cannot be read now (locked, no permission) would fail to load
            // as well, so it is not offered.
            continue;
        }
        const std::string Name = Trimmen(TabellenWert(Tabelle, "Language.Name"));
        if (PasstZuCode(Tabelle, Code) && !Name.empty())
            AListe.emplace_back(Code, Name);
    }
    const bool DeutschDaS = std::any_of(AListe.begin(), AListe.end(),
                                        [](const auto& AEintrag) { return AEintrag.first == Deutsch; });
    if (!DeutschDaS)
        AListe.emplace_back(std::string(Deutsch), "Deutsch");
}

bool LoadLanguage(std::string_view ACode) {
    const std::string Code = SichererCode(ACode);
    const std::filesystem::path Pfad = LanguageFilePath(Code);
    std::error_code Fehler;
    if (std::filesystem::exists(Pfad, Fehler)) {
        try {
            TLanguageTable Tabelle;
            ReadLanguageFile(Pfad, Tabelle);
            if (PasstZuCode(Tabelle, Code)) {
                TSprachstand Neu;
                Neu.Index = IndexAufbauen(Tabelle);
                Neu.Tabelle = std::move(Tabelle);
                Neu.Code = Code;
                Sprachstand() = std::move(Neu);
                return true;
            }
        } catch (const std::exception&) {
            // Unreadable counts like invalid: German still works below, others fail.
        }
    }
    if (Code == Deutsch) {
        Sprachstand() = TSprachstand{};
        return true;
    }
    return false;
}

std::string ActiveLanguageCode() {
    return Sprachstand().Code;
}

bool IsLanguageSwitch(std::string_view AArgument) {
    const std::string Argument = Trimmen(AArgument);
    return Argument.size() >= 4 && (Argument[0] == '/' || Argument[0] == '-') &&
           (Argument[1] == 'L' || Argument[1] == 'l') && Argument[2] == ':';
}

std::string StartLanguageCode(const std::vector<std::string>& AArgumente,
                              std::string_view AGespeicherterCode) {
    std::string Code;
    for (const std::string& Argument : AArgumente) {
        if (IsLanguageSwitch(Argument)) {
            Code = AsciiKlein(Trimmen(std::string_view(Trimmen(Argument)).substr(3)));
            break;
        }
    }
    if (Code.empty())
        Code = AGespeicherterCode.empty() ? std::string(Deutsch) : std::string(AGespeicherterCode);
    Code = SichererCode(Code);
    if (!LoadLanguage(Code)) {
        Code = std::string(Deutsch);
        LoadLanguage(Code);
    }
    return Code;
}

} // namespace rundora

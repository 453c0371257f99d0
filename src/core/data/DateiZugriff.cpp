/*
 * Holds the platform-independent part of the crash-safe file writes: the test seam, reading
 * leftover names and clearing leftovers once per folder. The platform writers call
 * SchreibresteEinmalEntfernen before each write. On the first call for a folder in a run it calls
 * SchreibresteEntfernen, which parses each name with AlsSchreibrest and asks the platform's
 * ProzessLaeuftS whether the writer still runs. The test seam is one shared state:
 * DateiFehlerNahtSetzen and SchreibpauseEinrichten replace it, and the platform code reads it
 * through DateiSchrittScheitert and DateiFehlerGrund.
 */
#include "data/DateiZugriff.h"

#include <charconv>
#include <chrono>
#include <mutex>
#include <set>
#include <thread>
#include <utility>
#include <vector>

namespace rundora {

namespace {

// An empty Frage refuses no step, and that is the state until a test sets one.
struct TNaht {
    TDateiFehlerNaht Frage;
    std::errc Grund = std::errc::io_error;
};

// A function-local static, created on first use and shared by every caller in the process.
TNaht& Naht() {
    static TNaht Wert;
    return Wert;
}

// Digits only, as a number; nothing for anything else.
std::optional<unsigned long> Zahl(std::string_view AText) {
    unsigned long Wert = 0;
    // from_chars stops at the first non-digit, so the end is checked as well: "12a" parses 12 but
    // is refused, and so are "-3", "" and a number too large for unsigned long.
    const auto [Ende, Fehler] = std::from_chars(AText.data(), AText.data() + AText.size(), Wert);
    if (AText.empty() || Fehler != std::errc() || Ende != AText.data() + AText.size())
        return std::nullopt;
    return Wert;
}

// The parts after ".~", split at '-'.
std::vector<std::string_view> Teile(std::string_view AText) {
    std::vector<std::string_view> Ergebnis;
    for (std::size_t Anfang = 0;;) {
        const std::size_t Strich = AText.find('-', Anfang);
        // When no '-' is left, Strich is npos, the count wraps and substr takes the rest.
        // "4711-3-" gives "4711", "3" and an empty piece, which Zahl later refuses.
        Ergebnis.push_back(AText.substr(Anfang, Strich - Anfang));
        if (Strich == std::string_view::npos)
            return Ergebnis;
        Anfang = Strich + 1;
    }
}

} // namespace

void DateiFehlerNahtSetzen(TDateiFehlerNaht ANaht, std::errc AGrund) {
    Naht() = TNaht{std::move(ANaht), AGrund};
}

bool DateiSchrittScheitert(TDateiSchritt ASchritt) {
    return Naht().Frage && Naht().Frage(ASchritt);
}

void SchreibpauseEinrichten(std::filesystem::path AMarke) {
    DateiFehlerNahtSetzen([Marke = std::move(AMarke)](TDateiSchritt ASchritt) {
        std::error_code Fehler;
        // Only the rename waits, polling every 20 ms, so the new file is complete on disk while
        // the target is still the old one; an error asking about the mark counts as the mark being
        // gone.
        while (ASchritt == TDateiSchritt::dsUmbenennen && std::filesystem::exists(Marke, Fehler))
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return false;
    });
}

std::errc DateiFehlerGrund() {
    return Naht().Grund;
}

bool DateiSicherErsetzen(const std::filesystem::path& AZiel, std::string_view AInhalt, TDateiRechte ARechte) {
    std::string FehlerText;
    return DateiSicherErsetzen(AZiel, AInhalt, FehlerText, ARechte);
}

std::optional<TSchreibrest> AlsSchreibrest(const std::filesystem::path& ADatei) {
    const std::string Name = PfadNachUtf8(ADatei.filename());
    const std::size_t Marke = Name.rfind(".~");
    // rfind takes the last ".~"; at position 0 no target name stands in front of it.
    if (Marke == std::string::npos || Marke == 0)
        return std::nullopt;
    std::vector<std::string_view> Stuecke = Teile(std::string_view(Name).substr(Marke + 2));
    TSchreibrest Rest;
    // "turnier.rdt.~4711-3-alt" splits into "4711", "3", "alt"; "alt" is dropped and AltS set,
    // leaving Prozess 4711 and target "turnier.rdt". "x.~4711-alt" has only two pieces, keeps
    // "alt" and fails the digit check.
    if (Stuecke.size() > 2 && Stuecke.back() == "alt") {
        Rest.AltS = true;
        Stuecke.pop_back();
    }
    // Process and counter, and on some platforms a random part.
    if (Stuecke.size() < 2 || Stuecke.size() > 3)
        return std::nullopt;
    for (const std::string_view Stueck : Stuecke)
        if (!Zahl(Stueck))
            return std::nullopt;
    Rest.Prozess = *Zahl(Stuecke.front());
    Rest.Ziel = ADatei.parent_path() / Utf8NachPfad(Name.substr(0, Marke));
    return Rest;
}

int SchreibresteEntfernen(const std::filesystem::path& AOrdner) {
    namespace fs = std::filesystem;
    std::error_code Fehler;
    std::vector<std::pair<fs::path, TSchreibrest>> Reste;
    // The error_code overloads make an unreadable folder yield no leftovers instead of throwing.
    for (fs::directory_iterator It(AOrdner, Fehler), Ende; !Fehler && It != Ende; It.increment(Fehler)) {
        std::error_code Egal;
        if (!It->is_regular_file(Egal))
            continue;
        // A leftover of a running process may belong to a write in progress and is left alone.
        if (auto Rest = AlsSchreibrest(It->path()); Rest && !ProzessLaeuftS(Rest->Prozess))
            Reste.emplace_back(It->path(), std::move(*Rest));
    }
    int Anzahl = 0;
    std::string Grund;
    // Names are collected first, so the folder is not renamed in while it is being listed.
    for (const auto& [Datei, Rest] : Reste) {
        // The old file under its second name is the only copy when its target has gone.
        if (Rest.AltS && !fs::exists(Rest.Ziel, Fehler) && !Fehler) {
            // Only when the target is known to be absent does the old file get its name back; the
            // rename counts as one cleared.
            fs::rename(Datei, Rest.Ziel, Fehler);
            Anzahl += !Fehler;
            continue;
        }
        Anzahl += DateiEntfernen(Datei, Grund);
    }
    return Anzahl;
}

namespace {

// Folders cleared in this run: leftovers come only from earlier runs, so one look is enough.
bool ErstesMalS(const std::filesystem::path& AOrdner) {
    // Writers on several threads may ask at once.
    static std::mutex Sperre;
    static std::set<std::filesystem::path> Gesehen;
    const std::lock_guard Halten(Sperre);
    // insert reports true only for a path not yet in the set, and it marks the folder even if
    // clearing then finds nothing.
    return Gesehen.insert(AOrdner).second;
}

} // namespace

void SchreibresteEinmalEntfernen(const std::filesystem::path& AZiel) {
    std::filesystem::path Ordner = AZiel.parent_path();
    // A bare file name lies in the current folder.
    if (Ordner.empty())
        Ordner = ".";
    std::error_code Fehler;
    const std::filesystem::path Absolut = std::filesystem::absolute(Ordner, Fehler);
    // The absolute, normalized path makes "a/../b" and "b" one folder; if absolute fails, the path
    // is used as given.
    if (ErstesMalS(Fehler ? Ordner : Absolut.lexically_normal()))
        SchreibresteEntfernen(Ordner);
}

} // namespace rundora

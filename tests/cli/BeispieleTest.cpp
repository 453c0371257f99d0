// The example tournaments are kept as a pair: the .json is exactly what `show` prints for the
// .rdx, and `build` turns it back into the same bytes.

#include "CliLauf.h"

#include <algorithm>

namespace rundora::test {
namespace {

// The fixture adds nothing to CliTest; it only groups the example checks.
class Beispiele : public CliTest {};

// The list is sorted because directory_iterator gives no fixed order; this keeps the runs and
// traces in file-name order.
std::vector<std::filesystem::path> BeispielDateien(const std::string& AEndung) {
    std::vector<std::filesystem::path> Dateien;
    for (const auto& Eintrag : std::filesystem::directory_iterator(BeispielOrdner())) {
        if (Eintrag.path().extension() == AEndung) {
            Dateien.push_back(Eintrag.path());
        }
    }
    std::sort(Dateien.begin(), Dateien.end());
    return Dateien;
}

TEST_F(Beispiele, ShowDannBuildErgibtJedeDateiByteGleich) {
    const auto Dateien = BeispielDateien(".rdx");
    // At least two files are required, so an empty or wrong example folder cannot pass.
    ASSERT_GE(Dateien.size(), 2u);
    for (const auto& Datei : Dateien) {
        SCOPED_TRACE(Datei.filename().string());
        const auto Show = Starten({"show", Datei.string()});
        ASSERT_EQ(Show.Status, 0) << Show.Fehler;
        EXPECT_EQ(Show.Fehler, "");
        // The show text is written to a file because this build call reads its JSON from a path.
        DateiSchreiben(Pfad("turnier.json"), Show.Ausgabe);

        const auto Build = Starten({"build", "turnier.json", "-o", "neu.rdx"});
        ASSERT_EQ(Build.Status, 0) << Build.Fehler;
        EXPECT_EQ(Build.Ausgabe, "");
        EXPECT_EQ(Build.Fehler, "");
        // Byte equality, not an equal reading: build must reproduce the file exactly.
        EXPECT_TRUE(BytesGleich(DateiLesen(Pfad("neu.rdx")), DateiLesen(Datei)));
    }
}

TEST_F(Beispiele, JsonIstDieAusgabeVonShowUndErgibtDieRdxDatei) {
    const auto Dateien = BeispielDateien(".json");
    ASSERT_GE(Dateien.size(), 2u);
    for (const auto& Json : Dateien) {
        SCOPED_TRACE(Json.filename().string());
        auto Rdx = Json;
        Rdx.replace_extension(".rdx");
        // Each .json must have its .rdx next to it, or the pair is broken.
        ASSERT_TRUE(std::filesystem::exists(Rdx));

        const auto Show = Starten({"show", Rdx.string()});
        ASSERT_EQ(Show.Status, 0) << Show.Fehler;
        // The stored JSON must equal show's output exactly, formatting included.
        EXPECT_EQ(Show.Ausgabe, DateiLesen(Json));

        const auto Build = Starten({"build", Json.string(), "-o", "neu.rdx"});
        ASSERT_EQ(Build.Status, 0) << Build.Fehler;
        EXPECT_TRUE(BytesGleich(DateiLesen(Pfad("neu.rdx")), DateiLesen(Rdx)));
    }
}

TEST_F(Beispiele, BuildLiestDieStandardeingabe) {
    const auto Json = BeispielOrdner() / "Stadtpokal.json";
    // The second argument to Starten feeds the file as standard input, which build reads when the
    // input name is "-".
    const auto Build = Starten({"build", "-", "-o", "neu.rdx"}, Json);
    ASSERT_EQ(Build.Status, 0) << Build.Fehler;
    EXPECT_TRUE(BytesGleich(DateiLesen(Pfad("neu.rdx")), DateiLesen(BeispielOrdner() / "Stadtpokal.rdx")));
}

} // namespace
} // namespace rundora::test

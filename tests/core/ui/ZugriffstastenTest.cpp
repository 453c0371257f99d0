/*
 * Checks the access-key helpers on single captions and on sets of buttons. Zugriffstaste finds the
 * key a single ampersand marks, and OhneZugriffstaste gives the caption as shown.
 * AmpersandVerdoppeln makes a plain name show unchanged. SchalterFuerZeichen maps a typed letter
 * to one button, and DoppelteZugriffstasten lists keys used twice among captions shown together.
 */
#include "ui/Zugriffstasten.h"

#include <gtest/gtest.h>

namespace rundora {
namespace {

// The key comes back in lower case, umlauts included. A doubled ampersand is a literal one and
// marks nothing, and so does an ampersand at the very end.
TEST(Zugriffstasten, KeyOfACaption) {
    const struct {
        const char* Caption;
        std::optional<std::string> Taste;
    } Faelle[] = {
        {"&Ja", "j"},
        {"S&chließen", "c"},
        {"Schrift&größe", "g"},
        {"&Übernehmen", "ü"},
        {"A && B", std::nullopt},
        {"A && &B", "b"},
        {"Ende&", std::nullopt},
        {"Ohne", std::nullopt},
    };
    for (const auto& Fall : Faelle) {
        SCOPED_TRACE(Fall.Caption);
        EXPECT_EQ(Zugriffstaste(Fall.Caption), Fall.Taste);
    }
}

// In &&&Ja the first pair shows one ampersand and the third ampersand marks J, so &Ja is shown.
TEST(Zugriffstasten, CaptionAsShownAndDataTextAsCaption) {
    const struct {
        const char* Caption;
        const char* Angezeigt;
    } Faelle[] = {
        {"&Speichern", "Speichern"},
        {"Tor&art:", "Torart:"},
        {"Müller && Söhne", "Müller & Söhne"},
        {"&&&Ja", "&Ja"},
        {"Ende&", "Ende"},
        {"", ""},
    };
    for (const auto& Fall : Faelle) {
        SCOPED_TRACE(Fall.Caption);
        EXPECT_EQ(OhneZugriffstaste(Fall.Caption), Fall.Angezeigt);
    }
    // A name put into a caption comes back unchanged and marks no key.
    for (const std::string Name : {"Müller & Söhne", "R&B", "&&", "Ohne"}) {
        // Doubling turns every ampersand of a name into a literal one, including a name that is
        // only &&.
        SCOPED_TRACE(Name);
        EXPECT_EQ(OhneZugriffstaste(AmpersandVerdoppeln(Name)), Name);
        EXPECT_EQ(Zugriffstaste(AmpersandVerdoppeln(Name)), std::nullopt);
    }
}

// A letter picks a button only when exactly one caption has it as its key, compared without regard
// to case. No match and a shared key both give -1.
TEST(Zugriffstasten, ExactlyOneButtonMustMatch) {
    const std::vector<std::string> Frage = {"&Ja", "&Nein", "&Abbrechen"};
    EXPECT_EQ(SchalterFuerZeichen(Frage, U'j'), 0);
    EXPECT_EQ(SchalterFuerZeichen(Frage, U'J'), 0) << "case does not matter";
    EXPECT_EQ(SchalterFuerZeichen(Frage, U'n'), 1);
    EXPECT_EQ(SchalterFuerZeichen(Frage, U'x'), -1);
    EXPECT_EQ(SchalterFuerZeichen({"&Alle", "&Abbrechen"}, U'a'), -1) << "two buttons share the key";
    EXPECT_EQ(SchalterFuerZeichen({"&Übernehmen", "&Nein"}, U'Ü'), 0);
}

TEST(Zugriffstasten, KeysHandedOutTwiceInAWindow) {
    EXPECT_TRUE(
        DoppelteZugriffstasten({"&Name:", "&Verein:", "O&K", "&Abbrechen", "Ohne", "A && B"}).empty());
    EXPECT_TRUE(DoppelteZugriffstasten({"Müller & Söhne", "Rot & Weiß"}).empty()) << "text, not keys";
    // Each clash is reported as Alt+key followed by its captions in list order, with keys in the
    // order they first appear. ASCII keys show in upper case, while ü stays as typed.
    EXPECT_EQ(DoppelteZugriffstasten(
                  {"Use na&tion", "&Close", "Add &team", "Use &club", "&cancel", "&Übernehmen", "&überall"}),
              (std::vector<std::string>{R"(Alt+T: "Use na&tion", "Add &team")",
                                        R"(Alt+C: "&Close", "Use &club", "&cancel")",
                                        R"(Alt+ü: "&Übernehmen", "&überall")"}));
}

} // namespace
} // namespace rundora

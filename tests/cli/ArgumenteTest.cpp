/*
 * Tests the command-line argument layer without running any command. ArgumenteZerlegen splits a
 * list of arguments into positions, option values and switches under a TArgumentRegeln.
 * KategorieLesen, AuswertungLesen and GanzzahlLesen then turn those values into typed results.
 * Refusals arrive as a TCliFehler whose text ends with the rule's call line; Abgelehnt catches it
 * so each case can compare both the text and the status. FremdeOption, the line-end helpers and
 * AusgabeAbschliessen are checked last.
 */
#include "cli/Argumente.h"
#include "cli/CliFehler.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace rundora::test {
namespace {

// The text and status of the refusal a call throws, or nothing when it goes through.
template <typename TAufruf> std::optional<std::pair<std::string, int>> Abgelehnt(TAufruf AAufruf) {
    // Only TCliFehler is caught here; any other exception leaves the helper, and gtest reports it
    // as a failed test.
    try {
        AAufruf();
    } catch (const TCliFehler& Fehler) {
        return std::pair<std::string, int>{Fehler.what(), Fehler.Status()};
    }
    // Reaching this line means the call returned normally, so callers ASSERT_TRUE on the result
    // before dereferencing it.
    return std::nullopt;
}

// These rules are shared by most tests: one position (the file), two options that take a value and
// one switch. Its Aufruf text is what refusals append after "Aufruf: rundora-cli ".
const TArgumentRegeln Bericht{
    .Aufruf = "probe DATEI", .WertOptionen = {"--category", "--evaluation"}, .Schalter = {"--json"}};

// Each case must leave exactly one position. A missing --category reads as "" here, the same as an
// explicit empty value, so only the input itself tells those two cases apart.
TEST(ArgumenteZerlegen, TrenntPositionenWerteUndSchalter) {
    struct TFall {
        std::vector<std::string> Eingabe;
        std::string Datei;
        std::string Kategorie;
        bool JsonS;
    };
    // The last three cases show that after "--" every argument is a position, and that "-" and ""
    // are positions under the default StrichIstPositionS these rules leave in place.
    const std::vector<TFall> Faelle = {
        {{"a.rdx", "--category", "men"}, "a.rdx", "men", false},
        {{"--category=women", "a.rdx", "--json"}, "a.rdx", "women", true},
        // Everything after the first "=" is the value, and an empty value is a value.
        {{"a.rdx", "--category=x=y"}, "a.rdx", "x=y", false},
        {{"a.rdx", "--category="}, "a.rdx", "", false},
        // A value may look like an option; it is taken as it stands.
        {{"a.rdx", "--category", "--json"}, "a.rdx", "--json", false},
        // The last of two values counts where repeating is allowed.
        {{"a.rdx", "--category", "men", "--category", "women"}, "a.rdx", "women", false},
        {{"--category", "men", "--", "--json"}, "--json", "men", false},
        {{"-"}, "-", "", false},
        {{""}, "", "", false},
    };
    for (const auto& Fall : Faelle) {
        SCOPED_TRACE(::testing::PrintToString(Fall.Eingabe));
        const auto Argumente = ArgumenteZerlegen(Fall.Eingabe, Bericht);
        ASSERT_EQ(Argumente.Positionen, std::vector<std::string>{Fall.Datei});
        // Wert returns a pointer that is null when the option was not given; the ternary maps null
        // to "" for the comparison.
        const auto* Kategorie = Argumente.Wert("--category");
        EXPECT_EQ(Kategorie ? *Kategorie : "", Fall.Kategorie);
        EXPECT_EQ(Argumente.SchalterS("--json"), Fall.JsonS);
    }
}

// Every refusal, whatever its reason, gets "\nAufruf: rundora-cli " plus the rule's Aufruf
// appended, and carries the input-error status.
TEST(ArgumenteZerlegen, LehntMitGrundUndAufrufzeileAb) {
    struct TFall {
        std::vector<std::string> Eingabe;
        std::string Grund;
    };
    // The count errors cover no argument at all, two files, and a file followed by a switch after
    // "--", where the switch turns into a second position.
    const std::vector<TFall> Faelle = {
        {{"a.rdx", "--seed", "1"}, "Unbekannte Option \"--seed\"."},
        // A switch takes no value, not even an empty one.
        {{"a.rdx", "--json=1"}, "Unbekannte Option \"--json=1\"."},
        {{"a.rdx", "-o", "x"}, "Unbekannte Option \"-o\"."},
        {{"a.rdx", "--category"}, "Die Option \"--category\" braucht einen Wert."},
        {{}, "Falsche Anzahl von Argumenten."},
        {{"a.rdx", "b.rdx"}, "Falsche Anzahl von Argumenten."},
        {{"--", "a.rdx", "--json"}, "Falsche Anzahl von Argumenten."},
    };
    for (const auto& Fall : Faelle) {
        SCOPED_TRACE(::testing::PrintToString(Fall.Eingabe));
        // The lambda discards the parsed result; only whether it throws matters.
        const auto Fehler = Abgelehnt([&] { ArgumenteZerlegen(Fall.Eingabe, Bericht); });
        ASSERT_TRUE(Fehler);
        EXPECT_EQ(Fehler->first, Fall.Grund + "\nAufruf: rundora-cli probe DATEI");
        EXPECT_EQ(Fehler->second, ExitFehleingabe);
    }
}

// With WiederholungVerbotenS set, the last-value-wins behaviour of the first test gives way to a
// refusal. The alias "--output" is stored under the name "-o".
TEST(ArgumenteZerlegen, AliasUndVerboteneWiederholung) {
    const TArgumentRegeln Export{.Aufruf = "export",
                                 .WertOptionen = {"-o"},
                                 .Aliase = {{"--output", "-o"}},
                                 .WiederholungVerbotenS = true};
    // The alias also accepts the "=" form, and its value is read back through the canonical name
    // "-o".
    EXPECT_EQ(*ArgumenteZerlegen({"a", "--output=b.html"}, Export).Wert("-o"), "b.html");
    // The alias and the name are one option: given both ways it is given twice.
    const auto Fehler = Abgelehnt([&] { ArgumenteZerlegen({"a", "-o", "x", "--output", "y"}, Export); });
    ASSERT_TRUE(Fehler);
    // The message names the canonical "-o", not the alias that was typed second.
    EXPECT_EQ(Fehler->first, "Die Option \"-o\" ist mehrfach angegeben.\nAufruf: rundora-cli export");
}

// With StrichIstPositionS turned off, a lone "-" counts as an unknown option instead of a file
// name.
TEST(ArgumenteZerlegen, StrichNurAlsPositionWoErlaubt) {
    TArgumentRegeln OhneStrich = Bericht;
    OhneStrich.StrichIstPositionS = false;
    const auto Fehler = Abgelehnt([&] { ArgumenteZerlegen({"-"}, OhneStrich); });
    ASSERT_TRUE(Fehler);
    EXPECT_EQ(Fehler->first, "Unbekannte Option \"-\".\nAufruf: rundora-cli probe DATEI");
    // After "--" it is a file name again.
    EXPECT_EQ(ArgumenteZerlegen({"--", "-"}, OhneStrich).Positionen, std::vector<std::string>{"-"});
}

// KategorieLesen maps "men" to false and "women" to true, and AuswertungLesen returns the number.
// Both readers are called separately on the same parsed arguments, with the file position added in
// front.
TEST(ArgumenteLesen, KategorieUndAuswertung) {
    struct TFall {
        std::vector<std::string> Eingabe;
        std::optional<bool> DamenS;        // nothing: refused
        std::optional<int32_t> Auswertung; // nothing: refused
        std::string Grund;                 // the first refusal, category before evaluation
    };
    const std::vector<TFall> Faelle = {
        {{"--category", "men", "--evaluation", "0"}, false, 0, ""},
        {{"--category", "women", "--evaluation", "500"}, true, 500, ""},
        {{"--category", "Men", "--evaluation", "300"},
         std::nullopt,
         300,
         "Ungültige Kategorie \"Men\": erwartet wird men oder women."},
        {{"--evaluation", "3"}, std::nullopt, std::nullopt, "Die Kategorie fehlt (--category men|women)."},
        {{"--category", "men"}, false, std::nullopt, "Die Auswertung fehlt (--evaluation N)."},
    };
    for (const auto& Fall : Faelle) {
        SCOPED_TRACE(::testing::PrintToString(Fall.Eingabe));
        auto Eingabe = Fall.Eingabe;
        Eingabe.insert(Eingabe.begin(), "a.rdx");
        const auto Argumente = ArgumenteZerlegen(Eingabe, Bericht);
        const auto Kategorie = Abgelehnt([&] { KategorieLesen(Argumente, "probe"); });
        // A case that expects a category must not have been refused, and a case without an
        // expected category must have been refused.
        EXPECT_EQ(!Kategorie, Fall.DamenS.has_value());
        if (Fall.DamenS) {
            EXPECT_EQ(KategorieLesen(Argumente, "probe"), *Fall.DamenS);
        } else {
            ASSERT_TRUE(Kategorie);
            EXPECT_EQ(Kategorie->first, Fall.Grund + "\nAufruf: rundora-cli probe");
        }
        // When both the category and the evaluation are refused, Grund holds the category's text,
        // so the evaluation refusal is not compared. The "Men" case shows that the evaluation is
        // still read when only the category is wrong.
        if (Fall.Auswertung) {
            EXPECT_EQ(AuswertungLesen(Argumente, "probe"), *Fall.Auswertung);
        } else if (Fall.DamenS) {
            const auto Fehler = Abgelehnt([&] { AuswertungLesen(Argumente, "probe"); });
            ASSERT_TRUE(Fehler);
            EXPECT_EQ(Fehler->first, Fall.Grund + "\nAufruf: rundora-cli probe");
        }
    }
}

TEST(ArgumenteLesen, NurBekannteAuswertungenAlsGanzeZahl) {
    // Every text here is refused: an integer that is not a listed evaluation, a sign, empty text,
    // surrounding spaces, trailing characters, hex, and 4294967296, which does not fit in 32 bits.
    // All of them get the same message listing the allowed values.
    for (const std::string Text : {"3", "-1", "", " 0", "0 ", "+1", "1x", "0x1", "4294967296"}) {
        SCOPED_TRACE(Text);
        const auto Argumente = ArgumenteZerlegen({"a.rdx", "--evaluation=" + Text}, Bericht);
        const auto Fehler = Abgelehnt([&] { AuswertungLesen(Argumente, "probe"); });
        ASSERT_TRUE(Fehler);
        EXPECT_EQ(Fehler->first, "Ungültige Auswertung \"" + Text +
                                     "\": erwartet wird 0, 1, 2, 100, 200, 300, 400 oder 500.\n"
                                     "Aufruf: rundora-cli probe");
    }
    // On its own, GanzzahlLesen accepts a negative number. 2147483648 is one past the largest
    // int32_t, so it yields nothing.
    EXPECT_EQ(GanzzahlLesen("-7"), -7);
    EXPECT_EQ(GanzzahlLesen("2147483648"), std::nullopt);
}

// FremdeOption returns the first given option whose name appears in neither list, or nothing when
// every given option is named in one of them.
TEST(FremdeOption, NenntDieErsteNichtErlaubteNachNamen) {
    const TArgumentRegeln Regeln{
        .Aufruf = "x", .WertOptionen = {"--document", "--mode", "--team"}, .Schalter = {"--both", "--all"}};
    const auto Argumente =
        ArgumenteZerlegen({"a", "--team", "1", "--document", "d", "--mode", "2", "--both", "--all"}, Regeln);
    // Every given option appears in one of the two lists, so there is nothing to report.
    EXPECT_EQ(FremdeOption(Argumente, {"--document"}, {"--mode", "--team", "--all", "--both"}), std::nullopt);
    // Values come before switches, each in the order of their names.
    EXPECT_EQ(FremdeOption(Argumente, {"--document"}, {}), "--mode");
    EXPECT_EQ(FremdeOption(Argumente, {"--document"}, {"--mode", "--team"}), "--all");
    EXPECT_EQ(FremdeOption(Argumente, {"--document"}, {"--mode", "--team", "--all"}), "--both");
}

TEST(Ausgabe, ZeilenvorschubUndSchreibfehler) {
    // Only CR LF pairs become LF.
    EXPECT_EQ(MitZeilenvorschub("a\r\nb\r\n"), "a\nb\n");
    // Only the pair is a line end of the windows; a lone CR stays what it is.
    EXPECT_EQ(MitZeilenvorschub("a\rb\r"), "a\rb\r");
    // A message always ends its line, but never gets a second line end.
    EXPECT_EQ(Meldungszeilen("a\r\n"), "a\n");
    // Meldungszeilen adds a line end only when the text lacks one, so even an empty message prints
    // one line.
    EXPECT_EQ(Meldungszeilen("a"), "a\n");
    EXPECT_EQ(Meldungszeilen(""), "\n");

    std::ostringstream Gut;
    Gut << "x";
    EXPECT_EQ(AusgabeAbschliessen(Gut), ExitErfolg);
    std::ostringstream Kaputt;
    // With badbit set, AusgabeAbschliessen throws a refusal instead of returning ExitErfolg.
    Kaputt.setstate(std::ios::badbit);
    const auto Fehler = Abgelehnt([&] { AusgabeAbschliessen(Kaputt); });
    ASSERT_TRUE(Fehler);
    EXPECT_EQ(Fehler->first, "Die Ausgabe konnte nicht geschrieben werden.");
    EXPECT_EQ(Fehler->second, ExitFehleingabe);
}

} // namespace
} // namespace rundora::test

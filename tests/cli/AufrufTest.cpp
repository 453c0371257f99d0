/*
 * Runs the command-line program through CliTest's Starten and checks three things: the exit
 * status, the start of stdout and the start of stderr. The cases cover global options, unknown
 * commands and wrong arguments, and a second test checks what the help text contains. Status 0
 * means success and 2 a faulty input, as the help text itself states.
 */
#include "CliLauf.h"

namespace rundora::test {
namespace {

class Aufruf : public CliTest {};

TEST_F(Aufruf, StatusUndMeldungenDerBefehlszeile) {
    const auto Beispiel = (BeispielOrdner() / "Minipokal.rdx").string();
    struct TFall {
        std::vector<std::string> Argumente;
        int Status;
        std::string Ausgabe; // start of stdout
        std::string Fehler;  // start of stderr
    };
    // Top-level refusals print the reason, a blank line and this usage line. Refusals inside a
    // command print that command's own Aufruf line instead, as the show and build cases show.
    const std::string Aufruftext = "Aufruf: rundora-cli [Optionen] BEFEHL [Argumente]\n";
    // --seed takes values up to 18446744073709551615, the largest unsigned 64-bit number. One
    // more, a negative value or a non-numeric value is refused. Global options may also follow the
    // command and its file.
    const std::vector<TFall> Faelle = {
        {{}, 2, "", "Kein Befehl angegeben.\n\n" + Aufruftext},
        {{"--help"}, 0, Aufruftext, ""},
        {{"show", "--help"}, 0, Aufruftext, ""},
        {{"frob"}, 2, "", "Unbekannter Befehl \"frob\".\n\n" + Aufruftext},
        {{"--frob", "show", Beispiel}, 2, "", "Unbekannte Option \"--frob\".\n\n" + Aufruftext},
        {{"--seed", "42", "show", Beispiel}, 0, "{\n", ""},
        {{"show", Beispiel, "--seed=18446744073709551615"}, 0, "{\n", ""},
        {{"--seed", "abc", "show", Beispiel}, 2, "", "Ungültiger Wert \"abc\" für --seed"},
        {{"--seed=-1", "show", Beispiel}, 2, "", "Ungültiger Wert \"-1\" für --seed"},
        {{"--seed=18446744073709551616", "show", Beispiel},
         2,
         "",
         "Ungültiger Wert \"18446744073709551616\""},
        {{"show", Beispiel, "--seed"}, 2, "", "Die Option \"--seed\" braucht einen Wert.\n"},
        {{"--lang", "de", "show", Beispiel}, 0, "{\n", ""},
        {{"--lang", "xx", "show", Beispiel}, 2, "", "Die Sprache \"xx\" konnte nicht geladen werden.\n"},
        {{"show"}, 2, "", "Falsche Anzahl von Argumenten.\nAufruf: rundora-cli show DATEI.rdx\n"},
        {{"show", Beispiel, Beispiel}, 2, "", "Falsche Anzahl von Argumenten.\n"},
        {{"show", "-o", "x.json", Beispiel},
         2,
         "",
         "Unbekannte Option \"-o\".\nAufruf: rundora-cli show DATEI.rdx\n"},
        {{"build", "ein.json"},
         2,
         "",
         "Die Zieldatei fehlt (-o AUS.rdx).\nAufruf: rundora-cli build EIN.json -o AUS.rdx\n"},
        {{"build", "ein.json", "-o"}, 2, "", "Die Option \"-o\" braucht einen Wert.\n"},
        {{"build", "ein.json", "-o", "aus.rdx", "--frob"}, 2, "", "Unbekannte Option \"--frob\".\n"},
    };
    for (const auto& Fall : Faelle) {
        std::string Name;
        for (const auto& Argument : Fall.Argumente) {
            Name += " " + Argument;
        }
        SCOPED_TRACE("rundora-cli" + Name);
        const auto Lauf = Starten(Fall.Argumente);
        EXPECT_EQ(Lauf.Status, Fall.Status);
        // Only the prefix is compared, so long output such as the JSON from show needs no full
        // copy. When the actual text is shorter than the prefix, substr keeps all of it and the
        // comparison fails.
        EXPECT_EQ(Lauf.Ausgabe.substr(0, Fall.Ausgabe.size()), Fall.Ausgabe);
        EXPECT_EQ(Lauf.Fehler.substr(0, Fall.Fehler.size()), Fall.Fehler);
        // An empty expected prefix always matches, so these checks demand that the stream is
        // empty.
        if (Fall.Ausgabe.empty()) {
            EXPECT_EQ(Lauf.Ausgabe, "");
        }
        if (Fall.Fehler.empty()) {
            EXPECT_EQ(Lauf.Fehler, "");
        }
    }
}

// The help must mention every command form, both global options and the meaning of each exit
// status.
TEST_F(Aufruf, DieHilfeNenntJedenBefehlUndDieExitStatus) {
    const auto Lauf = Starten({"--help"});
    ASSERT_EQ(Lauf.Status, 0);
    for (const std::string Teil :
         {"show DATEI.rdx", "build EIN.json -o AUS.rdx", "--lang CODE", "--seed N",
          "Exit-Status: 0 Erfolg, 1 von den Regeln abgelehnt, 2 fehlerhafte Eingabe"}) {
        EXPECT_NE(Lauf.Ausgabe.find(Teil), std::string::npos) << Teil;
    }
}

} // namespace
} // namespace rundora::test

#!/usr/bin/env python3
"""Checks that texte_pruefen.py finds the keys in the ways the sources write them."""

import contextlib
import io
import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import texte_pruefen  # noqa: E402

SOURCES = {
    "Texte.h": """
inline std::string PlanText(std::string_view AKey, std::string_view ADefault) {
    return Translate("Schedule", AKey, ADefault);
}
""",
    "a.cpp": """
#include "Texte.h"
constexpr std::string_view Abschnitt = "CommandLine";
std::string D(std::string_view AKey, std::string_view ADefault) {
    return Translate("ScheduleDirect", AKey, ADefault);
}
std::string E(std::string_view AKey, std::string_view ADefault) { return HtmlEscape(D(AKey, ADefault)); }
void f(bool ADamenS, int i) {
    Translate(Abschnitt, "Usage", "Aufruf: %s "
                                  "(%d)");
    PlanText("cSpTitel", "Titel");  // from the header
    E("Nested", "Verschachtelt %d");
    Translate("Teams", ADamenS ? "Category1" : "Category0", ADamenS ? "Damen" : "Herren");
    static constexpr std::array<const char*, 3> Namen = {"Eins", "Zwei", ""};
    Translate("Schedule", "cSpRunde." + std::to_string(i), Namen[i]);
    for (const auto& [Key, Vorgabe] : {std::pair{"GoalAbbrev", "T"}, std::pair{"OwnGoalAbbrev", "ET"}}) {
        D(Key, Vorgabe);
    }
    Translate("Schedule", Irgendwas(), "x");
}
""",
}

GOOD = """[CommandLine]
usage=Usage: %s (%d)
[schedule]
cSpTitel=Title
cSpRunde.0=One
cSpRunde.1=Two
[ScheduleDirect]
Nested=Nested %d
GoalAbbrev=G
OwnGoalAbbrev=OG
[Teams]
Category0=Men
Category1=Women
"""


class TextePruefen(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.root = pathlib.Path(self.folder.name)
        for name, text in SOURCES.items():
            (self.root / "src").mkdir(exist_ok=True)
            (self.root / "src" / name).write_text(text, encoding="utf-8")

    def tearDown(self):
        self.folder.cleanup()

    def run_check(self, language_file, *mode):
        (self.root / "en.lng").write_text(language_file, encoding="utf-8")
        out = io.StringIO()
        with contextlib.redirect_stdout(out):
            status = texte_pruefen.main(["x", str(self.root / "src"), str(self.root / "en.lng"), *mode])
        return status, out.getvalue()

    def test_every_way_of_naming_a_key_is_found(self):
        status, out = self.run_check("")
        missing = sorted(line.split(" (")[0] for line in out.splitlines() if line.startswith("missing"))
        self.assertEqual(missing, [
            "missing: [CommandLine] Usage",
            "missing: [ScheduleDirect] GoalAbbrev",
            "missing: [ScheduleDirect] Nested",
            "missing: [ScheduleDirect] OwnGoalAbbrev",
            "missing: [Schedule] cSpRunde.0",
            "missing: [Schedule] cSpRunde.1",  # the blank third name needs no text
            "missing: [Schedule] cSpTitel",
            "missing: [Teams] Category0",
            "missing: [Teams] Category1",
        ])
        self.assertEqual(status, 1)

    def test_complete_file_passes_and_unknown_keys_are_listed(self):
        status, out = self.run_check(GOOD)
        self.assertEqual(status, 0, out)
        self.assertIn("1 call(s) with keys built at run time", out)
        _, dynamic = self.run_check(GOOD, "--list-dynamic")
        self.assertIn("a.cpp:", dynamic)
        self.assertIn("Irgendwas()", dynamic)

    def test_placeholders_must_match_in_order(self):
        cases = [
            ("usage=Usage: %d (%s)", "'ds' in the file, 'sd'"),
            ("usage=Usage: %s", "'s' in the file, 'sd'"),
            ("usage=Usage: %s (%d) %%d", None),  # "%%" is no placeholder
        ]
        for line, expected in cases:
            with self.subTest(line=line):
                status, out = self.run_check(GOOD.replace("usage=Usage: %s (%d)", line))
                if expected is None:
                    self.assertEqual(status, 0, out)
                else:
                    self.assertEqual(status, 1)
                    self.assertIn("placeholders differ: [CommandLine] Usage: " + expected, out)

    def test_language_file_is_read_as_the_program_reads_it(self):
        cases = [
            # A later empty value removes the entry; blanks only count as missing.
            (GOOD + "[Teams]\ncategory0=\n", "missing: [Teams] Category0"),
            (GOOD.replace("Category1=Women", "Category1=   "), "missing: [Teams] Category1"),
            # Lines before the first section and lines starting with "=" are no entries.
            ("GoalAbbrev=G\n" + GOOD.replace("GoalAbbrev=G", "=GoalAbbrev=G"),
             "missing: [ScheduleDirect] GoalAbbrev"),
        ]
        for text, expected in cases:
            with self.subTest(expected=expected):
                status, out = self.run_check(text)
                self.assertEqual(status, 1)
                self.assertIn(expected, out)


if __name__ == "__main__":
    unittest.main()

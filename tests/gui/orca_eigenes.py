#!/usr/bin/python3
"""Starts Orca for a desktop test, beside any Orca the same user already runs.

Orca stops at start when another Orca of the same user runs, and with --replace it ends that
one: a test run on a blind developer's own desktop would silence their screen reader. This
starter runs Orca's own start script with that one check changed, so that only the test's Orca
(on the test's own display and session bus) is concerned. Arguments go to Orca unchanged.
"""

import sys

SKRIPT = "/usr/bin/orca"

with open(SKRIPT, encoding="utf-8") as Datei:
    Quelle = Datei.read()
Umgebung = {"__name__": "orca_fuer_tests", "__file__": SKRIPT}
exec(compile(Quelle, SKRIPT, "exec"), Umgebung)
# Other Orcas are none of the test's business: neither found nor ended.
Umgebung["otherOrcas"] = lambda: []
sys.argv = [SKRIPT] + sys.argv[1:]
sys.exit(Umgebung["main"]())

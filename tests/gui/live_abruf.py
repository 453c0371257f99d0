#!/usr/bin/env python3
"""Waits until the live schedule page shows (or no longer shows) a result for a match, as a phone
would see it over HTTP, and prints how long that took in milliseconds.

    live_abruf.py <base url> <match number> <result, e.g. 2:0> zeigt|fehlt <limit ms> [start]

The time counts from <start> (milliseconds since the epoch, when the key was pressed) or else from
the script's own start.

Exit status 0 when the state came within the limit, 1 otherwise (with what the page showed).
"""
import html
import re
import sys
import time
import urllib.request


def zeile(seite, nummer):
    """The cells of the match's row in the schedule tables, or None."""
    for treffer in re.finditer(r"<tr>(.*?)</tr>", seite, re.S):
        zellen = [html.unescape(re.sub(r"<[^>]+>", "", z)).strip()
                  for z in re.findall(r"<t[hd][^>]*>(.*?)</t[hd]>", treffer.group(1), re.S)]
        if re.search(r'<th scope="row"[^>]*>\s*' + re.escape(nummer) + r"\s*</th>", treffer.group(1)):
            return zellen
    return None


def main():
    basis, nummer, ergebnis, soll, grenze = sys.argv[1:6]
    beginn = time.monotonic()
    if len(sys.argv) > 6:
        beginn -= time.time() - int(sys.argv[6]) / 1000.0
    ende = beginn + int(grenze) / 1000.0
    zuletzt = None
    while True:
        try:
            with urllib.request.urlopen(basis + "spielplan.html", timeout=2) as antwort:
                zuletzt = zeile(antwort.read().decode("utf-8"), nummer)
        except OSError as fehler:
            zuletzt = "nicht erreichbar: %s" % fehler
        zeigt = isinstance(zuletzt, list) and any(z.startswith(ergebnis) for z in zuletzt)
        if zeigt == (soll == "zeigt"):
            print(round((time.monotonic() - beginn) * 1000))
            return 0
        if time.monotonic() > ende:
            print("Spiel %s nach %s ms: %s" % (nummer, grenze, zuletzt))
            return 1
        time.sleep(0.02)


if __name__ == "__main__":
    sys.exit(main())

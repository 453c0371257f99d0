#!/usr/bin/python3
"""Plays the championship of sued_cup.py to its end through rundora-cli: every open match between
two known teams is won 2:1 by the stronger team (the winner's first player scores both goals, the
loser's second player its goal), then the placeholders of the next round are
filled, until no match is open. Strength follows the team ids, alternating between the groups
(0 > 4 > 1 > 5 > 2 > 6 > 3 > 7), so both group fourths end level on everything without having
met: the final standings need a table decision for places 7 and 8.

    meisterschaft_spielen.py <rundora-cli> <file.rdx>
"""

import json
import subprocess
import sys

STAERKE = [0, 2, 4, 6, 1, 3, 5, 7]  # rank of team id i, lower is stronger


def zeigen(cli, datei):
    return json.loads(subprocess.run([cli, "show", datei], check=True, capture_output=True).stdout)


def spielen(turnier):
    gespielt = 0
    for spiel in turnier["Spielplan"]["Spiele"]:
        a, b = spiel["IdM1"], spiel["IdM2"]
        if spiel["SpielStatus"] != "ssOffen" or a < 0 or b < 0:
            continue
        spiel["SpielStatus"] = "ssGespielt"
        spiel["Tore"] = [2, 1] if STAERKE[a] < STAERKE[b] else [1, 2]
        # Players 2i and 2i + 1 belong to team i.
        spiel["Spielertore"] = [[{"Id": 2 * team + (0 if tore == 2 else 1), "Tore": tore}]
                                for team, tore in zip((a, b), spiel["Tore"])]
        gespielt += 1
    return gespielt


def main():
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    cli, datei = sys.argv[1], sys.argv[2]
    while True:
        turnier = zeigen(cli, datei)
        if spielen(turnier) == 0:
            break
        subprocess.run([cli, "build", "-", "-o", datei], input=json.dumps(turnier).encode(), check=True,
                       capture_output=True)
        subprocess.run([cli, "resolve", datei, "-o", datei], check=True, capture_output=True)
    offen = [s["SpielNr"] for s in zeigen(cli, datei)["Spielplan"]["Spiele"] if s["SpielStatus"] == "ssOffen"]
    if offen:
        raise SystemExit("offen geblieben: %s" % offen)


if __name__ == "__main__":
    main()

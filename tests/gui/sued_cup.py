#!/usr/bin/python3
"""Writes the tournament of the master data test as JSON for rundora-cli build: two halls (the
second holds the finals), eight teams in two groups with two players each.

    sued_cup.py <out.json> [meisterschaft]

With "meisterschaft" the men's and women's settings are a championship on one day from 08:00 to
18:00: groups, an intermediate round, semifinals and final.
"""

import json
import sys

NAMEN = ["Adler", "Bären", "Condore", "Delfine", "Eulen", "Füchse", "Geier", "Haie"]


def turnier(meisterschaft):
    daten = {
        "Name": "Süd-Cup 2026", "Zeit": "Samstag, 14. März 2026", "Veranstalter": "TV Köln",
        "Hallen": [{"Id": 0, "Name": "Nordhalle", "Verwendet": "hvHerren", "Finale": "hfKein"},
                   {"Id": 1, "Name": "Südhalle", "Verwendet": "hvHerren", "Finale": "hfGemeinsam"}],
        "Mannschaften": {"NationS": False, "VereinS": False, "Mannschaften": [
            {"Id": i, "Name": n, "Gruppe": 1 if i < 4 else 2, "DamenS": False, "GastS": False,
             "Spieler": [{"Id": 2 * i, "Vorname": "Anna", "Nachname": n, "Nummer": str(2 * i + 1)},
                         {"Id": 2 * i + 1, "Vorname": "Ben", "Nachname": n, "Nummer": str(2 * i + 2)}]}
            for i, n in enumerate(NAMEN)]},
    }
    if meisterschaft:
        einstellungen = {"Spieltyp": "stMeisterschaft", "Zeit": 8 / 24, "Ende": 18 / 24, "Minuten": 20,
                         "Finaltyp": "ftHalbfinale", "HinRueckAnzahl": 1, "GruppenS": True,
                         "ZwischenrundeS": True, "VorrundePlatzierungS": False, "GastFolgerundenS": True}
        daten["Spielplan"] = {"PunkteSieg": 2, "FinalspieleZusammenhaltenS": False, "TurniertageAnzahl": 1,
                              "AktEinstellungen": [einstellungen, einstellungen],
                              "PlanEinstellungen": [einstellungen, einstellungen], "Spiele": [],
                              "TabellenEntscheidungen": []}
    return daten


if __name__ == "__main__":
    if len(sys.argv) not in (2, 3):
        raise SystemExit(__doc__)
    with open(sys.argv[1], "w", encoding="utf-8") as Datei:
        json.dump(turnier(len(sys.argv) == 3 and sys.argv[2] == "meisterschaft"), Datei, ensure_ascii=False)

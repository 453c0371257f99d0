#!/usr/bin/python3
"""Prints how a shown control of a window looks to a screen reader and a magnifier: its height
on screen and, for a text, the font size and family of its text attributes.

    atspi_schrift.py <caption pattern> <name>

Prints "<height> <size> <family>" ("-" for an attribute the control does not report).
Exit status 0; 2 when the window or the control was not found.
"""

import sys

import pyatspi

from atspi_namen import fenster_suchen, frist_s


def suchen(knoten, name, tiefe=0):
    if tiefe > 60:
        return None
    for kind in knoten:
        if kind is None:
            continue
        if kind.name == name and kind.getState().contains(pyatspi.STATE_SHOWING):
            return kind
        gefunden = suchen(kind, name, tiefe + 1)
        if gefunden is not None:
            return gefunden
    return None


def attribute(element):
    try:
        text = element.queryText()
    except NotImplementedError:
        return {}
    werte = {}
    for eintrag in text.getDefaultAttributes().split(";"):
        if ":" in eintrag:
            schluessel, wert = eintrag.split(":", 1)
            werte[schluessel.strip()] = wert.strip()
    return werte


def main():
    fenster = fenster_suchen(sys.argv[1], frist_s())
    element = suchen(fenster, sys.argv[2]) if fenster is not None else None
    if element is None:
        print(f"'{sys.argv[2]}' nicht gefunden", file=sys.stderr)
        return 2
    hoehe = element.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).height
    werte = attribute(element)
    print(hoehe, werte.get("size", "-"), werte.get("family-name", "-").replace(" ", "_"))
    return 0


if __name__ == "__main__":
    sys.exit(main())

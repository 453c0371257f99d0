#!/usr/bin/python3
"""Helpers for the desktop tests that read what a screen reader reads, through AT-SPI.

    atspi_liste.py zellen <caption pattern> [<table name>]
                                                 prints the text of every table cell shown
                                                 (only of the table so named, if given)
    atspi_liste.py fokus <seconds>               prints role and name of every control that
                                                 gets the focus within the given time
    atspi_liste.py fokussiert <caption pattern>  prints the name of the control that has the
                                                 focus in that window now
    atspi_liste.py text <caption pattern> <name> prints the text of the shown control named so
"""

import sys
import threading

import pyatspi

from atspi_namen import fenster_suchen, steuerelemente


def zellen(knoten, tabelle=None, tiefe=0):
    if tiefe > 60:
        return
    for kind in knoten:
        if kind is None:
            continue
        if tabelle is not None and kind.getRole() == pyatspi.ROLE_TABLE:
            if kind.name == tabelle:
                yield from zellen(kind, None, tiefe + 1)
            continue
        if kind.getRole() == pyatspi.ROLE_TABLE_CELL and kind.name:
            yield kind.name
        yield from zellen(kind, tabelle, tiefe + 1)


def fokussiert(fenster):
    return next((e for e in steuerelemente(fenster) if e.getState().contains(pyatspi.STATE_FOCUSED)), None)


def fokus_verfolgen(sekunden):
    def bei_fokus(ereignis):
        if ereignis.detail1 == 1:
            print(f"{ereignis.source.getRoleName()}\t{ereignis.source.name or ''}", flush=True)

    pyatspi.Registry.registerEventListener(bei_fokus, "object:state-changed:focused")
    threading.Timer(sekunden, pyatspi.Registry.stop).start()
    pyatspi.Registry.start()


def text_von(fenster, name, tiefe=0):
    if tiefe > 60:
        return None
    for kind in fenster:
        if kind is None:
            continue
        if kind.name == name and kind.getState().contains(pyatspi.STATE_SHOWING):
            try:
                inhalt = kind.queryText()
                return inhalt.getText(0, inhalt.characterCount)
            except NotImplementedError:
                pass
        gefunden = text_von(kind, name, tiefe + 1)
        if gefunden is not None:
            return gefunden
    return None


def main():
    if not (len(sys.argv) == 3 and sys.argv[1] in ("zellen", "fokus", "fokussiert")
            or len(sys.argv) == 4 and sys.argv[1] in ("zellen", "text")):
        raise SystemExit(__doc__)
    if sys.argv[1] == "fokus":
        fokus_verfolgen(float(sys.argv[2]))
        return 0
    fenster = fenster_suchen(sys.argv[2], 20)
    if fenster is None:
        print(f"Fenster '{sys.argv[2]}' nicht gefunden", file=sys.stderr)
        return 2
    if sys.argv[1] == "text":
        inhalt = text_von(fenster, sys.argv[3])
        if inhalt is None:
            print(f"kein Text '{sys.argv[3]}'", file=sys.stderr)
            return 2
        print(inhalt)
        return 0
    if sys.argv[1] == "fokussiert":
        element = fokussiert(fenster)
        print(element.name if element is not None else "")
        return 0
    for text in zellen(fenster, sys.argv[3] if len(sys.argv) == 4 else None):
        print(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())

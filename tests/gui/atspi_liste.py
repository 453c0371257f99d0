#!/usr/bin/python3
"""Helpers for the desktop tests that read what a screen reader reads, through AT-SPI.

    atspi_liste.py zellen <caption pattern>      prints the text of every table cell shown
    atspi_liste.py fokus <seconds>               prints role and name of every control that
                                                 gets the focus within the given time
    atspi_liste.py fokussiert <caption pattern>  prints the name of the control that has the
                                                 focus in that window now
"""

import sys
import threading

import pyatspi

from atspi_namen import fenster_suchen, steuerelemente


def zellen(knoten, tiefe=0):
    if tiefe > 60:
        return
    for kind in knoten:
        if kind is None:
            continue
        if kind.getRole() == pyatspi.ROLE_TABLE_CELL and kind.name:
            yield kind.name
        yield from zellen(kind, tiefe + 1)


def fokussiert(fenster):
    return next((e for e in steuerelemente(fenster) if e.getState().contains(pyatspi.STATE_FOCUSED)), None)


def fokus_verfolgen(sekunden):
    def bei_fokus(ereignis):
        if ereignis.detail1 == 1:
            print(f"{ereignis.source.getRoleName()}\t{ereignis.source.name or ''}", flush=True)

    pyatspi.Registry.registerEventListener(bei_fokus, "object:state-changed:focused")
    threading.Timer(sekunden, pyatspi.Registry.stop).start()
    pyatspi.Registry.start()


def main():
    if len(sys.argv) != 3 or sys.argv[1] not in ("zellen", "fokus", "fokussiert"):
        raise SystemExit(__doc__)
    if sys.argv[1] == "fokus":
        fokus_verfolgen(float(sys.argv[2]))
        return 0
    fenster = fenster_suchen(sys.argv[2], 20)
    if fenster is None:
        print(f"Fenster '{sys.argv[2]}' nicht gefunden", file=sys.stderr)
        return 2
    if sys.argv[1] == "fokussiert":
        element = fokussiert(fenster)
        print(element.name if element is not None else "")
        return 0
    for text in zellen(fenster):
        print(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())

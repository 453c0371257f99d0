#!/usr/bin/python3
"""Walks the accessibility tree of a running program and fails when a control that can take the
keyboard focus has no name a screen reader could read.

    dialog_a11y.py <application name> <window title> ...

Waits for the named windows, prints every focusable control with its role and name, and exits
with 1 when one of them has no name or a window did not appear."""

import sys
import time

import pyatspi


def finde_programm(name, bis):
    while time.monotonic() < bis:
        desktop = pyatspi.Registry.getDesktop(0)
        for programm in desktop:
            if programm is not None and programm.name == name:
                return programm
        time.sleep(0.2)
    namen = [p.name for p in pyatspi.Registry.getDesktop(0) if p is not None]
    raise SystemExit(f"FEHLER: Programm {name!r} nicht im Baum (gefunden: {namen})")


def finde_fenster(programm, titel, bis):
    while time.monotonic() < bis:
        for fenster in programm:
            if fenster is not None and fenster.name == titel:
                return fenster
        time.sleep(0.2)
    return None


def durchlaufen(knoten, pfad, kontrollen):
    try:
        zustand = knoten.getState()
        rolle = knoten.getRoleName()
        name = knoten.name or ""
    except Exception:  # a node that went away while walking
        return
    if zustand.contains(pyatspi.STATE_FOCUSABLE) and zustand.contains(pyatspi.STATE_SHOWING):
        kontrollen.append((pfad, rolle, name))
    for index in range(knoten.childCount):
        kind = knoten.getChildAtIndex(index)
        if kind is not None:
            durchlaufen(kind, pfad + [rolle], kontrollen)


def main():
    if len(sys.argv) < 3:
        raise SystemExit(__doc__)
    bis = time.monotonic() + 20
    programm = finde_programm(sys.argv[1], bis)
    fehler = 0
    for titel in sys.argv[2:]:
        fenster = finde_fenster(programm, titel, bis)
        if fenster is None:
            print(f"FEHLER: Fenster {titel!r} nicht gefunden")
            fehler += 1
            continue
        kontrollen = []
        durchlaufen(fenster, [], kontrollen)
        print(f"Fenster {titel!r}: {len(kontrollen)} fokussierbare Elemente")
        for pfad, rolle, name in kontrollen:
            ohne_namen = not name.strip()
            fehler += ohne_namen
            print(f"  {'FEHLER ohne Namen' if ohne_namen else 'ok'}: {rolle} {name!r}  ({' > '.join(pfad)})")
        if not kontrollen:
            print(f"FEHLER: {titel!r} hat keine fokussierbaren Elemente")
            fehler += 1
    print("Alle Elemente haben Namen" if fehler == 0 else f"{fehler} Fehler")
    return 1 if fehler else 0


if __name__ == "__main__":
    sys.exit(main())

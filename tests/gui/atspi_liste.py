#!/usr/bin/python3
"""Helpers for the desktop tests that read what a screen reader reads, through AT-SPI.

    atspi_liste.py zellen <caption pattern> [<table name>]
                                                 prints the text of every table cell shown
                                                 (only of the table so named, if given)
    atspi_liste.py fokus <seconds> [<count>]     prints role and name of every control that
                                                 gets the focus within the given time (until
                                                 it went to count controls, if given); writes
                                                 "bereit" to stderr once it listens
    atspi_liste.py fokussiert <caption pattern>  prints the name of the control that has the
                                                 focus in that window now
    atspi_liste.py text <caption pattern> <name> prints the text of the shown control named so
    atspi_liste.py fokus_abwarten <caption pattern> <ms> [<name> [<name before>]]
                                                 waits up to ms until a control of that window
                                                 has the focus (the one so named, if given; with
                                                 "!name" any other than that) and prints its
                                                 name; exit status 1 when the time ran out, 3
                                                 when the focus went from the control named
                                                 before to a third one
    atspi_liste.py eingabe_abwarten <caption pattern> <ms> <text>
                                                 waits up to ms until the control with the
                                                 focus holds a text beginning with that text and
                                                 prints the text it holds; exit status 1 when
                                                 the time ran out

A window is waited for as long as atspi_namen.py waits.
"""

import sys
import threading
import time

import pyatspi

from atspi_namen import CONTAINER, fenster_suchen, frist_s, steuerelemente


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


# Lists and tables: the focus on one of their cells counts as on them, so their many cells are
# not walked.
LISTEN = {pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_TREE, pyatspi.ROLE_LIST}


def fokussiert(fenster, tiefe=0):
    """The focused control among those shown; lists and tables count as one control, so that a
    window with thousands of rows is looked at as quickly as any other."""
    if tiefe > 60:
        return None
    for kind in fenster:
        if kind is None:
            continue
        zustand = kind.getState()
        if not zustand.contains(pyatspi.STATE_SHOWING):
            continue
        if zustand.contains(pyatspi.STATE_FOCUSED) and kind.getRole() not in CONTAINER:
            return kind
        if kind.getRole() not in LISTEN:
            gefunden = fokussiert(kind, tiefe + 1)
            if gefunden is not None:
                return gefunden
    return fokussiert_verborgen(fenster) if tiefe == 0 else None


def fokussiert_verborgen(knoten, tiefe=0):
    """The focused control also below containers that do not report themselves as showing (the
    toolkit's file dialog has such)."""
    if tiefe > 60:
        return None
    for kind in knoten:
        if kind is None:
            continue
        if kind.getState().contains(pyatspi.STATE_FOCUSED) and kind.getRole() not in CONTAINER:
            return kind
        if kind.getRole() not in LISTEN:
            gefunden = fokussiert_verborgen(kind, tiefe + 1)
            if gefunden is not None:
                return gefunden
    return None


def fokus_abwarten(fenster, ms, name=None, vorher=None):
    """Polls the focus in the window until it is on a control (named name, if given). Returns
    the exit status and the name last seen. Each look walks the window's controls, which the
    program answers one by one: ten looks a second keep that load small."""
    ende = time.monotonic() + ms / 1000
    gesehen = None
    while True:
        element = fokussiert(fenster)
        gesehen = element.name if element is not None else None
        if gesehen is not None and (not name or gesehen == name
                                    or name.startswith("!") and gesehen != name[1:]):
            return 0, gesehen
        # A key that leads from one control to another leads straight there: a third control is
        # the wrong answer, not a step on the way.
        if vorher and gesehen not in (None, vorher):
            return 3, gesehen
        if time.monotonic() >= ende:
            return 1, gesehen
        time.sleep(0.1)


def eingabe_abwarten(fenster, ms, anfang):
    ende = time.monotonic() + ms / 1000
    while True:
        element = fokussiert(fenster)
        inhalt = ""
        if element is not None:
            try:
                text = element.queryText()
                inhalt = text.getText(0, text.characterCount)
            except NotImplementedError:
                pass
        if inhalt.startswith(anfang):
            return 0, inhalt
        if time.monotonic() >= ende:
            return 1, inhalt
        time.sleep(0.1)


def fokus_verfolgen(sekunden, anzahl=None):
    # The toolkit reports a focus change more than once; only a change to another control counts.
    gesehen, letzte = 0, None

    def bei_fokus(ereignis):
        nonlocal gesehen, letzte
        if ereignis.detail1 == 1:
            zeile = f"{ereignis.source.getRoleName()}\t{ereignis.source.name or ''}"
            print(zeile, flush=True)
            if zeile != letzte:
                gesehen += 1
                letzte = zeile
            if anzahl is not None and gesehen >= anzahl:
                pyatspi.Registry.stop()

    pyatspi.Registry.registerEventListener(bei_fokus, "object:state-changed:focused")
    zeitgeber = threading.Timer(sekunden, pyatspi.Registry.stop)
    zeitgeber.start()
    # Whoever sends the keys waits for this line: focus changes before it would go unseen.
    print("bereit", file=sys.stderr, flush=True)
    pyatspi.Registry.start()
    zeitgeber.cancel()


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
            or len(sys.argv) == 4 and sys.argv[1] == "fokus"
            or len(sys.argv) == 4 and sys.argv[1] in ("zellen", "text")
            or 4 <= len(sys.argv) <= 6 and sys.argv[1] == "fokus_abwarten"
            or len(sys.argv) == 5 and sys.argv[1] == "eingabe_abwarten"):
        raise SystemExit(__doc__)
    if sys.argv[1] == "fokus":
        fokus_verfolgen(float(sys.argv[2]), int(sys.argv[3]) if len(sys.argv) == 4 else None)
        return 0
    fenster = fenster_suchen(sys.argv[2], frist_s())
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
    if sys.argv[1] == "fokus_abwarten":
        status, name = fokus_abwarten(fenster, float(sys.argv[3]), *sys.argv[4:])
        print(name if name is not None else "")
        return status
    if sys.argv[1] == "eingabe_abwarten":
        status, inhalt = eingabe_abwarten(fenster, float(sys.argv[3]), sys.argv[4])
        print(inhalt)
        return status
    if sys.argv[1] == "fokussiert":
        element = fokussiert(fenster)
        print(element.name if element is not None else "")
        return 0
    for text in zellen(fenster, sys.argv[3] if len(sys.argv) == 4 else None):
        print(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())

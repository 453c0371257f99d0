#!/usr/bin/python3
"""Walks the accessibility tree of a window of the running program, as a screen reader sees it,
and fails when a control that can take the focus has no name a reader could speak, or shares
its name with another (radio buttons, column headers and table cells excepted: their group or
table tells them apart).

    atspi_namen.py <caption pattern> [time-out in s]

The time-out for the window to appear is RUNDORA_ATSPI_FRIST_MS without it (set by gui_hilfen.sh,
stretched like all deadlines of the tests), else 20 s.

Prints every focusable control with its role and name. Exit status 0: all named uniquely; 1: some are
not; 2: the window was not found.
"""

import os
import re
import sys
import time

import pyatspi

# Roles that are containers or decoration even when the toolkit marks them focusable: a reader
# does not stop on them as controls.
CONTAINER = {
    pyatspi.ROLE_FRAME, pyatspi.ROLE_DIALOG, pyatspi.ROLE_FILLER, pyatspi.ROLE_PANEL,
    pyatspi.ROLE_SCROLL_PANE, pyatspi.ROLE_VIEWPORT, pyatspi.ROLE_LAYERED_PANE,
}


# Roles a reader names together with their context: a radio button with its group, a column
# header or a cell with its table. Their names may repeat elsewhere in the window.
EIGENER_KONTEXT = {pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_TABLE_COLUMN_HEADER, pyatspi.ROLE_TABLE_CELL}


def frist_s():
    return float(os.environ.get("RUNDORA_ATSPI_FRIST_MS", 20000)) / 1000


def fenster_suchen(muster, frist):
    """The window whose name matches the pattern; "@meldung" stands for the shown message box,
    which the toolkit names after its kind ("Information", "Frage"), not after its caption."""
    ende = time.time() + frist
    while time.time() < ende:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is None:
                continue
            for fenster in app:
                if fenster is None:
                    continue
                if muster == "@meldung":
                    if fenster.getRole() == pyatspi.ROLE_ALERT and fenster.getState().contains(pyatspi.STATE_SHOWING):
                        return fenster
                elif re.search(muster, fenster.name or ""):
                    return fenster
        time.sleep(0.2)
    return None


def steuerelemente(knoten, tiefe=0):
    """Every descendant that is showing and can take the focus (menus are not open, so their
    items are not showing and are not walked)."""
    if tiefe > 60:
        return
    for kind in knoten:
        if kind is None:
            continue
        zustand = kind.getState()
        if not zustand.contains(pyatspi.STATE_SHOWING):
            continue
        if zustand.contains(pyatspi.STATE_FOCUSABLE) and kind.getRole() not in CONTAINER:
            yield kind
        yield from steuerelemente(kind, tiefe + 1)


def main():
    muster = sys.argv[1]
    frist = float(sys.argv[2]) if len(sys.argv) > 2 else frist_s()
    fenster = fenster_suchen(muster, frist)
    if fenster is None:
        print(f"Fenster '{muster}' nicht im Baum der Zugänglichkeit gefunden")
        return 2
    print(f"Fenster: {fenster.name} ({fenster.getRoleName()})")
    ohne_namen = []
    namen = {}
    for element in steuerelemente(fenster):
        name = (element.name or "").strip()
        print(f"  {element.getRoleName():15} {name!r}")
        if not name:
            ohne_namen.append(element)
        elif element.getRole() not in EIGENER_KONTEXT:
            namen[name] = namen.get(name, 0) + 1
    doppelt = sorted(name for name, anzahl in namen.items() if anzahl > 1)
    if doppelt:
        print(f"Namen mehrfach vergeben: {doppelt}")
    if ohne_namen:
        print(f"{len(ohne_namen)} Steuerelement(e) ohne Namen:")
        for element in ohne_namen:
            print(f"  {element.getRoleName()} (Eltern: {element.parent.getRoleName() if element.parent else '-'})")
    return 1 if ohne_namen or doppelt else 0


if __name__ == "__main__":
    sys.exit(main())

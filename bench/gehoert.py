#!/usr/bin/python3
"""Measures what a screen reader user waits for: from a key press to the first accessibility
event that reaches a listener on the AT-SPI bus, as a screen reader's would.

    gehoert.py <command fifo>

Reads commands, one a line, from the fifo and answers each on standard output:
    taste <name> <key>     presses the key (xdotool's spelling: ctrl+e, alt+k, Return, F8, ...)
                           through XTest into the window that has the input focus (once the
                           program has been quiet for a moment, so that nothing of an earlier
                           step counts), then waits until it has been quiet again; answers
                           "<name> <first> <focus> <settled> <type of the first event>"
                           in milliseconds after the key went down (focus: the first focus
                           change or window activation, -1 when none came; settled: the last
                           event before the quiet)
    ende                   stops
Prints "bereit" once it listens.
"""

import os
import sys
import time

import pyatspi
from gi.repository import GLib
from Xlib import XK, X, display
from Xlib.ext import xtest

# The events a screen reader listens to; the program only sends those that someone asked for.
EREIGNISSE = (
    "object:state-changed:focused",
    "object:state-changed:selected",
    "object:state-changed:checked",
    "object:state-changed:showing",
    "object:state-changed:sensitive",
    "object:active-descendant-changed",
    "object:children-changed",
    "object:text-changed",
    "object:text-caret-moved",
    "object:selection-changed",
    "object:property-change:accessible-name",
    "object:property-change:accessible-description",
    "window:activate",
    "window:deactivate",
    "window:create",
)
# What tells a screen reader that the focus moved: a window became active (it reads the title
# first), a control or a list row took the focus.
FOKUS = ("window:activate", "object:state-changed:focused", "object:active-descendant-changed")
RUHE = 0.4  # seconds without an event after which a command counts as done
STILLE_VORHER = 0.2  # seconds without an event before a key is pressed
HOECHSTENS = 5.0  # seconds a command may take at most
MODIFIKATOREN = {"ctrl": "Control_L", "alt": "Alt_L", "shift": "Shift_L", "super": "Super_L"}

X11 = display.Display()
Messung = None
# A key waiting to be pressed: (name, key); and when the last event came.
Wartend = None
LetztesEreignis = 0.0


def tastencode(name):
    zeichen = XK.string_to_keysym(MODIFIKATOREN.get(name, name))
    if zeichen == 0 and len(name) == 1:
        zeichen = ord(name)
    code = X11.keysym_to_keycode(zeichen)
    if code == 0:
        raise ValueError(f"unbekannte Taste {name}")
    return code


def druecken(taste):
    teile = taste.split("+")
    mods = [tastencode(t) for t in teile[:-1]]
    haupt = tastencode(teile[-1])
    for code in mods:
        xtest.fake_input(X11, X.KeyPress, code)
    X11.sync()
    beginn = time.monotonic()
    xtest.fake_input(X11, X.KeyPress, haupt)
    X11.sync()
    xtest.fake_input(X11, X.KeyRelease, haupt)
    for code in reversed(mods):
        xtest.fake_input(X11, X.KeyRelease, code)
    X11.sync()
    return beginn


def bei_ereignis(ereignis):
    global LetztesEreignis
    jetzt = time.monotonic()
    LetztesEreignis = jetzt
    if Messung is None:
        return
    if ereignis.type == "object:state-changed:focused" and ereignis.detail1 != 1:
        return
    if Messung["erstes"] is None:
        Messung["erstes"] = jetzt
        Messung["typ"] = ereignis.type
    if Messung["fokus"] is None and str(ereignis.type) in FOKUS:
        Messung["fokus"] = jetzt
    Messung["letztes"] = jetzt


def ms(zeitpunkt, beginn):
    return -1 if zeitpunkt is None else round((zeitpunkt - beginn) * 1000, 1)


def pruefen():
    global Messung, Wartend
    jetzt = time.monotonic()
    if Wartend is not None and jetzt - LetztesEreignis >= STILLE_VORHER:
        name, taste = Wartend
        Wartend = None
        Messung = {"name": name, "erstes": None, "fokus": None, "letztes": None, "typ": None}
        Messung["beginn"] = druecken(taste)
        return True
    if Messung is None:
        return True
    letztes = Messung["letztes"] or Messung["beginn"]
    if jetzt - letztes < RUHE and jetzt - Messung["beginn"] < HOECHSTENS:
        return True
    b = Messung["beginn"]
    print(Messung["name"], ms(Messung["erstes"], b), ms(Messung["fokus"], b), ms(Messung["letztes"], b),
          Messung["typ"] or "-", flush=True)
    Messung = None
    return True


def befehl(kanal, _bedingung):
    global Wartend, LetztesEreignis
    zeile = kanal.readline()
    if not zeile:
        return True
    worte = zeile.split()
    if not worte:
        return True
    if worte[0] == "ende":
        pyatspi.Registry.stop()
        return False
    if worte[0] == "taste" and len(worte) == 3:
        # The focus was just handed to the window; what that sets off must be over first.
        LetztesEreignis = max(LetztesEreignis, time.monotonic())
        Wartend = (worte[1], worte[2])
    return True


def main():
    fifo = sys.argv[1]
    # Opened read-write, so that the fifo never reports an end while no writer holds it.
    kanal = os.fdopen(os.open(fifo, os.O_RDWR), "r")
    pyatspi.Registry.registerEventListener(bei_ereignis, *EREIGNISSE)
    GLib.io_add_watch(kanal, GLib.IO_IN, befehl)
    GLib.timeout_add(20, pruefen)
    print("bereit", flush=True)
    pyatspi.Registry.start()


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""The shortcut help page against the program: every menu shortcut of the main window and every
key that a window handles itself must be on the page, and every Ctrl, Alt or Shift combination on
the page must be one the program really has.

    kurztasten_pruefen.py <src folder> <Kurztasten.md> [en]

With "en" the page is the English one: its key names are read as the German ones.
"""
import pathlib
import re
import sys

# Keys by their names on the page.
TASTENNAMEN = {
    "DELETE": "Entf",
    "RETURN": "Eingabetaste",
    "ESCAPE": "Escape",
    "TAB": "Tab",
    "WINDOWS_MENU": "Kontextmenütaste",
    "SPACE": "Leertaste",
}
MODIFIKATOREN = {"CONTROL": "Strg+", "ALT": "Alt+", "SHIFT": "Umschalt+"}
# Keys that are no command: one a test starts inside the program, and Shift+F1, which is taken so
# that it opens nothing.
KEINE_BEFEHLE = {"Strg+Umschalt+F12", "Umschalt+F1"}
# Keys that stand alone in a condition beside a combination ("Menu key or Shift+F10").
OHNE_MODIFIKATOR = {"Kontextmenütaste"}


# The engine's command tables, by the view that shows them (relative to src/gui): their keys are
# written Strg("H"), Einzeltaste("F9") or TKurztaste{Strg, Alt, Umschalt, "F4"}.
BEFEHLSTABELLEN = {
    "app/HauptfensterForm.cpp": ["core/app/Hauptfenster.cpp", "core/live/LiveErgebnisse.cpp"],
    "ui/schedule/SpielleitungForm.cpp": ["core/ui/schedule/Spielleitung.cpp", "core/ui/Kurztasten.cpp",
                                         "core/live/LiveErgebnisse.cpp"],
    "ui/schedule/AuswertungsregisterForm.cpp": ["core/ui/schedule/Spielleitung.cpp"],
    "app/StammdatenForm.cpp": ["core/ui/Kurztasten.cpp"],
    "results/TorschuetzenForm.cpp": ["core/ui/Kurztasten.cpp"],
    "texts/HilfeSteuerung.cpp": ["core/ui/Kurztasten.h"],
}
TABELLENNAMEN = {"Del": "Entf", "Enter": "Eingabetaste"}


def menue_kurztasten(quelltext):
    """The shortcuts of a command table of the engine."""
    gefunden = set()
    for taste in re.findall(r'\bStrg\("(\w+)"\)', quelltext):
        gefunden.add("Strg+" + taste)
    for taste in re.findall(r'\bEinzeltaste\("(\w+)"\)', quelltext):
        gefunden.add(TABELLENNAMEN.get(taste, taste))
    for strg, alt, umschalt, taste in re.findall(r'TKurztaste\{(true|false), (true|false), (true|false), "(\w+)"\}',
                                                 quelltext):
        gefunden.add(("Strg+" if strg == "true" else "") + ("Alt+" if alt == "true" else "") +
                     ("Umschalt+" if umschalt == "true" else "") + taste)
    return gefunden


def modifikatorsaetze(zeile):
    """Every modifier set a key condition of the line compares with."""
    saetze = []
    for treffer in re.finditer(r"==\s*\(?(wxMOD_\w+(?:\s*\|\s*wxMOD_\w+)*)\)?", zeile):
        namen = re.findall(r"wxMOD_(\w+)", treffer.group(1))
        saetze.append("".join(MODIFIKATOREN[n] for n in ("CONTROL", "ALT", "SHIFT") if n in namen))
    return saetze


def tasten(zeile):
    ergebnis = []
    bereich = re.search(r">=\s*(?:'(\w)'|WXK_F(\d+))\s*&&\s*\w+\s*<=\s*(?:'(\w)'|WXK_F(\d+))", zeile)
    if bereich:
        if bereich.group(1):
            ergebnis += [chr(c) for c in range(ord(bereich.group(1)), ord(bereich.group(3)) + 1)]
        else:
            ergebnis += ["F%d" % n for n in range(int(bereich.group(2)), int(bereich.group(4)) + 1)]
        return ergebnis
    for zeichen in re.findall(r"==\s*'(\w)'", zeile):
        if zeichen.upper() not in ergebnis:
            ergebnis.append(zeichen.upper())
    for name in re.findall(r"==\s*WXK_(\w+)", zeile):
        if name.startswith("NUMPAD_"):
            continue
        ergebnis.append(TASTENNAMEN.get(name, name))
    return ergebnis


def fenster_tasten(ordner):
    gefunden = set()
    for datei in sorted(pathlib.Path(ordner, "gui").rglob("*.cpp")):
        for zeile in datei.read_text(encoding="utf-8").splitlines():
            if "wxMOD_" not in zeile:
                continue
            for modifikatoren in modifikatorsaetze(zeile):
                for taste in tasten(zeile):
                    gefunden.add(taste if taste in OHNE_MODIFIKATOR else modifikatoren + taste)
    return gefunden - KEINE_BEFEHLE


# The English names of keys, as the English page writes them.
ENGLISCH = [(r"Ctrl\+", "Strg+"), (r"Shift\+", "Umschalt+"), (r"\bDel(?:ete)?\b", "Entf"), (r"\bEnter\b", "Eingabetaste"),
            (r"\bEsc\b", "Escape"), (r"\bMenu key\b", "Kontextmenütaste"), (r"\bSpace\b", "Leertaste"),
            (r"(\d) to ((?:Strg\+|Alt\+|Umschalt\+)*F?\d)", r"\1 bis \2")]


def auf_deutsch(seite):
    for englisch, deutsch in ENGLISCH:
        seite = re.sub(englisch, deutsch, seite)
    return seite


def seitentasten(seite):
    text = seite
    # "Strg+1 bis Strg+4" names the keys between.
    for treffer in re.finditer(r"((?:Strg\+|Alt\+|Umschalt\+)*)(F?)(\d+) bis \1\2(\d+)", seite):
        for n in range(int(treffer.group(3)), int(treffer.group(4)) + 1):
            text += "\n" + treffer.group(1) + treffer.group(2) + str(n)
    return text


def main():
    ordner, seite = sys.argv[1], pathlib.Path(sys.argv[2]).read_text(encoding="utf-8")
    if sys.argv[3:] == ["en"]:
        seite = auf_deutsch(seite)
    programm = fenster_tasten(ordner)
    for tabellen in BEFEHLSTABELLEN.values():
        for tabelle in tabellen:
            programm |= menue_kurztasten(pathlib.Path(ordner, tabelle).read_text(encoding="utf-8"))
    text = seitentasten(seite)
    probleme = []
    for taste in sorted(programm):
        if not re.search(r"(?<![\w+])" + re.escape(taste) + r"(?![\w+])", text):
            probleme.append("fehlt auf der Seite: " + taste)
    for taste in sorted(set(re.findall(r"(?<![\w+])((?:Strg\+|Alt\+|Umschalt\+)+\w+)", text))):
        if taste not in programm:
            probleme.append("hat das Programm nicht: " + taste)
    for problem in probleme:
        print(problem)
    print("%d Kurztasten des Programms geprüft, %d Problem(e)" % (len(programm), len(probleme)))
    return 1 if probleme else 0


if __name__ == "__main__":
    sys.exit(main())

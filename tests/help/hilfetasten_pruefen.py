#!/usr/bin/env python3
"""Every key a help page names against the program, in one language.

An access key (Alt+letter) on a page must be one that a window the page describes really has:
the running program listed the captions with access keys of each window it showed (the desktop
test of the access keys, "title<Tab>caption"). Where the page names the control with its key
("**Toranzahl:** (Alt+O)", "the button Scorers (Alt+O)"), the key must be the one of that
caption; a value chosen "with" a key must not be chosen with the key of OK or Close. A key with
Ctrl/Strg or a function key must be one the page's window (or the one it is opened from) binds:
the menu shortcuts and the keys the windows handle, read from the sources as the shortcut page
check does; or one the toolkit gives every text field, list and dialog.

    hilfetasten_pruefen.py <de|en> <help folder> <captions list> <src folder> <captions file>

The captions file holds the captions the run does not show (context menus): the language file
for English, the German defaults in the sources for German.
"""
import pathlib
import re
import sys

sys.path.insert(0, str(pathlib.Path(__file__).parent))
import kurztasten_pruefen  # noqa: E402

# The windows a page describes, by their titles (regular expressions); the pages that are not
# about one window (quick start, questions, shortcuts, ...) may name the keys of any window.
SEITEN = {
    "FensterErgebnisEingeben": r"Ergebnis eingeben|Enter result",
    "FensterFolgerunden": r"Platzhalter ausfüllen|Neue Turnierunterlagen|Fill in placeholders|"
                          r"New tournament documents|Spielleitung.*|Tournament management.*",
    "FensterHalleBearbeiten": r"Halle \d+ (bearbeiten|hinzufügen)|(Edit|Add) hall \d+",
    "FensterHallen": r"Hallen|Halls",
    "FensterHauptfenster": r".* - Rundora.*",
    "FensterMannschaftBearbeiten": r"Mannschaft (bearbeiten|hinzufügen)|(Edit|Add) team",
    "FensterMannschaften": r"Mannschaften|Teams|Mannschaften importieren|Import teams|Spalten zuordnen|"
                           r"Assign columns|Import-Vorschau|Import preview",
    "FensterSchrifteinstellungen": r"Schrifteinstellungen|Font Settings",
    "FensterSicherungWiederherstellen": r"Sicherung wiederherstellen|Restore backup",
    "FensterSicherungseinstellungen": r"Automatische Sicherungen|Automatic backups",
    "FensterSpielBearbeiten": r"Spiel (bearbeiten|hinzufügen)|(Edit|Add) match",
    "FensterSpielerBearbeiten": r"Spieler (bearbeiten|hinzufügen)|(Edit|Add) player",
    "FensterSpielplan": r"Spielleitung.*|Tournament management.*",
    "FensterTabellenentscheidung": r"Tabellenentscheidung|Table decision",
    "FensterTorschuetzenEingeben": r"Torschützen eingeben|Enter goal scorers",
    "FensterTurnierinformationen": r"Turnierinformationen|Tournament information",
    "RegisterEinstellungen": r"Spielleitung.*|Tournament management.*",
    "RegisterRangliste": r"Spielleitung.*|Tournament management.*|Erklärung: .*|Explanation: .*|"
                         r"Tabellenentscheidung|Table decision",
    "RegisterSpielplan": r"Spielleitung.*|Tournament management.*|Minuten eingeben|Enter minutes",
    "RegisterTorschuetzen": r"Spielleitung.*|Tournament management.*",
}

# Other windows a paragraph may name before a key of theirs ("Im Hauptfenster Alt+D drücken").
ERWAEHNT = {
    r"hauptfenster|main window": r".* - Rundora.*",
    r"fenster mannschaften|teams window": r"Mannschaften|Teams",
    r"ergebniseingabe|result entry": r"Ergebnis eingeben|Enter result",
    r"register|(?:schedule|settings|standings|scorers) tab|spielleitung|tournament management": r"Spielleitung.*|Tournament management.*",
}

# The sources of the window a page describes and of the window it is opened from, whose key
# handlers bind the Ctrl and function keys the page may name (beside the ones every window has:
# DIALOG). The main window's menu shortcuts are its own; every window is reached from it.
HAUPT = "app/HauptfensterForm.cpp"
STAMMDATEN = "app/StammdatenForm.cpp"
SPIELLEITUNG = ["ui/schedule/SpielleitungForm.cpp", "ui/schedule/AuswertungsregisterForm.cpp"]
QUELLEN = {
    "FensterErgebnisEingeben": ["results/SpielErgebnisForm.cpp"] + SPIELLEITUNG,
    "FensterTorschuetzenEingeben": ["results/TorschuetzenForm.cpp", "results/SpielErgebnisForm.cpp"],
    "FensterTabellenentscheidung": ["evaluation/TabellenentscheidungForm.cpp"] + SPIELLEITUNG,
    "FensterSchrifteinstellungen": ["accessibility/BackFontDlgForm.cpp"],
    "FensterSicherungWiederherstellen": ["app/SicherungsDialogeForm.cpp"],
    "FensterSicherungseinstellungen": ["app/SicherungsDialogeForm.cpp"],
    "FensterHauptfenster": [],
}
for _seite in ("FensterHallen", "FensterHalleBearbeiten", "FensterMannschaften", "FensterMannschaftBearbeiten",
               "FensterSpielerBearbeiten", "FensterTurnierinformationen"):
    QUELLEN[_seite] = [STAMMDATEN]
for _seite in ("FensterSpielplan", "FensterFolgerunden", "FensterSpielBearbeiten", "RegisterEinstellungen",
               "RegisterRangliste", "RegisterSpielplan", "RegisterTorschuetzen"):
    QUELLEN[_seite] = SPIELLEITUNG
for _seite in QUELLEN:
    QUELLEN[_seite] = QUELLEN[_seite] + [HAUPT]
DIALOG = ["ui/DialogBasis.cpp", "ui/Berichtsliste.cpp", "ui/Ziffernfeld.cpp", "texts/HilfeSteuerung.cpp"]
# The sources of the other windows a paragraph may name (as in ERWAEHNT).
ERWAEHNT_QUELLEN = {
    r"hauptfenster|main window": ["app/HauptfensterForm.cpp"],
    r"fenster mannschaften|teams window|fenster hallen|halls window": ["app/StammdatenForm.cpp"],
    r"ergebniseingabe|result entry": ["results/SpielErgebnisForm.cpp"],
    r"register|(?:schedule|settings|standings|scorers) tab|spielleitung|tournament management|hallenliste|hall list": [
        "ui/schedule/SpielleitungForm.cpp", "ui/schedule/AuswertungsregisterForm.cpp"],
}

# The captions of the buttons that end a dialog.
SCHLIESSEN = {"ok", "schließen", "close", "abbrechen", "cancel"}

# Keys of the toolkit and of the system, in every window: no caption or binding of ours.
SYSTEM = {"Alt+F4", "Umschalt+Tab", "Strg+Tab", "Strg+Umschalt+Tab", "Umschalt+F10", "Strg+A", "Strg+C",
          "Strg+V", "Strg+X", "Strg+Z", "F10"}
NAMEN = {"Ctrl": "Strg", "Shift": "Umschalt"}

TASTE = re.compile(r"(?<![\w+])((?:(?:Strg|Ctrl|Alt|Umschalt|Shift)\+)+(?:F\d+|[^\W_]|Tab)|F\d+)(?![\w+])")


def einheitlich(taste):
    for englisch, deutsch in NAMEN.items():
        taste = taste.replace(englisch + "+", deutsch + "+")
    return taste


def zugriffstaste(caption):
    treffer = re.search(r"&([^&\s])", caption.replace("&&", ""))
    return treffer.group(1).upper() if treffer else None


def ohne_taste(caption):
    text = re.sub(r"&(?!&)", "", caption).replace("&&", "&")
    return re.sub(r"(\s*\(.*\))?\s*(\.\.\.|…|:)?\s*$", "", text).strip().lower()


def liste_lesen(datei):
    """Window title -> [(caption without key, key)]."""
    fenster = {}
    for zeile in pathlib.Path(datei).read_text(encoding="utf-8").splitlines():
        titel, _, caption = zeile.partition("\t")
        art = ""
        for vorsatz in ("Menüleiste ", "Menü "):
            if caption.startswith(vorsatz):
                art, caption = vorsatz.strip(), caption[len(vorsatz):]
                break
        taste = zugriffstaste(caption)
        if taste:
            fenster.setdefault(titel, []).append((ohne_taste(caption), taste, art))
    return fenster


def weitere_captions(datei, sprache):
    """Captions with access keys the run does not show: from the language file or the sources."""
    ergebnis = []
    if sprache == "en":
        for zeile in pathlib.Path(datei).read_text(encoding="utf-8").splitlines():
            _, _, wert = zeile.partition("=")
            for teil in wert.split("\\n"):
                if zugriffstaste(teil):
                    ergebnis.append((ohne_taste(teil), zugriffstaste(teil), "Quelle"))
    else:
        for quelle in sorted(pathlib.Path(datei).rglob("*.cpp")):
            for text in re.findall(r'"((?:[^"\\]|\\.)*&(?:[^"\\]|\\.)*)"', quelle.read_text(encoding="utf-8")):
                for teil in text.split("\\n"):
                    if zugriffstaste(teil) and not teil.startswith("&&"):
                        ergebnis.append((ohne_taste(teil), zugriffstaste(teil), "Quelle"))
    return ergebnis


def benannt(text, position):
    """The words before a key "(Alt+X)" that may name its control: a bold name right before it,
    else the last words of the sentence (up to six)."""
    davor = text[:position].rstrip()
    if davor.endswith("("):
        davor = davor[:-1].rstrip()
    fett = re.search(r"\*\*([^*]+)\*\*$", davor)
    if fett:
        return [fett.group(1).strip()], True
    satz = re.split(r"[.;:!?\n(]|\s[-–]\s", davor)[-1]
    woerter = [w.strip("„“\"*,") for w in satz.split()]
    return [" ".join(woerter[i:]) for i in range(max(0, len(woerter) - 6), len(woerter))], False


def absatz_bis_satzende(text, treffer):
    """The paragraph up to the end of the sentence holding the key, lower-cased."""
    ende = min([i for i in (text.find(z, treffer.end()) for z in ".!?\n") if i >= 0] + [len(text)])
    return text[text.rfind("\n\n", 0, treffer.start()) + 1:ende].lower()


def erlaubt(text, treffer, seite, taste, programm):
    """Whether the page's window, or one its paragraph names, binds the Ctrl or function key."""
    dateien = QUELLEN[seite] + DIALOG
    absatz = absatz_bis_satzende(text, treffer)
    for ausdruck, andere in ERWAEHNT_QUELLEN.items():
        if re.search(ausdruck, absatz):
            dateien = dateien + andere
    return any(taste in programm.get(datei, set()) for datei in dateien)


def tasten_je_datei(quellen):
    """The keys each view's key handlers compare with; the main window's menu shortcuts too."""
    ergebnis = {}
    for datei in sorted(pathlib.Path(quellen, "gui").rglob("*.cpp")):
        gefunden = set()
        for zeile in datei.read_text(encoding="utf-8").splitlines():
            if "wxMOD_" not in zeile:
                continue
            for modifikatoren in kurztasten_pruefen.modifikatorsaetze(zeile):
                for taste in kurztasten_pruefen.tasten(zeile):
                    gefunden.add(modifikatoren + taste)
        ergebnis[str(datei.relative_to(pathlib.Path(quellen, "gui")))] = gefunden
    for ansicht, tabellen in kurztasten_pruefen.BEFEHLSTABELLEN.items():
        for tabelle in tabellen:
            ergebnis[ansicht] |= kurztasten_pruefen.menue_kurztasten(
                pathlib.Path(quellen, tabelle).read_text(encoding="utf-8"))
    for name in ergebnis:
        ergebnis[name] |= {t.replace("Umschalt+Strg+", "Strg+Umschalt+") for t in ergebnis[name]}
    return ergebnis


def pruefen(sprache, seite, text, fenster, weitere, programm):
    probleme = []
    muster = SEITEN.get(seite.stem)
    titel = [t for t in fenster if muster is None or re.fullmatch(muster, t)]
    if muster is not None and not titel:
        return ["%s: kein Fenster der Seite im Lauf gesehen (%s)" % (seite.name, muster)]
    eigene = [c for t in titel for c in fenster[t]]
    alle = [c for t in fenster for c in fenster[t]] + weitere
    # "Alt+1 bis Alt+4" names the keys between; their controls need not all be shown.
    bereiche = set()
    for bereich in re.finditer(r"\(Alt\+(\d) (?:bis|to) Alt\+(\d)\)", text):
        bereiche.add(bereich.start() + 1)
        bereiche.add(bereich.start(2) - len("Alt+"))
        for n in range(int(bereich.group(1)), int(bereich.group(2)) + 1):
            if not any(c[1] == str(n) for c in eigene + alle):
                probleme.append("%s: Alt+%d: diese Zugriffstaste hat das Programm nicht" % (seite.name, n))
    for treffer in TASTE.finditer(text):
        if treffer.start() in bereiche:
            continue
        taste = einheitlich(treffer.group(1))
        zeile = text.count("\n", 0, treffer.start()) + 1
        ort = "%s:%d: %s" % (seite.name, zeile, treffer.group(1))
        if taste in SYSTEM:
            continue
        if not taste.startswith("Alt+"):
            if taste not in programm["*"]:
                probleme.append(ort + ": diese Taste hat das Programm nicht")
            elif seite.stem in QUELLEN and not erlaubt(text, treffer, seite.stem, taste, programm):
                probleme.append(ort + ": das Fenster der Seite hat diese Taste nicht")
            continue
        buchstabe = taste[len("Alt+"):]
        if "+" in buchstabe:
            probleme.append(ort + ": diese Taste hat das Programm nicht")
            continue
        in_klammern = text[treffer.start() - 1:treffer.start()] == "("
        namen, fett = benannt(text, treffer.start()) if in_klammern else ([], False)
        # The control the page names: its caption must carry this key.
        gemeint = [c for name in namen for c in eigene + alle if c[0] == ohne_taste(name) and c[2] != "Menü"]
        if gemeint:
            if not any(c[1] == buchstabe.upper() for c in gemeint):
                probleme.append("%s: \"%s\" hat die Zugriffstaste Alt+%s" % (ort, gemeint[0][0], gemeint[0][1]))
            continue
        if fett:
            probleme.append("%s: kein Steuerelement \"%s\" mit einer Zugriffstaste" % (ort, namen[0]))
            continue
        # A key without a name: one of the page's windows hands it out (menus by their bar), or a
        # window the sentence names, or a control the sentence names.
        anfang = max(text.rfind(z, 0, treffer.start()) for z in ".!?\n") + 1
        ende = min([i for i in (text.find(z, treffer.end()) for z in ".!?\n") if i >= 0] + [len(text)])
        satz = text[anfang:ende].lower()
        # Windows are named once for a whole list of steps.
        absatz = text[text.rfind("\n\n", 0, treffer.start()) + 1:ende].lower()
        andere = [c for ausdruck, titelmuster in ERWAEHNT.items() if re.search(ausdruck, absatz)
                  for t in fenster if re.fullmatch(titelmuster, t) for c in fenster[t]]
        kandidaten = [c for c in eigene + andere if c[1] == buchstabe.upper() and c[2] != "Menü"]
        # A value chosen "with" a key that presses a button closing the dialog ("„Reguläres Tor“
        # mit Alt+K" while Alt+K is OK): the key of the choice was meant.
        if kandidaten and all(c[0] in SCHLIESSEN for c in kandidaten) and re.search(
                r"[\"“]\s+(?:mit|with)\s+" + re.escape(treffer.group(1)) + r"(?!\w)|(?:mit|with)\s+"
                + re.escape(treffer.group(1)) + r"\s+[\"„]", text[anfang:ende]):
            probleme.append("%s: wählt nichts, sondern drückt \"%s\"" % (ort, kandidaten[0][0]))
            continue
        if kandidaten:
            continue
        if any(c[1] == buchstabe.upper() and len(c[0]) >= 3 and c[0] in satz for c in alle):
            continue
        probleme.append(ort + ": kein Fenster der Seite hat diese Zugriffstaste")
    return probleme


def main():
    sprache, hilfe, liste, quellen, captions = sys.argv[1:6]
    fenster = liste_lesen(liste)
    weitere = weitere_captions(captions, sprache)
    programm = tasten_je_datei(quellen)
    programm["*"] = set().union(*programm.values())
    probleme = []
    seiten = sorted(pathlib.Path(hilfe).glob("*.md"))
    for seite in seiten:
        probleme += pruefen(sprache, seite, seite.read_text(encoding="utf-8"), fenster, weitere, programm)
    for problem in probleme:
        print(problem)
    print("%d Seiten gegen %d Fenster geprüft, %d Problem(e)" % (len(seiten), len(fenster), len(probleme)))
    return 1 if probleme else 0


if __name__ == "__main__":
    sys.exit(main())

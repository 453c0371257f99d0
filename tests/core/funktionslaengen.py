#!/usr/bin/env python3
"""Fails when a function of the engine is longer than 80 lines, so that every rule reads as a few
named steps. Tables of texts (a function most of whose lines hold a text) are not counted.

    funktionslaengen.py <src/core> [limit]

The sources are read without comments and literals; a function is a brace block whose head ends in
a parameter list (with const, noexcept, a trailing return type or a constructor's initialisers),
outside any other function. Lambdas count as part of their function.
"""
import os
import re
import sys


def ohne_kommentare(quelle):
    """The source with comments removed and every literal emptied; line breaks are kept."""
    aus, i, n = [], 0, len(quelle)
    while i < n:
        if quelle.startswith("//", i):
            i = quelle.find("\n", i)
            i = n if i < 0 else i
            continue
        if quelle.startswith("/*", i):
            ende = quelle.find("*/", i + 2) + 2
            aus.append("\n" * quelle.count("\n", i, ende))
            i = ende
            continue
        roh = re.match(r'R"([^(]*)\(', quelle[i:i + 20]) if quelle[i] == "R" else None
        if roh and (i == 0 or not (quelle[i - 1].isalnum() or quelle[i - 1] == "_")):
            schluss = ")" + roh.group(1) + '"'
            ende = quelle.find(schluss, i + len(roh.group(0))) + len(schluss)
            aus.append('""' + "\n" * quelle.count("\n", i, ende))
            i = ende
            continue
        zeichen = quelle[i]
        if zeichen == '"' or (zeichen == "'" and not (i > 0 and quelle[i - 1].isalnum())):
            j = i + 1
            while j < n and quelle[j] != zeichen:
                j += 2 if quelle[j] == "\\" else 1
            aus.append(zeichen * 2)
            i = j + 1
            continue
        aus.append(zeichen)
        i += 1
    return "".join(aus)


def funktionen(quelle):
    """(first line, last line, head) of every function body."""
    text = ohne_kommentare(quelle)
    stapel, anfang, ergebnis = [], 0, []
    for i, zeichen in enumerate(text):
        if zeichen == ";":
            anfang = i + 1
        elif zeichen == "{":
            kopf = " ".join(text[anfang:i].split())
            art = "block"
            if not any(a == "funktion" for a, _, _ in stapel):
                if re.search(r"\bnamespace\b", kopf) or re.search(r'\bextern\s*""', kopf):
                    art = "namensraum"
                elif re.search(r"\b(class|struct|union|enum)\b[^()]*$", kopf):
                    art = "klasse"
                elif (re.search(r"\)\s*(const|noexcept|override|final|mutable|->[^{]*|:[^{]*|\s)*$", kopf)
                      and "=" not in kopf.split("(")[0]):
                    art = "funktion"
            stapel.append((art, i, kopf))
            anfang = i + 1
        elif zeichen == "}":
            if stapel:
                art, start, kopf = stapel.pop()
                if art == "funktion":
                    ergebnis.append((text.count("\n", 0, start) + 1, text.count("\n", 0, i) + 1, kopf))
            anfang = i + 1
    return ergebnis


def texttabelle(zeilen):
    """Most non-empty lines of the body hold a text."""
    inhalt = [z for z in zeilen if z.strip() and z.strip() not in "{}"]
    return len(inhalt) > 0 and sum('"' in z for z in inhalt) >= 0.6 * len(inhalt)


def main():
    ordner = sys.argv[1]
    grenze = int(sys.argv[2]) if len(sys.argv) > 2 else 80
    zu_lang = []
    for wurzel, _, dateien in os.walk(ordner):
        for name in sorted(dateien):
            if not name.endswith((".cpp", ".h")):
                continue
            pfad = os.path.join(wurzel, name)
            quelle = open(pfad, encoding="utf-8").read()
            zeilen = quelle.splitlines()
            for erste, letzte, kopf in funktionen(quelle):
                laenge = letzte - erste + 1
                if laenge > grenze and not texttabelle(zeilen[erste - 1:letzte]):
                    zu_lang.append("%s:%d: %d Zeilen: %s" % (os.path.relpath(pfad, ordner), erste, laenge, kopf[-80:]))
    for zeile in zu_lang:
        print(zeile)
    print("%d Funktion(en) über %d Zeilen" % (len(zu_lang), grenze))
    return 1 if zu_lang else 0


if __name__ == "__main__":
    sys.exit(main())

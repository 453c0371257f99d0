#!/usr/bin/env python3
"""Checks the live pages in headless Chromium, as spectators and the hall screen see them.

For German and English: starts live_seiten_dienst (the pages of a sample tournament through the
real server), checks every HTML page with tidy, loads every kind of page and the projector at
1920x1080 and 390x844, saves a screenshot of each and runs axe-core in it. Then once: a new
result reaches an open page through the live region without a reload, and with the script
switched off every page still shows all it has. Any axe violation, tidy error, error in the
browser's console or missed announcement fails the run.

Chromium is driven over its DevTools protocol with a small WebSocket client of our own, so that
the check needs nothing beyond Python's standard library, Chromium and tidy.
"""

import argparse
import base64
import hashlib
import json
import os
import queue
import shutil
import socket
import struct
import subprocess
import sys
import tarfile
import tempfile
import threading
import time
import urllib.request

# axe-core, pinned with the registry's own checksum of the package.
AXE_VERSION = "4.14.1"
AXE_INTEGRITY = ("sha512-FHfa+lmNjQZfJz1q8wKqIDwC6DExcHt/pkjNQb09a3NPjCKg2rhu5qb2S4r76ASy"
                 "FNNtuFooJpZe37OgudVGtQ==")
AXE_URL = f"https://registry.npmjs.org/axe-core/-/axe-core-{AXE_VERSION}.tgz"

GROESSEN = {"saal": (1920, 1080, False), "telefon": (390, 844, True)}
# Pages of one kind look alike: two team pages stand for all of them in the browser (tidy reads
# every one).
MANNSCHAFTSSEITEN_IM_BROWSER = 2
# tidy 5.6 does not know aria-current yet; it is valid ARIA 1.1.
TIDY_BEKANNT = 'proprietary attribute "aria-current"'


class Fehlschlag(Exception):
    pass


# --- WebSocket (RFC 6455), client side, text frames only: all DevTools speaks -----------------

class WebSocket:
    def __init__(self, url):
        rest = url[len("ws://"):]
        adresse, _, pfad = rest.partition("/")
        host, _, port = adresse.rpartition(":")
        self.sock = socket.create_connection((host, int(port)), timeout=30)
        schluessel = base64.b64encode(os.urandom(16)).decode()
        anfrage = (f"GET /{pfad} HTTP/1.1\r\nHost: {adresse}\r\nUpgrade: websocket\r\n"
                   f"Connection: Upgrade\r\nSec-WebSocket-Key: {schluessel}\r\n"
                   "Sec-WebSocket-Version: 13\r\n\r\n")
        self.sock.sendall(anfrage.encode())
        kopf = b""
        while b"\r\n\r\n" not in kopf:
            teil = self.sock.recv(1)
            if not teil:
                raise Fehlschlag("DevTools closed the connection during the handshake")
            kopf += teil
        if b" 101 " not in kopf.split(b"\r\n", 1)[0]:
            raise Fehlschlag("DevTools refused the WebSocket: " + kopf.decode(errors="replace"))

    def senden(self, text):
        daten = text.encode()
        maske = os.urandom(4)
        laenge = len(daten)
        if laenge < 126:
            kopf = struct.pack("!BB", 0x81, 0x80 | laenge)
        elif laenge < 1 << 16:
            kopf = struct.pack("!BBH", 0x81, 0x80 | 126, laenge)
        else:
            kopf = struct.pack("!BBQ", 0x81, 0x80 | 127, laenge)
        maskiert = bytes(b ^ maske[i % 4] for i, b in enumerate(daten))
        self.sock.sendall(kopf + maske + maskiert)

    def _genau(self, anzahl):
        daten = bytearray()
        while len(daten) < anzahl:
            teil = self.sock.recv(anzahl - len(daten))
            if not teil:
                raise Fehlschlag("DevTools closed the connection")
            daten += teil
        return bytes(daten)

    def empfangen(self):
        """The next whole text message; fragments are joined, pings answered."""
        nachricht = b""
        while True:
            b1, b2 = self._genau(2)
            code, laenge = b1 & 0x0F, b2 & 0x7F
            if laenge == 126:
                laenge = struct.unpack("!H", self._genau(2))[0]
            elif laenge == 127:
                laenge = struct.unpack("!Q", self._genau(8))[0]
            daten = self._genau(laenge)
            if code == 0x8:
                raise Fehlschlag("DevTools closed the connection")
            if code == 0x9:
                self.sock.sendall(struct.pack("!BB", 0x8A, 0x80) + os.urandom(4))
                continue
            if code in (0x0, 0x1, 0x2):
                nachricht += daten
                if b1 & 0x80:
                    return nachricht.decode()


class DevTools:
    """One page of the browser: commands wait for their answer, events queue up."""

    def __init__(self, url):
        self.ws = WebSocket(url)
        self.nummer = 0
        self.ereignisse = []

    def __call__(self, methode, **parameter):
        self.nummer += 1
        self.ws.senden(json.dumps({"id": self.nummer, "method": methode, "params": parameter}))
        while True:
            antwort = json.loads(self.ws.empfangen())
            if antwort.get("id") == self.nummer:
                if "error" in antwort:
                    raise Fehlschlag(f"{methode}: {antwort['error']}")
                return antwort.get("result", {})
            if "method" in antwort:
                self.ereignisse.append(antwort)

    def warten(self, methode, frist=15):
        ende = time.monotonic() + frist
        while time.monotonic() < ende:
            for i, e in enumerate(self.ereignisse):
                if e["method"] == methode:
                    return self.ereignisse.pop(i)
            self.ereignisse.append(json.loads(self.ws.empfangen()))
        raise Fehlschlag(f"no {methode} within {frist} s")

    def auswerten(self, ausdruck, promise=False):
        ergebnis = self("Runtime.evaluate", expression=ausdruck, returnByValue=True,
                        awaitPromise=promise)
        if "exceptionDetails" in ergebnis:
            raise Fehlschlag(f"script failed: {ergebnis['exceptionDetails']}")
        return ergebnis["result"].get("value")

    def konsolenfehler(self):
        """Errors the page logged since the last call (a refused script, a failed request)."""
        fehler = []
        rest = []
        for e in self.ereignisse:
            if e["method"] == "Log.entryAdded" and e["params"]["entry"]["level"] == "error":
                eintrag = e["params"]["entry"]
                # The browser asks for a favicon on its own; the pages have none on purpose.
                if not eintrag.get("url", "").endswith("/favicon.ico"):
                    fehler.append(f"{eintrag['source']}: {eintrag['text']} {eintrag.get('url', '')}")
            elif e["method"] == "Runtime.exceptionThrown":
                fehler.append(json.dumps(e["params"]["exceptionDetails"])[:500])
            else:
                rest.append(e)
        self.ereignisse = rest
        return fehler


# --- Tools ------------------------------------------------------------------------------------

def axe_quelle():
    """axe.min.js of the pinned version, fetched once into the user's cache."""
    cache = os.environ.get("XDG_CACHE_HOME") or os.path.join(os.path.expanduser("~"), ".cache")
    ordner = os.path.join(cache, "rundora", f"axe-core-{AXE_VERSION}")
    datei = os.path.join(ordner, "axe.min.js")
    if not os.path.isfile(datei):
        os.makedirs(ordner, exist_ok=True)
        paket = os.path.join(ordner, "paket.tgz")
        if subprocess.run(["curl", "-sSfL", "--max-time", "120", "-o", paket, AXE_URL]).returncode:
            raise Fehlschlag(f"could not download {AXE_URL}")
        with open(paket, "rb") as f:
            pruefsumme = "sha512-" + base64.b64encode(hashlib.sha512(f.read()).digest()).decode()
        if pruefsumme != AXE_INTEGRITY:
            os.remove(paket)
            raise Fehlschlag(f"{AXE_URL} has checksum {pruefsumme}, expected {AXE_INTEGRITY}")
        with tarfile.open(paket) as archiv:
            inhalt = archiv.extractfile("package/axe.min.js").read()
        with open(datei + ".neu", "wb") as f:
            f.write(inhalt)
        os.replace(datei + ".neu", datei)
        os.remove(paket)
    with open(datei, encoding="utf-8") as f:
        return f.read()


class Dienst:
    """live_seiten_dienst in one language: its port and paths; results on request."""

    def __init__(self, programm, sprache):
        self.prozess = subprocess.Popen([programm, sprache], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, text=True, encoding="utf-8")
        self.zeilen = queue.Queue()
        threading.Thread(target=self._lesen, daemon=True).start()
        erste = self.zeile()
        if not erste.startswith("port "):
            raise Fehlschlag(f"live_seiten_dienst {sprache}: {erste!r}")
        self.basis = f"http://127.0.0.1:{int(erste[5:])}"
        self.pfade = []
        while (zeile := self.zeile()) != "bereit":
            self.pfade.append(zeile)

    def _lesen(self):
        for zeile in self.prozess.stdout:
            self.zeilen.put(zeile.rstrip("\n"))
        self.zeilen.put(None)

    def zeile(self):
        try:
            zeile = self.zeilen.get(timeout=30)
        except queue.Empty:
            zeile = None
        if zeile is None:
            raise Fehlschlag("live_seiten_dienst stopped or hangs")
        return zeile

    def ergebnis(self):
        self.prozess.stdin.write("ergebnis\n")
        self.prozess.stdin.flush()
        antwort = self.zeile()
        if not antwort.startswith("meldung "):
            raise Fehlschlag(f"live_seiten_dienst: {antwort!r}")
        nummer, ergebnis, text = antwort[len("meldung "):].split("\t")
        return nummer, ergebnis, text

    def beenden(self):
        self.prozess.stdin.close()
        self.prozess.wait(timeout=10)


class Browser:
    def __init__(self, programm, profil):
        self.prozess = subprocess.Popen(
            [programm, "--headless", "--no-sandbox", "--disable-gpu", "--no-first-run",
             "--disable-background-networking", "--disable-component-update", "--disable-sync",
             "--disable-extensions", "--hide-scrollbars", "--mute-audio",
             "--remote-debugging-address=127.0.0.1", "--remote-debugging-port=0",
             f"--user-data-dir={profil}", "about:blank"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        port_datei = os.path.join(profil, "DevToolsActivePort")
        ende = time.monotonic() + 30
        while not (os.path.isfile(port_datei) and len(open(port_datei).read().split()) >= 2):
            if time.monotonic() > ende or self.prozess.poll() is not None:
                raise Fehlschlag("Chromium did not open its DevTools port")
            time.sleep(0.1)
        port = open(port_datei).read().split()[0]
        with urllib.request.urlopen(f"http://127.0.0.1:{port}/json/list") as antwort:
            seiten = [s for s in json.load(antwort) if s["type"] == "page"]
        self.seite = DevTools(seiten[0]["webSocketDebuggerUrl"])
        for domaene in ("Page", "Runtime", "Log"):
            self.seite(f"{domaene}.enable")

    def laden(self, url, groesse):
        breite, hoehe, telefon = GROESSEN[groesse]
        self.seite("Emulation.setDeviceMetricsOverride", width=breite, height=hoehe,
                   deviceScaleFactor=2 if telefon else 1, mobile=telefon)
        self.seite.ereignisse.clear()
        antwort = self.seite("Page.navigate", url=url)
        if "errorText" in antwort:
            raise Fehlschlag(f"{url}: {antwort['errorText']}")
        self.seite.warten("Page.loadEventFired")

    def bild(self, datei):
        daten = self.seite("Page.captureScreenshot", format="png")["data"]
        with open(datei, "wb") as f:
            f.write(base64.b64decode(daten))

    def beenden(self):
        self.prozess.terminate()
        self.prozess.wait(timeout=10)


# --- Checks -----------------------------------------------------------------------------------

AXE_LAUF = """axe.run(document, {resultTypes: ['violations', 'incomplete'],
                      rules: {'color-contrast-enhanced': {enabled: true}}}).then(function (r) {
  function kurz(liste) {
    return liste.map(function (x) {
      return {id: x.id, impact: x.impact, hilfe: x.help,
              ziele: x.nodes.map(function (n) { return n.target.join(' '); }),
              grund: x.nodes.length && x.nodes[0].any.length ? x.nodes[0].any[0].message : ''};
    });
  }
  return {verstoesse: kurz(r.violations), unklar: kurz(r.incomplete)};
})"""


def dateiname(pfad):
    name = pfad.strip("/").replace(".html", "") or "start"
    return name.replace("?", "-").replace("&", "-").replace("=", "")


def ist_html(pfad):
    return pfad == "/" or pfad.endswith(".html")


def holen(url):
    with urllib.request.urlopen(url, timeout=10) as antwort:
        return antwort.read().decode("utf-8"), dict(antwort.headers)


class Pruefung:
    def __init__(self, browser, axe, ausgabe):
        self.browser = browser
        self.axe = axe
        self.ausgabe = ausgabe
        self.fehler = []
        self.geprueft = 0
        self.bilder = 0
        self.unklar = 0

    def fehlschlag(self, text):
        print("FEHLER " + text)
        self.fehler.append(text)

    def axe_pruefen(self, name):
        seite = self.browser.seite
        seite.auswerten(self.axe)
        befund = seite.auswerten(AXE_LAUF, promise=True)
        self.geprueft += 1
        for v in befund["verstoesse"]:
            self.fehlschlag(f"axe {name}: {v['id']} ({v['impact']}) {v['hilfe']}: {v['ziele']}")
        for u in befund["unklar"]:
            self.unklar += 1
            print(f"  axe unclear {name}: {u['id']} ({u['impact']}) on {len(u['ziele'])} elements, "
                  f"e.g. {u['ziele'][0]}: {u['grund']}")
        for f in seite.konsolenfehler():
            self.fehlschlag(f"Konsole {name}: {f}")

    def seite_im_browser(self, basis, sprache, pfad):
        for groesse in GROESSEN:
            name = f"{sprache}-{dateiname(pfad)}-{groesse}"
            self.browser.laden(basis + pfad, groesse)
            self.browser.bild(os.path.join(self.ausgabe, name + ".png"))
            self.bilder += 1
            self.axe_pruefen(name)

    def tidy_pruefen(self, tidy, basis, sprache, pfad):
        html, _ = holen(basis + pfad)
        datei = os.path.join(self.ausgabe, f"{sprache}-{dateiname(pfad)}.html")
        with open(datei, "w", encoding="utf-8") as f:
            f.write(html)
        lauf = subprocess.run([tidy, "-q", "-e", datei], capture_output=True, text=True)
        for zeile in lauf.stderr.splitlines():
            if zeile.strip() and TIDY_BEKANNT not in zeile:
                self.fehlschlag(f"tidy {sprache} {pfad}: {zeile}")

    def sprache_pruefen(self, tidy, dienst, sprache):
        html_pfade = [p for p in dienst.pfade if ist_html(p)]
        for pfad in html_pfade:
            self.tidy_pruefen(tidy, dienst.basis, sprache, pfad)
        start, koepfe = holen(dienst.basis + "/")
        if "script-src 'self'" not in koepfe.get("Content-Security-Policy", ""):
            self.fehlschlag(f"{sprache}: no Content-Security-Policy for the pages' own script only")
        # "/" is the overview under its short address; the browser sees it once.
        doppelt = {"/"} if start == holen(dienst.basis + "/index.html")[0] else set()
        # The first team and the last, the guest.
        mannschaften = sorted((p for p in html_pfade if p.startswith("/mannschaft-")),
                              key=lambda p: int(p[len("/mannschaft-"):-len(".html")]))
        im_browser = [p for p in html_pfade if p not in doppelt and p not in mannschaften]
        im_browser += mannschaften[:1] + mannschaften[-(MANNSCHAFTSSEITEN_IM_BROWSER - 1):]
        im_browser.append("/projektor.html?takt=3&schrift=150")
        for pfad in im_browser:
            self.seite_im_browser(dienst.basis, sprache, pfad)
        self.ohne_skript(dienst.basis, sprache, ["/spielplan.html", "/tabellen.html", "/projektor.html"])
        return len(html_pfade)

    def ohne_skript(self, basis, sprache, pfade):
        """With the script off every part of main is on screen, the projector's too."""
        seite = self.browser.seite
        seite("Emulation.setScriptExecutionDisabled", value=True)
        try:
            for pfad in pfade:
                name = f"{sprache}-{dateiname(pfad)}-ohne-skript"
                self.browser.laden(basis + pfad, "saal")
                self.browser.bild(os.path.join(self.ausgabe, name + ".png"))
                self.bilder += 1
                unsichtbar = seite.auswerten(
                    "Array.from(document.querySelectorAll('main *'))"
                    ".filter(function (e) { return e.getClientRects().length === 0; })"
                    ".map(function (e) { return e.tagName + ' ' + e.textContent.slice(0, 40); })")
                tabellen = seite.auswerten("document.querySelectorAll('main table').length")
                if unsichtbar or not tabellen:
                    self.fehlschlag(f"{name}: hidden {unsichtbar[:5]}, {tabellen} tables")
                # axe needs timers: scripts come back on for this document, which was loaded
                # without the page's own script and stays as it is.
                seite("Emulation.setScriptExecutionDisabled", value=False)
                self.axe_pruefen(name)
                seite("Emulation.setScriptExecutionDisabled", value=True)
        finally:
            seite("Emulation.setScriptExecutionDisabled", value=False)

    def live(self, dienst, sprache, pfad):
        """A new result: one announcement in the live region and the row in main, no reload."""
        seite = self.browser.seite
        self.browser.laden(dienst.basis + pfad, "telefon")
        seite.auswerten("""window.rundoraMarke = 1; window.rundoraAbsaetze = 0;
            new MutationObserver(function (liste) {
              liste.forEach(function (m) { window.rundoraAbsaetze += m.addedNodes.length; });
            }).observe(document.getElementById('meldungen'), {childList: true});""")
        nummer, ergebnis, text = dienst.ergebnis()
        abfrage = f"""(function () {{
            var texte = Array.from(document.querySelectorAll('#meldungen p'))
              .map(function (p) {{ return p.textContent; }});
            var zeilen = Array.from(document.querySelectorAll('main th[scope=row]'))
              .filter(function (th) {{ return th.textContent.trim() === {json.dumps(nummer)}; }})
              .map(function (th) {{ return th.closest('tr').textContent; }});
            return {{texte: texte, zeilen: zeilen, marke: window.rundoraMarke === 1,
                     absaetze: window.rundoraAbsaetze}};
          }}())"""
        start = time.monotonic()
        while True:
            stand = seite.auswerten(abfrage)
            gezeigt = stand["texte"] == [text] and any(ergebnis in z for z in stand["zeilen"])
            if gezeigt or time.monotonic() - start > 3:
                break
            time.sleep(0.1)
        dauer = time.monotonic() - start
        # One more round of the page's polling must not announce it again.
        time.sleep(2.2)
        stand = seite.auswerten(abfrage)
        print(f"  live {sprache}: after {dauer:.1f} s {stand['texte']}")
        if not gezeigt or stand["texte"] != [text] or stand["absaetze"] != 1 or not stand["marke"]:
            self.fehlschlag(f"live {sprache} {pfad}: expected {text!r} once and {ergebnis} in the row "
                            f"of match {nummer} within 3 s without a reload, found {stand}")
        for f in seite.konsolenfehler():
            self.fehlschlag(f"Konsole live {sprache}: {f}")


def programme_pruefen(argumente):
    for name, programm in (("Chromium", argumente.chromium), ("tidy", argumente.tidy)):
        if not programm or not os.access(programm, os.X_OK):
            raise Fehlschlag(f"{name} is not installed ({programm!r}); build.sh installs it with "
                             "the test packages")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--dienst", required=True)
    parser.add_argument("--chromium", default=shutil.which("chromium") or "")
    parser.add_argument("--tidy", default=shutil.which("tidy") or "")
    parser.add_argument("--ausgabe", required=True)
    argumente = parser.parse_args()
    beginn = time.monotonic()
    programme_pruefen(argumente)
    axe = axe_quelle()
    shutil.rmtree(argumente.ausgabe, ignore_errors=True)
    os.makedirs(argumente.ausgabe)
    with tempfile.TemporaryDirectory(prefix="rundora-chromium-") as profil:
        browser = Browser(argumente.chromium, profil)
        pruefung = Pruefung(browser, axe, argumente.ausgabe)
        seiten = 0
        try:
            for sprache in ("de", "en"):
                dienst = Dienst(argumente.dienst, sprache)
                try:
                    seiten += pruefung.sprache_pruefen(argumente.tidy, dienst, sprache)
                    pruefung.live(dienst, sprache, "/spielplan.html")
                finally:
                    dienst.beenden()
        finally:
            browser.beenden()
    print(f"{seiten} pages checked by tidy, {pruefung.geprueft} page views by axe-core {AXE_VERSION} "
          f"({pruefung.unklar} items left for a person to judge), {pruefung.bilder} screenshots in "
          f"{argumente.ausgabe}, {len(pruefung.fehler)} faults, {time.monotonic() - beginn:.0f} s")
    return 1 if pruefung.fehler else 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except (Fehlschlag, OSError) as fehler:
        print(f"FEHLER {fehler}")
        sys.exit(1)

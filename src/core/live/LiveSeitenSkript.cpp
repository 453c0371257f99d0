/*
 * Holds the client script and the style sheet of the live pages as two constant raw strings, which
 * LiveSkript and LiveStil return as new strings for the server to serve as "/live.js" and
 * "/live.css". Every page loads both through the head written by the frame code. The script relies
 * on the markup that LiveHtmlSeite writes and on the fields that StandJson writes into
 * "/stand.json", so these three places have to stay in agreement.
 */
#include "live/LiveSeitenTeile.h"

namespace rundora {

namespace {

// The script of every page. It asks "/stand.json" every second and a half; when the set of pages has
// grown it puts the new announcements (at most three, oldest first) into the polite live region
// and replaces the content of <main> with that of the fresh page, so that a screen reader hears
// each new result once and never a whole table again. The focus stays where it was. On the
// projector page it also shows one section at a time, at the pace and type size the address
// asks for (?takt=SECONDS, 3 to 60, and ?schrift=PERCENT, 50 to 300).
constexpr std::string_view Skript = R"JS('use strict';
(function () {
  var MELDUNGEN_JE_ABFRAGE = 3;
  var body = document.body;
  var region = document.getElementById('meldungen');
  var seitenStand = Number(body.getAttribute('data-stand')) || 0;
  var gemeldetBis = seitenStand;
  var abfrageLaeuft = false;
  var projektor = null;

  function begrenzt(text, vorgabe, min, max) {
    var wert = parseInt(text, 10);
    if (isNaN(wert)) {
      return vorgabe;
    }
    return Math.min(max, Math.max(min, wert));
  }

  function ansagen(meldungen) {
    var neu = meldungen.filter(function (m) {
      return m && typeof m.stand === 'number' && m.stand > gemeldetBis && typeof m.text === 'string';
    });
    neu.sort(function (a, b) { return a.stand - b.stand; });
    neu = neu.slice(-MELDUNGEN_JE_ABFRAGE);
    if (!region || neu.length === 0) {
      return;
    }
    region.textContent = '';
    neu.forEach(function (m) {
      var absatz = document.createElement('p');
      absatz.textContent = m.text;
      region.appendChild(absatz);
    });
  }

  function fokusMerken(main) {
    var element = document.activeElement;
    if (!element || element === main || !main.contains(element)) {
      return null;
    }
    var gleiche = main.querySelectorAll(element.tagName);
    return { id: element.id, tag: element.tagName, text: element.textContent,
             index: Array.prototype.indexOf.call(gleiche, element) };
  }

  function fokusSetzen(main, merk) {
    if (!merk) {
      return;
    }
    var element = merk.id ? document.getElementById(merk.id) : null;
    var gleiche = main.querySelectorAll(merk.tag);
    for (var i = 0; !element && i < gleiche.length; i++) {
      if (gleiche[i].textContent === merk.text) {
        element = gleiche[i];
      }
    }
    element = element || gleiche[merk.index];
    if (element && element.focus) {
      element.focus({ preventScroll: true });
    }
  }

  function seiteErneuern() {
    return fetch(location.pathname + location.search, { cache: 'no-store' })
      .then(function (antwort) {
        if (!antwort.ok) {
          throw new Error(String(antwort.status));
        }
        return antwort.text();
      })
      .then(function (html) {
        var neu = new DOMParser().parseFromString(html, 'text/html');
        var neuerInhalt = neu.getElementById('inhalt');
        var main = document.getElementById('inhalt');
        if (!neuerInhalt || !main) {
          return;
        }
        var merk = fokusMerken(main);
        while (main.firstChild) {
          main.removeChild(main.firstChild);
        }
        Array.prototype.forEach.call(neuerInhalt.childNodes, function (knoten) {
          main.appendChild(document.importNode(knoten, true));
        });
        seitenStand = Number(neu.body.getAttribute('data-stand')) || seitenStand;
        body.setAttribute('data-stand', String(seitenStand));
        fokusSetzen(main, merk);
        if (projektor) {
          projektor();
        }
      });
  }

  function abfragen() {
    if (abfrageLaeuft) {
      return;
    }
    abfrageLaeuft = true;
    fetch('stand.json', { cache: 'no-store' })
      .then(function (antwort) {
        if (!antwort.ok) {
          throw new Error(String(antwort.status));
        }
        return antwort.json();
      })
      .then(function (stand) {
        if (!stand || typeof stand.stand !== 'number') {
          return;
        }
        if (stand.stand > gemeldetBis) {
          ansagen(Array.isArray(stand.meldungen) ? stand.meldungen : []);
        }
        // A restarted program counts from the start again: nothing of it is announced twice.
        gemeldetBis = stand.stand;
        if (stand.stand !== seitenStand) {
          return seiteErneuern();
        }
      })
      .catch(function () {
        // The server is away for a moment; the next round asks again.
      })
      .then(function () {
        abfrageLaeuft = false;
      });
  }

  function projektorStarten() {
    var parameter = new URLSearchParams(location.search);
    var takt = begrenzt(parameter.get('takt'), 8, 3, 60);
    var schrift = begrenzt(parameter.get('schrift'), 100, 50, 300);
    var nummer = 0;
    document.documentElement.style.setProperty('--schrift', String(schrift / 100));
    body.classList.add('laeuft');
    projektor = function () {
      var folien = document.querySelectorAll('#inhalt .folie');
      if (folien.length === 0) {
        return;
      }
      nummer = nummer % folien.length;
      for (var i = 0; i < folien.length; i++) {
        folien[i].hidden = i !== nummer;
      }
    };
    projektor();
    setInterval(function () {
      nummer += 1;
      projektor();
    }, takt * 1000);
  }

  if (body.classList.contains('projektor')) {
    projektorStarten();
  }
  if (window.fetch && window.DOMParser) {
    // A second and a half: a phone then hears a result within two seconds of its entry, answer
    // times and a busy network included.
    setInterval(abfragen, 1500);
  }
}());
)JS";

// Dark text on white with strong links on phones; light on black and sized to the screen's
// height on the projector. Every pair of colours keeps a contrast of at least 7:1.
constexpr std::string_view Stil = R"CSS(html { font-size: 100%; }
body { margin: 0; font-family: system-ui, Arial, sans-serif; line-height: 1.5; color: #111; background: #fff; }
a { color: #0b4fa8; }
:focus-visible { outline: 3px solid #0b4fa8; outline-offset: 2px; }
.sprung { position: absolute; left: -10000px; top: 0; }
.sprung:focus { left: 0.5rem; top: 0.5rem; padding: 0.5rem; background: #fff; color: #0b4fa8; z-index: 10; }
header { padding: 0.25rem 1rem; background: #0b3d6e; color: #fff; }
header .turnier { margin: 0; font-weight: bold; }
.meldungen p { margin: 0.25rem 0; font-weight: bold; }
nav { padding: 0 1rem; border-bottom: 1px solid #767676; }
nav ul { display: flex; flex-wrap: wrap; gap: 0 1.25rem; margin: 0; padding: 0; list-style: none; }
nav a { display: inline-block; padding: 0.6rem 0; }
nav a[aria-current="page"] { font-weight: bold; text-decoration: none; border-bottom: 3px solid currentColor; }
main { padding: 0 1rem 2rem; }
main:focus { outline: none; }
h1 { font-size: 1.6rem; margin: 0.75rem 0 0.25rem; }
h2 { font-size: 1.35rem; margin: 1.5rem 0 0.5rem; }
h3 { font-size: 1.15rem; margin: 1.25rem 0 0.5rem; }
.stand { margin: 0 0 1rem; }
table { border-collapse: collapse; margin: 0.5rem 0 1.5rem; }
caption { text-align: left; font-weight: bold; padding: 0.25rem 0; }
th, td { border: 1px solid #767676; padding: 0.3rem 0.5rem; text-align: left; vertical-align: top; }
thead th { background: #e8e8e8; }
.zahl { text-align: center; white-space: nowrap; }
.hinweis, .legende { font-size: 0.95rem; }
body.projektor { background: #000; color: #fff; font-size: calc(2.4vh * var(--schrift, 1)); }
.projektor a { color: #9cd3ff; }
.projektor header { background: #000; }
.projektor h1 { font-size: 1.1em; margin: 0.3em 0 0; }
.projektor h2 { font-size: 1.4em; margin: 0.2em 0; }
.projektor .stand { font-size: 0.8em; margin: 0; }
.projektor table { width: 100%; margin: 0.2em 0 0.6em; }
.projektor th, .projektor td { border-color: #9a9a9a; padding: 0.1em 0.4em; line-height: 1.25; }
.projektor thead th { background: #222; color: #fff; }
.projektor.laeuft .sprung, .projektor.laeuft header, .projektor.laeuft nav, .projektor.laeuft .hinweis {
  display: none;
}
.projektor.laeuft main { height: 100vh; overflow: hidden; box-sizing: border-box; }
[hidden] { display: none !important; }
)CSS";

} // namespace

// The script reads "stand", and "stand" and "text" of each entry of "meldungen", from
// "/stand.json". It also reads the body's data-stand, the elements with the ids "meldungen" and
// "inhalt", the body class "projektor", and elements with the class "folie" inside main.
// Announcements newer than gemeldetBis are chosen: with a page at 5 and entries at 6, 6, 7, 7, all
// four qualify and the last three are shown. gemeldetBis then takes the server's number even when
// that number is smaller. After a page is replaced, focus goes back to the element with the same
// id, otherwise to the first one with the same tag and text, otherwise to the one at the same
// position.
std::string LiveSkript() {
    // A new string is built on every call; the page set keeps its own copy under "/live.js".
    return std::string(Skript);
}

// Projector sizing builds on the script: it sets --schrift to the percentage divided by 100 and
// adds "laeuft" to the body. With ?schrift=150 the base size is 2.4vh times 1.5, which is 3.6vh.
// An out-of-range value is clamped, so ?takt=2 gives 3 seconds, and a value that does not parse
// gives the defaults of 8 seconds and 100 percent. While "laeuft" is set, the skip link, header,
// navigation and hints are hidden and main fills the screen's height. The final [hidden] rule lets
// the script's hidden flag win over any display value set elsewhere.
std::string LiveStil() {
    // Returns the whole style sheet as a new string, which is served as "/live.css".
    return std::string(Stil);
}

} // namespace rundora

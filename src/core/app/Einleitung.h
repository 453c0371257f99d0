#pragma once

// The greeting at start: a short text on the steps of a tournament, a box that switches the
// greeting off, and a button to the quick-start page.

#include <string>

namespace rundora {

struct TProgrammEinstellungen;

struct TEinleitungTexte {
    std::string Titel;
    std::string Text;
    std::string BeimStart;
    std::string Schnellstart;
    std::string Schliessen;
};

TEinleitungTexte EinleitungTexte();

// Whether the greeting shows when the main window first appears.
bool EinleitungBeimStart(const TProgrammEinstellungen& AEinstellungen);

// After the dialog: the setting takes the box's state. True when it changed, so that the
// settings file must be written.
bool EinleitungUebernehmen(TProgrammEinstellungen& AEinstellungen, bool ABeimStartS);

} // namespace rundora

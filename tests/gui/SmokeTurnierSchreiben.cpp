// Writes the small tournament the desktop smoke test opens, through the engine itself, so the test
// depends on no file from elsewhere.

#include "data/DateiZugriff.h"
#include "data/Daten.h"

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "Aufruf: rundora_smoke_turnier <Datei.rdx> <Turniername>\n";
        return 2;
    }
    rundora::TDaten Daten;
    Daten.Name = argv[2];
    if (!Daten.SaveToFile(rundora::Utf8NachPfad(argv[1]))) {
        std::cerr << "Konnte " << argv[1] << " nicht schreiben\n";
        return 1;
    }
    return 0;
}

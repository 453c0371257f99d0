// Writes the small tournaments the desktop tests open, through the engine itself, so the tests
// depend on no file from elsewhere; and reads a tournament's name back for their checks.
//   rundora_smoke_turnier <Datei.rdx> <Turniername> [<Zeitraum> [<Veranstalter>]]
//   rundora_smoke_turnier --name <Datei.rdx>

#include "data/DateiZugriff.h"
#include "data/Daten.h"

#include <iostream>
#include <string>

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--name") {
        rundora::TDaten Daten;
        if (!Daten.LoadFromFile(rundora::Utf8NachPfad(argv[2]))) {
            std::cerr << Daten.LadeFehlerText() << "\n";
            return 1;
        }
        std::cout << Daten.Name << "\n";
        return 0;
    }
    if (argc < 3 || argc > 5) {
        std::cerr << "Aufruf: rundora_smoke_turnier <Datei.rdx> <Turniername> [<Zeitraum> [<Veranstalter>]]\n"
                     "        rundora_smoke_turnier --name <Datei.rdx>\n";
        return 2;
    }
    rundora::TDaten Daten;
    Daten.Name = argv[2];
    if (argc > 3) {
        Daten.Zeit = argv[3];
    }
    if (argc > 4) {
        Daten.Veranstalter = argv[4];
    }
    if (!Daten.SaveToFile(rundora::Utf8NachPfad(argv[1]))) {
        std::cerr << "Konnte " << argv[1] << " nicht schreiben\n";
        return 1;
    }
    return 0;
}

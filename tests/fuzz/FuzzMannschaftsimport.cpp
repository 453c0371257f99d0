// The team list import under coverage-guided fuzzing: any bytes, read as a spreadsheet's text and
// worked into a small team list. Besides crashes, memory errors and slow inputs it checks the
// rules the teams dialog keeps (limits, unique player ids, a number once per team) and that the
// result is stable: its export, imported into it again, changes nothing.

#include "app/MannschaftenImport.h"
#include "texts/Textwerkzeuge.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string_view>

using namespace rundora;

namespace {

void Abbruch(const char* AGrund) {
    std::fprintf(stderr, "%s\n", AGrund);
    std::abort();
}

TMannschaften Basis() {
    TMannschaften M;
    M.VereinS = false;
    TMannschaftRec Adler;
    Adler.Id = 0;
    Adler.Name = "Adler";
    Adler.Gruppe = 1;
    Adler.Spieler = {{3, "Anna", "Alt", "7", ""}};
    M.Add(Adler);
    TMannschaftRec Biber;
    Biber.Id = 1;
    Biber.Name = "Biber";
    Biber.DamenS = true;
    Biber.Gruppe = 2;
    M.Add(Biber);
    return M;
}

void RegelnPruefen(const TMannschaften& AListe) {
    bool DamenS = false;
    if (AListe.BestandsGrenzenStatus(DamenS) != TMannschaftGrenzenStatus::mgsOk)
        Abbruch("the import broke a team limit");
    std::set<int32_t> SpielerIds;
    for (int i = 0; i < AListe.Count(); ++i) {
        const TMannschaftRec M = AListe.Get(i);
        if (IstLeer(M.Name) || M.Spieler.size() > 6)
            Abbruch("a team without name or with more than six players");
        for (std::size_t a = 0; a < M.Spieler.size(); ++a) {
            if (!SpielerIds.insert(M.Spieler[a].Id).second)
                Abbruch("a player id is used twice");
            for (std::size_t b = a + 1; b < M.Spieler.size(); ++b)
                if (GleichOhneFall(M.Spieler[a].Nummer, M.Spieler[b].Nummer))
                    Abbruch("a number is used twice in one team");
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ASize) {
    static const TMannschaften Ausgang = Basis();
    const TImportErgebnis E =
        ImportAusText(std::string_view(reinterpret_cast<const char*>(AData), ASize), Ausgang, nullptr);
    if (!E.Vorschau) {
        if (E.Fehler.empty())
            Abbruch("no preview and no reason");
        return 0;
    }
    const TMannschaften& Ergebnis = E.Vorschau->Ergebnis;
    RegelnPruefen(Ergebnis);
    (void)ImportZusammenfassung(*E.Vorschau);
    const TImportErgebnis Nochmal = ImportAusText(MannschaftenCsv(Ergebnis), Ergebnis, nullptr);
    if (!Nochmal.Vorschau || Nochmal.Vorschau->Fehlerzeilen > 0 || !(Nochmal.Vorschau->Ergebnis == Ergebnis))
        Abbruch("the export of an import, imported again, changes the teams");
    return 0;
}

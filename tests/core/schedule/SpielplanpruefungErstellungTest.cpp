// Whatever the settings, a schedule that automatic creation made must pass the schedule check
// without a single error: the check and the creation apply the same rules about halls, day
// windows, collisions and ids.

#include "creation/Sanitizer.h"
#include "creation/Zufallsturnier.h"

#include "schedule/Spielplanpruefung.h"

#include <gtest/gtest.h>

using namespace rundora;
using namespace rundora::test;

TEST(SpielplanpruefungErstellung, ErstellteSpielplaeneSindFehlerfrei) {
    const int Faelle = MitSanitizerS ? 20 : 90;
    int Erstellt = 0;
    for (int i = 0; i < Faelle; ++i) {
        const uint64_t Saat = 9100 + static_cast<uint64_t>(i);
        TZufallsturnier Z = ZufallsturnierErstellen(Saat, TZufallsgroesse{i % 3 == 0 ? 18 : 10, 3});
        if (!Z.Turnier.Erstellen(Z.Kategorie, Saat)) {
            continue;
        }
        ++Erstellt;
        const auto E = SpielplanPruefen(Z.Turnier.Daten().Hallen, Z.Turnier.Daten().Mannschaften,
                                        Z.Turnier.Daten().Spielplan);
        std::string Fehler;
        for (const auto& F : E.Fehler) {
            Fehler += "\n  " + F;
        }
        EXPECT_TRUE(E.Fehler.empty()) << "seed " << Saat << ":" << Fehler;
    }
    // Most random settings can be created; otherwise the property would prove little.
    EXPECT_GE(Erstellt, Faelle / 5);
}

// The fast placement against the plain one on many random tournaments: the same matches in the
// same halls at the same times, and the same failures.

#include "Sanitizer.h"
#include "Zufallsturnier.h"

#include <gtest/gtest.h>

using namespace rundora;
using namespace rundora::test;

namespace {

// Two identical random tournaments are built from one seed, one for each search. Success and
// information messages must match first; the ASSERT stops here if only one search succeeded,
// because the lists would then not be comparable. The lists are compared element by element in
// GetListe order.
void Vergleichen(uint64_t ASaat, const TZufallsgroesse& AGroesse) {
    TZufallsturnier Schnell = ZufallsturnierErstellen(ASaat, AGroesse);
    TZufallsturnier Referenz = ZufallsturnierErstellen(ASaat, AGroesse);
    const bool SchnellOkS = Schnell.Turnier.Erstellen(Schnell.Kategorie, ASaat, TPlatzierungsart::Schnell);
    const bool ReferenzOkS =
        Referenz.Turnier.Erstellen(Referenz.Kategorie, ASaat, TPlatzierungsart::Referenz);
    SCOPED_TRACE("seed " + std::to_string(ASaat));
    ASSERT_EQ(SchnellOkS, ReferenzOkS);
    EXPECT_EQ(Schnell.Turnier.Meldungen.Texte(TRueckfrageArt::Information),
              Referenz.Turnier.Meldungen.Texte(TRueckfrageArt::Information));
    const TSpieleListe A = Schnell.Turnier.Daten().Spielplan.GetListe();
    const TSpieleListe B = Referenz.Turnier.Daten().Spielplan.GetListe();
    ASSERT_EQ(A.size(), B.size());
    // Stops at the first differing match and prints the hall and minute from both searches.
    for (std::size_t i = 0; i < A.size(); ++i)
        ASSERT_EQ(A[i], B[i]) << "match " << i << ": fast hall " << A[i].IdHalle << " at minute "
                              << Minute(A[i].Zeit) << ", plain hall " << B[i].IdHalle << " at minute "
                              << Minute(B[i].Zeit);
}

} // namespace

// Each test uses its own range of seeds and its own tournament size; sanitizer builds run fewer
// cases.
TEST(PlatzierungVergleich, SmallTournaments) {
    const int Faelle = MitSanitizerS ? 60 : 300;
    for (int i = 0; i < Faelle; ++i)
        Vergleichen(1000 + static_cast<uint64_t>(i), TZufallsgroesse{7, 2});
}

TEST(PlatzierungVergleich, MediumTournaments) {
    const int Faelle = MitSanitizerS ? 5 : 40;
    for (int i = 0; i < Faelle; ++i)
        Vergleichen(5000 + static_cast<uint64_t>(i), TZufallsgroesse{12, 3});
}

TEST(PlatzierungVergleich, ShortMatchesOnLongDays) {
    const int Faelle = MitSanitizerS ? 4 : 20;
    for (int i = 0; i < Faelle; ++i)
        Vergleichen(9000 + static_cast<uint64_t>(i), TZufallsgroesse{5, 9, true});
}

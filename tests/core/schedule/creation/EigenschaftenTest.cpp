// Whatever the settings, a schedule that could be created keeps the rules: no hall and no team
// plays two matches at once, every match lies in its category's day window and in a hall the
// category may use, every round follows the rounds before it after a pause, and every match of
// the pending lists is there exactly once.

#include "Sanitizer.h"
#include "Zufallsturnier.h"

#include "data/Daten.h"
#include "data/Spielliste.h"
#include "schedule/creation/Platzierung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <tuple>

using namespace rundora;
using namespace rundora::test;

namespace {

// One occupied span of a hall or a team, in minutes, with the match number for failure messages.
struct TBelegung {
    int64_t Start;
    int64_t Ende;
    int32_t SpielNr;
};

// Sorts each id's spans by start and compares only neighbours; this is enough, because if a span
// overlaps a later one it also overlaps every span that starts between them. Touching spans (end
// equal to the next start) pass. The map is taken by non-const reference because it is sorted in
// place.
void KeineUeberschneidung(std::map<int32_t, std::vector<TBelegung>>& ABelegungen, const char* AWas) {
    for (auto& [Id, Liste] : ABelegungen) {
        std::sort(Liste.begin(), Liste.end(),
                  [](const TBelegung& A, const TBelegung& B) { return A.Start < B.Start; });
        for (std::size_t i = 1; i < Liste.size(); ++i)
            EXPECT_LE(Liste[i - 1].Ende, Liste[i].Start)
                << AWas << " " << Id << ": matches " << Liste[i - 1].SpielNr << " and " << Liste[i].SpielNr;
    }
}

// Builds a random tournament from the seed and tries to create it; a failed creation is neither
// counted nor checked, so AErstellt only counts the schedules whose rules were tested. The same
// seed also drives creation and the rebuilt pending lists below.
void Pruefen(uint64_t ASaat, const TZufallsgroesse& AGroesse, int& AErstellt) {
    TZufallsturnier Z = ZufallsturnierErstellen(ASaat, AGroesse);
    TTestTurnier& T = Z.Turnier;
    if (!T.Erstellen(Z.Kategorie, ASaat))
        return;
    ++AErstellt;
    SCOPED_TRACE("seed " + std::to_string(ASaat));
    const TSpielplan& Plan = T.Daten().Spielplan;
    // One day window per category, built for false then true and looked up below through
    // KategorieIndex.
    const std::array<platzierung::TTagesfenster, 2> Fenster{platzierung::Tagesfenster(Plan, false),
                                                            platzierung::Tagesfenster(Plan, true)};
    const THallenListe Hallen = T.Daten().Hallen.GetListe();
    const TSpieleListe Spiele = Plan.GetListe();

    // The same seed builds the same pending lists.
    TStandardZufall Zufall(ASaat);
    // Multisets of (team, team, round) ignore hall, time and number, but count duplicates, so a
    // match missing or placed twice makes the comparison fail.
    std::multiset<std::tuple<int32_t, int32_t, TRundentyp>> Erwartet;
    for (const bool DamenS : {false, true}) {
        // Kategorie 0 skips the women's list and 1 skips the men's; any other value, such as -1,
        // keeps both.
        if (Z.Kategorie == (DamenS ? 0 : 1))
            continue;
        for (const TSpielRec& S : SpiellisteErstellen(Plan, DamenS, T.Daten().Mannschaften, Zufall).Spiele)
            Erwartet.insert({S.IdM1, S.IdM2, S.Runde});
    }
    std::multiset<std::tuple<int32_t, int32_t, TRundentyp>> Erstellt;
    for (const TSpielRec& S : Spiele)
        Erstellt.insert({S.IdM1, S.IdM2, S.Runde});
    EXPECT_EQ(Erstellt, Erwartet);

    std::map<int32_t, std::vector<TBelegung>> ProHalle;
    std::map<int32_t, std::vector<TBelegung>> ProSeite;
    // Per category and round class: earliest start and latest end.
    std::map<std::pair<int, int>, std::pair<int64_t, int64_t>> Runden;
    // Collects the match numbers, which are checked below to be exactly 1 to n.
    std::vector<int32_t> Nummern;
    for (const TSpielRec& S : Spiele) {
        const bool DamenS = KategorieVonSpiel(S, T.Daten().Mannschaften);
        const int k = KategorieIndex(DamenS);
        const int64_t Start = Minute(S.Zeit);
        const int64_t Ende = Start + Fenster[k].Dauer;
        const int32_t Tag = SpieltagVonZeit(S.Zeit);
        Nummern.push_back(S.SpielNr);

        // ASSERT rather than EXPECT, because Tag indexes the window arrays on the next lines; a
        // failure returns from Pruefen before that indexing.
        ASSERT_LE(Tag, Plan.TurniertageAnzahl) << "match " << S.SpielNr;
        EXPECT_GE(Start, Fenster[k].Beginn[static_cast<std::size_t>(Tag)]) << "match " << S.SpielNr;
        EXPECT_LE(Ende, Fenster[k].Ende[static_cast<std::size_t>(Tag)]) << "match " << S.SpielNr;
        // With a single day every round is on day 1, so finals are pinned to the last day only
        // when there are more.
        if (Plan.TurniertageAnzahl > 1 && IstFinaltypRunde(S.Runde)) {
            EXPECT_EQ(Tag, Plan.TurniertageAnzahl) << "match " << S.SpielNr;
        }

        THalleRec Halle;
        ASSERT_TRUE(T.Daten().Hallen.FindHalle(S.IdHalle, Halle));
        // A hall the category may not use is still allowed for a final-hall round if it is that
        // category's final hall.
        const bool FinalhalleS = IstFinalhallenRunde(S.Runde) && FinalhalleFuerKategorie(Halle, DamenS);
        EXPECT_TRUE(HalleFuerKategorie(Halle, DamenS) || FinalhalleS) << "match " << S.SpielNr;

        ProHalle[S.IdHalle].push_back({Start, Ende, S.SpielNr});
        // Both sides count as occupied for the match's whole span, keyed by whatever value IdM1
        // and IdM2 hold.
        for (const int32_t Seite : {S.IdM1, S.IdM2})
            ProSeite[Seite].push_back({Start, Ende, S.SpielNr});
        // Keeps the earliest start and latest end per (category index, round class) over all
        // matches of that key.
        const auto Schluessel = std::make_pair(k, RundenStufe(S.Runde));
        const auto Bisher = Runden.find(Schluessel);
        if (Bisher == Runden.end())
            Runden[Schluessel] = {Start, Ende};
        else
            Bisher->second = {std::min(Bisher->second.first, Start), std::max(Bisher->second.second, Ende)};
    }
    KeineUeberschneidung(ProHalle, "hall");
    KeineUeberschneidung(ProSeite, "side");

    // After sorting, number i must be i + 1, so gaps and duplicates both fail.
    std::sort(Nummern.begin(), Nummern.end());
    for (std::size_t i = 0; i < Nummern.size(); ++i)
        EXPECT_EQ(Nummern[i], static_cast<int32_t>(i) + 1);

    // Compares every pair of round classes of the same category. Example: with 20-minute matches,
    // if an earlier class ends at minute 600, the later one may start at minute 620 at the
    // earliest.
    for (const auto& [Schluessel, Zeiten] : Runden)
        for (const auto& [Frueher, FruehereZeiten] : Runden)
            if (Frueher.first == Schluessel.first && Frueher.second < Schluessel.second) {
                EXPECT_GE(Zeiten.first, FruehereZeiten.second + Fenster[Schluessel.first].Dauer)
                    << "category " << Schluessel.first << ", round class " << Schluessel.second << " after "
                    << Frueher.second;
            }
}

} // namespace

TEST(Erstellungseigenschaften, RandomSettings) {
    // Seeds 7000 upwards; every third case (i % 3 == 0) uses the larger size 18, the others 10.
    const int Faelle = MitSanitizerS ? 40 : 250;
    int Erstellt = 0;
    for (int i = 0; i < Faelle; ++i)
        Pruefen(7000 + static_cast<uint64_t>(i), TZufallsgroesse{i % 3 == 0 ? 18 : 10, 3}, Erstellt);
    // The settings are drawn so that most schedules can be made; otherwise this test would prove
    // little.
    EXPECT_GE(Erstellt, Faelle / 3);
}

/*
 * Tests for the team list and its random sources. Teams stay sorted by German name rules and
 * players by last name and then first name. Adding with an existing id replaces an entry, and
 * out-of-range indices are ignored. Freed ids are reused, and the stock is checked against 36
 * teams in total and 18 per category. The tests also cover counts by category, guest and group,
 * the rules for which teams belong together, and shuffling through TZufall. A scripted source
 * fixes the exact shuffle, and TStandardZufall is checked for seed reproducibility and rough
 * uniformity.
 */
#include "data/Mannschaften.h"
#include "data/Zufall.h"

#include <gtest/gtest.h>

#include <deque>

using namespace rundora;

namespace {

// Every team starts in group 1, which the group counts below rely on.
TMannschaftRec Team(int32_t AId, const std::string& AName, bool ADamenS = false,
                    const std::string& AVerein = {}) {
    TMannschaftRec M;
    M.Id = AId;
    M.Name = AName;
    M.DamenS = ADamenS;
    M.Verein = AVerein;
    M.Gruppe = 1;
    return M;
}

// Reads a plain list such as the result of Mischen.
std::vector<std::string> Namen(const TMannschaftenListe& AListe) {
    std::vector<std::string> Ergebnis;
    for (const auto& M : AListe)
        Ergebnis.push_back(M.Name);
    return Ergebnis;
}

// Reads the stored order through Count and Get.
std::vector<std::string> Namen(const TMannschaften& AMannschaften) {
    std::vector<std::string> Ergebnis;
    for (int i = 0; i < AMannschaften.Count(); ++i)
        Ergebnis.push_back(AMannschaften.Get(i).Name);
    return Ergebnis;
}

// Plays back a fixed sequence of draws.
class TSkriptZufall : public TZufall {
public:
    explicit TSkriptZufall(std::deque<uint32_t> AZiehungen) : FZiehungen(std::move(AZiehungen)) {}
    // Returns the next scripted draw modulo AAnzahl; once the script runs out it returns 0, so
    // every later draw takes the first remaining team.
    uint32_t Index(uint32_t AAnzahl) override {
        const uint32_t Wert = FZiehungen.empty() ? 0 : FZiehungen.front();
        if (!FZiehungen.empty())
            FZiehungen.pop_front();
        return Wert % AAnzahl;
    }

private:
    std::deque<uint32_t> FZiehungen;
};

} // namespace

// Umlauts sort with their base letters, so Überlingen comes before ulm. ulm and ULM compare equal
// and keep their arrival order. Strasse precedes Straße although it was added later, so ß is not
// treated as equal to ss.
TEST(Mannschaften, AddKeepsGermanNameOrderAndArrivalOrderOfEqualNames) {
    TMannschaften T;
    T.Add(Team(0, "Zürich"));
    T.Add(Team(1, "Überlingen"));
    T.Add(Team(2, "ulm"));
    T.Add(Team(3, "Aachen"));
    T.Add(Team(4, "Ärzte SV"));
    T.Add(Team(5, "Straße"));
    T.Add(Team(6, "Strasse"));
    T.Add(Team(7, "ULM"));
    EXPECT_EQ(Namen(T), (std::vector<std::string>{"Aachen", "Ärzte SV", "Strasse", "Straße", "Überlingen",
                                                  "ulm", "ULM", "Zürich"}));
}

TEST(Mannschaften, AddWithExistingIdReplacesAndResorts) {
    TMannschaften T;
    T.Add(Team(0, "Alpha"));
    T.Add(Team(1, "Beta"));
    T.Add(Team(2, "Gamma"));
    // Add returns the new index of the replaced entry: Alpha renamed to Zeta moves from 0 to 2,
    // and the count stays 3.
    EXPECT_EQ(T.Add(Team(0, "Zeta")), 2);
    EXPECT_EQ(Namen(T), (std::vector<std::string>{"Beta", "Gamma", "Zeta"}));
    EXPECT_EQ(T.Count(), 3);
}

// Last names compare without regard to case, so the three Meiers are ordered by first name: Jan
// was added before Bea but comes last. The first argument is a team index, and index 5 does not
// exist, so the result is -1.
TEST(Mannschaften, AddSpielerSortsByLastThenFirstNameAndReplacesById) {
    TMannschaften T;
    T.Add(Team(0, "Alpha"));
    const auto Spieler = [](int32_t AId, std::string AVorname, std::string ANachname) {
        TSpielerRec S;
        S.Id = AId;
        S.Vorname = std::move(AVorname);
        S.Nachname = std::move(ANachname);
        return S;
    };
    T.AddSpieler(0, Spieler(0, "Tom", "Öztürk"));
    T.AddSpieler(0, Spieler(1, "Anna", "Meier"));
    T.AddSpieler(0, Spieler(2, "Jan", "meier"));
    T.AddSpieler(0, Spieler(3, "Bea", "Meier"));
    EXPECT_EQ(T.AddSpieler(0, Spieler(0, "Tom", "Abel")), 0);
    std::vector<std::string> Reihenfolge;
    for (const auto& S : T.Get(0).Spieler)
        Reihenfolge.push_back(S.Vorname + " " + S.Nachname);
    EXPECT_EQ(Reihenfolge, (std::vector<std::string>{"Tom Abel", "Anna Meier", "Bea Meier", "Jan meier"}));
    EXPECT_EQ(T.AddSpieler(5, Spieler(9, "X", "Y")), -1);
}

// Get returns a default record for bad indices, and Put, Delete and DeleteSpieler with bad
// arguments change nothing.
TEST(Mannschaften, OutOfRangeAccessNeverFails) {
    TMannschaften T;
    T.Add(Team(3, "Alpha"));
    EXPECT_EQ(T.Get(-1), TMannschaftRec{});
    EXPECT_EQ(T.Get(1), TMannschaftRec{});
    T.Put(1, Team(9, "X"));
    T.Delete(7);
    T.DeleteSpieler(0, 4);
    T.DeleteSpieler(-1, 0);
    EXPECT_EQ(Namen(T), std::vector<std::string>{"Alpha"});
    EXPECT_FALSE(T.IstGast(42));
}

// After id 0 is deleted, NewId hands out 0 again. Player ids 0 and 2 are in use, so NewSpielerId
// returns 1.
TEST(Mannschaften, SmallestFreeIdsAreReused) {
    TMannschaften T;
    for (int32_t i = 0; i < 3; ++i)
        T.Add(Team(i, "T" + std::to_string(i)));
    T.Delete(T.FindIndex(0));
    EXPECT_EQ(T.NewId(), 0);
    TSpielerRec S;
    S.Id = 0;
    T.AddSpieler(0, S);
    S.Id = 2;
    T.AddSpieler(1, S);
    EXPECT_EQ(T.NewSpielerId(), 1);
    S.Id = 0;
    T.AddSpieler(1, S);
    // Player id 0 now sits in two teams and is counted twice, and FindSpieler refuses such an
    // ambiguous id.
    EXPECT_EQ(T.SpielerIdAnzahl(0), 2);
    TSpielerRec Gefunden;
    EXPECT_FALSE(T.FindSpieler(0, Gefunden)) << "an id used twice is not unique";
    EXPECT_TRUE(T.FindSpieler(2, Gefunden));
}

// Teams alternate between men and women, 18 each, so the stock is within the limits.
// BestandsGrenzenStatus writes the category into DamenS. A new id exceeds the total of 36, while
// replacing an existing id does not.
TEST(Mannschaften, LimitsOfTheStock) {
    TMannschaften T;
    for (int32_t i = 0; i < 36; ++i)
        T.Add(Team(i, "T" + std::to_string(i), i % 2 == 1));
    bool DamenS = true;
    EXPECT_EQ(T.BestandsGrenzenStatus(DamenS), TMannschaftGrenzenStatus::mgsOk);
    EXPECT_FALSE(DamenS);
    EXPECT_EQ(T.UebernahmeGrenzenStatus(Team(99, "Neu")), TMannschaftGrenzenStatus::mgsGesamt);
    EXPECT_EQ(T.UebernahmeGrenzenStatus(Team(0, "Ersatz")), TMannschaftGrenzenStatus::mgsOk);

    TMannschaften Herren;
    for (int32_t i = 0; i < 18; ++i)
        Herren.Add(Team(i, "H" + std::to_string(i)));
    EXPECT_EQ(Herren.UebernahmeGrenzenStatus(Team(18, "Neu")), TMannschaftGrenzenStatus::mgsKategorie);
    EXPECT_EQ(Herren.UebernahmeGrenzenStatus(Team(5, "Ersatz")), TMannschaftGrenzenStatus::mgsOk);
    EXPECT_EQ(Herren.UebernahmeGrenzenStatus(Team(18, "Damen", true)), TMannschaftGrenzenStatus::mgsOk);
    // Add does not enforce the limit, so a 19th men's team is stored, and the status then names
    // the men's category.
    Herren.Add(Team(18, "H18"));
    EXPECT_EQ(Herren.BestandsGrenzenStatus(DamenS), TMannschaftGrenzenStatus::mgsKategorie);
    EXPECT_FALSE(DamenS);

    EXPECT_EQ(GrenzenMeldung(TMannschaftGrenzenStatus::mgsGesamt, false),
              "Die maximale Gesamtzahl von 36 Mannschaften wurde erreicht!");
    EXPECT_EQ(GrenzenMeldung(TMannschaftGrenzenStatus::mgsKategorie, true),
              "Für Damen sind höchstens 18 Mannschaften zulässig!");
    EXPECT_EQ(GrenzenMeldung(TMannschaftGrenzenStatus::mgsOk, true), "");
}

// Team A is a women's guest: Count includes it (3), CountWertung leaves it out (2), so group 1
// scores only B and group 2 only C.
TEST(Mannschaften, CountsByCategoryGuestAndGroup) {
    TMannschaften T;
    auto Gast = Team(0, "A", true);
    Gast.GastS = true;
    T.Add(Gast);
    T.Add(Team(1, "B", true));
    auto Zwei = Team(2, "C", true);
    Zwei.Gruppe = 2;
    T.Add(Zwei);
    T.Add(Team(3, "D"));
    EXPECT_EQ(T.Count(true), 3);
    EXPECT_EQ(T.CountWertung(true), 2);
    EXPECT_EQ(T.CountWertungGruppe(true, 1), 1);
    EXPECT_EQ(T.CountWertungGruppe(true, 2), 1);
    EXPECT_TRUE(T.IstGast(0));
}

TEST(Mannschaften, GehoerenZusammenByClubNationOrStemName) {
    struct TFall {
        const char* Name;
        bool VereinS, NationS;
        TMannschaftRec A, B;
        bool Erwartet;
    };
    auto MitNation = [](TMannschaftRec M, std::string ANation) {
        M.Nation = std::move(ANation);
        return M;
    };
    const std::vector<TFall> Faelle = {
        {"same club ignoring case and blanks", true, false, Team(0, "A", false, " TSV Nord"),
         Team(1, "B", false, "tsv nord "), true},
        {"clubs not used", false, false, Team(0, "A", false, "TSV"), Team(1, "B", false, "TSV"), false},
        {"same id", true, false, Team(0, "A", false, "TSV"), Team(0, "B", false, "TSV"), false},
        {"same nation", false, true, MitNation(Team(0, "A"), "GER"), MitNation(Team(1, "B"), "ger"), true},
        {"numbered teams without clubs", true, false, Team(0, "Nordhafen 1"), Team(1, "Nordhafen 2"), true},
        {"numbered teams but one has a club", true, false, Team(0, "Nordhafen 1", false, "X"),
         Team(1, "Nordhafen 2"), false},
        {"generic stem", true, false, Team(0, "Team 1"), Team(1, "Team 2"), false},
        {"different stems", true, false, Team(0, "Nordhafen 1"), Team(1, "Südhafen 1"), false},
    };
    // A fresh list per case shows that only the two flags matter; neither team needs to be stored.
    for (const auto& Fall : Faelle) {
        TMannschaften T;
        T.VereinS = Fall.VereinS;
        T.NationS = Fall.NationS;
        EXPECT_EQ(T.GehoerenZusammen(Fall.A, Fall.B), Fall.Erwartet) << Fall.Name;
    }
}

// The related Nordhafen teams keep their drawn order among themselves but end up ahead of Adler,
// which was drawn first.
TEST(Mannschaften, MischenDrawsThenGroupsTeamsThatBelongTogether) {
    TMannschaften T;
    TMannschaftenListe Liste = {Team(0, "Nordhafen 1"), Team(1, "Adler"), Team(2, "Nordhafen 2"),
                                Team(3, "Biber"), Team(4, "Nordhafen 3")};
    // Draws from the remaining teams: index 1 (Adler), then 0 (Nordhafen 1), 2 (Nordhafen 3),
    // 0 (Nordhafen 2); Biber is left.
    TSkriptZufall Zufall({1, 0, 2, 0});
    EXPECT_EQ(Namen(T.Mischen(Liste, Zufall)),
              (std::vector<std::string>{"Nordhafen 1", "Nordhafen 3", "Nordhafen 2", "Adler", "Biber"}));
}

// The names TeamA to TeamR are already sorted, so sorting the shuffled list back to the input
// shows that no team was lost or doubled.
TEST(Mannschaften, MischenWithSeedIsReproducibleAndKeepsEveryTeam) {
    TMannschaften T;
    TMannschaftenListe Liste;
    for (int32_t i = 0; i < 18; ++i)
        Liste.push_back(Team(i, "Team" + std::string(1, char('A' + i))));
    TStandardZufall Z1(42), Z2(42), Z3(43);
    const auto A = Namen(T.Mischen(Liste, Z1));
    EXPECT_EQ(A, Namen(T.Mischen(Liste, Z2)));
    EXPECT_NE(A, Namen(T.Mischen(Liste, Z3)));
    auto Sortiert = A;
    std::sort(Sortiert.begin(), Sortiert.end());
    EXPECT_EQ(Sortiert, Namen(Liste));
}

// With 60000 draws over 6 values each value expects 10000 hits; the test allows 500 either way,
// and a range of one must always give 0.
TEST(Zufall, StandardZufallIsUniformEnough) {
    TStandardZufall Z(7);
    std::vector<int> Haeufigkeit(6, 0);
    for (int i = 0; i < 60000; ++i)
        ++Haeufigkeit[Z.Index(6)];
    for (int h : Haeufigkeit)
        EXPECT_NEAR(h, 10000, 500);
    EXPECT_EQ(Z.Index(1), 0u);
}

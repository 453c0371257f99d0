#include "evaluation/Folgerunden.h"

#include "TurnierBauer.h"
#include "evaluation/Rangliste.h"

#include <gtest/gtest.h>

using namespace rundora;
using rundora::test::TTurnierBauer;

namespace {

using enum TRundentyp;

class TAntwort : public TFolgerundenRueckfrage {
public:
    TFolgerundenAntwort Antwort = TFolgerundenAntwort::Abbrechen;
    std::vector<std::string> Fragen_;
    std::vector<std::string> Hinweise;
    TFolgerundenAntwort Fragen(const std::string&, const std::string& AText) override {
        Fragen_.push_back(AText);
        return Antwort;
    }
    void Hinweis(const std::string& AText) override { Hinweise.push_back(AText); }
};

// A group of two decided a final that is already played.
struct TGespieltesFinale {
    TTurnierBauer B;
    int32_t A = B.Mannschaft("A", 1), Bb = B.Mannschaft("B", 1);
    int Gruppe = B.Spiel(A, Bb, 2, 1, rtGruppenspiele);
    int Finale = B.Spiel(A, Bb, 3, 0, rtFinale);
    TGespieltesFinale() { B.Entscheidung(AuswahlEndstand, A, Bb, A); }

    TSchmierErstellung Schmier(bool AGelingtS) const {
        return [AGelingtS](bool ADamenS) -> std::optional<TSpielplan> {
            if (!AGelingtS) {
                return std::nullopt;
            }
            TSpielplan P;
            auto S = P.NewSpielRec(PlatzhalterCode(ADamenS, 3, 101), PlatzhalterCode(ADamenS, 3, 102), 0);
            S.Runde = rtFinale;
            P.Add(S);
            return P;
        };
    }
    bool Pruefen(TAntwort& AAntwort, bool AGelingtS) {
        auto Neu = B.Daten().Spielplan.Get(Gruppe);
        Neu.Tore = {1, 2};
        return FolgerundenPruefen(B.Daten().Spielplan, B.Daten().Mannschaften,
                                  B.Daten().Spielplan.Get(Gruppe), Neu, AAntwort, Schmier(AGelingtS));
    }
};

} // namespace

TEST(Folgerunden, AnswersResetKeepOrCancel) {
    struct TFall {
        const char* Name;
        TFolgerundenAntwort Antwort;
        bool GelingtS;
        bool Erlaubt;
        bool ZurueckgesetztS;
        bool CodesS;
        std::size_t Hinweise;
    };
    const std::vector<TFall> Faelle = {
        {"keep", TFolgerundenAntwort::Behalten, true, true, false, false, 0},
        {"cancel", TFolgerundenAntwort::Abbrechen, true, false, false, false, 0},
        {"reset", TFolgerundenAntwort::Zuruecksetzen, true, true, true, true, 0},
        {"reset without a scratch schedule", TFolgerundenAntwort::Zuruecksetzen, false, true, true, false, 1},
    };
    for (const auto& F : Faelle) {
        SCOPED_TRACE(F.Name);
        TGespieltesFinale T;
        TAntwort Antwort;
        Antwort.Antwort = F.Antwort;
        EXPECT_EQ(T.Pruefen(Antwort, F.GelingtS), F.Erlaubt);
        ASSERT_EQ(Antwort.Fragen_.size(), 1U);
        EXPECT_NE(Antwort.Fragen_[0].find("Betroffen sind:\r\n- Finale\r\n"), std::string::npos)
            << Antwort.Fragen_[0];
        const auto Finale = T.B.Daten().Spielplan.Get(T.Finale);
        EXPECT_EQ(Finale.SpielStatus == TSpielStatus::ssOffen, F.ZurueckgesetztS);
        EXPECT_EQ(IstPlatzhalter(Finale.IdM1), F.CodesS);
        EXPECT_EQ(T.B.Daten().Spielplan.GetTabellenEntscheidung(AuswahlEndstand, false, T.A, T.Bb) == -2,
                  F.ZurueckgesetztS);
        EXPECT_EQ(Antwort.Hinweise.size(), F.Hinweise);
    }
}

TEST(Folgerunden, NoQuestionWhenNothingThatCountsChanges) {
    TGespieltesFinale T;
    TAntwort Antwort;
    const auto Alt = T.B.Daten().Spielplan.Get(T.Gruppe);
    auto Neu = Alt;
    Neu.Zeit += 0.5;
    EXPECT_TRUE(FolgerundenPruefen(T.B.Daten().Spielplan, T.B.Daten().Mannschaften, Alt, Neu, Antwort, {}));
    // A change of the final itself affects no later round.
    const auto Finale = T.B.Daten().Spielplan.Get(T.Finale);
    EXPECT_TRUE(FolgerundenPruefen(T.B.Daten().Spielplan, T.B.Daten().Mannschaften, Finale, std::nullopt,
                                   Antwort, {}));
    EXPECT_TRUE(Antwort.Fragen_.empty());
}

TEST(Folgerunden, PointsPerWinChangeAsksOnlyWhenLaterRoundsAreFilled) {
    for (const auto Antwort : {TFolgerundenAntwort::Abbrechen, TFolgerundenAntwort::Behalten}) {
        TGespieltesFinale T;
        TAntwort Frage;
        Frage.Antwort = Antwort;
        const bool ErlaubtS = Antwort != TFolgerundenAntwort::Abbrechen;
        EXPECT_EQ(PunkteSiegAendern(T.B.Daten().Spielplan, T.B.Daten().Mannschaften, 3, Frage, {}), ErlaubtS);
        EXPECT_EQ(T.B.Daten().Spielplan.PunkteSieg, ErlaubtS ? 3 : 2);
        ASSERT_EQ(Frage.Fragen_.size(), 1U);
        EXPECT_NE(Frage.Fragen_[0].find("Betroffen sind:\r\n- Finale"), std::string::npos);
    }
    TTurnierBauer B;
    B.Spiel(B.Mannschaft("A"), B.Mannschaft("B"), 1, 0);
    TAntwort Frage;
    EXPECT_TRUE(PunkteSiegAendern(B.Daten().Spielplan, B.Daten().Mannschaften, 3, Frage, {}));
    EXPECT_TRUE(Frage.Fragen_.empty());
    EXPECT_EQ(B.Daten().Spielplan.PunkteSieg, 3);
}

#pragma once

// Random tournaments for the property and differential tests: every schedule mode, 1 to 4 halls
// of every kind, 1 to 9 days, guests, clubs and numbered teams that belong together, and kept-
// together finals. The same seed gives the same tournament everywhere.

#include "../../TestTurnier.h"

#include <cstdint>
#include <random>

namespace rundora::test {

struct TZufallsgroesse {
    int MaxMannschaften = 8; // per category
    int MaxHinRueck = 2;
    // Matches of one to three minutes on long days over several days: walks over thousands of
    // slots, where the step limit and the daily limit decide.
    bool KurzeSpieleS = false;
};

class TZufallsquelle {
public:
    explicit TZufallsquelle(uint64_t ASaat) : FGenerator(ASaat) {}
    int Zahl(int AVon, int ABis) {
        return AVon + static_cast<int>(FGenerator() % static_cast<uint64_t>(ABis - AVon + 1));
    }
    bool Wahr(int AProzent) { return Zahl(1, 100) <= AProzent; }

private:
    std::mt19937_64 FGenerator;
};

struct TZufallsturnier {
    TTestTurnier Turnier;
    int32_t Kategorie = -1;
};

inline TZufallsturnier ZufallsturnierErstellen(uint64_t ASaat, const TZufallsgroesse& AGroesse) {
    TZufallsquelle Z(ASaat);
    TZufallsturnier Ergebnis;
    TTestTurnier& T = Ergebnis.Turnier;

    const int Hallen = Z.Zahl(1, 4);
    for (int h = 0; h < Hallen; ++h) {
        // Mostly shared halls, so that both categories usually find one.
        const auto Verwendet =
            Z.Wahr(60) ? THalleVerwendet::hvGemeinsam : static_cast<THalleVerwendet>(Z.Zahl(0, 1));
        T.Halle(Verwendet, static_cast<THalleFinale>(Z.Zahl(0, 3)));
    }

    T.Daten().Spielplan.TurniertageAnzahl =
        AGroesse.KurzeSpieleS ? Z.Zahl(2, 9) : (Z.Wahr(50) ? 1 : Z.Zahl(2, 9));
    T.Daten().Spielplan.FinalspieleZusammenhaltenS = Z.Wahr(50);
    for (const bool DamenS : {false, true}) {
        const int Beginn = AGroesse.KurzeSpieleS ? Z.Zahl(1, 120) : Z.Zahl(7 * 60, 11 * 60 + 59);
        const int Ende = (AGroesse.KurzeSpieleS || Z.Wahr(40))
                             ? 23 * 60 + 59
                             : std::min(23 * 60 + 59, Beginn + Z.Zahl(60, 12 * 60));
        const int Minuten =
            AGroesse.KurzeSpieleS ? Z.Zahl(1, 3) : (Z.Wahr(10) ? Z.Zahl(-2, 40) : Z.Zahl(1, 30));
        const auto Spieltyp = static_cast<TSpieltyp>(Z.Zahl(0, 2));
        const auto Finaltyp = static_cast<TFinaltyp>(Z.Wahr(50) ? 0 : Z.Zahl(1, 2));
        const int HinRueck = Z.Zahl(1, AGroesse.MaxHinRueck);
        const bool GruppenS = Z.Wahr(70);
        const bool ZwischenrundeS = Z.Wahr(60);
        const bool PlatzierungS = Z.Wahr(60);
        const bool GastS = Z.Wahr(70);
        T.Einstellen(DamenS, [&](TEinstellungen& E) {
            E.Zeit = Beginn / 1440.0;
            E.Ende = Ende / 1440.0;
            E.Minuten = Minuten;
            E.Spieltyp = Spieltyp;
            E.Finaltyp = Finaltyp;
            E.HinRueckAnzahl = HinRueck;
            E.GruppenS = GruppenS;
            E.ZwischenrundeS = ZwischenrundeS;
            E.VorrundePlatzierungS = PlatzierungS;
            E.GastFolgerundenS = GastS;
        });
    }

    T.Daten().Mannschaften.VereinS = Z.Wahr(80);
    T.Daten().Mannschaften.NationS = Z.Wahr(20);
    static const char* const Vereine[] = {"", "", "", "SV Nordhafen", "TSV Ostkamp"};
    static const char* const Nationen[] = {"", "DE", "AT"};
    for (const bool DamenS : {false, true}) {
        const TEinstellungen& E = T.Daten().Spielplan.PlanEinstellungen[KategorieIndex(DamenS)];
        const bool GruppenS = E.Spieltyp == TSpieltyp::stMeisterschaft && E.GruppenS;
        // Groups mostly get enough teams; now and then a category is too small or empty.
        int Anzahl = Z.Wahr(8) ? 0 : (Z.Wahr(8) ? Z.Zahl(2, 3) : Z.Zahl(4, AGroesse.MaxMannschaften));
        if (GruppenS && Anzahl >= 4 && Z.Wahr(80))
            Anzahl = std::max(Anzahl, 6);
        // Mostly two groups of about equal size, sometimes all teams in one group, in group 2
        // only, or anywhere.
        const int Gruppierung = Z.Zahl(0, 9);
        const bool TiereS = Z.Wahr(50);
        for (int i = 0; i < Anzahl; ++i) {
            // "Herren A", "Herren B" share the stem "herren" and belong together; the animals do not.
            static const char* const Tiere[] = {
                "Adler",    "Biber",  "Dachse", "Elche",   "Falken", "Geier", "Hechte",  "Igel",   "Jaguare",
                "Kraniche", "Luchse", "Milane", "Nattern", "Otter",  "Pumas", "Quallen", "Robben", "Sperber"};
            std::string Name =
                std::string(DamenS ? "Damen " : "Herren ") +
                (TiereS ? std::string(Tiere[i % 18]) : std::string(1, static_cast<char>('A' + i)));
            if (Z.Wahr(20))
                Name = std::string(DamenS ? "Westufer " : "Nordhafen ") + std::to_string(Z.Zahl(1, 3));
            const int32_t Gruppe =
                Gruppierung == 0 ? 1 : (Gruppierung == 1 ? 2 : (Gruppierung == 2 ? Z.Zahl(1, 2) : i % 2 + 1));
            const int32_t Id = T.Mannschaft(Name, Gruppe, Z.Wahr(12), DamenS, Vereine[Z.Zahl(0, 4)]);
            TMannschaftRec M;
            T.Daten().Mannschaften.FindMannschaft(Id, M);
            M.Nation = Nationen[Z.Zahl(0, 2)];
            T.Daten().Mannschaften.Put(T.Daten().Mannschaften.FindIndex(Id), M);
        }
    }

    const int Kategorie = Z.Zahl(0, 9);
    Ergebnis.Kategorie = Kategorie == 0 ? 0 : (Kategorie == 1 ? 1 : -1);
    return Ergebnis;
}

} // namespace rundora::test

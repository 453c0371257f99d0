// Serves the live pages of a small but complete tournament on 127.0.0.1 for the browser check:
// both categories, two groups with an intermediate round and semi-finals for the men, a guest
// among the women, results with scorers, and open matches still to come.
//
//   live_seiten_dienst de|en
//
// Prints "port N", then every path of the pages, then "bereit". Each line "ergebnis" on stdin
// enters the result of the next open match and hands the new pages to the server; the answer is
// "meldung NR<tab>RESULT<tab>TEXT": the match's number, its result as the pages write it and the
// announcement they should make. End of input stops the server.

#include "../core/TestTurnier.h"
#include "evaluation/PlatzhalterAufloesung.h"
#include "live/LiveSeiten.h"
#include "live/LiveSeitenTeile.h"
#include "live/LiveServer.h"
#include "texts/Sprache.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <iostream>
#include <string>

using namespace rundora;
using rundora::test::TTestTurnier;

namespace {

// A fixed moment, so that the pages read the same in every run.
TDokumentUmgebung Umgebung(int AMinute) {
    return {TZeitpunkt{2026, 3, 14, 14, AMinute, 0, 0}, ActiveLanguageCode()};
}

void SpielerAnlegen(TTestTurnier& ATurnier, int32_t AMannschaft, const std::string& ANachname) {
    static const char* const Vornamen[] = {"Anna", "Ben", "Clara"};
    for (int32_t i = 0; i < 3; ++i) {
        ATurnier.Spieler(AMannschaft, i, Vornamen[i], ANachname, std::to_string(i + 1));
    }
}

// Eight men's teams in two groups, four women's teams and a women's guest; two halls.
void MannschaftenAnlegen(TTestTurnier& ATurnier) {
    auto& Daten = ATurnier.Daten();
    Daten.Name = "Hallenpokal Lindenfeld";
    Daten.Hallen.Add({0, "Halle Nord", THalleVerwendet::hvGemeinsam, THalleFinale::hfHerren});
    Daten.Hallen.Add({1, "Halle Süd", THalleVerwendet::hvGemeinsam, THalleFinale::hfDamen});
    static const char* const Herren[] = {"SC Grünau",        "TSV Lindenfeld", "SV Weißenstein",
                                         "TuS Mühlbach",     "HSG Nordhafen",  "Post SV",
                                         "DJK Sankt Jörgen", "SG Süderbrück"};
    for (int i = 0; i < 8; ++i) {
        SpielerAnlegen(ATurnier, ATurnier.Mannschaft(Herren[i], i % 2 + 1), "Herr" + std::to_string(i));
    }
    static const char* const Damen[] = {"Damen Grünau", "Damen Lindenfeld", "Damen Mühlbach",
                                        "Damen Weißenstein"};
    for (int i = 0; i < 4; ++i) {
        SpielerAnlegen(ATurnier, ATurnier.Mannschaft(Damen[i], 1, false, true), "Dame" + std::to_string(i));
    }
    SpielerAnlegen(ATurnier, ATurnier.Mannschaft("Gäste aus Brno", 1, true, true), "Novák");
}

bool SpielplanErstellen(TTestTurnier& ATurnier) {
    ATurnier.Einstellen(false, [](TEinstellungen& E) {
        E.Spieltyp = TSpieltyp::stMeisterschaft;
        E.GruppenS = true;
        E.ZwischenrundeS = true;
        E.Finaltyp = TFinaltyp::ftHalbfinale;
    });
    ATurnier.Einstellen(true, [](TEinstellungen& E) {
        E.Spieltyp = TSpieltyp::stEinfach;
        E.GruppenS = false;
        E.ZwischenrundeS = false;
        E.Finaltyp = TFinaltyp::ftFinale;
    });
    return ATurnier.Erstellen();
}

// A played match: the goals of each side go to its players, the first scoring the most.
void Eintragen(TSpielRec& ASpiel, int32_t ATore1, int32_t ATore2) {
    ASpiel.SpielStatus = TSpielStatus::ssGespielt;
    ASpiel.Tore = {ATore1, ATore2};
    for (int Seite = 0; Seite < 2; ++Seite) {
        ASpiel.Spielertore[Seite].clear();
        int32_t Rest = ASpiel.Tore[Seite];
        for (int32_t Spieler = 0; Rest > 0; ++Spieler) {
            const int32_t Tore = Spieler == 2 ? Rest : (Rest + 1) / 2;
            ASpiel.Spielertore[Seite].push_back({Spieler, Tore});
            Rest -= Tore;
        }
    }
}

// The next open match with a team on both sides (in the order of play); -1 when none is left.
int NaechstesOffenes(const TDaten& ADaten) {
    int Bestes = -1;
    for (int i = 0; i < ADaten.Spielplan.Count(); ++i) {
        const auto& S = ADaten.Spielplan.Get(i);
        if (S.SpielStatus != TSpielStatus::ssOffen || !IstMannschaftId(S.IdM1) || !IstMannschaftId(S.IdM2)) {
            continue;
        }
        if (Bestes < 0 || S.Zeit < ADaten.Spielplan.Get(Bestes).Zeit) {
            Bestes = i;
        }
    }
    return Bestes;
}

// Enters the result of the next open match and returns its index (-1: none left); the goals
// vary, so that the tables have an order.
int ErgebnisEintragen(TDaten& ADaten, int ANummer) {
    const int Index = NaechstesOffenes(ADaten);
    if (Index < 0) {
        return -1;
    }
    auto S = ADaten.Spielplan.Get(Index);
    Eintragen(S, (ANummer * 7 + 3) % 6, (ANummer * 5 + 1) % 4);
    ADaten.Spielplan.Put(Index, S);
    PlatzhalterAufloesen(ADaten.Spielplan, ADaten.Mannschaften, false);
    return Index;
}

// The first round has been played but for its last few matches; everything after is open.
void ErgebnisseEintragen(TDaten& ADaten) {
    int Offen = 0;
    for (int i = 0; i < ADaten.Spielplan.Count(); ++i) {
        const auto& S = ADaten.Spielplan.Get(i);
        Offen += S.Runde == TRundentyp::rtGruppenspiele || S.Runde == TRundentyp::rtPunkterunde;
    }
    for (int Nummer = 0; Offen > 3; ++Nummer, --Offen) {
        ErgebnisEintragen(ADaten, Nummer);
    }
    // A match one side did not turn up for, for the way the pages show it.
    const int Index = NaechstesOffenes(ADaten);
    auto S = ADaten.Spielplan.Get(Index);
    S.SpielStatus = TSpielStatus::ssM2NichtAngetreten;
    S.Tore = {5, 0};
    ADaten.Spielplan.Put(Index, S);
}

// The announcement the newest set of pages makes, from its "/stand.json".
std::string LetzteMeldung(const TLiveStand& AStand) {
    const auto Json = nlohmann::json::parse(AStand.Seite("/stand.json")->Inhalt);
    return Json["meldungen"].empty() ? std::string() : Json["meldungen"].back()["text"].get<std::string>();
}

int Bedienen(TTestTurnier& ATurnier) {
    TLiveStandPtr Stand = LiveStandErstellen(ATurnier.Daten(), nullptr, Umgebung(0));
    TLiveServer Server("127.0.0.1", 0, Stand);
    std::cout << "port " << Server.Port() << '\n';
    for (const auto& [Pfad, Seite] : Stand->Seiten) {
        std::cout << Pfad << '\n';
    }
    std::cout << "bereit" << std::endl;
    std::string Befehl;
    for (int Minute = 1; std::getline(std::cin, Befehl); ++Minute) {
        const int Index = Befehl == "ergebnis" ? ErgebnisEintragen(ATurnier.Daten(), Minute) : -1;
        if (Index < 0) {
            std::cout << "fehler " << Befehl << std::endl;
            continue;
        }
        Stand = LiveStandErstellen(ATurnier.Daten(), Stand.get(), Umgebung(Minute % 60));
        Server.StandSetzen(Stand);
        const auto& Spiel = ATurnier.Daten().Spielplan.Get(Index);
        std::cout << "meldung " << Spiel.SpielNr << '\t' << LiveErgebnisText(ATurnier.Daten(), Spiel) << '\t'
                  << LetzteMeldung(*Stand) << std::endl;
    }
    return 0;
}

} // namespace

int main(int AAnzahl, char** AArgumente) {
    const std::string Sprache = AAnzahl > 1 ? AArgumente[1] : "de";
    // The language files lie beside the program, as in the build tree's bin folder.
    SetProgramFolder(std::filesystem::absolute(AArgumente[0]).parent_path());
    if (!LoadLanguage(Sprache) || ActiveLanguageCode() != Sprache) {
        std::cerr << "Sprache " << Sprache << " nicht ladbar\n";
        return 2;
    }
    TTestTurnier Turnier;
    MannschaftenAnlegen(Turnier);
    if (!SpielplanErstellen(Turnier)) {
        std::cerr << "Spielplan nicht erstellt:\n";
        for (const auto& R : Turnier.Meldungen.Protokoll()) {
            std::cerr << R.Text << '\n';
        }
        return 2;
    }
    ErgebnisseEintragen(Turnier.Daten());
    try {
        return Bedienen(Turnier);
    } catch (const TLiveServerFehler& Fehler) {
        std::cerr << Fehler.what() << '\n';
        return 2;
    }
}

/*
 * Turns the schedule into one of three plain-text notices for the clipboard. AushangKopieren
 * clamps the mode and writes a head block. It then either lists every match in time order under
 * one title row, or sorts by hall and opens a new group whenever the hall key changes, filling it
 * with table rows or with each match's sheet text split into lines. Kopfblock, Spaltentitel and
 * SpielZeile serve both paths, so a table row and its title row always have the same number of
 * columns. The lines are joined with CR LF; only an empty schedule yields no text and a false
 * flag.
 */
#include "documents/Notizen.h"

#include "documents/DokumentTexte.h"
#include "documents/HtmlGrundlagen.h"
#include "documents/Spielberichte.h"
#include "evaluation/Auswertungsbasis.h"
#include "texts/Sprache.h"
#include "texts/Textwerkzeuge.h"

#include <optional>
#include <string_view>

namespace rundora {

namespace {

// The title follows the mode, which the caller has already clamped; the default branch is the
// notice-board schedule.
void Kopfblock(std::vector<std::string>& AZeilen, const TDaten& ADaten, int AModus) {
    switch (AModus) {
    case AushangTischuebersicht:
        AZeilen.push_back(PlanText("cSpTischuebersichtKopfText", "Rundora Tischübersicht je Halle"));
        break;
    case AushangSpielprotokolle:
        AZeilen.push_back(PlanText("cSpSpielprotokolleJeHalleKopfText", "Rundora Spielprotokolle je Halle"));
        break;
    default:
        AZeilen.push_back(PlanText("cSpSpielplanAushangKopfText", "Rundora Spielplan für Aushang"));
        break;
    }
    const auto Angabe = [&AZeilen](const std::string& AWert, std::string_view AKey,
                                   std::string_view AVorgabe) {
        // A detail is written only when IstLeer finds a value, so an unset period or organizer
        // leaves no bare label behind.
        if (!IstLeer(AWert)) {
            AZeilen.push_back(DirektText(AKey, AVorgabe) + AWert);
        }
    };
    Angabe(ADaten.Name, "TournamentPlain", "Turnier: ");
    Angabe(ADaten.Zeit, "PeriodPlain", "Zeitraum: ");
    Angabe(ADaten.Veranstalter, "OrganizerPlain", "Veranstalter: ");
    // The empty line separates the head from the first table or hall heading.
    AZeilen.emplace_back();
}

// Seven columns for the notice board; with AErgebnisS the result and remark titles make nine,
// matching the two empty cells SpielZeile then appends.
std::vector<std::string> Spaltentitel(bool AErgebnisS) {
    std::vector<std::string> Titel = {
        DirektText("NoAbbrev", "Nr."),      DirektText("Time", "Zeit"),
        DirektText("Hall", "Halle"),        DirektText("CategoryHeader", "Kategorie"),
        DirektText("Round", "Runde"),       DirektText("Team1", "Mannschaft 1"),
        DirektText("Team2", "Mannschaft 2")};
    if (AErgebnisS) {
        Titel.push_back(DirektText("Result", "Ergebnis"));
        Titel.push_back(DirektText("Remarks", "Bemerkung"));
    }
    return Titel;
}

std::string SpielZeile(const TDaten& ADaten, const TAuswertungsbasis& ABasis, const TSpielRec& ASpiel,
                       bool AErgebnisS) {
    // The cells follow the order of Spaltentitel: number, time, hall, category, round, then both
    // sides.
    std::string Text = TabZeile(
        {std::to_string(ASpiel.SpielNr), SpielZeitText(ADaten.Spielplan, ASpiel.Zeit),
         HallenNameText(ADaten.Hallen, ASpiel.IdHalle),
         KategorieWortText(KategorieVonSpiel(ASpiel, ADaten.Mannschaften)), RundeAnzeigeText(ABasis, ASpiel),
         SeitenText(ADaten.Mannschaften, ASpiel.IdM1), SeitenText(ADaten.Mannschaften, ASpiel.IdM2)},
        true);
    // The two tabs add two empty cells, so the row lines up with the nine titles of
    // Spaltentitel(true).
    if (AErgebnisS) {
        // Result and remark are written in by hand.
        Text += "\t\t";
    }
    return Text;
}

// Groups are compared through the lower-cased hall name, so two halls whose names differ only in
// ASCII letter case fall into one group.
std::string HallenSchluessel(const TDaten& ADaten, const TSpielRec& ASpiel) {
    return AsciiKlein(HallenNameText(ADaten.Hallen, ASpiel.IdHalle));
}

// The sheet's lines are separated by CR LF; each becomes a line of the notice.
void ZeilenAnfuegen(std::vector<std::string>& AZeilen, std::string_view AText) {
    // For a text a, CR LF, b the loop yields the lines a and b. A text ending in CR LF adds a last
    // empty line, and an empty text adds one empty line.
    std::size_t Anfang = 0;
    while (true) {
        const auto Ende = AText.find("\r\n", Anfang);
        AZeilen.emplace_back(AText.substr(Anfang, Ende == std::string_view::npos ? Ende : Ende - Anfang));
        if (Ende == std::string_view::npos) {
            break;
        }
        // Skips both characters of the separator.
        Anfang = Ende + 2;
    }
}

} // namespace

// Entry i of the list is mode i of AushangKopieren.
std::vector<std::string> AushangMenue() {
    return {PlanText("cSpPuSpielplanAushangCaption", "Spielplan für &Aushang kopieren"),
            PlanText("cSpPuTischuebersichtCaption", "Tischübersicht je Ha&lle kopieren"),
            PlanText("cSpPuSpielprotokolleJeHalleCaption", "Spielprot&okolle je Halle kopieren")};
}

TZwischenablageText AushangKopieren(const TDaten& ADaten, int AModus) {
    if (ADaten.Spielplan.Count() == 0) {
        return {"", PlanText("cSpTischprotokolleKeinSpielplanText", "Es ist kein Spielplan vorhanden."),
                false};
    }
    // Any unknown mode falls back to the notice-board schedule.
    const int Modus =
        (AModus == AushangTischuebersicht || AModus == AushangSpielprotokolle) ? AModus : AushangSpielplan;
    const TAuswertungsbasis Basis(ADaten);
    // auto makes Spiele a vector of its own, so the sorting below leaves the schedule's order
    // untouched.
    auto Spiele = ADaten.Spielplan.GetListe();
    std::vector<std::string> Zeilen;
    Kopfblock(Zeilen, ADaten, Modus);
    std::string Meldung;
    if (Modus == AushangSpielplan) {
        NachZeitSortieren(Spiele, ADaten.Hallen);
        Zeilen.push_back(TabZeile(Spaltentitel(false), true));
        for (const auto& Spiel : Spiele) {
            Zeilen.push_back(SpielZeile(ADaten, Basis, Spiel, false));
        }
        Meldung = PlanText("cSpSpielplanAushangKopiertText",
                           "Spielplan für Aushang wurde in die Zwischenablage kopiert.");
    } else {
        // Hall order keeps each hall's matches together; the heading logic below only compares
        // neighbours, so a hall whose matches were not adjacent would get its heading twice.
        NachHalleSortieren(Spiele, ADaten.Hallen);
        const std::string Halle = DirektText("HallTablePlain", "Halle/Tisch: ");
        const std::string Gleichheitszeichen(60, '=');
        // Starts empty, and an empty optional differs from every key, so the first match always
        // opens a heading.
        std::optional<std::string> LetzteHalle;
        for (const auto& Spiel : Spiele) {
            const auto Schluessel = HallenSchluessel(ADaten, Spiel);
            if (Schluessel != LetzteHalle) {
                LetzteHalle = Schluessel;
                const auto Name = HallenNameText(ADaten.Hallen, Spiel.IdHalle);
                // The table overview repeats the column titles under each hall; the sheets get a
                // hall heading framed by two rules of 60 equals signs.
                if (Modus == AushangTischuebersicht) {
                    Zeilen.emplace_back();
                    Zeilen.push_back(Halle + Name);
                    Zeilen.push_back(TabZeile(Spaltentitel(true), true));
                } else {
                    Zeilen.push_back(Gleichheitszeichen);
                    Zeilen.push_back(Halle + Name);
                    Zeilen.push_back(Gleichheitszeichen);
                    Zeilen.emplace_back();
                }
            }
            if (Modus == AushangTischuebersicht) {
                Zeilen.push_back(SpielZeile(ADaten, Basis, Spiel, true));
            } else {
                // The sheet text comes as CR LF separated lines and is split so that each one
                // becomes an entry of Zeilen before the final join.
                ZeilenAnfuegen(Zeilen, SpielberichtText(ADaten, Spiel));
            }
        }
        Meldung =
            Modus == AushangTischuebersicht
                ? PlanText("cSpTischuebersichtKopiertText",
                           "Tischübersicht je Halle wurde ohne Ergebnisse in die Zwischenablage kopiert.")
                : PlanText("cSpSpielprotokolleJeHalleKopiertText",
                           "Spielprotokolle je Halle wurden in die Zwischenablage kopiert.");
    }
    // All parts, including the sheet lines split above, are joined with CR LF.
    return {CrLfText(Zeilen), std::move(Meldung), true};
}

} // namespace rundora

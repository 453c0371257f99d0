/*
 * Tests the team import from table text and the CSV export, first as plain functions and then
 * through the teams dialog. `ImportAusText` reads text against a base team list, and optionally a
 * schedule, into an optional preview or an error message. The preview holds one entry per row, the
 * resulting list, the counts and any block reason; the helpers `Vorschau`, `Fehler` and
 * `Mannschaft` pull these parts out. Column fields come from header recognition, and explicit
 * column choices override the guess. The dialog tests drive `TMannschaftenZustand` through a
 * scripted `TSkriptRueckfragen` queue of button presses and file choices, and inject the
 * assignment and preview dialogs as lambdas. The export error tests inject a failure at each file
 * step and reset it in `TearDown`.
 */
#include "app/MannschaftenImport.h"

#include "app/MannschaftenDialoge.h"

#include "../TestTurnier.h"
#include "TempOrdner.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace rundora {
namespace {

using test::TTestTurnier;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The preview of a text whose columns are named in its first row; fails the test without one.
TImportVorschau Vorschau(const std::string& AText, const TMannschaften& ABasis,
                         const TSpielplan* ASpielplan = nullptr) {
    // `EXPECT` rather than `ASSERT` lets the helper return an empty preview, so the calling test
    // goes on and reports its own mismatches.
    const TImportErgebnis E = ImportAusText(AText, ABasis, ASpielplan);
    EXPECT_TRUE(E.Vorschau) << E.Fehler;
    return E.Vorschau.value_or(TImportVorschau{});
}

// Switching clubs off keeps rows without a club from being refused.
TMannschaften OhneVerein() {
    TMannschaften M;
    M.VereinS = false;
    return M;
}

// "Zeile n: reason" for every row that cannot be taken.
std::vector<std::string> Fehler(const TImportVorschau& V) {
    // Row numbers count the header as row 1, so the first data row is reported as 2.
    std::vector<std::string> Ergebnis;
    for (const auto& Z : V.Zeilen)
        if (Z.Art == TVorschauArt::Fehler)
            Ergebnis.push_back(std::to_string(Z.Zeile) + ": " + Z.Hinweis);
    return Ergebnis;
}

// Searches linearly and returns the first team with that exact name. If none matches, it records a
// failure and returns a default record.
TMannschaftRec Mannschaft(const TMannschaften& AListe, const std::string& AName) {
    for (int i = 0; i < AListe.Count(); ++i)
        if (AListe.Get(i).Name == AName)
            return AListe.Get(i);
    ADD_FAILURE() << "no team " << AName;
    return {};
}

TEST(MannschaftenImport, UeberschriftenDeutschUndEnglisch) {
    struct TFall {
        std::string Kopf;
        std::vector<TImportFeld> Felder;
    };
    using F = TImportFeld;
    // Names match in German and English, whatever their case, spaces or underscores. Unknown
    // columns and a second "Team" get no field, and "Kategorie" fills the women's field. A generic
    // number column gives way to a named shirt-number column.
    const std::vector<TFall> Faelle = {
        {"Mannschaft;Verein;Nation;Damen;Gast;Gruppe;Vorname;Nachname;Nummer;Zusätzliche Daten",
         {F::Mannschaft, F::Verein, F::Nation, F::Damen, F::Gast, F::Gruppe, F::Vorname, F::Nachname,
          F::Nummer, F::Daten}},
        {"Team,Club,Nation,Women,Guest,Group,First name,Last name,Number,Additional data",
         {F::Mannschaft, F::Verein, F::Nation, F::Damen, F::Gast, F::Gruppe, F::Vorname, F::Nachname,
          F::Nummer, F::Daten}},
        {"first_name\tLAST NAME\tNr.\tTeam\tSpalte X",
         {F::Vorname, F::Nachname, F::Nummer, F::Mannschaft, F::Keins}},
        {"Team;Team;Kategorie", {F::Mannschaft, F::Keins, F::Damen}},
        {"Rückennummer;Team", {F::Nummer, F::Mannschaft}},
        {"RÜCKEN-NR.;Trikot-Nr.;Team", {F::Nummer, F::Keins, F::Mannschaft}},
        {"Mannschaft; trikotnummer ;Jersey number;Shirt", {F::Mannschaft, F::Nummer, F::Keins, F::Keins}},
        // A bare "Nr." gives way to the shirt number wherever it stands.
        {"Nr.;Team;Shirt number", {F::Keins, F::Mannschaft, F::Nummer}},
        {"Nummer;Jersey;Team", {F::Keins, F::Nummer, F::Mannschaft}},
    };
    for (const auto& Fall : Faelle) {
        SCOPED_TRACE(Fall.Kopf);
        // One data row "x" follows the header, so the table has a row below it. The separator
        // differs between cases (semicolon, comma, tab).
        const auto Tabelle = CsvLesen(Fall.Kopf + "\r\nx\r\n").Tabelle;
        ASSERT_TRUE(Tabelle);
        const auto Zuordnung = UeberschriftErkennen(*Tabelle);
        ASSERT_TRUE(Zuordnung);
        EXPECT_EQ(Zuordnung->Felder, Fall.Felder);
        EXPECT_TRUE(Zuordnung->UeberschriftS);
    }
    // A row of plain data is not taken for a header, so the optional is empty.
    EXPECT_FALSE(UeberschriftErkennen(*CsvLesen("Adler;Anna;Alt;7\r\n").Tabelle));
}

// Registration lists often begin with a running count; the shirt number must not be taken from
// it, and every column left out is named.
TEST(MannschaftenImport, LaufendeNummerIstKeineSpielernummer) {
    struct TFall {
        std::string Name;
        std::string Kopf;
        std::vector<std::string> Zellen; // per row, joined to the head's columns
        std::vector<std::string> Nummern;
        std::string Ungenutzt;
    };
    // Cases: a counting column loses to a shirt-number column. Of two generic number columns the
    // counting one loses, and if both count the first wins. A single number column is kept even
    // when it counts. The message of unused columns is singular or plural and gives 1-based column
    // numbers.
    const std::vector<TFall> Faelle = {
        {"Nr. und Rückennummer",
         "Nr.;Mannschaft;Vorname;Nachname;Rückennummer",
         {"1;Adler;Anna;Alt;7", "2;Adler;Ben;Bau;10", "3;Adler;Cem;Cal;4"},
         {"7", "10", "4"},
         "Diese Spalte wird nicht übernommen: Spalte 1 \"Nr.\"."},
        {"Nr. und Shirt, englisch",
         "No.;Team;First name;Last name;Shirt;Birthday",
         {"1.;Adler;Anna;Alt;7;1.1.2000", "2.;Adler;Ben;Bau;10;", "3.;Adler;Cem;Cal;4;"},
         {"7", "10", "4"},
         "Diese Spalten werden nicht übernommen: Spalte 1 \"No.\", Spalte 6 \"Birthday\"."},
        {"zwei allgemeine Nummernspalten: die zählende verliert",
         "Nr;Mannschaft;Vorname;Nachname;Nummer",
         {"1;Adler;Anna;Alt;7", "2;Adler;Ben;Bau;10", "3;Adler;Cem;Cal;4"},
         {"7", "10", "4"},
         "Diese Spalte wird nicht übernommen: Spalte 1 \"Nr\"."},
        {"zählt die zweite auch, gilt die erste",
         "Nr;Mannschaft;Vorname;Nachname;Nummer",
         {"1;Adler;Anna;Alt;1", "2;Adler;Ben;Bau;2"},
         {"1", "2"},
         "Diese Spalte wird nicht übernommen: Spalte 5 \"Nummer\"."},
        {"die einzige Nummernspalte gilt, auch wenn sie zählt",
         "Nr.;Mannschaft;Vorname;Nachname;;Geburtstag",
         {"1;Adler;Anna;Alt;;", "2;Adler;Ben;Bau;;"},
         {"1", "2"},
         "Diese Spalte wird nicht übernommen: Spalte 6 \"Geburtstag\"."},
    };
    for (const auto& Fall : Faelle) {
        SCOPED_TRACE(Fall.Name);
        std::string Text = Fall.Kopf + "\r\n";
        for (const auto& Zeile : Fall.Zellen)
            Text += Zeile + "\r\n";
        const TImportVorschau V = Vorschau(Text, OhneVerein());
        EXPECT_THAT(Fehler(V), ElementsAre());
        std::vector<std::string> Nummern;
        for (const TSpielerRec& S : Mannschaft(V.Ergebnis, "Adler").Spieler)
            Nummern.push_back(S.Nummer);
        // Both lists are sorted, because the order of players is not under test here.
        std::sort(Nummern.begin(), Nummern.end());
        std::vector<std::string> Erwartet = Fall.Nummern;
        std::sort(Erwartet.begin(), Erwartet.end());
        EXPECT_EQ(Nummern, Erwartet);
        EXPECT_EQ(UngenutzteSpaltenText(V), Fall.Ungenutzt);
    }
    // The program's own export uses every column.
    EXPECT_EQ(UngenutzteSpaltenText(Vorschau(MannschaftenCsv(TMannschaften{}) + "Adler\r\n", OhneVerein())),
              "");
}

TEST(MannschaftenImport, SpaltenwahlNachUeberschrift) {
    using F = TImportFeld;
    // Keys and field names match without regard to case. "Rückennummer" is no key here although
    // header recognition accepts it, and an empty name matches nothing.
    const std::vector<std::pair<std::string, std::optional<F>>> Namen = {
        {"team", F::Mannschaft},          {"First-Name", F::Vorname},      {"last_name", F::Nachname},
        {"Mannschaft", F::Mannschaft},    {"Zusätzliche Daten", F::Daten}, {"none", F::Keins},
        {"(nicht übernehmen)", F::Keins}, {"Rückennummer", std::nullopt},  {"", std::nullopt}};
    for (const auto& [Name, Feld] : Namen) {
        SCOPED_TRACE(Name);
        EXPECT_EQ(ImportFeldVonName(Name), Feld);
    }
    EXPECT_EQ(ImportFeldSchluesselListe(),
              "none, team, club, nation, women, guest, group, first-name, last-name, number, data");

    // "Name 2" stands twice, differing only in case, which the last check uses.
    const TCsvTabelle Tabelle = *CsvLesen("Verein;Name;Nr.;Name 2;name 2\r\nAdler;Alt;7;x;y\r\n").Tabelle;
    TSpaltenzuordnung Z = *UeberschriftErkennen(Tabelle);
    // The chosen column takes the field; the header's guess for it gives way.
    EXPECT_EQ(SpaltenwahlAnwenden(Tabelle,
                                  {{"verein", F::Mannschaft}, {" NAME ", F::Nachname}, {"Nr.", F::Keins}}, Z),
              "");
    // "verein" and " NAME " matched after ignoring case and surrounding spaces. Columns the header
    // gave no field stay without one, and an empty return means success.
    EXPECT_EQ(Z.Felder, (std::vector<F>{F::Mannschaft, F::Nachname, F::Keins, F::Keins, F::Keins}));
    // An unknown name is refused, and the message lists every header of the first row.
    EXPECT_EQ(SpaltenwahlAnwenden(Tabelle, {{"Vorname", F::Vorname}}, Z),
              "Die Spalte \"Vorname\" steht nicht in der ersten Zeile. Dort stehen: \"Verein\", \"Name\", "
              "\"Nr.\", \"Name 2\", \"name 2\".");
    // Two headers equal apart from case are ambiguous, and both 1-based column numbers are named.
    EXPECT_EQ(SpaltenwahlAnwenden(Tabelle, {{"Name 2", F::Vorname}}, Z),
              "Die Überschrift \"Name 2\" steht in mehreren Spalten (4 und 5); benenne eine davon in der "
              "Tabelle um.");
}

TEST(MannschaftenImport, LangeWerteWerdenGekuerztZitiert) {
    const std::string Lang(1024 * 1024 - 200, 'x'); // twice in the file, within its 2 MB
    // A quoted value is cut to 60 characters followed by an ellipsis.
    const std::string Kurz = std::string(60, 'x') + "…";
    const TImportVorschau V = Vorschau("Mannschaft;Damen;Vorname;Nachname;Nummer\r\n"
                                       "Adler;" +
                                           Lang + ";A;B;1\r\n" + Lang + ";nein;A;B;1\r\n",
                                       OhneVerein());
    // Row 2 quotes its cut women's value. Row 3 names only the length limit of 40, without quoting
    // the team name.
    EXPECT_THAT(
        Fehler(V),
        ElementsAre("2: Unbekannter Wert \"" + Kurz +
                        "\" in der Spalte \"Damen\": erwartet wird ja oder nein, x, 1 oder 0, w oder m.",
                    "3: Der Wert in der Spalte \"Mannschaft\" ist länger als 40 Zeichen."));
    // The preview's team cell of the refused row, too.
    ASSERT_EQ(V.Zeilen.size(), 2U);
    // The second preview entry is row 3, whose over-long team name is shown cut as well.
    EXPECT_EQ(V.Zeilen[1].Mannschaft, Kurz);
}

TEST(MannschaftenImport, SpielerzeilenUndMannschaftszeilen) {
    // Two rows add players to the men's team "Adler". A row with empty player fields is a team
    // row, and "w" makes a separate women's team of the same name. The quoted comma stays in the
    // name, and an empty women's cell counts as men's.
    const TImportVorschau V = Vorschau("Mannschaft;Verein;Damen;Gast;Gruppe;Vorname;Nachname;Nummer\r\n"
                                       "Adler;TSV Nord;nein;;1;Anna;Alt;7\r\n"
                                       "Adler;TSV Nord;nein;;1;Bernd;Bau;8\r\n"
                                       "Adler;TSV Nord;w;x;2;;;\r\n"
                                       "\"Biber, die\";SV Süd;;;;;;\r\n",
                                       TMannschaften{});
    EXPECT_THAT(Fehler(V), ElementsAre());
    EXPECT_EQ(V.Mannschaften, 3);
    EXPECT_EQ(V.Spieler, 2);
    EXPECT_EQ(ImportZusammenfassung(V), "3 Mannschaften, 2 Spieler übernehmen, 0 Zeilen mit Fehlern");
    ASSERT_EQ(V.Ergebnis.Count(), 3);
    const TMannschaftRec Herren = V.Ergebnis.Get(0);
    EXPECT_EQ(Herren.Name, "Adler");
    EXPECT_FALSE(Herren.DamenS);
    EXPECT_EQ(Herren.Gruppe, 1);
    ASSERT_EQ(Herren.Spieler.size(), 2U);
    EXPECT_EQ(Herren.Spieler[0].Nachname, "Alt");
    EXPECT_EQ(Herren.Spieler[1].Nummer, "8");
    EXPECT_NE(Herren.Spieler[0].Id, Herren.Spieler[1].Id);
    const TMannschaftRec Damen = V.Ergebnis.Get(1);
    EXPECT_TRUE(Damen.DamenS);
    EXPECT_TRUE(Damen.GastS);
    EXPECT_EQ(Damen.Gruppe, 2);
    EXPECT_EQ(V.Ergebnis.Get(2).Name, "Biber, die");
    // The first player row of a new team gives two entries with the same row number 2: the new
    // team and the new player.
    EXPECT_THAT(
        V.Zeilen,
        ElementsAre(
            TVorschauZeile{TVorschauArt::NeueMannschaft, 2, "Adler, Herren", "", ""},
            TVorschauZeile{TVorschauArt::NeuerSpieler, 2, "Adler, Herren", "Nr./Kürzel 7 Alt Anna", ""},
            TVorschauZeile{TVorschauArt::NeuerSpieler, 3, "Adler, Herren", "Nr./Kürzel 8 Bau Bernd", ""},
            TVorschauZeile{TVorschauArt::NeueMannschaft, 4, "Adler (Gast), Damen", "", ""},
            TVorschauZeile{TVorschauArt::NeueMannschaft, 5, "Biber, die, Herren", "", ""}));
}

TEST(MannschaftenImport, ZeilenDieNichtGehenMitGrund) {
    // The base team "Falken" already has a player numbered 10, which row 10 collides with.
    TMannschaften Basis;
    TMannschaftRec Vorhanden;
    Vorhanden.Name = "Falken";
    Vorhanden.Verein = "SC";
    Vorhanden.Spieler = {{0, "Fritz", "Fuchs", "10", ""}};
    Basis.Add(Vorhanden);
    const TImportVorschau V = Vorschau("Team;Club;Women;First name;Last name;Number\r\n"
                                       ";TSV;;Anna;Alt;7\r\n"   // 2: no team name
                                       "Adler;;;Anna;Alt;7\r\n" // 3: club missing while clubs are used
                                       "Adler;TSV;vielleicht;Anna;Alt;7\r\n" // 4: unknown women's value
                                       "Adler;TSV;;Anna;Alt;7\r\n"           // 5: fine
                                       "Adler;TSV;;Berta;Bau;7\r\n"          // 6: number twice in the file
                                       "Adler;TSV;;anna;ALT;9\r\n"           // 7: the same player again
                                       "Adler;VfB;;Carl;Czech;3\r\n"         // 8: another club than row 5
                                       "Adler;TSV;;Dora;;4\r\n"              // 9: last name missing
                                       "Falken;;;Gerd;Gans;10\r\n" // 10: number of an existing player
                                       "Falken;;;Hans;Huhn;" +
                                           std::string(6, '1') + "\r\n", // 11: number too long
                                       Basis);
    // Only row 5 is taken. Rows 6 to 8 are refused by comparison with row 5 of the same file, not
    // with the base.
    EXPECT_THAT(
        Fehler(V),
        ElementsAre(
            "2: Der Name der Mannschaft fehlt.",
            "3: Der Verein fehlt. Solange \"Verein verwenden\" eingeschaltet ist, braucht jede Mannschaft "
            "einen Verein.",
            "4: Unbekannter Wert \"vielleicht\" in der Spalte \"Damen\": erwartet wird ja oder nein, x, 1 "
            "oder 0, w oder m.",
            "6: Die Nummer \"7\" steht bei dieser Mannschaft schon in Zeile 5.",
            "7: Der Spieler steht schon in Zeile 5.",
            "8: Der Wert \"VfB\" in der Spalte \"Verein\" weicht von Zeile 5 derselben Mannschaft ab.",
            "9: Beim Spieler fehlt: Nachname. Vorname, Nachname und Nummer sind nötig.",
            "10: Die Nummer \"10\" hat in dieser Mannschaft schon Nr./Kürzel 10 Fuchs Fritz.",
            "11: Der Wert in der Spalte \"Nummer\" ist länger als 5 Zeichen."));
    // Nine error rows: 2, 3, 4 and 6 to 11.
    EXPECT_EQ(ImportZusammenfassung(V), "1 Mannschaft, 1 Spieler übernehmen, 9 Zeilen mit Fehlern");
    // A row without a team name shows an empty team cell.
    EXPECT_EQ(V.Zeilen.front().Mannschaft, "");
    EXPECT_EQ(V.Zeilen[1].Mannschaft, "Adler, Herren");
    EXPECT_EQ(V.Zeilen[1].Spieler, "Nr./Kürzel 7 Alt Anna");
}

TEST(MannschaftenImport, VorhandeneMannschaftenWerdenErgaenztNichtVerdoppelt) {
    TTestTurnier T;
    // Two teams named "Adler", men's and women's; player Id 4 is in the men's team.
    const int32_t Adler = T.Mannschaft("Adler", 1, false, false, "TSV Nord");
    T.Mannschaft("Adler", 1, false, true, "TSV Nord"); // the women's team of the same name
    T.Spieler(Adler, 4, "Anna", "Alt", "7");
    const TMannschaften& Basis = T.Daten().Mannschaften;
    // Team, club and player names are matched without regard to case. "nein" and the empty women's
    // cell both pick the men's team, so both rows land in it.
    const TImportVorschau V = Vorschau("Mannschaft;Verein;Damen;Vorname;Nachname;Nummer;Zusätzliche Daten\r\n"
                                       "ADLER;tsv nord;nein;anna;alt;17;Torfrau\r\n"
                                       "adler;;;Bernd;Bau;8;\r\n",
                                       Basis);
    EXPECT_THAT(Fehler(V), ElementsAre());
    ASSERT_EQ(V.Ergebnis.Count(), 2);
    TMannschaftRec M;
    ASSERT_TRUE(V.Ergebnis.FindMannschaft(Adler, M));
    EXPECT_EQ(M.Name, "Adler");      // the list's spelling stays
    EXPECT_EQ(M.Verein, "TSV Nord"); // and so does the club's
    ASSERT_EQ(M.Spieler.size(), 2U);
    // The matched player keeps Id 4 while taking the file's number and data. The new player gets
    // Id 0 here.
    EXPECT_EQ(M.Spieler[0].Id, 4); // the same player, with the file's number and data
    EXPECT_EQ(M.Spieler[0].Nummer, "17");
    EXPECT_EQ(M.Spieler[0].Daten, "Torfrau");
    EXPECT_EQ(M.Spieler[1].Id, 0);
    EXPECT_EQ(V.Zeilen.front().Art, TVorschauArt::MannschaftAendern);
    EXPECT_EQ(V.Zeilen[1].Art, TVorschauArt::SpielerAendern);
    EXPECT_EQ(V.Zeilen[2].Art, TVorschauArt::NeuerSpieler);

    // Ids the teams dialog handed out before are not given again.
    const TImportErgebnis E = ImportAusText("Team;Vorname;Nachname;Nummer;Club\r\nBiber;C;D;1;X\r\n", Basis,
                                            nullptr, {{2, 3}, {0, 1}});
    // With the extra id pairs passed, the new team gets Id 4 and its player Id 2, so the ids
    // listed there are not used again.
    ASSERT_TRUE(E.Vorschau);
    EXPECT_EQ(Mannschaft(E.Vorschau->Ergebnis, "Biber").Id, 4);
    EXPECT_EQ(Mannschaft(E.Vorschau->Ergebnis, "Biber").Spieler.at(0).Id, 2);
}

TEST(MannschaftenImport, GrenzenWieBeimEintippen) {
    // 20 men's team rows without players, then 7 player rows for one women's team; the data rows
    // are 2 to 28.
    std::string Text = "Mannschaft;Damen;Vorname;Nachname;Nummer\r\n";
    for (int i = 1; i <= 20; ++i)
        Text += "Herren " + std::to_string(i) + ";nein;;;\r\n";
    for (int i = 1; i <= 7; ++i)
        Text += "Damen 1;ja;Vor" + std::to_string(i) + ";Nach;" + std::to_string(i) + "\r\n";
    const TImportVorschau V = Vorschau(Text, OhneVerein());
    // Teams 19 and 20 (rows 20 and 21) are over the limit of 18. Row 28 is the seventh player
    // where at most 6 are allowed.
    EXPECT_THAT(Fehler(V), ElementsAre("20: Für Herren sind höchstens 18 Mannschaften zulässig!",
                                       "21: Für Herren sind höchstens 18 Mannschaften zulässig!",
                                       "28: Die Mannschaft hat schon 6 Spieler; mehr sind nicht zulässig."));
    EXPECT_EQ(V.Ergebnis.Count(false), 18);
    EXPECT_EQ(V.Ergebnis.Count(true), 1);
    bool DamenS = false;
    EXPECT_EQ(V.Ergebnis.BestandsGrenzenStatus(DamenS), TMannschaftGrenzenStatus::mgsOk);
}

TEST(MannschaftenImport, StrukturschutzLehntImGanzenAb) {
    TTestTurnier T;
    const int32_t A = T.Mannschaft("Adler", 1);
    const int32_t B = T.Mannschaft("Biber", 1);
    // A match with a result between A and B puts the team structure under protection.
    T.Spiel(A, B, 2, 1);
    T.Daten().Mannschaften.VereinS = false;
    const TMannschaften& Basis = T.Daten().Mannschaften;
    const TSpielplan& Plan = T.Daten().Spielplan;

    // A new team, or a group change, blocks the whole import.
    const TImportVorschau Neu = Vorschau("Mannschaft\r\nCondor\r\n", Basis, &Plan);
    EXPECT_THAT(Neu.Sperre, HasSubstr("Der Import kann nicht übernommen werden"));
    EXPECT_FALSE(Neu.UebernahmeMoeglichS());
    const TImportVorschau Gruppe = Vorschau("Mannschaft;Gruppe\r\nAdler;2\r\n", Basis, &Plan);
    EXPECT_FALSE(Gruppe.Sperre.empty());
    // Players and names may still change once results exist.
    const TImportVorschau Spieler =
        Vorschau("Mannschaft;Vorname;Nachname;Nummer\r\nadler;A;B;1\r\n", Basis, &Plan);
    EXPECT_TRUE(Spieler.Sperre.empty());
    EXPECT_TRUE(Spieler.UebernahmeMoeglichS());
}

TEST(MannschaftenImport, SchlechteEingabenAendernNichts) {
    // Each text is refused whole, with no preview. The binary case is built with an explicit
    // length of 9, so its zero bytes are part of the string.
    const std::vector<std::pair<std::string, std::string>> Faelle = {
        {"", "Es sind keine Daten vorhanden."},
        {"Mannschaft;Verein;Vorname\r\n", "Unter der Überschrift steht keine Zeile mit Mannschaften."},
        {"Spalte A;Spalte B\r\nx;y\r\n", "Die erste Zeile nennt keine bekannte Spalte."},
        {"Verein;Vorname\r\nx;y\r\n", "Keine Spalte ist als \"Mannschaft\" zugeordnet."},
        {"Mannschaft\r\n\"Adler\r\n",
         "Das Anführungszeichen am Anfang eines Feldes in Zeile 2 wird nicht geschlossen."},
        {std::string("\0\1\2\3binär", 9), "Die Daten sind kein Text"},
    };
    for (const auto& [Text, Meldung] : Faelle) {
        SCOPED_TRACE(Meldung);
        const TImportErgebnis E = ImportAusText(Text, TMannschaften{}, nullptr);
        EXPECT_FALSE(E.Vorschau);
        EXPECT_THAT(E.Fehler, HasSubstr(Meldung));
    }
    // A cell longer than any field refuses its row only.
    const TImportVorschau V = Vorschau("Mannschaft;Zusätzliche Daten;Vorname;Nachname;Nummer\r\nAdler;" +
                                           std::string(2000, 'd') + ";A;B;1\r\n",
                                       OhneVerein());
    // 2000 characters are over the 1024 limit of the additional data, so only that row is refused
    // and nothing is left to take.
    EXPECT_THAT(Fehler(V),
                ElementsAre("2: Der Wert in der Spalte \"Zusätzliche Daten\" ist länger als 1024 Zeichen."));
    EXPECT_EQ(V.Ergebnis.Count(), 0);
}

TEST(MannschaftenImport, ExportUndImportGebenDieselbenMannschaften) {
    TTestTurnier T;
    // Names containing the separator and double quotes test quoting on export. A copy of "Biber"
    // with a nation and two-line player data is added as one more team.
    const int32_t A = T.Mannschaft("Adler; Nord", 2, true, false, "TSV \"Blau\"");
    const int32_t B = T.Mannschaft("Biber", 1, false, true, "SV");
    T.Mannschaft("Condor", 1, false, false, "FC");
    T.Spieler(A, 0, "Anna", "Alt", "7");
    T.Spieler(A, 1, "Bernd", "Bäumer", "K1");
    T.Spieler(B, 2, "Carla", "Czech", "3");
    TMannschaftRec MitDaten = T.Daten().Mannschaften.Get(T.Daten().Mannschaften.FindIndex(B));
    MitDaten.Nation = "AUT";
    MitDaten.Spieler[0].Daten = "Zeile 1\r\nZeile 2";
    T.Daten().Mannschaften.Add(MitDaten);
    // Texts a spreadsheet would evaluate, and apostrophes that belong to the name.
    const int32_t Formel = T.Mannschaft("=1+1", 1, false, false, "@a");
    T.Mannschaft("+49", 1, false, false, "-x");
    T.Mannschaft("'s Gravenhage", 1, false, false, "O'Neill");
    T.Spieler(Formel, 3, "=HYPERLINK(\"http://x\";\"y\")", "-Minus", "007");
    const TMannschaften& Basis = T.Daten().Mannschaften;

    const std::string Csv = MannschaftenCsv(Basis);
    // The export starts with a UTF-8 byte order mark and the header, and its lines end in CRLF.
    EXPECT_TRUE(
        Csv.starts_with("\xEF\xBB\xBFMannschaft;Verein;Nation;Damen;Gast;Gruppe;Vorname;Nachname;Nummer;"
                        "Zusätzliche Daten\r\n"));
    // Fields holding ';' or '"' are quoted, with inner quotes doubled. The first player shares its
    // team's line.
    EXPECT_THAT(Csv, HasSubstr("\"Adler; Nord\";\"TSV \"\"Blau\"\"\";;nein;ja;2;Anna;Alt;7;\r\n"));
    EXPECT_THAT(Csv, HasSubstr("Condor;FC;;nein;nein;1\r\n"));
    // A leading '=', '@', '+' or '-' gets an apostrophe in front, and a field that also holds ';'
    // or '"' is then quoted as well. An apostrophe already leading the name stays single.
    EXPECT_THAT(
        Csv,
        HasSubstr("'=1+1;'@a;;nein;nein;1;\"'=HYPERLINK(\"\"http://x\"\";\"\"y\"\")\";'-Minus;007;\r\n"));
    EXPECT_THAT(Csv, HasSubstr("'+49;'-x;"));
    EXPECT_THAT(Csv, HasSubstr("\r\n's Gravenhage;O'Neill;"));

    // Into an empty list: the same teams and players (the ids are the list's own).
    TMannschaften Leer;
    // Ids are reassigned on import, so each expected record takes the read ids before the
    // comparison.
    const TImportVorschau Neu = Vorschau(Csv, Leer);
    EXPECT_THAT(Fehler(Neu), ElementsAre());
    ASSERT_EQ(Neu.Ergebnis.Count(), Basis.Count());
    for (int i = 0; i < Basis.Count(); ++i) {
        TMannschaftRec Erwartet = Basis.Get(i), Gelesen = Neu.Ergebnis.Get(i);
        SCOPED_TRACE(Erwartet.Name);
        Erwartet.Id = Gelesen.Id;
        ASSERT_EQ(Erwartet.Spieler.size(), Gelesen.Spieler.size());
        for (std::size_t s = 0; s < Erwartet.Spieler.size(); ++s)
            Erwartet.Spieler[s].Id = Gelesen.Spieler[s].Id;
        EXPECT_EQ(Gelesen, Erwartet);
    }
    // Into the list it came from: nothing to change.
    const TImportVorschau Gleich = Vorschau(Csv, Basis);
    EXPECT_EQ(Gleich.Mannschaften + Gleich.Spieler + Gleich.Fehlerzeilen, 0);
    EXPECT_FALSE(Gleich.UebernahmeMoeglichS());
    EXPECT_EQ(Gleich.Ergebnis, Basis);
}

} // namespace
} // namespace rundora

namespace rundora {
namespace {

// The teams dialog's import as the user goes through it: the source, the column assignment, the
// preview; OK takes the teams into the working copy only.
TEST(MannschaftenImportDialog, ZwischenablageOhneUeberschriftMitZuordnung) {
    // Button 1 of the source question takes the clipboard, here tab-separated text without a
    // header.
    TSkriptRueckfragen R;
    TMannschaften Basis = OhneVerein();
    TMannschaftenZustand Z(Basis, R);
    std::vector<std::string> Zuordnungszeilen;
    int Vorschauen = 0;
    // The assignment dialog runs twice. The second call, back from the preview, only checks what
    // the first one set.
    const TZuordnungDialog Zuordnung = [&](TSpaltenzuordnungZustand& S) {
        if (!Zuordnungszeilen.empty()) // back from the preview: as left there
            return S.Pruefen();
        // Row 2 of the assignment table describes the third column: its header, its first value
        // and its field.
        Zuordnungszeilen = S.Zeile(2);
        // OK without a team column is refused with the reason.
        EXPECT_FALSE(S.Pruefen());
        for (const auto& [Spalte, Feld] :
             std::vector<std::pair<int, TImportFeld>>{{0, TImportFeld::Mannschaft},
                                                      {1, TImportFeld::Vorname},
                                                      {2, TImportFeld::Nachname},
                                                      {3, TImportFeld::Nummer}}) {
            S.SetAuswahl(Spalte);
            S.SetFeldIndex(static_cast<int>(Feld));
        }
        return S.Pruefen();
    };
    // The first preview returns to the assignment and the second accepts, so two previews are
    // expected.
    const TVorschauDialog Vorschau = [&](const TImportVorschauZustand& V) {
        ++Vorschauen;
        EXPECT_EQ(V.Zusammenfassung(), "1 Mannschaft, 2 Spieler übernehmen, 0 Zeilen mit Fehlern.");
        EXPECT_EQ(V.Zeilen().size(), 3U);
        // First a look at the assignment again, then OK.
        return Vorschauen == 1 ? TVorschauAntwort::Zuordnen : TVorschauAntwort::Ok;
    };
    R.KnopfDruecken(1);
    const TImportQuelle Quelle{
        {}, [] { return std::optional<std::string>("Adler\tAnna\tAlt\t7\r\nAdler\tBen\tBau\t8\r\n"); }};
    ASSERT_TRUE(Z.ImportBefehl(Quelle, Zuordnung, Vorschau));
    EXPECT_THAT(Zuordnungszeilen, ElementsAre("Spalte 3", "Alt", "(nicht übernehmen)"));
    EXPECT_EQ(Vorschauen, 2);
    ASSERT_EQ(Z.Mannschaften().Count(), 1);
    EXPECT_EQ(Z.Mannschaften().Get(0).Spieler.size(), 2U);
    EXPECT_EQ(Z.Auswahl(), 0);
    EXPECT_THAT(R.Texte(TRueckfrageArt::Information),
                ElementsAre(HasSubstr("Keine Spalte ist als \"Mannschaft\" zugeordnet.")));
    EXPECT_EQ(R.Ansagen().back(), "Übernommen: 1 Mannschaft, 2 Spieler übernehmen, 0 Zeilen mit Fehlern.");
    R.SkriptErledigt();
}

TEST(MannschaftenImportDialog, AbbrechenUndUnlesbaresAendernNichts) {
    TTempOrdner Ordner{"rundora_import"};
    const auto Gut = Ordner.Schreiben("gut.csv", "Mannschaft\r\nAdler\r\n");
    const auto Kaputt = Ordner.Schreiben("kaputt.csv", "Mannschaft\r\n\"Adler\r\n");
    TSkriptRueckfragen R;
    TMannschaftenZustand Z(OhneVerein(), R);
    const TZuordnungDialog KeineZuordnung = [](TSpaltenzuordnungZustand&) {
        ADD_FAILURE() << "the header is known";
        return false;
    };
    const TVorschauDialog Abbrechen = [](const TImportVorschauZustand&) {
        return TVorschauAntwort::Abbrechen;
    };
    const TImportQuelle Quelle{"/tabellen", {}};
    // Six imports in turn: button 2, a cancelled file dialog, the broken file, the good file
    // (whose preview is cancelled), the clipboard (which this source cannot read), and a folder.
    R.KnopfDruecken(2).KnopfDruecken(0).OeffnenWaehlen(std::nullopt);
    R.KnopfDruecken(0).OeffnenWaehlen(PfadText(Kaputt)).KnopfDruecken(0).OeffnenWaehlen(PfadText(Gut));
    R.KnopfDruecken(1);
    R.KnopfDruecken(0).OeffnenWaehlen(PfadText(Ordner.Pfad()));
    for (int i = 0; i < 6; ++i)
        EXPECT_FALSE(Z.ImportBefehl(Quelle, KeineZuordnung, Abbrechen));
    EXPECT_EQ(Z.Mannschaften().Count(), 0);
    EXPECT_THAT(
        R.Texte(TRueckfrageArt::Fehler),
        ElementsAre(HasSubstr("wird nicht geschlossen"),
                    "\"" + PfadText(Ordner.Pfad()) +
                        "\" ist ein Ordner, keine Datei. Bitte wähle die Tabelle selbst, eine CSV-Datei."));
    EXPECT_THAT(R.Texte(TRueckfrageArt::Information), ElementsAre("Die Zwischenablage enthält keinen Text."));
    // The third logged question is the first file dialog, which opens in the source's folder.
    EXPECT_EQ(R.Protokoll()[2].Dateiwahl.Ordner, "/tabellen");
    R.SkriptErledigt();
}

// OK with rows that cannot be taken asks first; the safe answer leads back to the preview.
TEST(MannschaftenImportDialog, ZeilenMitFehlernNurNachRueckfrageAuslassen) {
    struct TFall {
        std::string Text;
        std::string Frage;
        int Mannschaften;
    };
    // Case 1: row 3 repeats number 7, which leaves 2 teams and 1 player. Case 2: rows 2 and 5
    // fail, while the empty row 3 is neither taken nor counted as an error.
    const std::vector<TFall> Faelle = {
        {"Mannschaft;Vorname;Nachname;Nummer\r\nAdler;Anna;Alt;7\r\nAdler;Ben;Bau;7\r\nBiber;;;\r\n",
         "Zeile 3 kann nicht übernommen werden und wird ausgelassen; den Grund nennt die Vorschau.\r\n\r\n"
         "Sollen nur die fehlerfreien Zeilen übernommen werden (2 Mannschaften, 1 Spieler)?",
         2},
        {"Mannschaft;Damen\r\nAdler;vielleicht\r\n;\r\nBiber;nein\r\n;ja\r\n",
         "2 Zeilen können nicht übernommen werden und werden ausgelassen (Zeilen 2, 5); die Gründe nennt die "
         "Vorschau.\r\n\r\nSollen nur die fehlerfreien Zeilen übernommen werden (1 Mannschaft, 0 Spieler)?",
         1},
    };
    for (const auto& Fall : Faelle) {
        SCOPED_TRACE(Fall.Frage);
        TSkriptRueckfragen R;
        TMannschaftenZustand Z(OhneVerein(), R);
        int Vorschauen = 0;
        const TVorschauDialog Vorschau = [&](const TImportVorschauZustand&) {
            ++Vorschauen;
            EXPECT_EQ(Z.Mannschaften().Count(), 0); // nothing is taken before the second yes
            return TVorschauAntwort::Ok;
        };
        // The script answers: clipboard, then back to the preview, then take only the rows without
        // errors.
        R.KnopfDruecken(1).KnopfDruecken(0).KnopfDruecken(1);
        const TImportQuelle Quelle{{}, [&] { return std::optional<std::string>(Fall.Text); }};
        ASSERT_TRUE(Z.ImportBefehl(Quelle, {}, Vorschau));
        EXPECT_EQ(Vorschauen, 2);
        EXPECT_EQ(Z.Mannschaften().Count(), Fall.Mannschaften);
        const auto& Fragen = R.Protokoll();
        std::vector<TRueckfrage> Knopf;
        for (const auto& F : Fragen)
            if (F.Art == TRueckfrageArt::Knopfdialog)
                Knopf.push_back(F);
        // Three button dialogs: the source choice and two questions about error rows.
        ASSERT_EQ(Knopf.size(), 3U);
        for (const std::size_t i : {1U, 2U}) {
            EXPECT_EQ(Knopf[i].Titel, "Zeilen mit Fehlern");
            EXPECT_EQ(Knopf[i].Text, Fall.Frage);
            EXPECT_THAT(Knopf[i].Knoepfe,
                        ElementsAre("&Zurück zur Vorschau", "&Nur fehlerfreie Zeilen übernehmen"));
            // Both the default and the cancel answer are button 0, which leads back to the
            // preview.
            EXPECT_EQ(Knopf[i].Standard, 0);
            EXPECT_EQ(Knopf[i].Abbrechen, 0);
        }
        R.SkriptErledigt();
    }
}

TEST(MannschaftenImportDialog, VorschauNenntNichtUebernommeneSpalten) {
    TSkriptRueckfragen R;
    TMannschaftenZustand Z(OhneVerein(), R);
    std::string Zusammenfassung;
    const TVorschauDialog Vorschau = [&](const TImportVorschauZustand& V) {
        Zusammenfassung = V.Zusammenfassung();
        return TVorschauAntwort::Abbrechen;
    };
    R.KnopfDruecken(1);
    const TImportQuelle Quelle{{}, [] {
                                   return std::optional<std::string>(
                                       "Nr.;Mannschaft;Vorname;Nachname;Trikot\r\n1;Adler;Anna;Alt;7\r\n");
                               }};
    // Cancelling the preview returns false, but the summary is still announced.
    EXPECT_FALSE(Z.ImportBefehl(Quelle, {}, Vorschau));
    const std::string Erwartet = "1 Mannschaft, 1 Spieler übernehmen, 0 Zeilen mit Fehlern.\r\n\r\n"
                                 "Diese Spalte wird nicht übernommen: Spalte 1 \"Nr.\".";
    EXPECT_EQ(Zusammenfassung, Erwartet);
    EXPECT_THAT(R.Ansagen(), ElementsAre(Erwartet));
    R.SkriptErledigt();
}

TEST(MannschaftenImportDialog, ExportSchreibtDieArbeitskopie) {
    TTempOrdner Ordner{"rundora_export"};
    TSkriptRueckfragen R;
    TMannschaften Basis = OhneVerein();
    TMannschaftRec M;
    M.Name = "Adler";
    M.Gruppe = 1;
    Basis.Add(M);
    TMannschaftenZustand Z(Basis, R);
    // The chosen path has no extension; the file is written with ".csv" added.
    R.SpeichernUnter(PfadText(Ordner / "liste"));
    ASSERT_TRUE(Z.ExportBefehl("/daten"));
    EXPECT_EQ(DateiLesen(Ordner / "liste.csv"), MannschaftenCsv(Basis));
    EXPECT_EQ(R.Protokoll().front().Dateiwahl.Dateiname, "Mannschaften.csv");
    EXPECT_THAT(R.Ansagen(), ElementsAre("1 Mannschaft exportiert."));
    R.SkriptErledigt();
}

// A failing step of the write (a full disk) leaves the old list as it was, and no stray file.
class MannschaftenExportFehler : public ::testing::Test {
protected:
    // The failure injection is reset even when a test fails, so it cannot leak into later tests.
    void TearDown() override { DateiFehlerNahtSetzen(nullptr); }
};

TEST_F(MannschaftenExportFehler, AlteDateiBleibtUnberuehrt) {
    TMannschaften Basis = OhneVerein();
    TMannschaftRec M;
    M.Name = "Adler";
    Basis.Add(M);
    // The injected failure hits each step of the write in turn: create, write, flush, rename.
    for (const TDateiSchritt Schritt : {TDateiSchritt::dsAnlegen, TDateiSchritt::dsSchreiben,
                                        TDateiSchritt::dsLeeren, TDateiSchritt::dsUmbenennen}) {
        SCOPED_TRACE(static_cast<int>(Schritt));
        TTempOrdner Ordner{"rundora_export"};
        const std::string Alt = "Mannschaft\r\nAlte Liste\r\n";
        const auto Datei = Ordner.Schreiben("Mannschaften.csv", Alt);
        TSkriptRueckfragen R;
        TMannschaftenZustand Z(Basis, R);
        R.SpeichernUnter(PfadText(Datei));
        DateiFehlerNahtSetzen([Schritt](TDateiSchritt A) { return A == Schritt; });
        EXPECT_FALSE(Z.ExportBefehl({}));
        // Resetted before the file is read back, so reading cannot hit the injected failure.
        DateiFehlerNahtSetzen(nullptr);
        EXPECT_EQ(DateiLesen(Datei), Alt);
        // The folder must hold only the old file, with no temporary file left behind.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Ordner.Pfad()), {}), 1);
        const auto Fehler = R.Texte(TRueckfrageArt::Fehler);
        ASSERT_EQ(Fehler.size(), 1U);
        const std::string Kopf =
            "Die Datei \"" + PfadText(Datei) + "\" konnte nicht gespeichert werden!\r\n\r\n";
        EXPECT_TRUE(Fehler[0].starts_with(Kopf)) << Fehler[0];
        // After the fixed header the message must also carry the reason.
        EXPECT_GT(Fehler[0].size(), Kopf.size()) << "the reason is missing";
        EXPECT_THAT(R.Ansagen(), ElementsAre());
        R.SkriptErledigt();
    }
}

} // namespace
} // namespace rundora

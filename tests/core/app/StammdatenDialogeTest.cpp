/*
 * Tests the state objects behind the tournament information, halls and teams dialogs without any
 * window. A scripted question object stands in for the user: tests queue its answers and file
 * choices, then read back the announcements and messages it recorded. Sub-dialogs are passed as
 * functions that fill the edit state and return true when OK would close them, so adding and
 * editing run the same checks the view does. Most tests build their data through the test
 * tournament helper and then compare rows, selection and texts.
 */
#include "app/HallenDialoge.h"
#include "app/MannschaftenDialoge.h"
#include "app/StammdatenSchutz.h"
#include "app/Turnierinformationen.h"
#include "results/Rueckzug.h"

#include "../TestTurnier.h"
#include "TempOrdner.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace rundora {
namespace {

using test::TTestTurnier;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// --- tournament information ---

TEST(StammdatenTurnierinformationen, PflichtfelderUndUebernahme) {
    TSkriptRueckfragen R;
    TDaten Daten;
    Daten.Name = "Alt";
    TTurnierinformationenZustand Z(R);
    // With the second argument true, Init leaves the name field empty, so the existing name is not
    // shown, and the name is the first required field.
    Z.Init(Daten, true);
    EXPECT_EQ(Z.Feld(TTurnierinformationenZustand::fName), "");
    EXPECT_FALSE(Z.OkMoeglichS());
    EXPECT_EQ(Z.ErstesLeeresPflichtfeld(), TTurnierinformationenZustand::fName);

    Z.SetFeld(TTurnierinformationenZustand::fName, "  Hallencup ");
    // A field of blanks counts as empty, so the time range is now the first missing field.
    Z.SetFeld(TTurnierinformationenZustand::fZeitraum, "   ");
    EXPECT_EQ(Z.ErstesLeeresPflichtfeld(), TTurnierinformationenZustand::fZeitraum);
    // PflichtfeldMelden announces the first missing field by its label.
    Z.PflichtfeldMelden();
    EXPECT_THAT(R.Ansagen(), ElementsAre("Zeitraum fehlt: bitte ausfüllen."));
    R.Leeren();
    Z.SetFeld(TTurnierinformationenZustand::fZeitraum, "1. Mai");
    EXPECT_TRUE(Z.OkMoeglichS()); // the organiser is optional

    // Uebernehmen writes the fields untrimmed, marks the data for saving and announces the change.
    Z.Uebernehmen(Daten);
    EXPECT_EQ(Daten.Name, "  Hallencup "); // stored as typed
    EXPECT_EQ(Daten.Zeit, "1. Mai");
    EXPECT_EQ(Daten.Veranstalter, "");
    EXPECT_TRUE(Daten.SpeichernS);
    EXPECT_THAT(R.Ansagen(), ElementsAre("Turnierinformationen übernommen."));
}

TEST(StammdatenTurnierinformationen, LogoLadenPrueftDenInhalt) {
    TTempOrdner Ordner{"rundora_logo"};
    // PngKopf holds the eight signature bytes. brief.png has the right extension but text content,
    // and notiz.txt has an unsupported extension.
    const std::string PngKopf("\x89PNG\r\n\x1A\n", 8);
    const auto Png = Ordner.Schreiben("logo.png", PngKopf + "Rest");
    const auto Falsch = Ordner.Schreiben("brief.png", "Lieber Verein, ...");
    const auto Text = Ordner.Schreiben("notiz.txt", "Text");

    TSkriptRueckfragen R;
    TDaten Daten;
    Daten.SetTurnierLogo("alt.bmp", "bmp", {'B', 'M', 1});
    TTurnierinformationenZustand Z(R);
    Z.Init(Daten, false);
    EXPECT_TRUE(Z.LogoVorhandenS());

    // Three queued file choices: a cancelled one, then the two unsuitable files. Each load fails,
    // but the cancel shows no error, so only two errors appear and the old logo stays.
    R.OeffnenWaehlen(std::nullopt).OeffnenWaehlen(PfadText(Falsch)).OeffnenWaehlen(PfadText(Text));
    EXPECT_FALSE(Z.LogoLadenBefehl("/bilder"));
    EXPECT_FALSE(Z.LogoLadenBefehl("/bilder"));
    EXPECT_FALSE(Z.LogoLadenBefehl("/bilder"));
    EXPECT_THAT(R.Texte(TRueckfrageArt::Fehler),
                ElementsAre("Die Datei ist kein lesbares Bild dieses Typs.",
                            "Bitte wähle eine PNG-, JPG-, JPEG- oder BMP-Datei aus."));
    EXPECT_EQ(Z.LogoDateiname(), "alt.bmp");
    // The first recorded request shows the chooser's title, the start folder passed in and the
    // filter.
    const TDateiwahl Wahl = R.Protokoll().front().Dateiwahl;
    EXPECT_EQ(Wahl.Titel, "Öffne Bilddatei");
    EXPECT_EQ(Wahl.Ordner, "/bilder");
    EXPECT_THAT(Wahl.Filter, StartsWith("Alle unterstützten Bilddateien (*.png;*.jpg;*.jpeg;*.bmp)|"));

    R.OeffnenWaehlen(PfadText(Png));
    // An empty start folder is accepted, and the logo's name and format come from the chosen file.
    EXPECT_TRUE(Z.LogoLadenBefehl(""));
    EXPECT_EQ(Z.LogoDateiname(), "logo.png");
    EXPECT_EQ(Z.LogoFormat(), "png");
    Z.Uebernehmen(Daten);
    // The data receive the whole file: 8 header bytes plus the 4 bytes of Rest, 12 in all.
    EXPECT_EQ(Daten.TurnierLogoDaten.size(), PngKopf.size() + 4);

    // Removing the logo clears it in the state, and the next Uebernehmen clears it in the data.
    Z.LogoEntfernen();
    EXPECT_FALSE(Z.LogoVorhandenS());
    Z.Uebernehmen(Daten);
    EXPECT_FALSE(Daten.TurnierLogoVorhanden());
    R.SkriptErledigt();
}

TEST(StammdatenTurnierinformationen, LogoInhaltPasstZumFormat) {
    const std::vector<uint8_t> Png{0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0};
    const std::vector<uint8_t> Jpeg{0xFF, 0xD8, 0xFF, 0xE0};
    const std::vector<uint8_t> Bmp{'B', 'M', 0};
    // Each format is checked against its leading bytes, and the format name is compared without
    // case. png needs all eight signature bytes, so seven fail. bmp needs two bytes, and an
    // unknown format always fails.
    EXPECT_TRUE(LogoInhaltPasst("png", Png));
    EXPECT_TRUE(LogoInhaltPasst("jpg", Jpeg));
    EXPECT_TRUE(LogoInhaltPasst("JPEG", Jpeg));
    EXPECT_TRUE(LogoInhaltPasst("bmp", Bmp));
    EXPECT_FALSE(LogoInhaltPasst("png", Jpeg));
    EXPECT_FALSE(LogoInhaltPasst("jpg", Bmp));
    EXPECT_FALSE(LogoInhaltPasst("bmp", {'B'}));
    EXPECT_FALSE(LogoInhaltPasst("png", {Png.begin(), Png.begin() + 7}));
    EXPECT_FALSE(LogoInhaltPasst("gif", Png));
}

// --- halls ---

// A scripted hall dialog: sets the name (and use), presses OK as the view does, true when it closed.
THalleDialog HalleMitName(const std::string& AName, int AVerwendung = -1, std::string* ATitel = nullptr) {
    // Copies the title if asked, sets the name and, when AVerwendung is not negative, the use
    // index. It then closes only if OK is enabled and the check passes.
    return [=](THalleBearbeitenZustand& Z) {
        if (ATitel)
            *ATitel = Z.Titel();
        Z.SetName(AName);
        if (AVerwendung >= 0)
            Z.SetVerwendung(AVerwendung);
        return Z.OkMoeglichS() && Z.Pruefen();
    };
}

TEST(StammdatenHallen, ErsteHalleHeisstEinsUndDasLimitIstVier) {
    TSkriptRueckfragen R;
    THallenZustand Z(THallen{}, R);
    // With no halls, nothing is selected.
    EXPECT_EQ(Z.Auswahl(), -1);
    std::string Titel;
    std::string Vorschlag;
    // The add dialog proposes the next hall number as the name and shows it in the title.
    ASSERT_TRUE(Z.Hinzufuegen([&](THalleBearbeitenZustand& D) {
        Titel = D.Titel();
        Vorschlag = D.Name();
        return D.Pruefen();
    }));
    EXPECT_EQ(Titel, "Halle 1 hinzufügen");
    EXPECT_EQ(Vorschlag, "1");
    // A row holds number, name, use and final. The defaults are men and no final.
    EXPECT_THAT(Z.Zeile(0), ElementsAre("1", "1", "Herren", "Kein"));

    for (const char* Name : {"Nord", "Süd", "West"})
        ASSERT_TRUE(Z.Hinzufuegen(HalleMitName(Name, 2)));
    EXPECT_EQ(Z.Auswahl(), 3);
    EXPECT_THAT(Z.Zeile(3), ElementsAre("4", "West", "Herren und Damen", "Kein"));

    bool Geoeffnet = false;
    // The fifth hall is refused before the dialog opens, so the lambda never runs.
    EXPECT_FALSE(Z.Hinzufuegen([&](THalleBearbeitenZustand&) { return Geoeffnet = true; }));
    EXPECT_FALSE(Geoeffnet);
    EXPECT_THAT(R.Texte(TRueckfrageArt::Information),
                ElementsAre("Die maximale Hallenanzahl von 4 wurde erreicht!"));
    EXPECT_THAT(R.Ansagen(), ElementsAre("Halle \"1\" hinzugefügt.", "Halle \"Nord\" hinzugefügt.",
                                         "Halle \"Süd\" hinzugefügt.", "Halle \"West\" hinzugefügt."));
}

TEST(StammdatenHallen, DoppelteNamenOhneGrossKleinschreibung) {
    TTestTurnier T;
    THalleRec A{0, "Halle A", THalleVerwendet::hvHerren, THalleFinale::hfKein};
    THalleRec Ue{1, "Halle Ü", THalleVerwendet::hvDamen, THalleFinale::hfKein};
    T.Daten().Hallen.Add(A);
    T.Daten().Hallen.Add(Ue);
    TSkriptRueckfragen R;
    THallenZustand Z(T.Daten().Hallen, R);

    // Names are compared trimmed and without case, also for a letter outside ASCII. The message
    // shows the trimmed name, and the halls stay unchanged.
    EXPECT_FALSE(Z.Hinzufuegen(HalleMitName("  halle a ")));
    EXPECT_FALSE(Z.Hinzufuegen(HalleMitName("HALLE ü")));
    EXPECT_THAT(R.Texte(TRueckfrageArt::Information),
                ElementsAre("Der Hallenname \"halle a\" existiert bereits!",
                            "Der Hallenname \"HALLE ü\" existiert bereits!"));
    EXPECT_EQ(Z.Hallen(), T.Daten().Hallen);

    // The hall itself does not count: its own name in another case is fine.
    Z.SetAuswahl(0);
    std::string Titel;
    // Editing leaves the hall itself out of the duplicate check. The stored name is trimmed, use
    // index 1 means women, and the title counts halls from 1.
    ASSERT_TRUE(Z.Bearbeiten(HalleMitName(" HALLE A", 1, &Titel)));
    EXPECT_EQ(Titel, "Halle 1 bearbeiten");
    EXPECT_EQ(Z.Hallen().Get(0).Name, "HALLE A");
    EXPECT_EQ(Z.Hallen().Get(0).Verwendet, THalleVerwendet::hvDamen);
    EXPECT_THAT(R.Ansagen(), ElementsAre("Halle \"HALLE A\" geändert."));
}

TEST(StammdatenHallen, EntfernenFragtUndNummeriertNeu) {
    TSkriptRueckfragen R;
    THallen Hallen;
    for (int32_t i = 0; i < 3; ++i)
        Hallen.Add({i, "H" + std::to_string(i), THalleVerwendet::hvGemeinsam, THalleFinale::hfKein});
    THallenZustand Z(Hallen, R);
    EXPECT_EQ(Z.Auswahl(), 0);

    Z.SetAuswahl(2);
    // Queued answers: no, then yes twice. After the refused removal, the next removal asks again
    // about the same hall.
    R.Antworten(false).Antworten(true).Antworten(true);
    EXPECT_FALSE(Z.Entfernen());
    EXPECT_EQ(Z.Hallen().Count(), 3);
    // Removing the last row moves the selection to the new last row. Removing the first row keeps
    // the selection at 0, and the remaining hall is numbered 1 again.
    EXPECT_TRUE(Z.Entfernen());
    EXPECT_EQ(Z.Auswahl(), 1); // the last row
    Z.SetAuswahl(0);
    EXPECT_TRUE(Z.Entfernen());
    EXPECT_EQ(Z.Auswahl(), 0);
    EXPECT_EQ(Z.Zeilen(), (std::vector<std::vector<std::string>>{{"1", "H1", "Herren und Damen", "Kein"}}));
    EXPECT_THAT(R.Texte(TRueckfrageArt::JaNein),
                ElementsAre("Möchtest du die Halle \"H2\" wirklich entfernen?",
                            "Möchtest du die Halle \"H2\" wirklich entfernen?",
                            "Möchtest du die Halle \"H0\" wirklich entfernen?"));
    EXPECT_THAT(R.Ansagen(), ElementsAre("Halle \"H2\" entfernt.", "Halle \"H0\" entfernt."));
    R.SkriptErledigt();

    // Ids of removed halls do not come back in this opening.
    EXPECT_EQ(Z.NeueId(), 3);
    ASSERT_TRUE(Z.Hinzufuegen(HalleMitName("Neu")));
    EXPECT_EQ(Z.Hallen().Get(1).Id, 3);
    EXPECT_EQ(Z.NeueId(), 4);
}

// --- teams ---

TMannschaftDialog MannschaftSetzen(std::function<void(TMannschaftBearbeitenZustand&)> ASetzen) {
    // Runs the setter on the edit state, then closes only when OK is enabled and the check passes.
    return [ASetzen](TMannschaftBearbeitenZustand& Z) {
        ASetzen(Z);
        return Z.OkMoeglichS() && Z.Pruefen();
    };
}

TMannschaftDialog NeueMannschaft(const std::string& AName, bool ADamenS = false) {
    // Gives the new team a club derived from its name, so the club field is never empty.
    return MannschaftSetzen([=](TMannschaftBearbeitenZustand& Z) {
        Z.SetName(AName);
        Z.SetVerein("TV " + AName);
        Z.SetDamenS(ADamenS);
    });
}

TSpielerDialog NeuerSpieler(const std::string& AVorname, const std::string& ANachname,
                            const std::string& ANummer) {
    // Fills the three player fields and closes on a passing check alone, without the OK test.
    return [=](TSpielerBearbeitenZustand& Z) {
        Z.SetFeld(TSpielerBearbeitenZustand::fVorname, AVorname);
        Z.SetFeld(TSpielerBearbeitenZustand::fNachname, ANachname);
        Z.SetFeld(TSpielerBearbeitenZustand::fNummer, ANummer);
        return Z.Pruefen();
    };
}

// Each shown row names the team that Gezeigt points to.
void ZeilenPassen(const TMannschaftenZustand& Z) {
    // Gezeigt maps a shown row to a team index, which need not equal the row once a filter or name
    // order applies.
    ASSERT_EQ(static_cast<int>(Z.Zeilen().size()), Z.Zeilenzahl());
    for (int r = 0; r < Z.Zeilenzahl(); ++r)
        EXPECT_EQ(Z.Zeile(r).front(), Z.Mannschaften().Get(Z.Gezeigt(r)).Name) << "row " << r;
}

std::string AuswahlName(const TMannschaftenZustand& Z) {
    return Z.Mannschaften().Get(Z.Gezeigt(Z.Auswahl())).Name;
}

TEST(StammdatenMannschaften, GrenzenDerListeUndDerKategorie) {
    TTestTurnier T;
    // 18 men's and 17 women's teams: the men are at their limit of 18, and one more women's team
    // reaches the total of 36.
    for (int i = 0; i < 18; ++i)
        T.Mannschaft("H" + std::to_string(10 + i), 1, false, false, "V");
    for (int i = 0; i < 17; ++i)
        T.Mannschaft("D" + std::to_string(10 + i), 1, false, true, "V");
    TSkriptRueckfragen R;
    TMannschaftenZustand Z(T.Daten().Mannschaften, R);

    EXPECT_FALSE(Z.MannschaftHinzufuegen(NeueMannschaft("H99")));
    ASSERT_TRUE(Z.MannschaftHinzufuegen(NeueMannschaft("D99", true)));
    bool Geoeffnet = false;
    // With the total reached, adding is refused before the dialog opens.
    EXPECT_FALSE(Z.MannschaftHinzufuegen([&](TMannschaftBearbeitenZustand&) { return Geoeffnet = true; }));
    EXPECT_FALSE(Geoeffnet);
    EXPECT_THAT(R.Texte(TRueckfrageArt::Information),
                ElementsAre("Für Herren sind höchstens 18 Mannschaften zulässig!",
                            "Die maximale Gesamtzahl von 36 Mannschaften wurde erreicht!"));
    EXPECT_EQ(Z.Mannschaften().Count(), 36);
    EXPECT_TRUE(Z.Pruefen());
}

// The teams window offers the withdrawal only where its owner runs it, for the focused team; it
// works on the tournament's schedule and is announced there.
TEST(StammdatenMannschaften, RueckzugFuerDieGewaehlteMannschaft) {
    TTestTurnier T;
    const int32_t Biber = T.Mannschaft("Biber", 1, false, false, "TV Biber");
    const int32_t Elche = T.Mannschaft("Elche", 1, false, false, "TV Elche");
    T.Offen(Biber, Elche);
    TSkriptRueckfragen R;
    // Passing the schedule alone does not offer withdrawal; only a command set by the owner does.
    TMannschaftenZustand Z(T.Daten().Mannschaften, R, &T.Daten().Spielplan);
    EXPECT_FALSE(Z.RueckzugAngebotenS());
    std::vector<int32_t> Gerufen;
    // The command runs the withdrawal on the tournament's data, with a scripted withdrawal dialog
    // that accepts.
    Z.RueckzugBefehlSetzen([&](int32_t AId) {
        Gerufen.push_back(AId);
        return RueckzugAusfuehren(T.Daten().Mannschaften, T.Daten().Spielplan, R, AId,
                                  [](TRueckzugZustand& ARueckzug) { return ARueckzug.Uebernehmen(); });
    });
    EXPECT_TRUE(Z.RueckzugAngebotenS());

    // With no selection, the command is not called and the user is told to pick a team.
    Z.SetAuswahl(-1);
    EXPECT_FALSE(Z.MannschaftZiehtZurueck());
    // Row 1 is Elche in name order, and the queued yes answers the question asked on the way. The
    // one open game is marked as a no-show of Elche, the second team in it.
    Z.SetAuswahl(1);
    R.Antworten(true);
    EXPECT_TRUE(Z.MannschaftZiehtZurueck());
    EXPECT_THAT(Gerufen, ElementsAre(Elche));
    EXPECT_EQ(T.Daten().Spielplan.Get(0).SpielStatus, TSpielStatus::ssM2NichtAngetreten);
    EXPECT_THAT(R.Ansagen(), ElementsAre("Zuerst eine Mannschaft in der Liste wählen.",
                                         "Elche: 1 Spiel als \"Nicht angetreten\" eingetragen."));
    R.SkriptErledigt();
}

TEST(StammdatenMannschaften, HinzufuegenUndBearbeitenFolgenDemFilter) {
    TTestTurnier T;
    T.Mannschaft("Biber", 1, false, false, "TV Biber");
    T.Mannschaft("Elche", 1, false, false, "TV Elche");
    T.Mannschaft("Falken", 1, false, true, "TV Falken");
    TSkriptRueckfragen R;
    TMannschaftenZustand Z(T.Daten().Mannschaften, R);
    EXPECT_EQ(Z.Auswahl(), 0);
    // Without nation, the columns are name, club, category, group and players.
    EXPECT_THAT(Z.Spalten(),
                ElementsAre(TMannschaftSpalte::Name, TMannschaftSpalte::Verein, TMannschaftSpalte::Kategorie,
                            TMannschaftSpalte::Gruppe, TMannschaftSpalte::Spieler));

    // The women filter shows one of the three teams. Adding a women's team keeps the filter and
    // selects the new team.
    Z.SetFilter(TKategorieFilter::Damen);
    EXPECT_EQ(Z.Zeilenzahl(), 1);
    ASSERT_TRUE(Z.MannschaftHinzufuegen(NeueMannschaft("Damen Adler", true)));
    EXPECT_EQ(Z.Filter(), TKategorieFilter::Damen);
    EXPECT_EQ(AuswahlName(Z), "Damen Adler");
    ZeilenPassen(Z);

    // A men's team added while only women are shown: the filter goes back to all.
    ASSERT_TRUE(Z.MannschaftHinzufuegen(NeueMannschaft("Dachse")));
    EXPECT_EQ(Z.Filter(), TKategorieFilter::Alle);
    EXPECT_EQ(AuswahlName(Z), "Dachse");
    // Row of the new team: its category text, group 1 from the default index 0, and no players.
    EXPECT_THAT(Z.Zeile(Z.Auswahl()), ElementsAre("Dachse", "TV Dachse", "Herren", "1", "0"));
    ZeilenPassen(Z);

    // Renamed and turned into a women's guest team: it moves to its place in name order.
    Z.SetFilter(TKategorieFilter::Herren);
    Z.SetAuswahl(0);
    ASSERT_EQ(AuswahlName(Z), "Biber");
    // Editing trims the name, and a change that takes the team out of the men filter resets the
    // filter to all. In name order Zander is the last of six teams, and group index 1 shows as 2.
    ASSERT_TRUE(Z.MannschaftBearbeiten(MannschaftSetzen([](TMannschaftBearbeitenZustand& D) {
        EXPECT_EQ(D.Titel(), "Mannschaft bearbeiten");
        D.SetName(" Zander ");
        D.SetDamenS(true);
        D.SetGastS(true);
        D.SetGruppenIndex(1);
    })));
    EXPECT_EQ(Z.Filter(), TKategorieFilter::Alle);
    EXPECT_EQ(AuswahlName(Z), "Zander");
    EXPECT_EQ(Z.Auswahl(), Z.Zeilenzahl() - 1);
    EXPECT_THAT(Z.Zeile(Z.Auswahl()), ElementsAre("Zander", "TV Biber", "Damen (Gast)", "2", "0"));
    ZeilenPassen(Z);
    // Announcements use the display name, so the guest mark appears.
    EXPECT_THAT(R.Ansagen(),
                ElementsAre("Mannschaft \"Damen Adler\" hinzugefügt.", "Mannschaft \"Dachse\" hinzugefügt.",
                            "Mannschaft \"Zander (Gast)\" geändert."));
}

TEST(StammdatenMannschaften, NeueIdsKommenNichtWieder) {
    TTestTurnier T;
    // Mannschaftsreihe(3) gives three teams with ids 0 to 2, and the two players get ids 0 and 1.
    const auto Ids = T.Mannschaftsreihe(3);
    T.Spieler(Ids[0], 0, "Anna", "Berg", "1");
    T.Spieler(Ids[1], 1, "Carl", "Dorn", "1");
    // Clubs are switched off, so a new team needs no club.
    T.Daten().Mannschaften.VereinS = false;
    TSkriptRueckfragen R;
    TMannschaftenZustand Z(T.Daten().Mannschaften, R);

    // The last team goes and a new one with the same category and group comes.
    Z.SetAuswahl(2);
    R.Antworten(true);
    // After the removal, the selection moves to the new last row.
    ASSERT_TRUE(Z.MannschaftEntfernen());
    EXPECT_THAT(R.Texte(TRueckfrageArt::JaNein),
                ElementsAre("Möchtest du die Mannschaft \"Herren Dachse\" wirklich entfernen?"));
    EXPECT_EQ(Z.Auswahl(), 1);
    ASSERT_TRUE(Z.MannschaftHinzufuegen(MannschaftSetzen([](TMannschaftBearbeitenZustand& D) {
        D.SetName("Herren Zebras");
        D.SetGruppenIndex(0);
    })));
    // The new team takes id 3, not the freed id 2, and group index 0 is stored as group 1. The
    // team list's structure now counts as changed against the original.
    const TMannschaftRec Neu = Z.Mannschaften().Get(Z.Gezeigt(Z.Auswahl()));
    EXPECT_EQ(Neu.Id, 3);
    EXPECT_EQ(Neu.Gruppe, 1);
    EXPECT_TRUE(MannschaftenStrukturGeaendert(T.Daten().Mannschaften, Z.Mannschaften()));

    // Player ids are unique over all teams.
    Z.SetAuswahl(0);
    // Player ids 0 and 1 belong to different teams, yet the next id for the first team is 2,
    // because ids are counted over all teams.
    EXPECT_EQ(Z.NeueSpielerId(), 2);
    ASSERT_TRUE(Z.SpielerHinzufuegen(NeuerSpieler("Eva", "Abel", "2")));
    EXPECT_EQ(Z.NeueSpielerId(), 3);
    R.SkriptErledigt();
}

TEST(StammdatenMannschaften, SpielerGrenzeUndNummern) {
    TTestTurnier T;
    const int32_t Id = T.Mannschaft("Adler", 1, false, false, "V");
    for (int32_t i = 0; i < 5; ++i)
        T.Spieler(Id, i, "V" + std::to_string(i), "N" + std::to_string(i), "A" + std::to_string(i));
    TSkriptRueckfragen R;
    TMannschaftenZustand Z(T.Daten().Mannschaften, R);
    EXPECT_EQ(Z.SpielerAuswahl(), 0);

    // Numbers compare without case, so a3 clashes with A3. A blank number is refused, and the
    // third player is stored trimmed.
    EXPECT_FALSE(Z.SpielerHinzufuegen(NeuerSpieler("Eva", "Abel", "a3")));
    EXPECT_FALSE(Z.SpielerHinzufuegen(NeuerSpieler("Eva", "Abel", "  ")));
    ASSERT_TRUE(Z.SpielerHinzufuegen(NeuerSpieler(" Eva ", " Abel", " 10 ")));
    // Players sort by last name, then first name, so the new player lands in row 0, and the team
    // row's last column now shows 6.
    EXPECT_EQ(Z.SpielerAuswahl(), 0); // in name order, first
    EXPECT_EQ(Z.SpielerZeilen()[0], (std::vector<std::string>{"Abel Eva", "10"}));
    EXPECT_EQ(Z.Zeile(0).back(), "6");
    // Six players is the limit, so a seventh is refused with a message.
    EXPECT_FALSE(Z.SpielerHinzufuegen(NeuerSpieler("Max", "Mohr", "77")));

    // Editing keeps the own number even in another case.
    Z.SetSpielerAuswahl(1);
    // The player in row 1 holds A0, and editing may keep that number in another case.
    ASSERT_TRUE(Z.SpielerBearbeiten(NeuerSpieler("Vera", "N0", "a0")));
    EXPECT_EQ(Z.SpielerZeilen()[Z.SpielerAuswahl()], (std::vector<std::string>{"N0 Vera", "a0"}));

    // Row 5 is the last in name order, so after the removal the selection moves to row 4.
    Z.SetSpielerAuswahl(5);
    R.Antworten(true);
    ASSERT_TRUE(Z.SpielerEntfernen());
    EXPECT_EQ(Z.SpielerAuswahl(), 4);
    EXPECT_THAT(R.Texte(TRueckfrageArt::Information),
                ElementsAre("Die Nummer bzw. das Kürzel \"a3\" existiert bereits!",
                            "Bitte gib eine Spielernummer oder ein Kürzel ein.",
                            "Die maximale Spieleranzahl von 6 wurde erreicht!"));
    EXPECT_THAT(R.Texte(TRueckfrageArt::JaNein),
                ElementsAre("Möchtest du den Spieler \"Nr./Kürzel A4 N4 V4\" wirklich entfernen?"));
    EXPECT_THAT(R.Ansagen(), ElementsAre("Spieler \"Nr./Kürzel 10 Abel Eva\" hinzugefügt.",
                                         "Spieler \"Nr./Kürzel a0 N0 Vera\" geändert.",
                                         "Spieler \"Nr./Kürzel A4 N4 V4\" entfernt."));
    R.SkriptErledigt();
}

TEST(StammdatenMannschaften, NationEinschaltenVerlangtJedeNation) {
    TTestTurnier T;
    T.Mannschaft("Adler", 1, false, false, "V");
    T.Mannschaft("Biber", 1, false, true, "V");
    T.Mannschaft("Dachse", 1, false, true, "V");
    {
        // Only Adler gets a nation; the two women's teams have none.
        TMannschaftRec Adler = T.Daten().Mannschaften.Get(0);
        Adler.Nation = "AUT";
        T.Daten().Mannschaften.Put(0, Adler);
    }
    TSkriptRueckfragen R;
    TMannschaftenZustand Z(T.Daten().Mannschaften, R);
    Z.SetFilter(TKategorieFilter::Herren);

    // Switching nation on inserts its column after the club and informs about the two teams
    // without one. It also resets the filter to all and selects the first of those teams.
    Z.SetNationS(true);
    EXPECT_TRUE(Z.NationS());
    EXPECT_THAT(Z.Spalten(), ElementsAre(TMannschaftSpalte::Name, TMannschaftSpalte::Verein,
                                         TMannschaftSpalte::Nation, TMannschaftSpalte::Kategorie,
                                         TMannschaftSpalte::Gruppe, TMannschaftSpalte::Spieler));
    ASSERT_EQ(R.Texte(TRueckfrageArt::Information).size(), 1u);
    EXPECT_THAT(
        R.Texte(TRueckfrageArt::Information)[0],
        StartsWith("Bei 2 Mannschaften fehlt die Nation.\r\n\r\nWenn du \"Nation verwenden\" aktivierst"));
    EXPECT_EQ(Z.Filter(), TKategorieFilter::Alle);
    EXPECT_EQ(AuswahlName(Z), "Biber");

    const auto NationSetzen = [&](const std::string& ANation) {
        return Z.MannschaftBearbeiten(
            MannschaftSetzen([&](TMannschaftBearbeitenZustand& D) { D.SetNation(ANation); }));
    };
    Z.SetAuswahl(0);
    // Pruefen fails while a nation is missing, warns with the count and selects the first team
    // that lacks one.
    EXPECT_FALSE(Z.Pruefen());
    EXPECT_EQ(AuswahlName(Z), "Biber");
    EXPECT_FALSE(NationSetzen("  ")); // OK stays disabled
    // After Biber gets GER, the check still fails and moves to Dachse. After SUI it passes.
    ASSERT_TRUE(NationSetzen("GER"));
    EXPECT_FALSE(Z.Pruefen());
    EXPECT_EQ(AuswahlName(Z), "Dachse");
    ASSERT_TRUE(NationSetzen("SUI"));
    EXPECT_TRUE(Z.Pruefen());
    const auto Warnungen = R.Texte(TRueckfrageArt::Warnung);
    ASSERT_EQ(Warnungen.size(), 2u);
    EXPECT_THAT(Warnungen[0],
                StartsWith("Bei 2 Mannschaften fehlt die Nation.\r\n\r\nWenn \"Nation verwenden\""));
    EXPECT_THAT(Warnungen[1], StartsWith("Bei 1 Mannschaft fehlt die Nation."));
    // With nation on, the display name adds the nation in brackets.
    EXPECT_EQ(MannschaftAnzeigename(Z.Mannschaften().Get(Z.Gezeigt(Z.Auswahl())), true), "Dachse (SUI)");

    // The clubs: switched off and on again with one team lacking a club.
    Z.SetVereinS(false);
    // While clubs are off, the club field is inactive and may be cleared. Switching clubs on again
    // informs about the team without one, and the next check fails with a warning.
    ASSERT_TRUE(Z.MannschaftBearbeiten(MannschaftSetzen([](TMannschaftBearbeitenZustand& D) {
        EXPECT_FALSE(D.VereinAktivS());
        D.SetVerein("");
    })));
    Z.SetVereinS(true);
    EXPECT_THAT(R.Texte(TRueckfrageArt::Information).back(),
                StartsWith("Bei 1 Mannschaft fehlt der Verein."));
    EXPECT_FALSE(Z.Pruefen());
    EXPECT_THAT(R.Texte(TRueckfrageArt::Warnung).back(), StartsWith("Bei 1 Mannschaft fehlt der Verein."));
}

TEST(StammdatenMannschaften, VorschlaegeUndAnzeigenamen) {
    TTestTurnier T;
    T.Mannschaft("Adler", 1, false, false, "tv Nord");
    T.Mannschaft("adler", 1, false, true, "TV Nord ");
    T.Mannschaft("Biber", 1, false, false, " ");
    TSkriptRueckfragen R;
    // Edit state for a new team over the existing list, with clubs in use.
    TMannschaftBearbeitenZustand Z(TMannschaftRec{}, T.Daten().Mannschaften, true, R);
    EXPECT_EQ(Z.Titel(), "Mannschaft hinzufügen");
    // Suggestions drop duplicates compared trimmed and without case. They keep the first spelling
    // and skip blank entries.
    EXPECT_THAT(Z.NamenVorschlaege(), ElementsAre("Adler", "Biber"));
    EXPECT_THAT(Z.VereinVorschlaege(), ElementsAre("tv Nord"));
    EXPECT_EQ(Z.GruppenIndex(), 0);
    EXPECT_FALSE(Z.OkMoeglichS());
    // With nothing filled, this announces the name as missing. Once the name is set, the club
    // becomes the first missing field.
    Z.PflichtfeldMelden();
    Z.SetName("Neu");
    EXPECT_EQ(Z.ErstesLeeresPflichtfeld(), TMannschaftBearbeitenZustand::fVerein); // the club is used
    Z.PflichtfeldMelden();
    Z.SetVerein("V");
    EXPECT_TRUE(Z.OkMoeglichS());
    Z.PflichtfeldMelden();
    // A refused OK names the blank field; with nothing missing nothing is said.
    EXPECT_THAT(R.Ansagen(), ElementsAre("Name fehlt: bitte ausfüllen.", "Verein fehlt: bitte ausfüllen."));
    // Group index 0 stands for group 1.
    EXPECT_EQ(Z.Daten().Gruppe, 1);

    struct TFall {
        std::string Nation;
        bool GastS, NationS;
        std::string Erwartet;
    };
    // The nation shows only when nation is on and the team has one. The guest mark shows either
    // way, after the nation.
    for (const TFall& F : std::vector<TFall>{{"AUT", false, true, "Adler (AUT)"},
                                             {"AUT", true, true, "Adler (AUT, Gast)"},
                                             {"AUT", true, false, "Adler (Gast)"},
                                             {"", false, true, "Adler"}}) {
        TMannschaftRec M;
        M.Name = "Adler";
        M.Nation = F.Nation;
        M.GastS = F.GastS;
        EXPECT_EQ(MannschaftAnzeigename(M, F.NationS), F.Erwartet);
    }
    // A player's display name is the last name, then the first name, prefixed with the number or
    // short code when one is set.
    EXPECT_EQ(SpielerAnzeigename({1, "Eva", "Abel", "", ""}), "Abel Eva");
    EXPECT_EQ(SpielerAnzeigename({1, "Eva", "Abel", "K", ""}), "Nr./Kürzel K Abel Eva");
}

TEST(StammdatenMannschaften, TexteKommenAusDerSprachtabelle) {
    // Labels come from the language table, and & marks a label's access key.
    const auto M = MannschaftenTexte();
    EXPECT_THAT(M.Filter, ElementsAre("&Alle", "&Herren", "&Damen"));
    EXPECT_EQ(M.MannschaftenListe, "Mannschaften");
    EXPECT_EQ(M.MenueHinzufuegen, "&Hinzufügen...");
    EXPECT_THAT(MannschaftTexte().Gruppen, ElementsAre("Gruppe &1", "Gruppe &2"));
    EXPECT_EQ(MannschaftSpaltenTitel(TMannschaftSpalte::Spieler), "Spieler");
    EXPECT_THAT(HallenTexte().Spalten, ElementsAre("Halle", "Name", "Verwendet", "Finale"));
    EXPECT_THAT(HalleTexte().FinaleWerte, ElementsAre("Kein", "Herren", "Damen", "Herren und Damen"));
}

} // namespace
} // namespace rundora

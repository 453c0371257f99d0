/*
 * Checks the build command, which turns tournament JSON into a .rdx file. It covers refusals for
 * team limits, malformed or out-of-range fields and failed saves, as well as the defaults filled
 * in for missing fields. The fixture writes the input to ein.json and builds aus.rdx, and results
 * are read back as JSON through show. Status 1 marks a refusal by the tournament's rules and
 * status 2 a faulty input or a file problem. The refusal tests also check that no aus.rdx is left
 * behind.
 */
#include "CliLauf.h"
#include "cli/Base64.h"
#include "cli/TurnierJson.h"

namespace rundora::test {
namespace {

class Build : public CliTest {
protected:
    // Removing aus.rdx first lets the later existence checks tell whether this very run wrote the
    // file.
    TLauf BuildAus(const std::string& AJson) const {
        DateiSchreiben(Pfad("ein.json"), AJson);
        std::filesystem::remove(Pfad("aus.rdx"));
        return Starten({"build", "ein.json", "-o", "aus.rdx"});
    }

    // A failed show is only recorded through EXPECT, so parsing still runs; on empty output the
    // parse then throws.
    TJson ShowVon(const std::string& ADatei) const {
        const auto Show = Starten({"show", ADatei});
        EXPECT_EQ(Show.Status, 0) << Show.Fehler;
        return TJson::parse(Show.Ausgabe);
    }
};

// Ids run from 0. The first AHerren teams get DamenS false and the rest true, wrapped under
// Mannschaften.Mannschaften as build expects.
std::string Mannschaften(int AHerren, int ADamen) {
    TJson Liste = TJson::array();
    for (int i = 0; i < AHerren + ADamen; ++i) {
        Liste.push_back({{"Id", i}, {"Name", "Team " + std::to_string(i)}, {"DamenS", i >= AHerren}});
    }
    return TJson({{"Mannschaften", {{"Mannschaften", Liste}}}}).dump();
}

TEST_F(Build, TeamGrenzenWeisenMitIhremTextAb) {
    struct TFall {
        std::string Name;
        std::string Json;
        std::string Meldung;
    };
    // Each category allows 18 teams and the whole tournament 36. With 18 men and 19 women, the
    // 37th team breaks both limits, and the message reported is the one for the total.
    const std::vector<TFall> Faelle = {
        {"19 Herren", Mannschaften(19, 0), "Für Herren sind höchstens 18 Mannschaften zulässig!"},
        {"19 Damen", Mannschaften(3, 19), "Für Damen sind höchstens 18 Mannschaften zulässig!"},
        {"37 in allen", Mannschaften(18, 19), "Die maximale Gesamtzahl von 36 Mannschaften wurde erreicht!"},
    };
    for (const auto& Fall : Faelle) {
        SCOPED_TRACE(Fall.Name);
        const auto Lauf = BuildAus(Fall.Json);
        EXPECT_EQ(Lauf.Status, 1);
        // rfind at position 0 checks that stderr starts with the message line.
        EXPECT_EQ(Lauf.Fehler.rfind(Fall.Meldung + "\n", 0), 0u) << Lauf.Fehler;
        EXPECT_FALSE(std::filesystem::exists(Pfad("aus.rdx")));
    }
}

TEST_F(Build, DieAbgelehnteMannschaftWirdGenannt) {
    // 36 teams, 18 of each category, are fine; a 37th with a new id breaks the total.
    auto J = TJson::parse(Mannschaften(18, 18));
    ASSERT_EQ(BuildAus(J.dump()).Status, 0);
    // Id 99 is new, so the team is added rather than replacing one. It is entry [36] of the input
    // list, which the message names.
    J["Mannschaften"]["Mannschaften"].push_back({{"Id", 99}, {"Name", "Zu viel"}, {"DamenS", true}});
    const auto Lauf = BuildAus(J.dump());
    EXPECT_EQ(Lauf.Status, 1);
    EXPECT_NE(Lauf.Fehler.find("Die maximale Gesamtzahl von 36 Mannschaften wurde erreicht!"),
              std::string::npos)
        << Lauf.Fehler;
    EXPECT_NE(Lauf.Fehler.find("\"Zu viel\" (Feld \"Mannschaften.Mannschaften[36]\")"), std::string::npos)
        << Lauf.Fehler;
}

TEST_F(Build, EineMannschaftMitVorhandenerIdErsetztDieAlte) {
    auto J = TJson::parse(Mannschaften(18, 0));
    // Id 4 already belongs to "Team 4", so the new entry takes its place and the count stays at
    // 18. Without DamenS it counts as a men's team.
    J["Mannschaften"]["Mannschaften"].push_back({{"Id", 4}, {"Name", "Ersatz"}});
    const auto Lauf = BuildAus(J.dump());
    ASSERT_EQ(Lauf.Status, 0) << Lauf.Fehler;
    const auto Liste = ShowVon("aus.rdx")["Mannschaften"]["Mannschaften"];
    EXPECT_EQ(Liste.size(), 18u);
    // Show lists the replacement first, ahead of the "Team" names.
    EXPECT_EQ(Liste[0]["Name"], "Ersatz");
    EXPECT_EQ(Liste[0]["Id"], 4);
}

// Field errors name the full path, list indexes included. Duplicate keys, a non-object top level,
// wrong types, unknown names, ranges, unknown enum names (with the allowed ones listed) and wrong
// list lengths are refused with status 2. Only the overlong Name, limited to 65535 bytes, is a
// rules refusal with status 1.
TEST_F(Build, FehlerhafteEingabenNennenDasFeld) {
    struct TFall {
        std::string Json;
        int Status;
        std::string Meldung; // the whole first line of stderr
    };
    const std::vector<TFall> Faelle = {
        {"{\"Name\": }", 2, "Die Datei \"ein.json\" enthält kein gültiges JSON (Zeile 1, Spalte 10)."},
        {"{\n  \"Name\": \"a\",\n  \"Zeit\": \"b\"\n", 2,
         "Die Datei \"ein.json\" enthält kein gültiges JSON (Zeile 4, Spalte 1)."},
        {"", 2, "Die Datei \"ein.json\" enthält kein gültiges JSON (Zeile 1, Spalte 1)."},
        {"{\"Name\": \"\xC3\x28\"}", 2,
         "Die Datei \"ein.json\" enthält kein gültiges JSON (Zeile 1, Spalte 12)."},
        {"{\"Name\": \"a\", \"Name\": \"b\"}", 2,
         "Die Datei \"ein.json\" enthält den Schlüssel \"Name\" mehrfach im selben Objekt."},
        {"[]", 2, "Die oberste Ebene muss ein JSON-Objekt sein."},
        {"{\"Name\": 5}", 2, "Feld \"Name\": ein Text erwartet."},
        {"{\"Mannschaft\": {}}", 2, "Feld \"Mannschaft\" ist unbekannt."},
        {R"({"Mannschaften": {"Mannschaften": [{"Spieler": [{"Vornahme": "X"}]}]}})", 2,
         "Feld \"Mannschaften.Mannschaften[0].Spieler[0].Vornahme\" ist unbekannt."},
        {R"({"Mannschaften": {"Mannschaften": [{"DamenS": 1}]}})", 2,
         "Feld \"Mannschaften.Mannschaften[0].DamenS\": true oder false erwartet."},
        {R"({"Mannschaften": {"Mannschaften": [{"Gruppe": 0}]}})", 2,
         "Feld \"Mannschaften.Mannschaften[0].Gruppe\": 0 liegt nicht im Bereich 1 bis 2."},
        {R"({"Mannschaften": []})", 2, "Feld \"Mannschaften\": ein Objekt erwartet."},
        {R"({"Hallen": {}})", 2, "Feld \"Hallen\": eine Liste erwartet."},
        {R"({"Hallen": [{"Id": 2.5}]})", 2, "Feld \"Hallen[0].Id\": eine ganze Zahl erwartet."},
        {R"({"Hallen": [{"Id": 3000000000}]})", 2,
         "Feld \"Hallen[0].Id\": 3000000000 liegt nicht im Bereich -2147483648 bis 2147483647."},
        {R"({"Hallen": [{"Verwendet": "hvKinder"}]})", 2,
         "Feld \"Hallen[0].Verwendet\": unbekannter Wert \"hvKinder\" (zulässig: hvHerren, hvDamen, "
         "hvGemeinsam)."},
        {R"({"Spielplan": {"Spiele": [{"Runde": "rtViertelfinale"}]}})", 2,
         "Feld \"Spielplan.Spiele[0].Runde\": unbekannter Wert \"rtViertelfinale\" (zulässig: rtPunkterunde, "
         "rtHinRueck, rtGruppenspiele, rtZwischenrunde, rtPlatzierung, rtHalbfinale, rtFinale, rtPlatz3)."},
        {R"({"Spielplan": {"Spiele": [{"SpielStatus": 1}]}})", 2,
         "Feld \"Spielplan.Spiele[0].SpielStatus\": ein Text erwartet."},
        {R"({"Spielplan": {"Spiele": [{"Tore": [1, 2, 3]}]}})", 2,
         "Feld \"Spielplan.Spiele[0].Tore\": eine Liste mit genau 2 Einträgen erwartet."},
        {R"({"Spielplan": {"Spiele": [{"Tore": [1, "2"]}]}})", 2,
         "Feld \"Spielplan.Spiele[0].Tore[1]\": eine ganze Zahl erwartet."},
        {R"({"Spielplan": {"Spiele": [{"Zeit": "09:00"}]}})", 2,
         "Feld \"Spielplan.Spiele[0].Zeit\": eine Zahl erwartet."},
        {R"({"Spielplan": {"Spiele": [{"Spielertore": [[], [{"Tore": 1}]]}]}})", 2,
         "Feld \"Spielplan.Spiele[0].Spielertore[1][0].Id\" fehlt."},
        {R"({"Spielplan": {"TabellenEntscheidungen": [{"Id1": 1, "Id2": 2}]}})", 2,
         "Feld \"Spielplan.TabellenEntscheidungen[0].GewinnerId\" fehlt."},
        {R"({"Spielplan": {"PunkteSieg": 4}})", 2,
         "Feld \"Spielplan.PunkteSieg\": 4 liegt nicht im Bereich 2 bis 3."},
        {R"({"Spielplan": {"TurniertageAnzahl": 10}})", 2,
         "Feld \"Spielplan.TurniertageAnzahl\": 10 liegt nicht im Bereich 1 bis 9."},
        {R"({"Spielplan": {"AktEinstellungen": [{}]}})", 2,
         "Feld \"Spielplan.AktEinstellungen\": eine Liste mit genau 2 Einträgen erwartet."},
        {R"({"Spielplan": {"PlanEinstellungen": [{}, {"Minuten": 31}]}})", 2,
         "Feld \"Spielplan.PlanEinstellungen[1].Minuten\": 31 liegt nicht im Bereich 1 bis 30."},
        {R"({"Spielplan": {"AktEinstellungen": [{}, {"Finaltyp": "ftViertelfinale"}]}})", 2,
         "Feld \"Spielplan.AktEinstellungen[1].Finaltyp\": unbekannter Wert \"ftViertelfinale\" (zulässig: "
         "ftHalbfinale, ftFinale, ftKein)."},
        {R"({"TurnierLogoDaten": "iVBOR!=="})", 2, "Feld \"TurnierLogoDaten\": kein gültiger Base64-Text."},
        {"{\"Name\": \"" + std::string(65536, 'x') + "\"}", 1,
         "Feld \"Name\": Text zu lang (höchstens 65535 Bytes)."},
        // Numbers beyond a double: our text with the field, never the library's.
        {R"({"Name": 1e400})", 2, "Feld \"Name\": Die Zahl ist zu groß, um dargestellt zu werden."},
        {R"({"Hallen": [{}, {"Name": "a", "Id": -1e999}]})", 2,
         "Feld \"Hallen[1].Id\": Die Zahl ist zu groß, um dargestellt zu werden."},
        {R"({"Spielplan": {"Spiele": [{"Tore": [[0], 1e400]}]}})", 2,
         "Feld \"Spielplan.Spiele[0].Tore[1]\": Die Zahl ist zu groß, um dargestellt zu werden."},
        {"1e400", 2, "Die oberste Ebene muss ein JSON-Objekt sein."},
        // Values the file's reader would refuse are refused before anything is written.
        {R"({"Spielplan": {"Spiele": [{"Zeit": 3000000}]}})", 2,
         "Feld \"Spielplan.Spiele[0].Zeit\": 3000000 liegt nicht im Bereich -2958466 bis 2958466."},
        {R"({"Spielplan": {"AktEinstellungen": [{}, {"Ende": -1e300}]}})", 2,
         "Feld \"Spielplan.AktEinstellungen[1].Ende\": -1e+300 liegt nicht im Bereich -2958466 bis 2958466."},
        {R"({"TurnierLogoDateiname": "a.png", "TurnierLogoDaten": "AQID"})", 2,
         "Feld \"TurnierLogoFormat\": Logodaten brauchen ein Format (png, jpg, jpeg oder bmp)."},
    };
    // Numbers too large for a double are reported before the type checks. In "Tore": [[0], 1e400]
    // the list at index 0 is never named, and a lone 1e400 at the top level is refused as not
    // being an object.
    for (const auto& Fall : Faelle) {
        // The trace shows at most 100 characters, since one input holds a 65536-byte name.
        SCOPED_TRACE(Fall.Json.substr(0, 100));
        const auto Lauf = BuildAus(Fall.Json);
        EXPECT_EQ(Lauf.Status, Fall.Status);
        // The whole of stderr is compared: exactly one line with no usage text, and stdout stays
        // empty.
        EXPECT_EQ(Lauf.Fehler, Fall.Meldung + "\n");
        EXPECT_EQ(Lauf.Ausgabe, "");
        EXPECT_FALSE(std::filesystem::exists(Pfad("aus.rdx")));
    }
}

TEST_F(Build, EinZuGrossesLogoWirdMitDemTextDesLogosAbgelehnt) {
    // The logo is one byte more than 10485760 (10 × 1024 × 1024), just over the 10 MB the message
    // names. The format is given so that the refusal comes from the size, not from the
    // missing-format rule.
    const std::vector<uint8_t> Logo(10485761, 0x42);
    const auto Lauf =
        BuildAus(TJson({{"TurnierLogoFormat", "png"}, {"TurnierLogoDaten", Base64Kodieren(Logo)}}).dump());
    // An oversized logo is a rules refusal, status 1, unlike the invalid Base64 text, which gets
    // status 2.
    EXPECT_EQ(Lauf.Status, 1);
    EXPECT_EQ(Lauf.Fehler,
              "Feld \"TurnierLogoDaten\": Das Turnierlogo ist zu groß. Bitte wähle eine Datei mit "
              "maximal 10 MB aus.\n");
    EXPECT_FALSE(std::filesystem::exists(Pfad("aus.rdx")));
}

TEST_F(Build, EinLeeresObjektErgibtDasGeleerteTurnier) {
    // An empty object gives exactly the bytes that a default-constructed TDaten saves.
    ASSERT_EQ(BuildAus("{}").Status, 0);
    TDaten Leer;
    ASSERT_TRUE(Leer.SaveToFile(Pfad("leer.rdx")));
    EXPECT_TRUE(BytesGleich(DateiLesen(Pfad("aus.rdx")), DateiLesen(Pfad("leer.rdx"))));
}

TEST_F(Build, FehlendeFelderNehmenIhreVorgaben) {
    const auto Lauf = BuildAus(R"({
        "Hallen": [{"Name": "Halle"}, {"Id": 0, "Name": "Erste"}],
        "Mannschaften": {"Mannschaften": [
            {"Name": "Berg", "Spieler": [{"Nachname": "Zett"}, {"Id": 0, "Nachname": "Alpha"}]},
            {"Name": "Au"},
            {"Id": 0, "Name": "Chor", "DamenS": true}]},
        "Spielplan": {
            "AktEinstellungen": [{"Minuten": 25}, {}],
            "Spiele": [{"IdM1": 1}, {"Id": 0, "SpielNr": 7}],
            "TabellenEntscheidungen": [{"Id1": 1, "Id2": 2, "GewinnerId": -1}]}})");
    ASSERT_EQ(Lauf.Status, 0) << Lauf.Fehler;
    const auto J = ShowVon("aus.rdx");

    // Missing ids take the smallest id that no given one uses, in input order.
    EXPECT_EQ(J["Hallen"],
              TJson::parse(R"([{"Id": 1, "Name": "Halle", "Verwendet": "hvHerren", "Finale": "hfKein"},
                                            {"Id": 0, "Name": "Erste", "Verwendet": "hvHerren", "Finale": "hfKein"}])"));
    // The team list flags default to NationS false and VereinS true.
    EXPECT_EQ(J["Mannschaften"]["NationS"], false);
    EXPECT_EQ(J["Mannschaften"]["VereinS"], true);
    const auto& Teams = J["Mannschaften"]["Mannschaften"];
    ASSERT_EQ(Teams.size(), 3u);
    // Teams come back in name order, Au first. Au gets id 2 because Chor holds 0 and Berg, earlier
    // in the input, took 1. Omitted fields take the defaults shown: empty texts, men, no guest,
    // group 1 and no players.
    EXPECT_EQ(Teams[0], TJson::parse(R"({"Id": 2, "Nation": "", "Verein": "", "Name": "Au", "DamenS": false,
                                         "GastS": false, "Gruppe": 1, "Spieler": []})"));
    // Players are sorted by AddSpieler; ids are unique across all teams.
    EXPECT_EQ(Teams[1]["Id"], 1);
    // Zett is given first without an id and gets 1, because Alpha already holds 0.
    EXPECT_EQ(Teams[1]["Spieler"], TJson::parse(R"([
        {"Id": 0, "Vorname": "", "Nachname": "Alpha", "Nummer": "", "Daten": ""},
        {"Id": 1, "Vorname": "", "Nachname": "Zett", "Nummer": "", "Daten": ""}])"));
    EXPECT_EQ(Teams[2]["Name"], "Chor");

    const auto& Plan = J["Spielplan"];
    // The plan defaults are 2 points for a win, finals not kept together and one tournament day.
    EXPECT_EQ(Plan["PunkteSieg"], 2);
    EXPECT_EQ(Plan["FinalspieleZusammenhaltenS"], false);
    EXPECT_EQ(Plan["TurniertageAnzahl"], 1);
    // The expected settings come from the default tournament's men's entry, so the test follows
    // any change to the defaults. For men only Minuten 25 differs, and the empty women's entry
    // equals the default.
    const auto Vorgabe = TurnierNachJson(TDaten{})["Spielplan"]["AktEinstellungen"][0];
    auto Herren = Vorgabe;
    Herren["Minuten"] = 25;
    EXPECT_EQ(Plan["AktEinstellungen"], TJson::array({Herren, Vorgabe}));
    // Without plan settings the plan follows the current ones, as after Clear.
    EXPECT_EQ(Plan["PlanEinstellungen"], Plan["AktEinstellungen"]);

    ASSERT_EQ(Plan["Spiele"].size(), 2u);
    // The match given only IdM1 gets id 1, because 0 is taken by the other match, and number 1.
    // Every other field shows its default, with -1 for the missing second team and hall.
    EXPECT_EQ(Plan["Spiele"][0], TJson::parse(R"({"Id": 1, "SpielNr": 1, "Zeit": 0.0, "IdM1": 1, "IdM2": -1,
        "IdHalle": -1, "Runde": "rtPunkterunde", "SpielStatus": "ssOffen", "Spielverlauf": "svNormal",
        "AbnormaleMannschaft": 0, "BevorzugteMannschaft": 0, "Tore": [0, 0], "VerlaengerungTore": [0, 0],
        "FreiwurfTreffer": [0, 0], "Spielertore": [[], []], "TischprotokollNeuS": false,
        "MannschaftsplanNeuS": [false, false]})"));
    // A match without number gets the next one when it is added, as in a file load.
    EXPECT_EQ(Plan["Spiele"][1]["SpielNr"], 7);
    // DamenS and Auswahl default to false and 0, and a GewinnerId of -1 is kept as given.
    EXPECT_EQ(Plan["TabellenEntscheidungen"],
              TJson::parse(R"([{"DamenS": false, "Auswahl": 0, "Id1": 1, "Id2": 2, "GewinnerId": -1}])"));
}

TEST_F(Build, EinFehlgeschlagenesSpeichernMeldetDateiUndGrund) {
    DateiSchreiben(Pfad("ein.json"), "{}");
    // Saving into the folder "fehlt" fails because it does not exist. That is status 2, with the
    // reason on a second line.
    const auto Lauf = Starten({"build", "ein.json", "-o", "fehlt/aus.rdx"});
    EXPECT_EQ(Lauf.Status, 2);
    EXPECT_EQ(Lauf.Fehler, "Die Datei \"fehlt/aus.rdx\" konnte nicht gespeichert werden!\nDie Datei oder der "
                           "Ordner ist nicht vorhanden.\n");
}

TEST_F(Build, EineFehlendeEingabedateiKannNichtGeoeffnetWerden) {
    // A missing input file gives status 2 and a one-line message.
    const auto Lauf = Starten({"build", "fehlt.json", "-o", "aus.rdx"});
    EXPECT_EQ(Lauf.Status, 2);
    EXPECT_EQ(Lauf.Fehler, "Die Datei \"fehlt.json\" konnte nicht geöffnet werden!\n");
}

} // namespace
} // namespace rundora::test

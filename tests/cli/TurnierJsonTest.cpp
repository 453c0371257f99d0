/*
 * Checks the Base64 helpers and the conversion between a tournament and JSON that the show and
 * build commands rely on. The Base64 cases cover encoding and decoding at each padding length and
 * the rejection of any non-canonical text. Match times go through JSON text and back and must keep
 * every bit. VollesTurnier builds a tournament with no field at its default. It is saved, dumped
 * with show, rebuilt with build and must come back byte for byte, and the JSON from show is also
 * checked for field names and for enum values written as names.
 */
#include "cli/TurnierJson.h"
#include "CliLauf.h"
#include "cli/Base64.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace rundora::test {
namespace {

TEST(Base64, KodiertUndDekodiertDieBeispieleDesStandards) {
    // Lengths 0 to 6 cover no padding and one or two padding characters. The last case holds bytes
    // above 0x7F and a zero byte, which is why the string is built with an explicit length of 3.
    const std::vector<std::pair<std::string, std::string>> Faelle = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {std::string("\xff\xfe\x00", 3), "//4A"},
    };
    for (const auto& [Klartext, Kodiert] : Faelle) {
        SCOPED_TRACE(Kodiert);
        const std::vector<uint8_t> Bytes(Klartext.begin(), Klartext.end());
        EXPECT_EQ(Base64Kodieren(Bytes), Kodiert);
        EXPECT_EQ(Base64Dekodieren(Kodiert), Bytes);
    }
}

TEST(Base64, WeistAllesAusWasNichtKanonischIst) {
    // Rejected are missing or extra padding, leftover bits that are not zero (Zh==, Zm9=), data
    // after or inside the padding, characters outside the alphabet, spaces and line breaks, and
    // the URL-safe characters - and _.
    for (const std::string Text :
         {"Zg=", "Zg", "Z===", "Zh==", "Zm9=", "Zg==Zg==", "Zm9v!", "Zm 9v", "Zm9v\n", "Z=g=", "Zm-_"}) {
        SCOPED_TRACE(Text);
        EXPECT_FALSE(Base64Dekodieren(Text).has_value());
    }
}

// Compares the stored bits, so -0.0 differs from 0.0, which == would treat as equal.
bool BitGleich(double A, double B) {
    return std::memcmp(&A, &B, sizeof A) == 0;
}

TEST(TurnierJson, ZahlenUeberstehenDenWegDurchDenText) {
    // Times are doubles in the file; the JSON text must give back every bit.
    for (const double Wert : {0.0, -0.0, 0.1 + 0.2, 1.0 / 3.0, 5e-324, 0.9999999999999999, 8.999999999999998,
                              2958466.0, -2958466.0, -1.5}) {
        // -0.0 and the subnormal 5e-324 test the sign and the smallest exponent. 0.1 + 0.2 and 1/3
        // have no short decimal form, so the dump must write enough digits to read back the same
        // double.
        SCOPED_TRACE(Wert);
        TDaten Daten;
        TSpielRec Spiel;
        Spiel.Zeit = Wert;
        Daten.Spielplan.Add(Spiel);
        // dump() produces text and TJson::parse reads it again, so the value really passes through
        // decimal digits.
        const auto Text = TurnierNachJson(Daten).dump();
        TDaten Zurueck;
        TurnierAusJson(TJson::parse(Text), Zurueck);
        EXPECT_TRUE(BitGleich(Zurueck.Spielplan.Get(0).Zeit, Wert));
    }
}

// A tournament in which every field holds a value other than its default, so that a field that
// show forgets or build ignores changes the saved bytes.
TDaten VollesTurnier() {
    TDaten D;
    // The name mixes characters JSON must escape (quote, backslash, tab, CR, LF) with multi-byte
    // UTF-8 text.
    D.Name = "Pokal \"Süd\" \\ Ω 🏐\tmit\r\nZeilen";
    D.Zeit = "1.–3. Mai";
    // The explicit length 18 takes the whole literal, including the control byte 0x01 that JSON
    // has to escape.
    D.Veranstalter = std::string("Verein\x01 ohne Namen", 18);
    std::vector<uint8_t> Logo(300);
    // i * 7 wraps past 255 when cast to a byte, so the 300 logo bytes take many different values
    // rather than a plain count.
    for (std::size_t i = 0; i < Logo.size(); ++i) {
        Logo[i] = static_cast<uint8_t>(i * 7);
    }
    D.SetTurnierLogo("logo.bmp", "bmp", Logo);

    // Hall ids 5, 0 and 7 are neither ordered nor dense, and the third hall has an empty name.
    D.Hallen.Add({5, "Halle Ost", THalleVerwendet::hvGemeinsam, THalleFinale::hfGemeinsam});
    D.Hallen.Add({0, "Halle West", THalleVerwendet::hvDamen, THalleFinale::hfDamen});
    D.Hallen.Add({7, "", THalleVerwendet::hvHerren, THalleFinale::hfHerren});

    D.Mannschaften.NationS = true;
    D.Mannschaften.VereinS = false;
    // The first team's id is the largest int32_t. Its players carry ids -5 and 40, which the
    // Spielertore entries of every match refer to.
    D.Mannschaften.Add({std::numeric_limits<int32_t>::max(),
                        "Österreich",
                        "SV Ä",
                        "Adler",
                        true,
                        true,
                        2,
                        {{-5, "Zoë", "Ärmel", "07", "Daten 1"}, {40, "Bea", "Zander", "", ""}}});
    D.Mannschaften.Add({3, "", "", "Bären", false, false, 1, {{1, "Max", "Muster", "1", ""}}});
    D.Mannschaften.Add({0, "Dänemark", "", "Café", false, true, 2, {}});

    // Each offset gives the four settings blocks different values in every varying field. The time
    // adds AVersatz/1440 to 0.1 + 0.2, which has no exact binary form.
    auto Einstellungen = [](int AVersatz) {
        TEinstellungen E;
        E.Spieltyp = AVersatz == 0 ? TSpieltyp::stMeisterschaft : TSpieltyp::stHinRueck;
        E.Zeit = 0.1 + 0.2 + AVersatz / 1440.0;
        E.Ende = 0.9999999999999999;
        E.Minuten = 30 - AVersatz;
        E.Finaltyp = AVersatz == 0 ? TFinaltyp::ftKein : TFinaltyp::ftFinale;
        E.HinRueckAnzahl = 9 - AVersatz;
        E.GruppenS = false;
        E.ZwischenrundeS = false;
        E.VorrundePlatzierungS = false;
        E.GastFolgerundenS = false;
        return E;
    };
    D.Spielplan.PunkteSieg = 3;
    D.Spielplan.FinalspieleZusammenhaltenS = true;
    D.Spielplan.TurniertageAnzahl = 9;
    D.Spielplan.AktEinstellungen = {Einstellungen(0), Einstellungen(1)};
    D.Spielplan.PlanEinstellungen = {Einstellungen(2), Einstellungen(3)};

    // Every value of the three match enumerations, with distinct numbers everywhere.
    for (int32_t i = 0; i < 8; ++i) {
        TSpielRec S;
        S.Id = 100 - i;
        S.SpielNr = 20 + i * 3;
        // Match 0 takes -0.0 and match 1 the smallest subnormal, the same edge values as the time
        // test.
        S.Zeit = i == 0 ? -0.0 : (i == 1 ? 5e-324 : i * 1.1);
        // Team and hall ids that match no stored team or hall have to be carried through show and
        // build unchanged.
        S.IdM1 = i == 2 ? -1103102 : 3;
        S.IdM2 = i == 3 ? std::numeric_limits<int32_t>::min() : 0;
        S.IdHalle = i == 4 ? -1 : 5;
        S.Runde = static_cast<TRundentyp>(i);
        S.SpielStatus = static_cast<TSpielStatus>(7 - i);
        S.Spielverlauf = static_cast<TSpielverlauf>(i % 4);
        S.AbnormaleMannschaft = i % 3;
        S.BevorzugteMannschaft = (i + 1) % 3;
        S.Tore = {i, i + 1};
        S.VerlaengerungTore = {i + 2, i + 3};
        S.FreiwurfTreffer = {i + 4, i + 5};
        S.Spielertore[0] = {{1, i + 6, i + 7, i + 8, i + 9, i + 10}};
        S.Spielertore[1] = {{-5, 1, 2, 3, 4, 5}, {40, 6, 7, 8, 9, 10}};
        S.TischprotokollNeuS = i % 2 == 0;
        S.MannschaftsplanNeuS = {i % 2 == 1, i % 3 == 0};
        D.Spielplan.Add(S);
    }
    // Decisions are taken as stored, even ones the rules would never make.
    D.Spielplan.TabellenEntscheidungAnhaengen({true, 500, 0, 3, -1});
    D.Spielplan.TabellenEntscheidungAnhaengen({false, 100, 3, 3, 77});
    D.Spielplan.TabellenEntscheidungAnhaengen({true, 500, 0, 3, 0});
    return D;
}

class VollesTurnierTest : public CliTest {};

TEST_F(VollesTurnierTest, JedesFeldUeberstehtShowUndBuildByteGleich) {
    auto Daten = VollesTurnier();
    ASSERT_TRUE(Daten.SaveToFile(Pfad("voll.rdx")));

    const auto Show = Starten({"show", "voll.rdx"});
    ASSERT_EQ(Show.Status, 0) << Show.Fehler;
    // build reads the JSON exactly as show printed it.
    DateiSchreiben(Pfad("voll.json"), Show.Ausgabe);
    const auto Build = Starten({"build", "voll.json", "-o", "neu.rdx"});
    ASSERT_EQ(Build.Status, 0) << Build.Fehler;

    // Comparing bytes means that any field show leaves out or build ignores falls back to its
    // default and changes the file.
    EXPECT_TRUE(BytesGleich(DateiLesen(Pfad("neu.rdx")), DateiLesen(Pfad("voll.rdx"))));
}

TEST_F(VollesTurnierTest, ShowNenntFelderUndWerteBeiIhrenNamen) {
    auto Daten = VollesTurnier();
    ASSERT_TRUE(Daten.SaveToFile(Pfad("voll.rdx")));
    const auto Show = Starten({"show", "voll.rdx"});
    ASSERT_EQ(Show.Status, 0) << Show.Fehler;

    // Values are looked up by field name, and enum values appear as enumerator names rather than
    // numbers.
    const auto J = TJson::parse(Show.Ausgabe);
    EXPECT_EQ(J["Name"], Daten.Name);
    EXPECT_EQ(J["TurnierLogoDaten"], Base64Kodieren(Daten.TurnierLogoDaten));
    EXPECT_EQ(J["Hallen"][0]["Verwendet"], "hvGemeinsam");
    EXPECT_EQ(J["Mannschaften"]["NationS"], true);
    // Teams in container order: sorted by name on loading.
    EXPECT_EQ(J["Mannschaften"]["Mannschaften"][0]["Name"], "Adler");
    EXPECT_EQ(J["Mannschaften"]["Mannschaften"][0]["Spieler"][0]["Nachname"], "Ärmel");
    // Match 5 was added with i = 5: Runde 5, SpielStatus 7 - 5 = 2 and Spielverlauf 5 % 4 = 1,
    // which show names rtHalbfinale, ssM1NichtAngetreten and svAnnuliert. Its side-0 scorer has
    // goals i + 6 to i + 10, that is 11 to 15.
    const auto& Spiel = J["Spielplan"]["Spiele"][5];
    EXPECT_EQ(Spiel["Runde"], "rtHalbfinale");
    EXPECT_EQ(Spiel["SpielStatus"], "ssM1NichtAngetreten");
    EXPECT_EQ(Spiel["Spielverlauf"], "svAnnuliert");
    EXPECT_EQ(Spiel["Tore"], TJson::array({5, 6}));
    EXPECT_EQ(Spiel["Spielertore"][0][0],
              TJson::parse(R"({"Id":1,"Tore":11,"VerlaengerungTore":12,"StrafwurfTore":13,"Eigentore":14,)"
                           R"("VerlaengerungEigentore":15})"));
    EXPECT_EQ(J["Spielplan"]["AktEinstellungen"][0]["Spieltyp"], "stMeisterschaft");
    EXPECT_EQ(J["Spielplan"]["TabellenEntscheidungen"].size(), 3u);
}

} // namespace
} // namespace rundora::test

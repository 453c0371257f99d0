/*
 * Helpers shared by the tournament-file tests: a scratch folder that removes itself, raw file
 * reading and writing, a content that sets every field, and conversions between a TDaten and a
 * TDateiInhalt. DatenFuellen turns a content into a tournament through the containers' Add calls,
 * and InhaltVon reads it back. A test can therefore build a tournament, save or compose it, load
 * it and compare the result with ErwarteGleich. RundreiseFehler and VerletzteRegel check any
 * loaded tournament without knowing what it should hold, which lets them judge damaged files. The
 * Beschreibung overloads print each record, so a failed comparison shows the differing fields.
 */
#pragma once

// What the tests of the tournament file share: a scratch folder, real files, a rich tournament
// and the conversions between a tournament and the content the file composer writes.

#include "DateiBauer.h"

#include "data/Daten.h"
#include "data/DatenDatei.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <sstream>
#include <string>

namespace rundora::test {

namespace fs = std::filesystem;

// The tests compare these load error texts character for character with what a failed load
// reports, so a change of wording in the reader has to be made here too.
inline const std::string TextUnvollstaendig = "Datei unvollständig";
inline const std::string TextLogo = "Das Turnierlogo konnte nicht gelesen werden.";
inline const std::string TextGesamt = "Die maximale Gesamtzahl von 36 Mannschaften wurde erreicht!";
inline const std::string TextHerren = "Für Herren sind höchstens 18 Mannschaften zulässig!";
inline const std::string TextDamen = "Für Damen sind höchstens 18 Mannschaften zulässig!";
// Only the beginning of this text is fixed; IstTextUnbekanntesFormat accepts any ending that fits
// its pattern.
inline const std::string TextFormatAnfang =
    "Das Dateiformat ist unbekannt!\r\nBitte installiere die neueste Version von ";

// The text must start with the fixed beginning, have at least two more characters and end in '.'.
// The bare beginning, or the beginning plus only ".", fails. rfind from position 0 can only match
// at the very start.
inline bool IstTextUnbekanntesFormat(const std::string& AText) {
    return AText.rfind(TextFormatAnfang, 0) == 0 && AText.size() > TextFormatAnfang.size() + 1 &&
           AText.back() == '.';
}

// A folder of its own under the system's temporary folder, removed with everything in it.
class TTempOrdner {
public:
    // Each name joins the steady clock count in hex, a random_device value and a counter shared by
    // all instances, so two folders made in the same tick still differ. create_directory returns
    // false for a name that already exists. After 100 such collisions the constructor throws.
    TTempOrdner() {
        static std::atomic<unsigned> Zaehler{0};
        std::random_device Zufall;
        const auto Zeit = std::chrono::steady_clock::now().time_since_epoch().count();
        for (int Versuch = 0; Versuch < 100; ++Versuch) {
            std::ostringstream Name;
            Name << "rundora-datei-" << std::hex << Zeit << '-' << Zufall() << '-' << Zaehler++;
            FPfad = fs::temp_directory_path() / Name.str();
            if (fs::create_directory(FPfad))
                return;
        }
        throw std::runtime_error("no scratch folder");
    }
    // Owner permissions are added first, so a test that took them away cannot block the removal.
    // Both calls report into an error code, so the destructor never throws.
    ~TTempOrdner() {
        std::error_code Fehler;
        fs::permissions(FPfad, fs::perms::owner_all, fs::perm_options::add, Fehler);
        fs::remove_all(FPfad, Fehler);
    }
    // Copying is forbidden because two owners would each remove the same folder.
    TTempOrdner(const TTempOrdner&) = delete;
    TTempOrdner& operator=(const TTempOrdner&) = delete;

    const fs::path& Pfad() const { return FPfad; }
    // This only joins the name to the folder; nothing is created on disk.
    fs::path operator/(const std::string& AName) const { return FPfad / AName; }

    // The names of everything in the folder.
    std::set<std::string> Inhalt() const {
        std::set<std::string> Namen;
        // Only the top level is listed, as bare names without their path; the set keeps them
        // sorted.
        for (const auto& Eintrag : fs::directory_iterator(FPfad))
            Namen.insert(Eintrag.path().filename().string());
        return Namen;
    }

private:
    fs::path FPfad;
};

// Throws std::runtime_error when the stream fails at opening or writing. The removal error is
// ignored; it occurs whenever the file does not exist yet.
inline void DateiSchreiben(const fs::path& APfad, const TBytes& ADaten) {
    // A new file rather than an overwritten one: ext4 flushes a truncated and rewritten file on
    // closing, which would make thousands of small files slow.
    std::error_code Fehler;
    fs::remove(APfad, Fehler);
    std::ofstream Datei(APfad, std::ios::binary | std::ios::trunc);
    Datei.write(reinterpret_cast<const char*>(ADaten.data()), static_cast<std::streamsize>(ADaten.size()));
    if (!Datei)
        throw std::runtime_error("cannot write " + APfad.string());
}

// Reads every byte unchanged. A file that cannot be opened gives an empty result rather than an
// error.
inline TBytes DateiLesen(const fs::path& APfad) {
    std::ifstream Datei(APfad, std::ios::binary);
    return TBytes(std::istreambuf_iterator<char>(Datei), std::istreambuf_iterator<char>());
}

// Texts with bytes beyond ASCII, a logo, halls, teams with players, every kind of match side and
// result, scorer lists with all fields, decisions; every setting away from its default. All
// values are already what the reader's corrections would make of them.
inline TDateiInhalt ReicherInhalt() {
    TDateiInhalt i;
    i.Name = "Stadtpokal Nordhafen – Ü30";
    i.Zeit = "1.–3. März 2024";
    i.Veranstalter = "TSV Nordhafen e.V. \"Möwe\"";
    i.LogoDateiname = "wappen.png";
    i.LogoFormat = "png";
    // The logo holds zero bytes and bytes above 0x7F, which a writer that treated it as text would
    // alter.
    i.Logo = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0xFF, 0x00, 0x80, 0x7F};
    i.PunkteSieg = 3;
    i.FinalspieleZusammenhaltenS = true;
    i.TurniertageAnzahl = 2;
    // The ids are out of order (0, 2, 1) and one name is empty, and every usage value appears
    // once.
    i.Hallen = {{0, "Halle Nord", THalleVerwendet::hvGemeinsam, THalleFinale::hfGemeinsam},
                {2, "Sporthalle Süd", THalleVerwendet::hvDamen, THalleFinale::hfDamen},
                {1, "", THalleVerwendet::hvHerren, THalleFinale::hfHerren}};
    i.NationS = true;
    i.VereinS = false;
    // In name order, as the reader keeps them.
    i.Mannschaften = {
        {3,
         "DEU",
         "TSV Nordhafen",
         "Adler Nordhafen",
         false,
         false,
         1,
         {{10, "Anna", "Becker", "7", "Kapitänin"}, {11, "Jan", "Ziegler", "12", ""}}},
        {5, "DNK", "", "Falken", false, true, 2, {{12, "Søren", "Holm", "", "Gast aus Århus"}}},
        {4, "", "SC Süd", "Möwen Süd", true, false, 1, {}},
        {6,
         "AUT",
         "Ü",
         "Zander",
         true,
         false,
         2,
         {{13, "Eva", "Auer", "1", ""}, {14, "Lea", "Auer", "2", "a\tb"}, {20, "", "", "", ""}}},
    };
    // Every field of the four settings blocks is set. Men, women and the plan copies differ from
    // each other, so a block written into the wrong slot shows up.
    TEinstellungen AktHerren;
    AktHerren.Spieltyp = TSpieltyp::stHinRueck;
    AktHerren.Zeit = 0.375;  // 09:00
    AktHerren.Ende = 0.8125; // 19:30
    AktHerren.Minuten = 15;
    AktHerren.Finaltyp = TFinaltyp::ftFinale;
    AktHerren.HinRueckAnzahl = 2;
    AktHerren.GruppenS = false;
    AktHerren.ZwischenrundeS = true;
    AktHerren.VorrundePlatzierungS = false;
    AktHerren.GastFolgerundenS = false;
    TEinstellungen AktDamen;
    AktDamen.Spieltyp = TSpieltyp::stMeisterschaft;
    AktDamen.Zeit = 0.4375; // 10:30
    AktDamen.Ende = 0.75;
    AktDamen.Minuten = 30;
    AktDamen.Finaltyp = TFinaltyp::ftKein;
    AktDamen.HinRueckAnzahl = 9;
    AktDamen.GruppenS = true;
    AktDamen.ZwischenrundeS = false;
    AktDamen.VorrundePlatzierungS = true;
    AktDamen.GastFolgerundenS = true;
    TEinstellungen PlanHerren = AktHerren;
    // The plan blocks start as copies of the current ones and change a few fields. For example,
    // 0.3125 of a day is 07:30 and 0.9375 is 22:30.
    PlanHerren.Minuten = 1;
    PlanHerren.Zeit = 0.3125;
    PlanHerren.Ende = 0.9375;
    TEinstellungen PlanDamen = AktDamen;
    PlanDamen.Spieltyp = TSpieltyp::stEinfach;
    PlanDamen.Finaltyp = TFinaltyp::ftHalbfinale;
    PlanDamen.GastFolgerundenS = false;
    // The order is current men, current women, plan men, plan women; DatenFuellen and InhaltVon
    // index the array in the same order.
    i.Einstellungen = {AktHerren, AktDamen, PlanHerren, PlanDamen};

    TSpielRec a;
    a.Id = 0;
    a.SpielNr = 1;
    a.Zeit = 0.375;
    a.IdM1 = 3;
    a.IdM2 = 5;
    a.IdHalle = 0;
    a.Runde = TRundentyp::rtGruppenspiele;
    a.SpielStatus = TSpielStatus::ssGespielt;
    a.Tore = {12, 10};
    // The scorers add up to the result: 5 + 7 = 12 for side one, and 10 for side two.
    a.Spielertore[0] = {{10, 5, 0, 0, 1, 0}, {11, 7, 0, 0, 0, 0}};
    a.Spielertore[1] = {{12, 10, 0, 0, 0, 0}};
    a.TischprotokollNeuS = true;
    a.MannschaftsplanNeuS = {false, true};

    TSpielRec b;
    b.Id = 7;
    b.SpielNr = 2;
    b.Zeit = 1.5; // day 2, 12:00
    b.IdM1 = 4;
    b.IdM2 = 6;
    b.IdHalle = 2;
    b.Runde = TRundentyp::rtHalbfinale;
    b.SpielStatus = TSpielStatus::ssM2Abgebrochen;
    b.Spielverlauf = TSpielverlauf::svAbgebrochen;
    b.AbnormaleMannschaft = 2;
    b.BevorzugteMannschaft = 1;
    b.Tore = {3, 3};
    b.VerlaengerungTore = {1, 1};
    b.FreiwurfTreffer = {4, 3};
    // Id, Tore, VerlaengerungTore, StrafwurfTore, Eigentore, VerlaengerungEigentore: all distinct,
    // so that a swapped field shows.
    b.Spielertore[1] = {{13, 2, 3, 4, 5, 6}, {14, 1, 0, 7, 0, 1}};
    b.MannschaftsplanNeuS = {true, false};

    TSpielRec c;
    c.Id = 3;
    c.SpielNr = 10;
    c.Zeit = 1.75;
    c.IdM1 = -1004001; // winner of semifinal 1, men
    c.IdM2 = -1105002; // loser of semifinal 2, women
    // This match has no hall and no status or goals set, so the defaults of TSpielRec go through
    // the file.
    c.IdHalle = -1;
    c.Runde = TRundentyp::rtFinale;
    c.Spielverlauf = TSpielverlauf::svAbwesend;
    c.AbnormaleMannschaft = 1;

    TSpielRec d;
    d.Id = 2;
    d.SpielNr = 4;
    d.Zeit = 0.375;
    d.IdM1 = -1;
    d.IdM2 = 3;
    d.IdHalle = 1;
    d.Runde = TRundentyp::rtPlatz3;
    d.SpielStatus = TSpielStatus::ssOhneWertung;
    d.Spielverlauf = TSpielverlauf::svAnnuliert;
    // Goals of -1 and the int32 maximum catch a writer or reader that narrows or clamps the
    // number.
    d.Tore = {-1, 2147483647};

    i.Spiele = {a, b, c, d};
    i.Entscheidungen = {{false, 1, 3, 5, 5}, {true, 300, 4, 6, -1}, {false, 0, 9, 9, 42}};
    return i;
}

// The tournament that holds a content, built through the containers' own operations.
inline void DatenFuellen(TDaten& ADaten, const TDateiInhalt& AInhalt) {
    // Clearing first means a TDaten that held another tournament keeps nothing of it.
    ADaten.Clear();
    ADaten.Name = AInhalt.Name;
    ADaten.Zeit = AInhalt.Zeit;
    ADaten.Veranstalter = AInhalt.Veranstalter;
    // The logo's file name, format and bytes are handed over together in one call.
    ADaten.SetTurnierLogo(AInhalt.LogoDateiname, AInhalt.LogoFormat, AInhalt.Logo);
    ADaten.Spielplan.PunkteSieg = AInhalt.PunkteSieg;
    ADaten.Spielplan.FinalspieleZusammenhaltenS = AInhalt.FinalspieleZusammenhaltenS;
    ADaten.Spielplan.TurniertageAnzahl = AInhalt.TurniertageAnzahl;
    for (const auto& h : AInhalt.Hallen)
        ADaten.Hallen.Add(h);
    ADaten.Mannschaften.NationS = AInhalt.NationS;
    ADaten.Mannschaften.VereinS = AInhalt.VereinS;
    for (const auto& m : AInhalt.Mannschaften)
        ADaten.Mannschaften.Add(m);
    // Entries 0 and 1 become the current settings and entries 2 and 3 the plan, matching the order
    // ReicherInhalt builds.
    ADaten.Spielplan.AktEinstellungen = {AInhalt.Einstellungen[0], AInhalt.Einstellungen[1]};
    ADaten.Spielplan.PlanEinstellungen = {AInhalt.Einstellungen[2], AInhalt.Einstellungen[3]};
    for (const auto& s : AInhalt.Spiele)
        ADaten.Spielplan.Add(s);
    for (const auto& e : AInhalt.Entscheidungen)
        ADaten.Spielplan.TabellenEntscheidungAnhaengen(e);
}

// The content of a tournament as the newest version holds it (no logo unless it counts as one).
inline TDateiInhalt InhaltVon(const TDaten& ADaten) {
    TDateiInhalt i;
    i.Name = ADaten.Name;
    i.Zeit = ADaten.Zeit;
    i.Veranstalter = ADaten.Veranstalter;
    // Logo data that TurnierLogoVorhanden does not accept is left out, so the content then holds
    // empty logo fields.
    if (ADaten.TurnierLogoVorhanden()) {
        i.LogoDateiname = ADaten.TurnierLogoDateiname;
        i.LogoFormat = ADaten.TurnierLogoFormat;
        i.Logo = ADaten.TurnierLogoDaten;
    }
    i.PunkteSieg = ADaten.Spielplan.PunkteSieg;
    i.FinalspieleZusammenhaltenS = ADaten.Spielplan.FinalspieleZusammenhaltenS;
    i.TurniertageAnzahl = ADaten.Spielplan.TurniertageAnzahl;
    i.Hallen = ADaten.Hallen.GetListe();
    i.NationS = ADaten.Mannschaften.NationS;
    i.VereinS = ADaten.Mannschaften.VereinS;
    // Teams are read by index and so come in the container's order. That is why ReicherInhalt
    // lists them in name order; any other order would compare unequal.
    for (int m = 0; m < ADaten.Mannschaften.Count(); ++m)
        i.Mannschaften.push_back(ADaten.Mannschaften.Get(m));
    i.Einstellungen = {ADaten.Spielplan.AktEinstellungen[0], ADaten.Spielplan.AktEinstellungen[1],
                       ADaten.Spielplan.PlanEinstellungen[0], ADaten.Spielplan.PlanEinstellungen[1]};
    // The halls and matches come as the containers' own lists, in whatever order those keep.
    i.Spiele = ADaten.Spielplan.GetListe();
    for (int e = 0; e < ADaten.Spielplan.TabellenEntscheidungenCount(); ++e)
        i.Entscheidungen.push_back(ADaten.Spielplan.TabellenEntscheidung(e));
    return i;
}

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
inline bool IstGueltigesUtf8(const std::string& AText) {
    std::size_t i = 0;
    while (i < AText.size()) {
        const auto b = static_cast<unsigned char>(AText[i]);
        int Folge = 0;
        uint32_t Zeichen = 0;
        if (b < 0x80) {
            ++i;
            continue;
        } else if (b >= 0xC2 && b <= 0xDF) {
            Folge = 1;
            Zeichen = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            Folge = 2;
            Zeichen = b & 0x0F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            Folge = 3;
            Zeichen = b & 0x07;
        } else {
            return false;
        }
        // The sequence needs Folge more bytes after i. If i + Folge already equals the size, at
        // least one of them is missing.
        if (i + Folge >= AText.size())
            return false;
        for (int k = 1; k <= Folge; ++k) {
            const auto c = static_cast<unsigned char>(AText[i + k]);
            if ((c & 0xC0) != 0x80)
                return false;
            // Each continuation byte adds six bits. For example, C3 BC gives (0x03 << 6) | 0x3C =
            // 0xFC.
            Zeichen = (Zeichen << 6) | (c & 0x3F);
        }
        // Overlong three- and four-byte forms decode below their minimum (E0 80 80 gives 0). F4 90
        // 80 80 gives 0x110000, above the limit. ED A0 80 decodes to the surrogate 0xD800.
        if ((Folge == 2 && Zeichen < 0x800) || (Folge == 3 && Zeichen < 0x10000) || Zeichen > 0x10FFFF ||
            (Zeichen >= 0xD800 && Zeichen <= 0xDFFF))
            return false;
        i += Folge + 1;
    }
    return true;
}

// The round trip every loaded tournament must pass: it saves, the saved file loads, and that
// tournament saves to the same bytes. Empty when it holds, else what broke.
inline std::string RundreiseFehler(TDaten& AGeladen) {
    // The first save is compared with the second save, not with the loaded file's bytes, because
    // the reader may have corrected a damaged file.
    std::string Erste;
    try {
        Erste = DateiInhaltErzeugen(AGeladen);
    } catch (const std::exception& E) {
        return std::string("loaded, but cannot be saved: ") + E.what();
    }
    TDaten Wieder;
    try {
        // Reading into a fresh TDaten means nothing left over from AGeladen can hide a loss.
        DateiInhaltLesen(Erste, Wieder);
    } catch (const std::exception& E) {
        return std::string("the saved file does not load: ") + E.what();
    }
    try {
        if (DateiInhaltErzeugen(Wieder) != Erste)
            return "saving the reloaded tournament gives other bytes";
    } catch (const std::exception& E) {
        return std::string("the reloaded tournament cannot be saved: ") + E.what();
    }
    // An empty string means all three steps passed.
    return {};
}

// What every loaded tournament satisfies, however damaged its file was; empty when all holds,
// else the first broken rule.
inline std::string VerletzteRegel(const TDaten& D) {
    // Every broken rule is appended, each followed by "; ", so the result lists all of them.
    // Seventeen digits print a double precisely enough to tell neighbouring values apart.
    std::ostringstream s;
    s.precision(17);
    const auto Text = [&](const std::string& AName, const std::string& AText) {
        // A text fails when its bytes are not strict UTF-8 or are longer than 65535 * 3 = 196605
        // bytes; both cases give the same message.
        if (!IstGueltigesUtf8(AText) || AText.size() > 65535 * 3)
            s << AName << " is no valid UTF-8; ";
    };
    Text("Name", D.Name);
    Text("Zeit", D.Zeit);
    Text("Veranstalter", D.Veranstalter);
    Text("logo name", D.TurnierLogoDateiname);
    Text("logo format", D.TurnierLogoFormat);
    if (D.TurnierLogoDaten.size() > MaxLogoBytes)
        s << "logo too large; ";
    const TSpielplan& P = D.Spielplan;
    if (P.PunkteSieg != 2 && P.PunkteSieg != 3)
        s << "PunkteSieg " << P.PunkteSieg << "; ";
    if (P.TurniertageAnzahl < 1 || P.TurniertageAnzahl > 9)
        s << "TurniertageAnzahl " << P.TurniertageAnzahl << "; ";
    for (int k = 0; k < 4; ++k) {
        // k 0 and 1 pick the current settings and k 2 and 3 the plan; k % 2 gives the index within
        // each pair.
        const TEinstellungen& e = k < 2 ? P.AktEinstellungen[k] : P.PlanEinstellungen[k - 2];
        const std::string Name =
            (k < 2 ? "AktEinstellungen[" : "PlanEinstellungen[") + std::to_string(k % 2) + "]";
        // Both are times of day; a start after 18:00 may keep the corrected end before it.
        if (!(e.Zeit > 0 && e.Zeit < 1 && e.Ende > 0 && e.Ende < 1))
            s << Name << " Zeit " << e.Zeit << " Ende " << e.Ende << " is no time of day; ";
        // Minuten must lie in 1 to 30 and HinRueckAnzahl in 1 to 9.
        if (e.Minuten < 1 || e.Minuten > 30)
            s << Name << " Minuten " << e.Minuten << "; ";
        if (e.HinRueckAnzahl < 1 || e.HinRueckAnzahl > 9)
            s << Name << " HinRueckAnzahl " << e.HinRueckAnzahl << "; ";
        // The enumerations are read as plain numbers so that a value outside the range is caught.
        // Spieltyp and Finaltyp must lie in 0 to 2.
        if (int(e.Spieltyp) < 0 || int(e.Spieltyp) > 2 || int(e.Finaltyp) < 0 || int(e.Finaltyp) > 2)
            s << Name << " enumeration out of range; ";
    }
    for (const THalleRec& h : D.Hallen.GetListe()) {
        Text("hall name", h.Name);
        // Verwendet must lie in 0 to 2, and Finale in 0 to 3.
        if (int(h.Verwendet) < 0 || int(h.Verwendet) > 2 || int(h.Finale) < 0 || int(h.Finale) > 3)
            s << "hall " << h.Id << " enumeration out of range; ";
    }
    bool DamenS = false;
    // The limit check reports through its return value; the DamenS it fills in is not looked at.
    if (D.Mannschaften.BestandsGrenzenStatus(DamenS) != TMannschaftGrenzenStatus::mgsOk)
        s << "team limits exceeded; ";
    std::set<int32_t> Ids;
    for (int n = 0; n < D.Mannschaften.Count(); ++n) {
        const TMannschaftRec m = D.Mannschaften.Get(n);
        // Team ids must be unique; insert returns false for an id already seen.
        if (!Ids.insert(m.Id).second)
            s << "team id " << m.Id << " twice; ";
        // Gruppe must be 1 or 2.
        if (m.Gruppe < 1 || m.Gruppe > 2)
            s << "team " << m.Id << " Gruppe " << m.Gruppe << "; ";
        Text("team name", m.Name);
        Text("nation", m.Nation);
        Text("club", m.Verein);
        for (const TSpielerRec& p : m.Spieler) {
            Text("first name", p.Vorname);
            Text("last name", p.Nachname);
            Text("number", p.Nummer);
            Text("player data", p.Daten);
        }
    }
    for (const TSpielRec& r : P.GetListe()) {
        if (r.SpielNr < 1)
            s << "match " << r.Id << " SpielNr " << r.SpielNr << "; ";
        // A match time must be finite and at most 2958466 from zero in either direction; NaN and
        // infinities fail isfinite.
        if (!std::isfinite(r.Zeit) || std::fabs(r.Zeit) > 2958466.0)
            s << "match " << r.Id << " Zeit " << r.Zeit << "; ";
        // Runde and SpielStatus must lie in 0 to 7, and Spielverlauf in 0 to 3.
        if (int(r.Runde) < 0 || int(r.Runde) > 7 || int(r.SpielStatus) < 0 || int(r.SpielStatus) > 7 ||
            int(r.Spielverlauf) < 0 || int(r.Spielverlauf) > 3)
            s << "match " << r.Id << " enumeration out of range; ";
    }
    return s.str();
}

// --- readable comparison, so that a failure names the field ---

inline std::string Beschreibung(const TEinstellungen& e) {
    std::ostringstream s;
    // Seventeen digits keep two times that differ only in the last bits distinguishable in the
    // message.
    s.precision(17);
    s << "{Spieltyp " << int(e.Spieltyp) << ", Zeit " << e.Zeit << ", Ende " << e.Ende << ", Minuten "
      << e.Minuten << ", Finaltyp " << int(e.Finaltyp) << ", HinRueck " << e.HinRueckAnzahl << ", Gruppen "
      << e.GruppenS << ", Zwischenrunde " << e.ZwischenrundeS << ", VorrundePlatzierung "
      << e.VorrundePlatzierungS << ", GastFolgerunden " << e.GastFolgerundenS << "}";
    return s.str();
}

inline std::string Beschreibung(const TSpielRec& r) {
    std::ostringstream s;
    s.precision(17);
    // The sides print as IdM1:IdM2, and the three flags run together as digits. Match a of
    // ReicherInhalt, for example, shows "Flags 101".
    s << "{Id " << r.Id << ", Nr " << r.SpielNr << ", Zeit " << r.Zeit << ", " << r.IdM1 << ":" << r.IdM2
      << ", Halle " << r.IdHalle << ", Runde " << int(r.Runde) << ", Status " << int(r.SpielStatus)
      << ", Verlauf " << int(r.Spielverlauf) << ", Abn " << r.AbnormaleMannschaft << ", Bev "
      << r.BevorzugteMannschaft << ", Tore " << r.Tore[0] << ":" << r.Tore[1] << ", VT "
      << r.VerlaengerungTore[0] << ":" << r.VerlaengerungTore[1] << ", FW " << r.FreiwurfTreffer[0] << ":"
      << r.FreiwurfTreffer[1] << ", Flags " << r.TischprotokollNeuS << r.MannschaftsplanNeuS[0]
      << r.MannschaftsplanNeuS[1] << ", Torschuetzen";
    // There is one bracketed list per side. T, VT, SW, ET and VET follow the field order of the
    // scorer record.
    for (const auto& Liste : r.Spielertore) {
        s << " [";
        for (const auto& t : Liste)
            s << " {" << t.Id << " T" << t.Tore << " VT" << t.VerlaengerungTore << " SW" << t.StrafwurfTore
              << " ET" << t.Eigentore << " VET" << t.VerlaengerungEigentore << "}";
        s << " ]";
    }
    s << "}";
    return s.str();
}

inline std::string Beschreibung(const TMannschaftRec& m) {
    std::ostringstream s;
    // Texts are put in single quotes so that empty values and blanks show.
    s << "{Id " << m.Id << ", '" << m.Nation << "', '" << m.Verein << "', '" << m.Name << "', Damen "
      << m.DamenS << ", Gast " << m.GastS << ", Gruppe " << m.Gruppe << ", Spieler";
    for (const auto& p : m.Spieler)
        s << " {" << p.Id << " '" << p.Vorname << "' '" << p.Nachname << "' '" << p.Nummer << "' '" << p.Daten
          << "'}";
    s << "}";
    return s.str();
}

inline std::string Beschreibung(const THalleRec& h) {
    std::ostringstream s;
    s << "{Id " << h.Id << ", '" << h.Name << "', " << int(h.Verwendet) << ", " << int(h.Finale) << "}";
    return s.str();
}

inline std::string Beschreibung(const TTabellenEntscheidungRec& e) {
    std::ostringstream s;
    s << "{Damen " << e.DamenS << ", Auswahl " << e.Auswahl << ", " << e.Id1 << " / " << e.Id2 << " -> "
      << e.GewinnerId << "}";
    return s.str();
}

template <typename T>
void ListenVergleichen(const char* AName, const std::vector<T>& AIst, const std::vector<T>& ASoll) {
    EXPECT_EQ(AIst.size(), ASoll.size()) << AName;
    for (std::size_t n = 0; n < std::min(AIst.size(), ASoll.size()); ++n)
        EXPECT_TRUE(AIst[n] == ASoll[n]) << AName << " [" << n << "]\n  is:       " << Beschreibung(AIst[n])
                                         << "\n  expected: " << Beschreibung(ASoll[n]);
}

// Field by field, then as a whole.
inline void ErwarteGleich(const TDaten& AIst, const TDaten& ASoll) {
    // The checks are non-fatal, so one run reports every differing field and not just the first.
    EXPECT_EQ(AIst.Name, ASoll.Name);
    EXPECT_EQ(AIst.Zeit, ASoll.Zeit);
    EXPECT_EQ(AIst.Veranstalter, ASoll.Veranstalter);
    EXPECT_EQ(AIst.TurnierLogoDateiname, ASoll.TurnierLogoDateiname);
    EXPECT_EQ(AIst.TurnierLogoFormat, ASoll.TurnierLogoFormat);
    EXPECT_EQ(AIst.TurnierLogoDaten, ASoll.TurnierLogoDaten);
    EXPECT_EQ(AIst.Spielplan.PunkteSieg, ASoll.Spielplan.PunkteSieg);
    EXPECT_EQ(AIst.Spielplan.FinalspieleZusammenhaltenS, ASoll.Spielplan.FinalspieleZusammenhaltenS);
    EXPECT_EQ(AIst.Spielplan.TurniertageAnzahl, ASoll.Spielplan.TurniertageAnzahl);
    ListenVergleichen("Hallen", AIst.Hallen.GetListe(), ASoll.Hallen.GetListe());
    EXPECT_EQ(AIst.Mannschaften.NationS, ASoll.Mannschaften.NationS);
    EXPECT_EQ(AIst.Mannschaften.VereinS, ASoll.Mannschaften.VereinS);
    // Teams and decisions are gathered through InhaltVon, which reads them by index into vectors
    // that ListenVergleichen can take.
    ListenVergleichen("Mannschaften", InhaltVon(AIst).Mannschaften, InhaltVon(ASoll).Mannschaften);
    for (int k = 0; k < 2; ++k) {
        EXPECT_TRUE(AIst.Spielplan.AktEinstellungen[k] == ASoll.Spielplan.AktEinstellungen[k])
            << "AktEinstellungen[" << k
            << "]\n  is:       " << Beschreibung(AIst.Spielplan.AktEinstellungen[k])
            << "\n  expected: " << Beschreibung(ASoll.Spielplan.AktEinstellungen[k]);
        EXPECT_TRUE(AIst.Spielplan.PlanEinstellungen[k] == ASoll.Spielplan.PlanEinstellungen[k])
            << "PlanEinstellungen[" << k
            << "]\n  is:       " << Beschreibung(AIst.Spielplan.PlanEinstellungen[k])
            << "\n  expected: " << Beschreibung(ASoll.Spielplan.PlanEinstellungen[k]);
    }
    ListenVergleichen("Spiele", AIst.Spielplan.GetListe(), ASoll.Spielplan.GetListe());
    ListenVergleichen("Entscheidungen", InhaltVon(AIst).Entscheidungen, InhaltVon(ASoll).Entscheidungen);
    // This whole-tournament comparison catches anything the field checks above leave out.
    EXPECT_TRUE(AIst.InhaltGleich(ASoll));
}

} // namespace rundora::test

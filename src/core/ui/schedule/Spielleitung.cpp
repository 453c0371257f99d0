/*
 * The schedule window's state, kept apart from its widgets: the settings tab, the schedule tab
 * with its hall lists, the keyboard table, and the forwarding to the ranking and scorer tabs in
 * FAuswertung. FBearbeitung owns the working copy and the stored settings; FAuswertung reads that
 * same working copy. A change runs through FBearbeitung first, then ListenFuellen rebuilds the
 * hall lists, AuswertungenAktualisieren tells the evaluation tabs, and Bestaetigt hands the
 * visible data and an unsaved flag to FAenderungBestaetigt. Everything asked or said to the user
 * goes through FRueckfragen, and a refused command is announced with the reason
 * FensterBefehlSperre or HallenBefehlSperre gives.
 */
#include "ui/schedule/Spielleitung.h"

#include "app/Hauptfenster.h"
#include "app/StammdatenSchutz.h"
#include "data/Turniertage.h"
#include "documents/HtmlGrundlagen.h"
#include "evaluation/Auswertungsbasis.h"
#include "evaluation/PlatzhalterAufloesung.h"
#include "evaluation/Spielausgang.h"
#include "evaluation/Struktur.h"
#include "evaluation/Torschuetzen.h"
#include "live/LiveErgebnisse.h"
#include "schedule/Hallenregel.h"
#include "schedule/Spielplanpruefung.h"
#include "schedule/Statusberichte.h"
#include "schedule/creation/Erstellung.h"
#include "schedule/creation/Tagesende.h"
#include "schedule/creation/Voraussetzungen.h"
#include "texts/Format.h"
#include "texts/Sprache.h"
#include "texts/Textwerkzeuge.h"
#include "ui/Zugriffstasten.h"

#include <algorithm>
#include <cmath>

namespace rundora {

namespace {

// Looks AKey up in the "Schedule" section of the language table; ADefault is the German text
// handed along with it.
std::string T(std::string_view AKey, std::string_view ADefault) {
    return Translate("Schedule", AKey, ADefault);
}

// Appends the shortcut in brackets, so "Spielplan" with shortcut text "X" becomes "Spielplan (X)";
// an empty shortcut leaves the caption unchanged.
std::string MitKurztaste(const std::string& AText, const std::string& AKurztaste) {
    return AKurztaste.empty() ? AText : Format("%s (%s)", {AText, AKurztaste});
}

// NaN and infinity fall back to AVorgabe, and so does any value whose time of day is zero or less;
// a start or end exactly at midnight therefore cannot be kept.
TDateTime GueltigeTageszeit(TDateTime AZeit, TDateTime AVorgabe) {
    if (std::isnan(AZeit) || std::isinf(AZeit))
        return AVorgabe;
    const TDateTime Tageszeit = TageszeitVon(AZeit);
    return Tageszeit <= 0 ? AVorgabe : Tageszeit;
}

// A category has guest teams when it holds more teams than count for the ranking; for example 8
// teams of which 6 count gives true.
bool GastmannschaftenS(const TMannschaften& AMannschaften, bool ADamenS) {
    return AMannschaften.Count(ADamenS) > AMannschaften.CountWertung(ADamenS);
}

// Copies the fields that make up a category's structure; times, duration and passes stay.
void StrukturUebertragen(TEinstellungen& AZiel, const TEinstellungen& AQuelle) {
    AZiel.Spieltyp = AQuelle.Spieltyp;
    AZiel.Finaltyp = AQuelle.Finaltyp;
    AZiel.GruppenS = AQuelle.GruppenS;
    AZiel.ZwischenrundeS = AQuelle.ZwischenrundeS;
    AZiel.VorrundePlatzierungS = AQuelle.VorrundePlatzierungS;
    AZiel.GastFolgerundenS = AQuelle.GastFolgerundenS;
}

} // namespace

// The defaults are 8:00 for the start and 18:00 for the end. When the start is not before the end,
// the end becomes one hour after the start; if that runs past midnight it is held at 23:59.
// Example: start 23:30 and end 22:00 gives 0:30 of the next day, which is 1.0 or more, so the end
// becomes 23:59. The match length ends up between 1 and 30 minutes, with 20 for zero or less.
// PlanEinstellungenNormalisiert runs last on what this has already repaired.
void EinstellungenNormalisieren(TEinstellungen& AEinstellungen) {
    TEinstellungen& E = AEinstellungen;
    E.Zeit = GueltigeTageszeit(E.Zeit, Uhrzeit(8, 0));
    E.Ende = GueltigeTageszeit(E.Ende, Uhrzeit(18, 0));
    if (E.Zeit >= E.Ende) {
        E.Ende = E.Zeit + 1.0 / 24.0;
        if (E.Ende >= 1.0)
            E.Ende = Uhrzeit(23, 59);
    }
    if (E.Minuten <= 0)
        E.Minuten = 20;
    E.Minuten = std::min<int32_t>(E.Minuten, 30);
    E = PlanEinstellungenNormalisiert(E);
}

// A name that trims to nothing leaves only the caption; otherwise the result reads, for example,
// "Spielleitung: Stadtpokal".
std::string SpielleitungTitel(const std::string& ATurniername) {
    const std::string Titel = T("cSpFormCaption", "Spielleitung");
    const std::string Name = Trimmen(ATurniername);
    return Name.empty() ? Titel : Format("%s: %s", {Titel, Name});
}

// Every caption and hint comes from the language table through T. Radio and combo entries are one
// string separated by "\r\n" and split by Zeilenweise, and "&" marks an access key.
TSpielleitungTexte SpielleitungTexte() {
    TSpielleitungTexte X;
    X.Register = {T("cSpTab1Caption", "Einstellungen"), T("cSpTab2Caption", "Spielplan"),
                  T("cSpTab3Caption", "Rangliste"), T("cSpTab4Caption", "Torschützen")};
    X.Uebernehmen = T("cSpBtn1Caption", "&Übernehmen");
    X.Speichern = T("cSpBtnSpeichernCaption", "&Speichern");
    X.Ok = T("cSpBtn2Caption", "O&K");
    X.Schliessen = T("cSpBtn3Caption", "S&chließen");
    X.Kategorie = T("cSpT1Rg1Caption", "Einstellungen");
    X.KategorieHint =
        T("cSpT1Rg1Hint", "Wählt, ob die Einstellungen für Herren oder Damen bearbeitet werden.");
    X.KategorieEintraege = Zeilenweise(T("cSpT1Rg1Items", "&Herren\r\n&Damen"));
    X.Spielmodus = T("cSpT1Rg2Caption", "Spielmodus");
    X.SpielmodusHint = T("cSpT1Rg2Hint", "Legt fest, wie der Spielplan aufgebaut wird.");
    X.SpielmodusEintraege = Zeilenweise(
        T("cSpT1Rg2Items", "Einfache &Punkterunde\r\nD&oppelrunde (Hin- und Rückrunde)\r\nMe&isterschaft"));
    X.Finale = T("cSpT1Rg3Caption", "Finale");
    X.FinaleHint =
        T("cSpT1Rg3Hint", "Legt fest, welche Finalspiele bei einer Meisterschaft erstellt werden.");
    X.FinaleEintraege = Zeilenweise(T("cSpT1Rg3Items", "Hal&bfinale+Finale\r\n&Finale\r\nKei&n"));
    X.Gruppen = T("cSpT1Cb1Caption", "&Gruppenspiele");
    X.GruppenHint = T("cSpT1Cb1Hint", "Erstellt bei Meisterschaft zuerst Gruppenspiele.");
    X.Zwischenrunde = T("cSpT1Cb2Caption", "Zwischen&runde");
    X.ZwischenrundeHint = T("cSpT1Cb2Hint", "Erstellt nach den Gruppenspielen eine Zwischenrunde.");
    X.Platzierung = T("cSpT1Cb3Caption", "Platzierungsspiele nach &Vorrunde");
    X.PlatzierungHint = T("cSpT1Cb3Hint", "Erstellt Platzierungsspiele nach der Vorrunde.");
    X.Turniertage = T("cSpT1LeTurniertageCaption", "Turnier&tage:");
    X.TurniertageHint = T("cSpT1TurniertageHint",
                          "Anzahl der Turniertage. Bei mehr als einem Tag wird der Spielplan automatisch auf "
                          "die verfügbaren Tagesfenster verteilt.");
    X.Startzeit = T("cSpT1Lbl1Caption", "Start&zeit:");
    X.StartzeitHint = T("cSpT1StartzeitHint", "Startzeit der gewählten Kategorie an jedem Turniertag.");
    X.Tagesende = T("cSpT1LblTagesendeCaption", "Tages&ende:");
    X.TagesendeHint =
        T("cSpT1TagesendeHint", "Späteste Endzeit für Spiele der gewählten Kategorie an jedem Turniertag.");
    X.Spieldauer = T("cSpT1Le1Caption", "Spield&auer:");
    X.SpieldauerHint =
        T("cSpT1SpieldauerHint", "Dauer eines Spiels in Minuten. Zulässig sind 1 bis 30 Minuten.");
    X.Durchgaenge = T("cSpT1Le2Caption", "Durchg&änge:");
    X.DurchgaengeHint = T("cSpT1DurchgaengeHint", "Anzahl der Durchgänge bei Hin- und Rückrunde.");
    X.PunkteSieg = T("cSpT1LblPunkteSiegCaption", "Punkte &je Sieg:");
    X.PunkteSiegHint = T("cSpT1PunkteSiegHint", "Legt fest, ob ein Sieg mit 2 oder 3 Punkten gewertet wird.");
    X.PunkteSiegEintraege = Zeilenweise(T("cSpT1CbPunkteSiegItems", "2 Punkte\r\n3 Punkte"));
    X.Finalspiele =
        T("cSpT1CbFinalspieleCaption", "Finalspiele von Herren und Damen m&öglichst zusammenhalten");
    X.FinalspieleHint = T("cSpT1CbFinalspieleHint",
                          "Hält die Spiele um Platz 3 und die Finalspiele von Herren und Damen beim "
                          "automatischen Erstellen möglichst zusammen. Bei einem vorhandenen Spielplan muss "
                          "die Änderung bestätigt werden; der Plan selbst bleibt unverändert.");
    X.GastFolgerunden = T("cSpT1CbGastFolgerundenCaption", "Gastmannschaften dürfen &weiterkommen");
    X.GastFolgerundenHint =
        T("cSpT1CbGastFolgerundenHint",
          "Ist die Option aktiviert, dürfen Gastmannschaften entsprechend der Turnierwertung Zwischenrunde, "
          "Platzierungsspiele, Halbfinale und Finale erreichen. Bei einem vorhandenen Spielplan muss die "
          "Änderung bestätigt werden. Die Meisterschaftswertung kann trotzdem ohne Gastmannschaften "
          "angezeigt werden.");
    X.Hallen = T("cSpT1Btn2Caption", "Ha&llen");
    X.HallenHint = T("cSpT1Btn2Hint", "Öffnet die Hallenverwaltung.");
    X.Mannschaften = T("cSpT1Btn3Caption", "&Mannschaften");
    X.MannschaftenHint = T("cSpT1Btn3Hint", "Öffnet die Mannschaftsverwaltung.");
    X.Erstellen = T("cSpT1Btn1Caption", "Spielplan erstellen");
    X.ErstellenHint =
        T("cSpT1Btn1Hint", "Erstellt aus Hallen, Mannschaften und Einstellungen den Spielplan.");
    X.Leeren = T("cSpT1Btn4Caption", "Spielplandaten leeren");
    X.LeerenHint =
        T("cSpT1Btn4Hint", "Leert Spielplandaten und Folgerunden. Hallen und Mannschaften bleiben erhalten.");
    X.Loeschen = T("cSpT1Btn5Caption", "Spielplan löschen");
    X.LoeschenHint =
        T("cSpT1Btn5Hint", "Löscht den erstellten Spielplan. Hallen und Mannschaften bleiben erhalten.");
    X.EinstellungenStatus = T("cSpT1StatusButtonCaption", "Stat&us");
    X.EinstellungenStatusHint =
        T("cSpT1StatusButtonHint", "Zeigt die empfohlene Reihenfolge, die gewählte Soll-Struktur und den "
                                   "aktuellen Ist-Stand des Spielplans.");
    X.Spieltag = T("cSpT2SpieltagCaption", "Spieltag:");
    X.SpieltagHint =
        T("cSpT2SpieltagHint",
          "Wählt den angezeigten Spieltag. F5 wechselt zum vorherigen, F8 zum nächsten Spieltag.");
    X.HallenSchalter = {T("cSpT2Cb1Caption", "Halle &1"), T("cSpT2Cb2Caption", "Halle &2"),
                        T("cSpT2Cb3Caption", "Halle &3"), T("cSpT2Cb4Caption", "Halle &4")};
    X.HallenLabel = {T("cSpT2Lbl1Caption", "Halle %s"), T("cSpT2Lbl2Caption", "Halle %s"),
                     T("cSpT2Lbl3Caption", "Halle %s"), T("cSpT2Lbl4Caption", "Halle %s")};
    // The column captions are looked up under numbered keys, "cSpT2Lv1CaptionsArr.0" to ".7", in
    // the order the cells of Zeile are filled.
    static constexpr std::array<const char*, SpaltenAnzahl> Spalten = {
        "Nr.", "Zeit", "M1", "M2", "Ergebnis", "TS", "Runde", "Kategorie"};
    for (std::size_t i = 0; i < Spalten.size(); ++i)
        X.Spalten[i] = T("cSpT2Lv1CaptionsArr." + std::to_string(i), Spalten[i]);
    // The shares add up to 100, so each column gets that percentage of the list width.
    X.SpaltenAnteile = {6, 9, 22, 22, 11, 6, 12, 12};
    X.Pruefen = T("cSpT2Btn1Caption", "&Prüfen");
    X.SpielplanStatus = T("cSpStatusButtonCaption", "Stat&us");
    X.SpielplanStatusHint = T("cSpT2StatusButtonHint",
                              "Zeigt eine kurze Übersicht über abgeschlossene und offene Spiele, Platzhalter "
                              "sowie nicht verwendete Mannschaften.");
    X.Torschuetzenproblem = T("cSpT2BtnTorschuetzenProblemCaption", "&Torschützenproblem (F9)");
    X.TorschuetzenproblemHint =
        T("cSpT2BtnTorschuetzenProblemHint", "Springt zum nächsten gespielten Spiel mit fehlenden oder "
                                             "abweichenden Torschützen. Platzhalter und offene Spiele werden "
                                             "übersprungen.");
    X.MenueHinzufuegen = T("cSbPuSpielHinzufuegenCaption", "Spiel &hinzufügen...");
    X.MenueBearbeiten = T("cSbPuSpielBearbeitenCaption", "Spiel &bearbeiten...");
    X.MenueErgebnis = T("cSpPuErgebnisEingebenCaption", "&Ergebnis eingeben...");
    X.MenueTorschuetzenproblem = T("cSpPuTorschuetzenProblemCaption", "Nächstes &Torschützenproblem (F9)");
    X.MenuePause = T("cSpPuPauseEinfuegenCaption", "Pause einfügen");
    X.MenueSpaeter = T("cSpPuAbHierSpaeterMinutenCaption", "Ab hier später...");
    X.MenueFrueher = T("cSpPuAbHierFrueherMinutenCaption", "Ab hier früher...");
    X.MenueSpielnummern = T("cSpPuSpielnummernNeuCaption", "Spielnummern neu vergeben");
    X.MenuePlatzhalter = T("cSpPuPlatzhalterAktualisierenCaption", "Platzhalter aktualisieren");
    X.MenueRueckzug = T("cSpPuRueckzugCaption", "Mannschaft &zieht zurück...");
    X.MenueLoeschen = T("cSpPuSpielLoeschenCaption", "Spiel löschen");
    X.VorherigerTag = T("cSpT2VorherigerTagCaption", "Vorheriger Spieltag");
    X.NaechsterTag = T("cSpT2NaechsterTagCaption", "Nächster Spieltag");
    return X;
}

// ---------------------------------------------------------------------------------------------

TSpielleitungZustand::TSpielleitungZustand(TDaten& ATurnier, TRueckfragen& ARueckfragen, TZufall& AZufall)
    : FTurnier(ATurnier), FRueckfragen(ARueckfragen), FZufall(AZufall),
      FBearbeitung(ATurnier, SchmierErstellung(ATurnier)),
      FAuswertung(ATurnier, FBearbeitung.Arbeitskopie(), ARueckfragen), FTexte(SpielleitungTexte()) {}

// Turns the key table's bindings for the tabs and the hall lists into display texts.
// RegisterCaption and HallenSchalterCaption add them to their captions, and ListenFuellen adds
// them to each list's label.
void TSpielleitungZustand::KurztastenSetzen() {
    std::array<std::string, RegisterAnzahl> Register;
    for (std::size_t i = 0; i < Register.size(); ++i)
        Register[i] = KurztastenText(RegisterKurztaste(static_cast<TRegister>(i)));
    std::array<std::string, HallenlistenAnzahl> Hallen;
    for (std::size_t i = 0; i < Hallen.size(); ++i)
        Hallen[i] = KurztastenText(HallenKurztaste(static_cast<int>(i)));
    KurztastenSetzen(Register, Hallen);
}

// Stores the texts as given; only captions built after this call show them.
void TSpielleitungZustand::KurztastenSetzen(const std::array<std::string, RegisterAnzahl>& ARegister,
                                            const std::array<std::string, HallenlistenAnzahl>& AHallen) {
    FRegisterKurztasten = ARegister;
    FHallenKurztasten = AHallen;
}

// --- Tabs ------------------------------------------------------------------------------------

void TSpielleitungZustand::Oeffnen(TSpielplanStartSeite AStartSeite) {
    // Every opening starts from category 0 with its stored settings, day 1 and every hall list
    // switched on.
    FBearbeitung.KategorieWechseln(FBearbeitung.EinstellungsTabLaden(), 0);
    FBearbeitung.SetAktiverSpieltag(1);
    FHallenAn.fill(true);
    WerteLaden();
    TRegister Start = TRegister::Einstellungen;
    switch (AStartSeite) {
    case TSpielplanStartSeite::spsErstellen:
        break;
    case TSpielplanStartSeite::spsSpielplan:
        Start = TRegister::Spielplan;
        break;
    case TSpielplanStartSeite::spsRangliste:
        Start = TRegister::Rangliste;
        break;
    case TSpielplanStartSeite::spsTorschuetzen:
        Start = TRegister::Torschuetzen;
        break;
    case TSpielplanStartSeite::spsAutomatisch:
        // The automatic start page is the schedule when the working copy has any match, and the
        // settings otherwise.
        Start = Spielplan().Count() > 0 ? TRegister::Spielplan : TRegister::Einstellungen;
        break;
    }
    // FRegister is set to the settings first, so that RegisterZeigen stores the settings tab and
    // calls Bestaetigt when it leaves it.
    FRegister = TRegister::Einstellungen;
    // A start on the ranking or scorer tab of a schedule without matches is refused by
    // RegisterZeigen, and the window opens on the settings instead.
    if (!RegisterZeigen(Start))
        RegisterZeigen(TRegister::Einstellungen);
}

// The ranking and scorer tabs exist only while the working copy has at least one match; the other
// two always exist.
bool TSpielleitungZustand::RegisterSichtbarS(TRegister ARegister) const {
    if (ARegister == TRegister::Rangliste || ARegister == TRegister::Torschuetzen)
        return Spielplan().Count() > 0;
    return true;
}

std::string TSpielleitungZustand::RegisterCaption(TRegister ARegister) const {
    const auto i = static_cast<std::size_t>(ARegister);
    return MitKurztaste(FTexte.Register[i], FRegisterKurztasten[i]);
}

// Returns the sentence that explains why a window command cannot run now, or nothing when it can.
// Save, live results and close are never refused here.
std::optional<std::string> TSpielleitungZustand::FensterBefehlSperre(const TFensterTaste& ABefehl) const {
    const auto RegisterName = [this](TRegister ARegister) {
        return OhneZugriffstaste(FTexte.Register[static_cast<std::size_t>(ARegister)]);
    };
    switch (ABefehl.Befehl) {
    case TFensterBefehl::Register: {
        const auto Register = static_cast<TRegister>(ABefehl.Nummer);
        if (RegisterSichtbarS(Register))
            return std::nullopt;
        return Format(T("TabNeedsMatches", "Das Register %s gibt es erst, wenn der Spielplan Spiele hat."),
                      {RegisterName(Register)});
    }
    case TFensterBefehl::RegisterWeiter:
    case TFensterBefehl::RegisterZurueck: {
        const int Richtung = ABefehl.Befehl == TFensterBefehl::RegisterWeiter ? 1 : -1;
        // Scans from the current tab in the given direction for the next visible tab, so hidden
        // tabs are skipped. Example: on the schedule tab of a plan without matches, forward finds
        // neither tab 2 nor tab 3 and the message says that the schedule is the last tab.
        for (int i = static_cast<int>(FRegister) + Richtung; i >= 0 && i < RegisterAnzahl; i += Richtung)
            if (RegisterSichtbarS(static_cast<TRegister>(i)))
                return std::nullopt;
        return Format(Richtung > 0 ? T("LastTab", "%s ist das letzte Register.")
                                   : T("FirstTab", "%s ist das erste Register."),
                      {RegisterName(FRegister)});
    }
    case TFensterBefehl::Halle:
        // The message counts from one: hall number 2 reads "keine 3. Halle".
        if (ABefehl.Nummer < 0 || ABefehl.Nummer >= HallenlistenAnzahl ||
            !HallenSchalterAktivS(ABefehl.Nummer))
            return Format(T("NoSuchHall", "Das Turnier hat keine %d. Halle."), {int64_t(ABefehl.Nummer + 1)});
        // The hall exists, but its box is switched off while the boxes are shown.
        if (!ListeNutzbarS(ABefehl.Nummer))
            return Format(T("HallSwitchedOff", "%s ist ausgeblendet: erst ihr Kästchen einschalten."),
                          {OhneZugriffstaste(HallenSchalterCaption(ABefehl.Nummer))});
        return std::nullopt;
    case TFensterBefehl::TagZurueck:
    case TFensterBefehl::TagWeiter: {
        const bool ZurueckS = ABefehl.Befehl == TFensterBefehl::TagZurueck;
        // The day keys are refused on any other tab, even when there are several days.
        if (FRegister != TRegister::Spielplan)
            return T("DayKeysOnScheduleTab", "Den Spieltag wechseln F5 und F8 im Register Spielplan.");
        if (!SpieltagAuswahlSichtbarS())
            return T("OnlyOneDay", "Das Turnier hat nur einen Spieltag.");
        if (ZurueckS ? VorherigerTagAktivS() : NaechsterTagAktivS())
            return std::nullopt;
        return Format(ZurueckS ? T("NoEarlierDay", "%s ist der erste Spieltag.")
                               : T("NoLaterDay", "%s ist der letzte Spieltag."),
                      {SpieltagText(AktiverSpieltag())});
    }
    case TFensterBefehl::Speichern:
    case TFensterBefehl::LiveErgebnisse:
    case TFensterBefehl::Schliessen:
        break;
    }
    return std::nullopt;
}

bool TSpielleitungZustand::FensterBefehlAnnehmen(const TFensterTaste& ABefehl) {
    // Announces the reason and returns false when the command is refused; callers go ahead only on
    // true.
    const std::optional<std::string> Sperre = FensterBefehlSperre(ABefehl);
    if (Sperre)
        FRueckfragen.Ansagen(*Sperre);
    return !Sperre;
}

bool TSpielleitungZustand::RegisterZeigen(TRegister ARegister) {
    // Refuses a tab that does not exist now and leaves FRegister unchanged.
    if (!RegisterSichtbarS(ARegister))
        return false;
    const bool EinstellungenGespeichertS = FRegister == TRegister::Einstellungen;
    // Leaving the settings tab stores what it shows before FRegister moves on, so the new tab and
    // the later Bestaetigt see those settings.
    if (EinstellungenGespeichertS)
        FBearbeitung.EinstellungenSpeichern(Tab());
    FRegister = ARegister;
    if (ARegister == TRegister::Einstellungen) {
        // Returning to the settings reloads them, which drops raw values that were stored in
        // normalized form.
        WerteLaden();
    } else if (ARegister == TRegister::Spielplan) {
        // The active day is set again before the lists are built from it.
        FBearbeitung.SetAktiverSpieltag(AktiverSpieltag());
        // While the hall boxes are hidden, the first hall's flag is forced on, so it is not left
        // off from a time when the boxes were shown.
        FHallenAn[0] = FHallenAn[0] || !HallenSchalterSichtbarS();
        ListenFuellen(FLetzteSpielId, FLetzteHalleId, -1);
    } else if (ARegister == TRegister::Rangliste) {
        // The evaluation tabs compute only while shown, so each showing computes them from the
        // current working copy.
        FAuswertung.RanglisteZeigen();
    } else {
        FAuswertung.TorschuetzenZeigen();
    }
    // Only a switch away from the settings changed stored data, so only that switch is reported.
    if (EinstellungenGespeichertS)
        Bestaetigt();
    return true;
}

bool TSpielleitungZustand::RegisterWechseln(int ARichtung) {
    // Moves to the next visible tab in the direction ARichtung; false when there is none, and the
    // tab stays.
    for (int i = static_cast<int>(FRegister) + ARichtung; i >= 0 && i < RegisterAnzahl; i += ARichtung)
        if (RegisterSichtbarS(static_cast<TRegister>(i)))
            return RegisterZeigen(static_cast<TRegister>(i));
    return false;
}

// --- Settings tab ----------------------------------------------------------------------------

void TSpielleitungZustand::WerteLaden() {
    // The values on the tab come from the stored settings of the current category, repaired, with
    // the day count read from the working copy.
    FWerte.Tab = FBearbeitung.EinstellungsTabLaden();
    EinstellungenNormalisieren(FWerte.Tab.Einstellungen);
    FWerte.Tab.Turniertage = Spielplan().TurniertageAnzahl;
    Gespeichert();
}

// Keeps the final-matches option in line with the final modes: without finals in a category
// there is nothing to keep together.
void TSpielleitungZustand::Gespeichert() {
    // Reads whether the finals option is possible from the current tab values. An option no longer
    // possible is cleared in the working copy as well, not only on the tab.
    const bool MoeglichS = EinstellungsZustand().FinalspieleAktivS;
    if (!MoeglichS && Spielplan().FinalspieleZusammenhaltenS)
        FBearbeitung.Arbeitskopie().FinalspieleZusammenhaltenS = false;
    FWerte.FinalspieleS = MoeglichS && Spielplan().FinalspieleZusammenhaltenS;
}

TEinstellungsTab TSpielleitungZustand::Tab() const {
    // The tab as it would be stored: a repaired copy with the day count held between 1 and
    // MaxTurniertage (0 becomes 1). FWerte itself stays as typed, so the edit boxes are not
    // rewritten while the user types.
    TEinstellungsTab Tab = FWerte.Tab;
    EinstellungenNormalisieren(Tab.Einstellungen);
    Tab.Turniertage = std::clamp<int32_t>(Tab.Turniertage, 1, MaxTurniertage);
    return Tab;
}

TEinstellungsZustand TSpielleitungZustand::EinstellungsZustand() const {
    // Which boxes are visible follows the raw values; the guest and finals options follow the
    // repaired ones.
    const TEinstellungen& Roh = FWerte.Tab.Einstellungen;
    const TEinstellungen Gelesen = Tab().Einstellungen;
    TEinstellungsZustand Z;
    // The structure boxes belong to the championship, and the passes to the double round.
    Z.StrukturSichtbarS = Roh.Spieltyp == TSpieltyp::stMeisterschaft;
    Z.DurchgaengeSichtbarS = Roh.Spieltyp == TSpieltyp::stHinRueck;
    // Each level enables the next one: an intermediate round needs groups, and placement matches
    // need the intermediate round.
    Z.ZwischenrundeAktivS = Z.StrukturSichtbarS && Roh.GruppenS;
    Z.PlatzierungAktivS = Z.ZwischenrundeAktivS && Roh.ZwischenrundeS;
    const bool DamenS = Kategorie() == 1;
    // Guests may advance only when the category has guest teams and some later round exists: a
    // final, an intermediate round or placement matches.
    Z.GastAktivS =
        GastmannschaftenS(FTurnier.Mannschaften, DamenS) &&
        (Gelesen.Finaltyp != TFinaltyp::ftKein || Gelesen.ZwischenrundeS || Gelesen.VorrundePlatzierungS);
    // Both categories count: the current one with the tab's values and the other with its stored
    // values. The option can be set only when neither has the final type ftKein; each copy is
    // repaired inside the lambda because it is taken by value.
    std::array<TEinstellungen, 2> Beide = Spielplan().AktEinstellungen;
    Beide[static_cast<std::size_t>(Kategorie())] = Gelesen;
    Z.FinalspieleAktivS = std::none_of(Beide.begin(), Beide.end(), [](TEinstellungen E) {
        EinstellungenNormalisieren(E);
        return E.Finaltyp == TFinaltyp::ftKein;
    });
    // Clearing is offered only while there is schedule data.
    Z.LeerenAktivS = SpielplanVorhanden(Spielplan());
    return Z;
}

void TSpielleitungZustand::KategorieWaehlen(int32_t ANr) {
    // Hands over the current tab so that the edits to the category being left are kept, then loads
    // the new category's values.
    FBearbeitung.KategorieWechseln(Tab(), ANr);
    WerteLaden();
    Bestaetigt();
}

bool TSpielleitungZustand::StrukturAendern(const TEinstellungen& AEinstellungen) {
    // Only the structure fields of AEinstellungen are applied; times, duration and passes stay as
    // the user typed them.
    TEinstellungsTab Neu = FWerte.Tab;
    StrukturUebertragen(Neu.Einstellungen, AEinstellungen);
    // FBearbeitung receives a repaired copy with the held day count, while Neu keeps the raw
    // values for the tab.
    TEinstellungsTab Gelesen = Neu;
    EinstellungenNormalisieren(Gelesen.Einstellungen);
    Gelesen.Turniertage = Tab().Turniertage;
    // FBearbeitung may ask the user and refuse, for example when a schedule already exists.
    if (!FBearbeitung.StrukturAendern(Gelesen, FRueckfragen)) {
        // Only the structure goes back; what else the user typed stays on the tab.
        StrukturUebertragen(FWerte.Tab.Einstellungen, FBearbeitung.EinstellungsTabLaden().Einstellungen);
        Gespeichert();
        return false;
    }
    FWerte.Tab = Neu;
    Gespeichert();
    Bestaetigt();
    return true;
}

bool TSpielleitungZustand::PunkteSiegAendern(bool ADreiPunkteS) {
    const bool OkS = FBearbeitung.PunkteSiegAendern(ADreiPunkteS, FRueckfragen);
    // The box always shows what the working copy holds afterwards; a refused switch to three
    // points with two stored leaves DreiPunkteS false.
    FWerte.Tab.DreiPunkteS = Spielplan().PunkteSieg == 3;
    if (OkS)
        Bestaetigt();
    return OkS;
}

bool TSpielleitungZustand::FinalspieleAendern(bool AZusammenS) {
    const bool OkS =
        FBearbeitung.FinalspieleAendern(AZusammenS && EinstellungsZustand().FinalspieleAktivS, FRueckfragen);
    Gespeichert();
    if (OkS)
        Bestaetigt();
    return OkS;
}

bool TSpielleitungZustand::TageOderEndeAendern(int32_t ATage, TDateTime AEnde) {
    // The days are held between 1 and MaxTurniertage, and the end is repaired, so an end before
    // the start becomes one hour after it.
    TEinstellungsTab Neu = Tab();
    Neu.Turniertage = std::clamp<int32_t>(ATage, 1, MaxTurniertage);
    Neu.Einstellungen.Ende = AEnde;
    EinstellungenNormalisieren(Neu.Einstellungen);
    const bool OkS = FBearbeitung.TageOderEndeAendern(Neu, FRueckfragen);
    // Days and end are read back from what was stored, so a refusal also puts both back on the
    // tab; the other typed values stay.
    const TEinstellungsTab Gespeichert = FBearbeitung.EinstellungsTabLaden();
    FWerte.Tab.Turniertage = Spielplan().TurniertageAnzahl;
    FWerte.Tab.Einstellungen.Ende = Gespeichert.Einstellungen.Ende;
    if (OkS)
        Bestaetigt();
    return OkS;
}

void TSpielleitungZustand::ZeitenSetzen(TDateTime AZeit, int32_t AMinuten, int32_t ADurchgaenge) {
    // Stored raw; they are repaired only when Tab() reads them.
    FWerte.Tab.Einstellungen.Zeit = AZeit;
    FWerte.Tab.Einstellungen.Minuten = AMinuten;
    FWerte.Tab.Einstellungen.HinRueckAnzahl = ADurchgaenge;
}

// After the halls or teams changed: nothing remembered may point at what is gone.
void TSpielleitungZustand::Stammdatenwechsel() {
    // Hall or team changes always need saving. The remembered match and hall are cleared because
    // either may be gone.
    FTurnier.SpeichernS = true;
    AuswahlZuruecksetzen();
    FWerte.Tab.Turniertage = Spielplan().TurniertageAnzahl;
    Gespeichert();
    // With neither a match nor a hall as target, every list that has rows selects its first row.
    ListenFuellen(-1, -1, -1);
    AuswertungenAktualisieren(true, true);
    Bestaetigt();
}

void TSpielleitungZustand::HallenBearbeiten(const THallenDialogOeffnen& ADialog) {
    // The dialog and the takeover work from the settings the tab shows now.
    FBearbeitung.EinstellungenSpeichern(Tab());
    THallenZustand Dialog(FTurnier.Hallen, FRueckfragen);
    // The dialog edits its own state; the tournament's halls change only after OK, inside the
    // takeover.
    if (ADialog(Dialog))
        Stammdatenuebernahme([&] {
            return HallenUebernehmen(FTurnier.Hallen, Dialog.Hallen(), FBearbeitung.Arbeitskopie(),
                                     FRueckfragen);
        });
}

void TSpielleitungZustand::MannschaftenBearbeiten(const TMannschaftenDialogOeffnen& ADialog) {
    FBearbeitung.EinstellungenSpeichern(Tab());
    // The team dialog also gets the working copy, which it may read or change while teams are
    // edited.
    TMannschaftenZustand Dialog(FTurnier.Mannschaften, FRueckfragen, &FBearbeitung.Arbeitskopie());
    if (ADialog(Dialog))
        Stammdatenuebernahme([&] {
            return MannschaftenUebernehmen(FTurnier.Mannschaften, Dialog.Mannschaften(),
                                           FBearbeitung.Arbeitskopie(), FRueckfragen);
        });
}

void TSpielleitungZustand::Stammdatenuebernahme(const std::function<bool()>& AUebernehmen) {
    // Remembers whether schedule data existed, to notice a takeover that removed it.
    const bool VorherS = SpielplanVorhanden(Spielplan());
    // A takeover that returns false leaves everything unchanged.
    if (!AUebernehmen())
        return;
    // A schedule the protection had to delete is gone from the tournament at once.
    if (VorherS && !SpielplanVorhanden(Spielplan()))
        FBearbeitung.AenderungenUebernehmen(Tab());
    Stammdatenwechsel();
}

bool TSpielleitungZustand::SpielplanErstellen(const THallenDialogOeffnen& AHallen,
                                              const TMannschaftenDialogOeffnen& AMannschaften) {
    // What the tab shows is the structure the new schedule is made from, even when the
    // questions below stop the creation.
    FBearbeitung.EinstellungenSpeichern(Tab());
    // The structure just stored becomes the settings the new plan is built from.
    FBearbeitung.Arbeitskopie().PlanEinstellungen = Spielplan().AktEinstellungen;
    // The checks run in a fixed order: halls, teams, categories with only guests, an existing
    // schedule. The first one that stops creation ends it.
    const TErstellungsVoraussetzungen V =
        ErstellungsVoraussetzungenPruefen(FTurnier.Hallen, FTurnier.Mannschaften, Spielplan());
    // Without halls the user may open the hall dialog, but the creation does not go on afterwards;
    // it needs a new start.
    if (V.Hindernis == TErstellungsHindernis::Hallen) {
        if (Bestaetigen(FRueckfragen, HallenErforderlichTitel(), HallenErforderlichText(),
                        HallenBearbeitenKnopf(), AbbrechenText(), true))
            HallenBearbeiten(AHallen);
        return false;
    }
    if (V.Hindernis == TErstellungsHindernis::Mannschaften) {
        if (Bestaetigen(FRueckfragen, MannschaftenErforderlichTitel(), MannschaftenErforderlichText(),
                        MannschaftenBearbeitenKnopf(), AbbrechenText(), true))
            MannschaftenBearbeiten(AMannschaften);
        return false;
    }
    // Categories that contain only guest teams need a yes before going on.
    if (!V.NurGastKategorien.empty() && !FRueckfragen.JaNein(NurGastmannschaftenFrage(V.NurGastKategorien)))
        return false;
    if (V.SpielplanVorhandenS &&
        !Bestaetigen(FRueckfragen, SpielplanNeuErstellenTitel(), SpielplanNeuErstellenFrage(),
                     SpielplanNeuErstellenKnopf(), AbbrechenText(), false))
        return false;
    const TErstellungsUmgebung Umgebung{FTurnier.Hallen, FTurnier.Mannschaften, FZufall, &FRueckfragen};
    // Building with the day-end rule writes straight into the working copy; on failure the rest of
    // this method is skipped.
    if (!ErstellenMitTagesende(FBearbeitung.Arbeitskopie(), Umgebung))
        return false;
    FBearbeitung.GeaendertVermerken();
    // The old selections point at matches that no longer exist.
    AuswahlZuruecksetzen();
    FBearbeitung.SetAktiverSpieltag(1);
    WerteLaden();
    // The new plan is shown on day 1, and the evaluation tabs are told that both lists and the
    // evaluation choice changed.
    RegisterZeigen(TRegister::Spielplan);
    AuswertungenAktualisieren(true, true);
    FRueckfragen.Ansagen(
        Format(T("cSpPlanErstelltText", "Spielplan erstellt: %d Spiele."), {int64_t{Spielplan().Count()}}));
    Bestaetigt();
    return true;
}

void TSpielleitungZustand::SpielplandatenLeeren() {
    // FBearbeitung asks the user; when nothing changed, whether refused or with no data, nothing
    // else happens.
    const TBearbeitungsErgebnis E = FBearbeitung.SpielplandatenLeeren(Tab(), FRueckfragen);
    if (!E.GeaendertS)
        return;
    AuswahlZuruecksetzen();
    // The settings tab is shown because the schedule and evaluation tabs may have nothing left to
    // show.
    RegisterZeigen(TRegister::Einstellungen);
    AuswertungenAktualisieren(true, true);
    FRueckfragen.Ansagen(E.Ansage);
    Bestaetigt();
}

void TSpielleitungZustand::SpielplanLoeschen() {
    // The same order as clearing: asked and refused without change, otherwise selections reset,
    // settings shown, evaluations told, result announced.
    const TBearbeitungsErgebnis E = FBearbeitung.SpielplanLoeschen(Tab(), FRueckfragen);
    if (!E.GeaendertS)
        return;
    AuswahlZuruecksetzen();
    RegisterZeigen(TRegister::Einstellungen);
    AuswertungenAktualisieren(true, true);
    FRueckfragen.Ansagen(E.Ansage);
    Bestaetigt();
}

void TSpielleitungZustand::EinstellungenStatusZeigen() {
    // Stores first, so the report describes the structure the tab shows.
    FBearbeitung.EinstellungenSpeichern(Tab());
    const TStatusbericht B = EinstellungenStatusbericht(Spielplan(), FTurnier.Mannschaften, Kategorie() == 1);
    FRueckfragen.Textdialog(B.Titel, B.Text, TMeldungsklang::Information);
}

// --- Schedule tab ----------------------------------------------------------------------------

std::vector<std::string> TSpielleitungZustand::Spieltage() const {
    // One entry per tournament day, numbered from 1; none when the plan has zero days.
    std::vector<std::string> Tage;
    for (int32_t Tag = 1; Tag <= Spielplan().TurniertageAnzahl; ++Tag)
        Tage.push_back(SpieltagText(Tag));
    return Tage;
}

bool TSpielleitungZustand::VorherigerTagAktivS() const {
    // Both arrows are off while the day choice is hidden; otherwise they end at day 1 and at the
    // last day.
    return SpieltagAuswahlSichtbarS() && AktiverSpieltag() > 1;
}

bool TSpielleitungZustand::NaechsterTagAktivS() const {
    return SpieltagAuswahlSichtbarS() && AktiverSpieltag() < Spielplan().TurniertageAnzahl;
}

bool TSpielleitungZustand::SpieltagWechseln(int32_t ATag, bool AAnsagenS) {
    // Held between 1 and the day count (at least 1); with 3 days a request for day 5 goes to day
    // 3. The current day returns false without rebuilding.
    const int32_t Tag = std::clamp<int32_t>(ATag, 1, std::max<int32_t>(1, Spielplan().TurniertageAnzahl));
    if (Tag == AktiverSpieltag())
        return false;
    FBearbeitung.SetAktiverSpieltag(Tag);
    // Keeps the hall: its list selects its first row, and every other list keeps its match, found
    // again when it is on the new day.
    ListenFuellen(-1, FLetzteHalleId, -1);
    if (AAnsagenS)
        FRueckfragen.Ansagen(SpieltagText(Tag));
    return true;
}

bool TSpielleitungZustand::SpieltagBlaettern(int ARichtung) {
    // The same checks as the F5 and F8 keys, so a refused step is explained aloud.
    const TFensterTaste Befehl{ARichtung < 0 ? TFensterBefehl::TagZurueck : TFensterBefehl::TagWeiter};
    return FensterBefehlAnnehmen(Befehl) &&
           SpieltagWechseln(AktiverSpieltag() + (ARichtung < 0 ? -1 : 1), true);
}

std::string TSpielleitungZustand::HallenSchalterCaption(int AListe) const {
    const auto i = static_cast<std::size_t>(Listennummer(AListe));
    return MitKurztaste(FTexte.HallenSchalter[i], FHallenKurztasten[i]);
}

void TSpielleitungZustand::HalleSchalten(int AListe, bool AAnS) {
    // Switching a box also recomputes the visibility of every list. A list that disappears loses
    // the focus, so FokusWiederherstellen will not return to it.
    FHallenAn[Listennummer(AListe)] = AAnS;
    for (int i = 0; i < HallenlistenAnzahl; ++i) {
        FListen[i].SichtbarS = ListeNutzbarS(i);
        if (!FListen[i].SichtbarS && FFokusListe == i)
            FFokusListe.reset();
    }
}

bool TSpielleitungZustand::ListeNutzbarS(int AListe) const {
    // While the boxes are hidden their flags do not count: every active hall's list is usable.
    return HallenSchalterAktivS(AListe) && (FHallenAn[Listennummer(AListe)] || !HallenSchalterSichtbarS());
}

TSpielplanZeile TSpielleitungZustand::Zeile(const TSpielRec& ASpiel, const TAuswertungsbasis& ABasis) const {
    TSpielplanZeile Z;
    Z.SpielId = ASpiel.Id;
    const auto Name = [this](int32_t AId) { return SeitenText(FTurnier.Mannschaften, AId); };
    // Cells in column order: number, time, both sides, result with winner, scorer status, round,
    // category. Status and round come from the shared basis ABasis.
    Z.Zellen = {std::to_string(ASpiel.SpielNr),
                UhrzeitText(ASpiel.Zeit),
                SeitenText(FTurnier.Mannschaften, ASpiel.IdM1),
                SeitenText(FTurnier.Mannschaften, ASpiel.IdM2),
                ErgebnisTextMitSieger(ASpiel, Name),
                TorschuetzenStatusText(TorschuetzenStatus(ASpiel, ABasis)),
                RundeAnzeigeText(ABasis, ASpiel),
                KategorieWortText(KategorieVonSpiel(ASpiel, FTurnier.Mannschaften))};
    return Z;
}

// "Halle %s" with "Nordhalle"; a name that starts with the pattern's word already ("Halle Nord")
// stands alone, so that the list is not called "Halle Halle Nord".
std::string HallenName(const std::string& AMuster, const std::string& AName) {
    // The text of the pattern before "%s": "Halle %s" gives "Halle " with its space, so
    // "Hallenbad" does not count as a repeat but "halle nord" does, as the comparison ignores
    // case. A pattern without "%s" gives the whole pattern. An empty or blank prefix always
    // formats.
    const std::string Vorsatz = AMuster.substr(0, AMuster.find("%s"));
    const bool DoppeltS = !Trimmen(Vorsatz).empty() && AName.size() >= Vorsatz.size() &&
                          GleichOhneFall(AName.substr(0, Vorsatz.size()), Vorsatz);
    return DoppeltS ? AName : Format(AMuster, {AName});
}

void TSpielleitungZustand::ListenFuellen(int32_t ASpielId, int32_t AHalleId, int AIndex) {
    // One basis serves every row of every list, so the working copy is evaluated once per rebuild.
    const TAuswertungsbasis Basis(FTurnier.Mannschaften, Spielplan());
    const TSpieleListe Spiele = Spielplan().GetListe();
    FFokusListe.reset();
    // FListenStand counts rebuilds, so that the window copies the lists only after one.
    ++FListenStand;
    for (int i = 0; i < HallenlistenAnzahl; ++i) {
        THallenliste& Liste = FListen[i];
        // A list the change does not aim at keeps its row, found again by its match.
        const int32_t VorigesSpiel =
            Liste.Auswahl >= 0 && Liste.Auswahl < static_cast<int>(Liste.Zeilen.size())
                ? Liste.Zeilen[static_cast<std::size_t>(Liste.Auswahl)].SpielId
                : -1;
        Liste = THallenliste{};
        // Lists beyond the tournament's hall count stay empty and are marked as absent.
        Liste.VorhandenS = i < FTurnier.Hallen.Count();
        Liste.SichtbarS = ListeNutzbarS(i);
        if (!Liste.VorhandenS)
            continue;
        const THalleRec Halle = FTurnier.Hallen.Get(i);
        Liste.Name = HallenName(FTexte.HallenLabel[static_cast<std::size_t>(i)], Halle.Name);
        Liste.Beschriftung = MitKurztaste(Liste.Name, FHallenKurztasten[static_cast<std::size_t>(i)]);
        std::vector<const TSpielRec*> Auswahl;
        // Only matches in this hall on the active day are listed.
        for (const TSpielRec& Spiel : Spiele)
            if (Spiel.IdHalle == Halle.Id && SpieltagVonZeit(Spiel.Zeit) == AktiverSpieltag())
                Auswahl.push_back(&Spiel);
        // Ordered by time, with the id deciding between matches at the same time, so equal times
        // keep a fixed order.
        std::stable_sort(Auswahl.begin(), Auswahl.end(), [](const TSpielRec* A, const TSpielRec* B) {
            return A->Zeit != B->Zeit ? A->Zeit < B->Zeit : A->Id < B->Id;
        });
        for (const TSpielRec* Spiel : Auswahl)
            Liste.Zeilen.push_back(Zeile(*Spiel, Basis));
        if (Liste.Zeilen.empty())
            continue;
        const int Anzahl = static_cast<int>(Liste.Zeilen.size());
        // With a target match, only the list that contains it selects it; the other lists fall
        // through to keep their previous match.
        if (ASpielId >= 0) {
            Liste.Auswahl = ZeileDesSpiels(Liste, ASpielId);
        } else if (AHalleId >= 0) {
            if (AHalleId == Halle.Id)
                Liste.Auswahl = std::clamp(AIndex, 0, Anzahl - 1);
        } else {
            // With no target, each list takes its first row and none takes the focus.
            Liste.Auswahl = 0;
            continue;
        }
        if (Liste.Auswahl >= 0) {
            // A list selected by the target takes the focus; when several do, the last one wins.
            FFokusListe = i;
            continue;
        }
        // A list the change does not aim at keeps its previous match, or no row when that match is
        // gone from it.
        Liste.Auswahl = ZeileDesSpiels(Liste, VorigesSpiel);
    }
}

int TSpielleitungZustand::ZeileDesSpiels(const THallenliste& AListe, int32_t ASpielId) {
    // A negative id, and any id not in the list, gives -1.
    if (ASpielId < 0)
        return -1;
    const auto Treffer = std::find_if(AListe.Zeilen.begin(), AListe.Zeilen.end(),
                                      [&](const TSpielplanZeile& Z) { return Z.SpielId == ASpielId; });
    return Treffer != AListe.Zeilen.end() ? static_cast<int>(Treffer - AListe.Zeilen.begin()) : -1;
}

void TSpielleitungZustand::ZeileGewaehlt(int AListe, int AZeile) {
    THallenliste& Liste = FListen[Listennummer(AListe)];
    // A row outside the list clears the selection, and the remembered match and hall stay
    // unchanged.
    Liste.Auswahl = AZeile >= 0 && AZeile < static_cast<int>(Liste.Zeilen.size()) ? AZeile : -1;
    if (Liste.Auswahl < 0 || !Liste.VorhandenS)
        return;
    FFokusListe = Listennummer(AListe);
    // The match and the hall are remembered by id, as row positions change with every rebuild.
    FLetzteSpielId = Liste.Zeilen[static_cast<std::size_t>(Liste.Auswahl)].SpielId;
    FLetzteHalleId = FTurnier.Hallen.Get(Listennummer(AListe)).Id;
}

std::optional<std::pair<int, int>> TSpielleitungZustand::FokusWiederherstellen() {
    // Priority: the focused list if it is visible and has a row, then the first visible list with
    // a row, then the first visible list, which selects its first row or none when it is empty.
    // Each path reports the choice through ZeileGewaehlt; with no visible list there is nothing to
    // focus.
    if (FFokusListe && FListen[*FFokusListe].SichtbarS && FListen[*FFokusListe].Auswahl >= 0) {
        ZeileGewaehlt(*FFokusListe, FListen[*FFokusListe].Auswahl);
        return std::pair{*FFokusListe, FListen[*FFokusListe].Auswahl};
    }
    for (int i = 0; i < HallenlistenAnzahl; ++i) {
        if (FListen[i].SichtbarS && FListen[i].Auswahl >= 0) {
            ZeileGewaehlt(i, FListen[i].Auswahl);
            return std::pair{i, FListen[i].Auswahl};
        }
    }
    for (int i = 0; i < HallenlistenAnzahl; ++i) {
        if (FListen[i].SichtbarS) {
            ZeileGewaehlt(i, FListen[i].Zeilen.empty() ? -1 : 0);
            return std::pair{i, FListen[i].Auswahl};
        }
    }
    return std::nullopt;
}

std::optional<int> TSpielleitungZustand::HallenlisteFokussieren(int AListe, bool AFokusDortS) {
    // Refuses an index out of range, a hall without an active box, and a hall switched off.
    if (AListe < 0 || AListe >= HallenlistenAnzahl || !HallenSchalterAktivS(AListe) || !HalleAn(AListe))
        return std::nullopt;
    // On another tab it first switches to the schedule, which rebuilds the lists; when that switch
    // is refused there is no focus.
    if (FRegister != TRegister::Spielplan && !RegisterZeigen(TRegister::Spielplan))
        return std::nullopt;
    THallenliste& Liste = FListen[AListe];
    if (!Liste.SichtbarS)
        return std::nullopt;
    // The list's row (its first, when it has none) is where the user works now.
    if (!Liste.Zeilen.empty())
        ZeileGewaehlt(AListe, std::max(Liste.Auswahl, 0));
    if (AFokusDortS)
        FRueckfragen.Ansagen(Liste.Beschriftung);
    return AListe;
}

void TSpielleitungZustand::Pruefen() {
    SpielplanPruefenUndZeigen(FTurnier.Hallen, FTurnier.Mannschaften, Spielplan(), FRueckfragen);
}

void TSpielleitungZustand::SpielplanStatusZeigen() {
    const TStatusbericht B =
        SpielplanStatusbericht(Spielplan(), FTurnier.Mannschaften, FTurnier.Hallen, AktiverSpieltag());
    FRueckfragen.Textdialog(B.Titel, B.Text, TMeldungsklang::Information);
}

// --- Editing from the hall lists ------------------------------------------------------------

std::optional<int32_t> TSpielleitungZustand::AusgewaehltesSpiel(int AListe) const {
    // A row may be left from before a change, so its match counts only while the working copy
    // still holds it.
    if (AListe < 0 || AListe >= HallenlistenAnzahl)
        return std::nullopt;
    const THallenliste& Liste = FListen[AListe];
    if (Liste.Auswahl < 0 || Liste.Auswahl >= static_cast<int>(Liste.Zeilen.size()))
        return std::nullopt;
    const int32_t Id = Liste.Zeilen[static_cast<std::size_t>(Liste.Auswahl)].SpielId;
    return Spielplan().FindIndex(Id) >= 0 ? std::optional(Id) : std::nullopt;
}

TSpielUebernehmenEvent TSpielleitungZustand::FolgerundenHaken() {
    // Lets the match dialogs have FBearbeitung look at the follow-up rounds before a changed match
    // is taken over; the middle flag is not used.
    return [this](const TSpielRec& AAlt, bool, const TSpielRec& ANeu) {
        return FBearbeitung.FolgerundenVorher(AAlt, ANeu, FRueckfragen);
    };
}

void TSpielleitungZustand::ProtokollAusfuehren(TProtokollAktion AAktion, int AListe,
                                               const TZwischenablageSetzen& AZwischenablage) {
    // The match the protocol action works on comes from the list's selected match or the last
    // remembered one.
    const std::optional<int32_t> Markiert =
        MarkiertesSpiel(Spielplan(), AusgewaehltesSpiel(AListe), FLetzteSpielId);
    const TProtokollErgebnis Ergebnis =
        SpielprotokolleAusfuehren(AAktion, FTurnier, FBearbeitung.Arbeitskopie(), Markiert, FRueckfragen,
                                  DokumentUmgebungJetzt(), AZwischenablage);
    // An action that changed nothing is not stored or reported.
    if (!Ergebnis.GeaendertS)
        return;
    FBearbeitung.GeaendertVermerken();
    // The lists are rebuilt around the last match; the evaluation tabs are not told.
    ListenFuellen(FLetzteSpielId, FLetzteHalleId, -1);
    Bestaetigt();
}

bool TSpielleitungZustand::ErgebnisMoeglichS(int AListe) const {
    // The result entry is possible exactly when FBearbeitung gives no reason against it.
    return !FBearbeitung.ErgebnisEingabeSperre(AusgewaehltesSpiel(AListe));
}

std::vector<THallenMenuepunkt> HallenMenue(const TSpielleitungTexte& T) {
    using B = THallenBefehl;
    // Entries with Keine have no shortcut, so HallenBefehlFuerTaste never finds them.
    const TKurztaste Keine;
    return {{B::Hinzufuegen, T.MenueHinzufuegen, Strg("H")},
            {B::Bearbeiten, T.MenueBearbeiten, Strg("B")},
            {B::Ergebnis, T.MenueErgebnis, Strg("E")},
            {B::Torschuetzenproblem, T.MenueTorschuetzenproblem, Einzeltaste("F9"), false, false, true},
            {B::Pause, T.MenuePause, Keine, true, true},
            {B::Spaeter, T.MenueSpaeter, Keine},
            {B::Frueher, T.MenueFrueher, Keine},
            {B::Spielnummern, T.MenueSpielnummern, Keine, true, true},
            {B::Platzhalter, T.MenuePlatzhalter, Keine},
            {B::Rueckzug, T.MenueRueckzug, Keine, true, true},
            {B::Loeschen, T.MenueLoeschen, ListenKurztaste(TListenBefehl::Entfernen)}};
}

std::optional<THallenBefehl> HallenBefehlFuerTaste(const TKurztaste& ATaste) {
    // An empty key would match every entry without a shortcut, so it finds nothing.
    if (ATaste.LeerS())
        return std::nullopt;
    // The menu is built with empty texts because only the shortcuts are compared.
    for (const THallenMenuepunkt& Punkt : HallenMenue(TSpielleitungTexte{}))
        if (Punkt.Kurztaste == ATaste)
            return Punkt.Befehl;
    return std::nullopt;
}

namespace {

const std::vector<std::pair<TKurztaste, TFensterTaste>>& Fenstertasten() {
    using B = TFensterBefehl;
    // Built once on first use. Strg+1 to Strg+4 open the tabs in the order of the tab captions,
    // and Strg+F1 to Strg+F4 select the hall lists 0 to 3.
    static const std::vector<std::pair<TKurztaste, TFensterTaste>> Tabelle = {
        {Strg("1"), {B::Register, 0}},
        {Strg("2"), {B::Register, 1}},
        {Strg("3"), {B::Register, 2}},
        {Strg("4"), {B::Register, 3}},
        {Strg("Tab"), {B::RegisterWeiter}},
        {TKurztaste{true, false, true, "Tab"}, {B::RegisterZurueck}},
        {Strg("F1"), {B::Halle, 0}},
        {Strg("F2"), {B::Halle, 1}},
        {Strg("F3"), {B::Halle, 2}},
        {Strg("F4"), {B::Halle, 3}},
        {Strg("S"), {B::Speichern}},
        {Einzeltaste("F5"), {B::TagZurueck}},
        {Einzeltaste("F8"), {B::TagWeiter}},
        {Einzeltaste("Escape"), {B::Schliessen}},
        {LiveErgebnisseKurztaste(), {B::LiveErgebnisse}},
    };
    return Tabelle;
}

TKurztaste FensterKurztaste(TFensterTaste ABefehl) {
    // Gives the first key bound to the command, or an empty key when the table has none.
    for (const auto& [Taste, Befehl] : Fenstertasten())
        if (Befehl == ABefehl)
            return Taste;
    return {};
}

} // namespace

std::optional<TFensterTaste> FensterBefehlFuerTaste(const TKurztaste& ATaste) {
    // The first match in the table wins.
    for (const auto& [Taste, Befehl] : Fenstertasten())
        if (Taste == ATaste)
            return Befehl;
    return std::nullopt;
}

TKurztaste RegisterKurztaste(TRegister ARegister) {
    return FensterKurztaste({TFensterBefehl::Register, static_cast<int>(ARegister)});
}

TKurztaste HallenKurztaste(int AListe) {
    return FensterKurztaste({TFensterBefehl::Halle, AListe});
}

std::optional<TAuswertungsBefehl> AuswertungsBefehlFuerTaste(TRegister ARegister, bool AListeFokussiertS,
                                                             const TKurztaste& ATaste) {
    using B = TAuswertungsBefehl;
    const bool RanglisteS = ARegister == TRegister::Rangliste;
    // F9 decides on the ranking tab wherever the focus is.
    if (RanglisteS && ATaste == Einzeltaste("F9"))
        return B::Entscheiden;
    // Enter and the copy keys work only with the list focused on the ranking or scorer tab.
    if (!AListeFokussiertS || !(RanglisteS || ARegister == TRegister::Torschuetzen))
        return std::nullopt;
    if (RanglisteS && ATaste == Einzeltaste("Enter"))
        return B::Erklaeren;
    if (ATaste == Strg("C"))
        return B::Kopieren;
    if (ATaste == TKurztaste{true, false, true, "C"})
        return B::KopierenZweiteForm;
    return std::nullopt;
}

std::optional<int> TSpielleitungZustand::HallenBefehlListe(THallenBefehl ABefehl, int AListe) const {
    // Gives the list the command may run on, or nothing when it may not. Every command runs only
    // on the schedule tab.
    if (FRegister != TRegister::Spielplan)
        return std::nullopt;
    const auto Wenn = [AListe](bool AMoeglichS) { return AMoeglichS ? std::optional(AListe) : std::nullopt; };
    switch (ABefehl) {
    case THallenBefehl::Hinzufuegen:
        // Adding needs a list, which may be empty; the commands on the whole plan need only
        // matches, and AListe is passed on even when it is -1.
        return Wenn(AListe >= 0);
    case THallenBefehl::Torschuetzenproblem:
    case THallenBefehl::Spielnummern:
    case THallenBefehl::Platzhalter:
    case THallenBefehl::Rueckzug:
        return Wenn(SpieleVorhandenS());
    default: // the commands on the selected match
        // Every other command needs a selected match that still exists in the working copy.
        return Wenn(AListe >= 0 && AusgewaehltesSpiel(AListe).has_value());
    }
}

std::optional<std::string> TSpielleitungZustand::HallenBefehlSperre(THallenBefehl ABefehl, int AListe) const {
    // The reasons are tried in the order the conditions are checked by HallenBefehlListe, so the
    // first one that applies is the one said.
    if (HallenBefehlListe(ABefehl, AListe))
        return std::nullopt;
    std::string Name;
    // The command's name for the messages comes from its menu caption.
    for (const THallenMenuepunkt& Punkt : HallenMenue(FTexte))
        if (Punkt.Befehl == ABefehl)
            Name = Befehlsname(Punkt.Caption);
    if (FRegister != TRegister::Spielplan)
        return Format(T("CommandOnlyOnScheduleTab", "%s geht nur im Register Spielplan (%s)."),
                      {Name, KurztastenText(RegisterKurztaste(TRegister::Spielplan))});
    if (ABefehl != THallenBefehl::Hinzufuegen && !SpieleVorhandenS())
        return Format(T("CommandNeedsMatches", "%s: Es gibt noch keine Spiele."), {Name});
    // Reached only by adding, or by a command on a match, without a list.
    if (AListe < 0)
        return Format(T("CommandNeedsHallList", "%s: Zuerst eine Hallenliste wählen (%s)."),
                      {Name, KurztastenText(HallenKurztaste(0))});
    // The remaining case: a list was given, but no existing match is selected in it.
    return Format(T("CommandNeedsMatch", "%s: Kein Spiel ausgewählt."), {Name});
}

bool TSpielleitungZustand::HallenBefehlAusfuehren(THallenBefehl ABefehl, int AListe,
                                                  const THallenDialoge& ADialoge) {
    // Refused commands are announced and return false.
    if (const std::optional<std::string> Sperre = HallenBefehlSperre(ABefehl, AListe)) {
        FRueckfragen.Ansagen(*Sperre);
        return false;
    }
    switch (ABefehl) {
    case THallenBefehl::Hinzufuegen:
        SpielHinzufuegen(AListe, ADialoge.Spiel);
        break;
    case THallenBefehl::Bearbeiten:
        SpielBearbeiten(AListe, ADialoge.Spiel);
        break;
    case THallenBefehl::Ergebnis:
        ErgebnisEingeben(AListe, ADialoge.Ergebnis);
        break;
    case THallenBefehl::Torschuetzenproblem:
        NaechstesTorschuetzenProblem(AListe);
        break;
    case THallenBefehl::Pause:
        PauseEinfuegen(AListe);
        break;
    case THallenBefehl::Spaeter:
    case THallenBefehl::Frueher:
        AbHierVerschieben(AListe, ABefehl == THallenBefehl::Spaeter ? 1 : -1, ADialoge.Minuten);
        break;
    case THallenBefehl::Spielnummern:
        SpielnummernNeu();
        break;
    case THallenBefehl::Platzhalter:
        PlatzhalterAktualisieren();
        break;
    case THallenBefehl::Rueckzug:
        MannschaftZiehtZurueck(AListe, ADialoge.Rueckzug);
        break;
    case THallenBefehl::Loeschen:
        SpielLoeschen(AListe);
        break;
    }
    // True means the command was started; a cancelled dialog inside it still returns true.
    return true;
}

bool TSpielleitungZustand::HallenMenuepunktAktivS(THallenBefehl ABefehl, int AListe) const {
    // The result entry follows its own lock instead of the selection rule.
    if (ABefehl == THallenBefehl::Ergebnis)
        return ErgebnisMoeglichS(AListe);
    return HallenBefehlListe(ABefehl, AListe).has_value();
}

std::optional<int> TSpielleitungZustand::SpielIndex(int AListe) const {
    // The position of the selected match in the working copy, or nothing without a valid
    // selection.
    const std::optional<int32_t> Id = AusgewaehltesSpiel(AListe);
    return Id ? std::optional(Spielplan().FindIndex(*Id)) : std::nullopt;
}

void TSpielleitungZustand::Mitteilen(const TBearbeitungsErgebnis& AErgebnis) {
    // A short announcement and a message box are both possible, and empty texts are skipped.
    if (!AErgebnis.Ansage.empty())
        FRueckfragen.Ansagen(AErgebnis.Ansage);
    if (!AErgebnis.Information.empty())
        FRueckfragen.Information(AErgebnis.Information);
}

void TSpielleitungZustand::Bearbeitet(const TBearbeitungsErgebnis& AErgebnis, int32_t AHalleId, int AIndex) {
    // Refused (a shift past the day's end, say): nothing moves, but the reason is said.
    if (!AErgebnis.GeaendertS) {
        Mitteilen(AErgebnis);
        return;
    }
    // A change that moved a match to another day shows that day.
    if (AErgebnis.Spieltag)
        FBearbeitung.SetAktiverSpieltag(*AErgebnis.Spieltag);
    // Keeps the finals option in line with a changed plan.
    Gespeichert();
    // A result naming a match aims the lists at it; otherwise the hall and row index are the
    // target, as after a deletion.
    ListenFuellen(AErgebnis.SpielId.value_or(-1), AErgebnis.SpielId ? -1 : AHalleId, AIndex);
    AuswertungenAktualisieren(true, true);
    if (AErgebnis.SpielId && FFokusListe)
        ZeileGewaehlt(*FFokusListe, FListen[*FFokusListe].Auswahl);
    // On the disk before anything else is said or asked: a crash during the next question
    // must not take the change along.
    Bestaetigt();
    Mitteilen(AErgebnis);
    // Filling placeholders of a later round is offered only when the result asks for it; an
    // accepted fill is a second change, stored and reported on its own, and it leaves the scorers
    // alone.
    if (AErgebnis.PlatzhalterAngebotS &&
        PlatzhalterAusfuellenAnbieten(FBearbeitung.Arbeitskopie(), FTurnier.Mannschaften, FRueckfragen,
                                      FUnterlagenOeffnen)) {
        FBearbeitung.GeaendertVermerken();
        ListenFuellen(FLetzteSpielId, FLetzteHalleId, -1);
        AuswertungenAktualisieren(true, false);
        Bestaetigt();
    }
}

void TSpielleitungZustand::SpielHinzufuegen(int AListe, const TSpielDialog& ADialog) {
    // A list that is not visible cannot take a new match.
    if (AListe < 0 || AListe >= HallenlistenAnzahl || !FListen[AListe].SichtbarS)
        return;
    // The new match is prepared from the list's hall, the selected match and the current settings.
    const TNeuesSpiel Neu =
        FBearbeitung.NeuesSpielVorbereiten(FTurnier.Hallen.Get(AListe), AusgewaehltesSpiel(AListe), Tab());
    // The notice about the manual start comes before the dialog opens.
    if (Neu.ManuellerStartS)
        FRueckfragen.Textdialog(ManuellerStartTitel(), ManuellerStartText(), TMeldungsklang::Information);
    TSpielBearbeitenZustand Dialog(FTurnier.Hallen, FTurnier.Mannschaften, FRueckfragen);
    Dialog.InitNeu(FBearbeitung.Arbeitskopie(), Neu.Spiel, Neu.DamenS, true);
    // A cancelled dialog adds nothing.
    if (!ADialog(Dialog, FolgerundenHaken()))
        return;
    Bearbeitet(FBearbeitung.Hinzugefuegt(Neu.Spiel.Id));
}

void TSpielleitungZustand::SpielBearbeiten(int AListe, const TSpielDialog& ADialog) {
    const std::optional<int> Index = SpielIndex(AListe);
    if (!Index) {
        FRueckfragen.Ansagen(KeinSpielText());
        return;
    }
    // Copied before the dialog, because the id is needed after the dialog has changed the match.
    const TSpielRec Spiel = Spielplan().Get(*Index);
    TSpielBearbeitenZustand Dialog(FTurnier.Hallen, FTurnier.Mannschaften, FRueckfragen);
    Dialog.Init(FBearbeitung.Arbeitskopie(), *Index, KategorieVonSpiel(Spiel, FTurnier.Mannschaften), true);
    if (!ADialog(Dialog, FolgerundenHaken()))
        return;
    Bearbeitet(FBearbeitung.Bearbeitet(Spiel.Id));
}

void TSpielleitungZustand::ErgebnisEingeben(int AListe, const TErgebnisDialog& ADialog) {
    const std::optional<int32_t> Id = AusgewaehltesSpiel(AListe);
    // The lock covers a missing selection as well, so after this check *Id holds a value.
    if (const std::optional<std::string> Sperre = FBearbeitung.ErgebnisEingabeSperre(Id)) {
        // With a match selected a box explains why, and the screen reader reads it; an
        // announcement as well would say it twice. Without one, a word suffices.
        if (Id)
            FRueckfragen.Information(*Sperre);
        else
            FRueckfragen.Ansagen(*Sperre);
        return;
    }
    // The dialog writes into the working copy at the match's index; a cancel changes nothing.
    if (!ADialog(FBearbeitung.Arbeitskopie(), Spielplan().FindIndex(*Id), FolgerundenHaken()))
        return;
    Bearbeitet(FBearbeitung.ErgebnisGespeichert(*Id));
}

void TSpielleitungZustand::SpielLoeschen(int AListe) {
    const std::optional<int32_t> Id = AusgewaehltesSpiel(AListe);
    if (!Id)
        return;
    // Hall id and row position are taken before the deletion, so the list then selects the row now
    // at that position, held within its rows.
    const int32_t HalleId = FTurnier.Hallen.Get(AListe).Id;
    Bearbeitet(FBearbeitung.SpielLoeschen(*Id, FRueckfragen), HalleId, FListen[AListe].Auswahl);
}

void TSpielleitungZustand::PauseEinfuegen(int AListe) {
    if (const std::optional<int> Index = SpielIndex(AListe))
        Bearbeitet(FBearbeitung.PauseEinfuegen(*Index));
}

void TSpielleitungZustand::AbHierVerschieben(int AListe, int ARichtung, const TMinutenDialog& ADialog) {
    const std::optional<int> Index = SpielIndex(AListe);
    if (!Index)
        return;
    const std::optional<int32_t> Minuten =
        ADialog(Spieldauer(Spielplan(), Spielplan().Get(*Index), FTurnier.Mannschaften));
    if (Minuten)
        Bearbeitet(FBearbeitung.AbHierVerschieben(*Index, ARichtung < 0 ? -*Minuten : *Minuten, false));
}

void TSpielleitungZustand::SpielnummernNeu() {
    // Renumbering asks through FRueckfragen; Bearbeitet reports a refusal.
    Bearbeitet(FBearbeitung.SpielnummernNeu(FRueckfragen));
}

void TSpielleitungZustand::PlatzhalterAktualisieren() {
    if (!SpieleVorhandenS())
        return;
    const TAufloesungsBericht Bericht = PlatzhalterAufloesenMitMeldung(
        FBearbeitung.Arbeitskopie(), FTurnier.Mannschaften, FRueckfragen, FUnterlagenOeffnen);
    // Nothing filled means nothing to store or rebuild.
    if (Bericht.Geaendert == 0)
        return;
    FBearbeitung.GeaendertVermerken();
    ListenFuellen(FLetzteSpielId, FLetzteHalleId, -1);
    // Resolving placeholders changes teams, not goals, so the scorers are left alone.
    AuswertungenAktualisieren(true, false);
    Bestaetigt();
}

void TSpielleitungZustand::MannschaftZiehtZurueck(int AListe, const TRueckzugDialog& ADialog) {
    TRueckzugZustand Rueckzug(FTurnier.Mannschaften, FBearbeitung.Arbeitskopie(), FRueckfragen);
    // With a selected match, its first team is suggested for the withdrawal.
    if (const std::optional<int32_t> Id = AListe >= 0 ? AusgewaehltesSpiel(AListe) : std::nullopt)
        Rueckzug.SetMannschaftId(Spielplan().Get(Spielplan().FindIndex(*Id)).IdM1);
    // The dialog carries out the withdrawal in the working copy; a cancel leaves everything as it
    // was.
    if (!ADialog(Rueckzug))
        return;
    FBearbeitung.GeaendertVermerken();
    // No result comes from FBearbeitung here, so one is built that reports the change and the
    // dialog's announcement.
    TBearbeitungsErgebnis Ergebnis;
    Ergebnis.GeaendertS = true;
    Ergebnis.Ansage = Rueckzug.Ansage();
    // A match lost by not turning up decides a knock-out round: the next round may be filled.
    Ergebnis.PlatzhalterAngebotS = true;
    Bearbeitet(Ergebnis);
}

void TSpielleitungZustand::NaechstesTorschuetzenProblem(int AListe) {
    // The search always shows its find on the schedule tab.
    if (FRegister != TRegister::Spielplan)
        RegisterZeigen(TRegister::Spielplan);
    const std::optional<int> Index = SpielIndex(AListe);
    // Without a selected match the search starts from number 0.
    const int32_t Nr = Index ? Spielplan().Get(*Index).SpielNr : 0;
    const TAuswertungsbasis Basis(FTurnier.Mannschaften, Spielplan());
    const std::optional<std::size_t> Gefunden = rundora::NaechstesTorschuetzenProblem(Basis, Nr);
    if (!Gefunden) {
        FRueckfragen.Information(KeinTorschuetzenProblemText());
        return;
    }
    const TSpielRec& Spiel = Basis.Spiele()[*Gefunden];
    // The match found may lie on another day, which becomes the active day before the lists are
    // built.
    FBearbeitung.SetAktiverSpieltag(SpieltagVonZeit(Spiel.Zeit));
    ListenFuellen(Spiel.Id, -1, -1);
    if (FFokusListe)
        ZeileGewaehlt(*FFokusListe, FListen[*FFokusListe].Auswahl);
    // The announcement names the match and its scorer problem; the focus stays as ListenFuellen
    // left it.
    FRueckfragen.Ansagen(TorschuetzenProblemGefundenText(Spiel, TorschuetzenStatus(Spiel, Basis)));
}

// --- Apply, save, close ----------------------------------------------------------------------

void TSpielleitungZustand::Uebernehmen() {
    // Stores the tab and the working copy in the tournament, then reports the new state.
    FBearbeitung.AenderungenUebernehmen(Tab());
    Bestaetigt();
}

TDaten TSpielleitungZustand::Sichtbar() const {
    // A copy of the tournament whose schedule is replaced by the one the window shows with the
    // current tab.
    TDaten Daten;
    Daten.Assign(FTurnier);
    Daten.Spielplan.Assign(FBearbeitung.SichtbarerSpielplan(Tab()));
    return Daten;
}

void TSpielleitungZustand::NichtsZuSpeichernAnsagen() {
    FRueckfragen.Ansagen(SperrText(TSperrgrund::NichtsZuSpeichern, FTexte.Speichern));
}

void TSpielleitungZustand::Bestaetigt() {
    // Without a listener nothing is reported. The flag is true when the tournament is already
    // marked for saving or the window holds changes not yet taken over.
    if (FAenderungBestaetigt)
        FAenderungBestaetigt(Sichtbar(),
                             FTurnier.SpeichernS || FBearbeitung.UngespeicherteAenderungenS(Tab()));
}

bool TSpielleitungZustand::SchliessenErlaubt() {
    // FBearbeitung may ask about unsaved changes; false keeps the window open.
    return FBearbeitung.SchliessenErlaubt(Tab(), FRueckfragen);
}

void TSpielleitungZustand::AuswahlZuruecksetzen() {
    // Besides the remembered match and hall, the evaluation tabs forget their selections and start
    // afresh on their next showing.
    FLetzteSpielId = -1;
    FLetzteHalleId = -1;
    FAuswertung.Zuruecksetzen();
}

void TSpielleitungZustand::AuswertungenAktualisieren(bool AAuswahlNeu, bool ATorschuetzen) {
    // Only the tab shown now computes again; the other is emptied until it is shown.
    FAuswertung.Geaendert(FRegister == TRegister::Rangliste, FRegister == TRegister::Torschuetzen,
                          AAuswahlNeu, ATorschuetzen);
}

// --- Ranking and scorer tabs -----------------------------------------------------------------

void TSpielleitungZustand::Entscheiden(const TAuswertungsregisterZustand::TEntscheidungsDialog& ADialog) {
    // Deciding works only on the ranking tab, and a decision stored in the working copy counts as
    // a change to be reported.
    if (FRegister == TRegister::Rangliste && FAuswertung.Entscheiden(ADialog)) {
        FBearbeitung.GeaendertVermerken();
        Bestaetigt();
    }
}

} // namespace rundora

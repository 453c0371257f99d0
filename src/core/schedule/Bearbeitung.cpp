/*
 * Edits a working copy of the tournament schedule and writes it back only when changes are
 * applied. TSpielplanBearbeitung copies the schedule in its constructor. Settings-tab stores, new,
 * changed and deleted matches, stored results and time shifts all act on FSpielplan and set
 * FSpielplanGeaendertS through Geaendert or Vermerken. A shift first computes every new start
 * inside the day windows with Verschieben, then checks every pair of matches for hall or team
 * overlaps, and writes nothing if either step refuses. Unapplied changes are found by comparing
 * normal forms of the copy and the stored schedule, so values the tab would only normalise do not
 * count.
 */
#include "schedule/Bearbeitung.h"

#include "data/Turniertage.h"
#include "evaluation/Struktur.h"
#include "schedule/Hallenregel.h"
#include "texts/Format.h"
#include "texts/Sprache.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>
#include <vector>

namespace rundora {

namespace {

using enum TSpielStatus;

// Looks AKey up in the "Schedule" section of the language table through Translate, with the German
// text as default.
std::string T(std::string_view AKey, std::string_view ADefault) {
    return Translate("Schedule", AKey, ADefault);
}

// Narrows the minutes of the day to int32_t, so the shift walk below can add and compare whole
// minutes.
int32_t TageszeitMinutenVon(TDateTime t) {
    return static_cast<int32_t>(TageszeitMinuten(t));
}

// Why a match cannot be moved, or its new start.
struct TVerschiebung {
    std::optional<TDateTime> Zeit;
    bool FensterZuKurzS = false;
};

// Walks the shift through the day windows of the match's category. Example: a 30-minute match at
// 17:00 (1020), window 09:00–18:00, so the latest start is 17:30 (1050); +60 minutes: Platz = 30 <
// 60, g becomes 30, next day starts at 540, Platz = 510 ≥ 30, so h = 570, 09:30 on the next day.
TVerschiebung Verschieben(const TSpielplan& ASpielplan, const TMannschaften& AMannschaften,
                          const TSpielRec& ASpiel, int32_t AMinuten) {
    // The window depends on the category, so a match of one category can fit where one of the
    // other cannot.
    const bool DamenS = KategorieVonSpiel(ASpiel, AMannschaften);
    // Subtracted from each day end below: a match may start only as late as it still ends within
    // the window.
    const int32_t Dauer = Spieldauer(ASpielplan, ASpiel, AMannschaften);
    const int32_t Tage = ASpielplan.TurniertageAnzahl;
    int32_t Tag = SpieltagVonZeit(ASpiel.Zeit);
    // Whole minutes throughout: the day windows are stored in minutes and fractions of a day
    // would drift over a long walk.
    int32_t h = TageszeitMinutenVon(ASpiel.Zeit);
    // Taking the absolute value in 64 bits keeps the smallest int32_t from overflowing.
    int64_t g = std::abs(static_cast<int64_t>(AMinuten));
    const auto Beginn = [&](int32_t ATag) {
        return TageszeitMinutenVon(ASpielplan.TagesBeginn(DamenS, ATag));
    };
    const auto LetzterStart = [&](int32_t ATag) {
        return TageszeitMinutenVon(ASpielplan.TagesEnde(DamenS, ATag)) - Dauer;
    };
    // Later shifts walk forward from each day's start to its latest start, earlier shifts
    // backward; minutes that do not fit continue on the next (previous) day.
    const int32_t Richtung = AMinuten > 0 ? 1 : -1;
    // Forward, only days after the last tournament day are out; backward, only days before day 1.
    const auto TagAusserhalb = [&](int32_t ATag) { return Richtung > 0 ? ATag > Tage : ATag < 1; };
    // With AMinuten 0 the loop is skipped and the match comes back at its own day and whole
    // minute.
    while (g > 0) {
        // A match that already lies on a day outside the tournament is refused as if it had left
        // the last day.
        if (TagAusserhalb(Tag)) {
            return {};
        }
        const int32_t b = Beginn(Tag);
        const int32_t e = LetzterStart(Tag);
        // A window shorter than the match gets its own refusal, so the message can name the
        // window, not the last day.
        if (b > e) {
            return {std::nullopt, true};
        }
        // A start outside the window counts from the window's edge. Moving later, a 08:00 start in
        // a 09:00 window is walked from 09:00, so the hour before 09:00 is not counted as shifted.
        h = Richtung > 0 ? std::max(h, b) : std::min(h, e);
        // Negative when the start lies past the latest start while moving later; the max below
        // then uses up nothing and the walk goes on to the next day.
        const int64_t Platz = Richtung > 0 ? e - h : h - b;
        // An exact fit puts the match on the latest start (or on the day start, moving earlier) of
        // this day rather than on the next day.
        if (Platz >= g) {
            h += Richtung * static_cast<int32_t>(g);
            break;
        }
        g -= std::max<int64_t>(Platz, 0);
        Tag += Richtung;
        if (TagAusserhalb(Tag)) {
            return {};
        }
        // On the next day a later shift enters at the day start, an earlier one at the latest
        // start of the previous day.
        h = Richtung > 0 ? Beginn(Tag) : LetzterStart(Tag);
    }
    // The whole minutes become the fraction of a day that ZeitAmSpieltag takes.
    return {ZeitAmSpieltag(Tag, h / 1440.0), false};
}

// Only the structural fields count. Times, duration and other settings may differ and still
// compare equal, so StrukturAendern asks only about structure.
bool StrukturGleich(const TEinstellungen& A, const TEinstellungen& B) {
    return A.Spieltyp == B.Spieltyp && A.Finaltyp == B.Finaltyp && A.GruppenS == B.GruppenS &&
           A.ZwischenrundeS == B.ZwischenrundeS && A.VorrundePlatzierungS == B.VorrundePlatzierungS &&
           A.GastFolgerundenS == B.GastFolgerundenS;
}

// Every number other than 1, including out-of-range ones, selects index 0.
int32_t Kategorienummer(int32_t ANr) {
    return ANr == 1 ? 1 : 0;
}

// What storing the settings tab does to a schedule; shared by the store itself and by the
// question whether the window holds changes that are not applied yet.
void TabSchreiben(TSpielplan& ASpielplan, int32_t ANr, const TEinstellungsTab& ATab) {
    // Any ANr other than 1 writes category 0.
    ASpielplan.AktEinstellungen[Kategorienummer(ANr)] = PlanEinstellungenNormalisiert(ATab.Einstellungen);
    // The tab knows only 3 or 2 points for a win.
    ASpielplan.PunkteSieg = ATab.DreiPunkteS ? 3 : 2;
    // The day count is clamped into 1..MaxTurniertage before the per-day data is normalised to it.
    ASpielplan.TurniertageAnzahl = std::clamp<int32_t>(ATab.Turniertage, 1, MaxTurniertage);
    ASpielplan.TurniertageNormalisieren();
}

// A schedule as it reads once both categories' settings went through the tab: files may hold
// values the tab would normalise, and those alone are no change the user made.
TSpielplan Normalform(const TSpielplan& ASpielplan) {
    // The copy is normalised, never the schedule itself.
    TSpielplan Kopie;
    Kopie.Assign(ASpielplan);
    // Each pass writes the same win points and day count again, so only the settings of the two
    // categories change between passes.
    for (const int32_t Nr : {0, 1}) {
        TabSchreiben(
            Kopie, Nr,
            {ASpielplan.AktEinstellungen[Nr], ASpielplan.PunkteSieg == 3, ASpielplan.TurniertageAnzahl});
    }
    // Anything but 3 reads as 2 on the tab; keep the stored value so that only real edits differ.
    Kopie.PunkteSieg = ASpielplan.PunkteSieg;
    // Without finals in a category there is nothing to keep together; the window clears the flag
    // when it opens, which is no change of the user's.
    if (Kopie.AktEinstellungen[0].Finaltyp == TFinaltyp::ftKein ||
        Kopie.AktEinstellungen[1].Finaltyp == TFinaltyp::ftKein)
        Kopie.FinalspieleZusammenhaltenS = false;
    return Kopie;
}

// Returns the match to an open state with no goals, scorers or special sides. Time, hall and teams
// stay.
void ErgebnisLeeren(TSpielRec& S) {
    S.SpielStatus = ssOffen;
    S.Spielverlauf = TSpielverlauf::svNormal;
    S.AbnormaleMannschaft = 0;
    S.BevorzugteMannschaft = 0;
    S.Tore = {0, 0};
    S.VerlaengerungTore = {0, 0};
    S.FreiwurfTreffer = {0, 0};
    S.Spielertore = {};
}

// Maps 1 to 2 and 2 to 1. Any other value, such as 0 for "no side", comes back unchanged.
int32_t SeiteGetauscht(int32_t ASeite) {
    return ASeite == 1 ? 2 : ASeite == 2 ? 1 : ASeite;
}

// The start of every match once the shift is done, and which matches it moves.
struct TVerschobeneZeiten {
    std::vector<TDateTime> Neu;
    std::vector<bool> BewegtS;
};

// Every new time first: a refused shift must leave every match where it was. Every match from
// ABeginn on moves; the answer is why one of them cannot.
std::optional<std::string> NeueZeitenBerechnen(const TSpielplan& ASpielplan,
                                               const TMannschaften& AMannschaften,
                                               const TSpieleListe& ASpiele, int64_t ABeginn, int32_t AMinuten,
                                               TVerschobeneZeiten& AZeiten) {
    // Sized to the list before the loop, so a refusal part way through still leaves vectors of
    // full length.
    AZeiten.Neu.assign(ASpiele.size(), TDateTime{});
    AZeiten.BewegtS.assign(ASpiele.size(), false);
    for (std::size_t i = 0; i < ASpiele.size(); ++i) {
        AZeiten.Neu[i] = ASpiele[i].Zeit;
        // Compared in whole minutes: a match starting in the same minute as ABeginn moves too, in
        // any hall.
        if (ZeitMinuten(ASpiele[i].Zeit) < ABeginn) {
            continue;
        }
        AZeiten.BewegtS[i] = true;
        // Each match is shifted on its own through its own category's windows, so matches can
        // close up against each other; the pair check catches that.
        const auto V = Verschieben(ASpielplan, AMannschaften, ASpiele[i], AMinuten);
        // The first refusal in list order ends the computation; the caller writes nothing.
        if (!V.Zeit) {
            const int64_t Nr = ASpiele[i].SpielNr;
            if (V.FensterZuKurzS) {
                return Format(T("cSpVerschiebenTagesfensterText",
                                "Die Spiele können nicht verschoben werden: Das Tagesfenster von Spiel "
                                "%d ist zu kurz für ein Spiel. Es wurde nichts verschoben."),
                              {Nr});
            }
            return Format(T("cSpVerschiebenLetzterTagText",
                            "Die Spiele können nicht verschoben werden: Spiel %d läge nach dem "
                            "letzten Turniertag. Es wurde nichts verschoben."),
                          {Nr});
        }
        AZeiten.Neu[i] = *V.Zeit;
    }
    return std::nullopt;
}

// Whether the shift makes matches i and j overlap in one hall or for one team. Overlaps a manual
// schedule held already do not count, unless the shift puts the two matches at the very same
// minute.
std::optional<std::string> PaarUeberschneidung(const TSpieleListe& ASpiele, const TVerschobeneZeiten& AZeiten,
                                               const std::vector<int32_t>& ADauer, std::size_t i,
                                               std::size_t j) {
    const auto& Neu = AZeiten.Neu;
    const auto& BewegtS = AZeiten.BewegtS;
    // A pair in which neither match moves cannot be newly overlapped by the shift.
    if (!BewegtS[i] && !BewegtS[j]) {
        return std::nullopt;
    }
    // A negative hall id is shared with no match, so only team overlaps can apply.
    const bool HalleS = ASpiele[i].IdHalle >= 0 && ASpiele[i].IdHalle == ASpiele[j].IdHalle;
    const bool MannschaftS = MannschaftGemeinsam(ASpiele[i], ASpiele[j]);
    if (!HalleS && !MannschaftS) {
        return std::nullopt;
    }
    const bool NachherS = Ueberschneiden(ZeitMinuten(Neu[i]), ADauer[i], ZeitMinuten(Neu[j]), ADauer[j]);
    const bool VorherS =
        Ueberschneiden(ZeitMinuten(ASpiele[i].Zeit), ADauer[i], ZeitMinuten(ASpiele[j].Zeit), ADauer[j]);
    // Example: two matches in one hall at 10:00 and 10:20, each 30 minutes, overlap already.
    // Moving only the second by −20 minutes puts both at 10:00, which is refused; moving it by −10
    // minutes is accepted.
    const bool NeuGleichzeitigS = ZeitMinuten(Neu[i]) == ZeitMinuten(Neu[j]) &&
                                  ZeitMinuten(ASpiele[i].Zeit) != ZeitMinuten(ASpiele[j].Zeit);
    // Accepted when nothing overlaps afterwards, or when the overlap existed before and the shift
    // does not newly set the two at one minute.
    if (!NachherS || (VorherS && !NeuGleichzeitigS)) {
        return std::nullopt;
    }
    // When both matches moved, match i is named as the moved one.
    const auto& Bewegt = BewegtS[i] ? ASpiele[i] : ASpiele[j];
    const auto& Anderes = BewegtS[i] ? ASpiele[j] : ASpiele[i];
    const std::initializer_list<TFormatWert> Nummern = {int64_t{Bewegt.SpielNr}, int64_t{Anderes.SpielNr}};
    // When the two matches share both a hall and a team, the hall message is given.
    if (HalleS) {
        return Format(T("cSpVerschiebenHalleText",
                        "Die Spiele können nicht verschoben werden: Spiel %d würde sich in "
                        "derselben Halle mit Spiel %d überschneiden. Es wurde nichts verschoben."),
                      Nummern);
    }
    return Format(T("cSpVerschiebenMannschaftText",
                    "Die Spiele können nicht verschoben werden: Spiel %d würde sich mit Spiel "
                    "%d derselben Mannschaft überschneiden. Es wurde nichts verschoben."),
                  Nummern);
}

// Day windows can squeeze moved matches together, and an earlier shift can run into matches
// that stay. The answer names the first pair that would overlap.
std::optional<std::string> VerschiebungsUeberschneidung(const TSpielplan& ASpielplan,
                                                        const TMannschaften& AMannschaften,
                                                        const TSpieleListe& ASpiele,
                                                        const TVerschobeneZeiten& AZeiten) {
    // Durations are computed once per match, not once per pair.
    std::vector<int32_t> Dauer(ASpiele.size());
    for (std::size_t i = 0; i < ASpiele.size(); ++i) {
        Dauer[i] = Spieldauer(ASpielplan, ASpiele[i], AMannschaften);
    }
    // Each unordered pair is checked once; the answer names the first one in list order.
    for (std::size_t i = 0; i < ASpiele.size(); ++i) {
        for (std::size_t j = i + 1; j < ASpiele.size(); ++j) {
            if (auto Text = PaarUeberschneidung(ASpiele, AZeiten, Dauer, i, j)) {
                return Text;
            }
        }
    }
    return std::nullopt;
}

// What the screen reader says after a shift.
std::string VerschiebungsAnsage(int32_t AMinuten, bool APauseS) {
    const int64_t Betrag = std::abs(static_cast<int64_t>(AMinuten));
    // An earlier shift is announced as such even when APauseS is set.
    if (AMinuten < 0) {
        return Format(T("cSpAbHierFrueherText", "Spiele um %d Minuten früher gesetzt."), {Betrag});
    }
    if (APauseS) {
        return Format(T("cSpPauseEingefuegtText", "Pause mit %d Minuten eingefügt."), {Betrag});
    }
    return Format(T("cSpAbHierSpaeterText", "Spiele um %d Minuten später gesetzt."), {Betrag});
}

} // namespace

// Gives the new start of a single match and drops the reason for a refusal.
std::optional<TDateTime> VerschobeneStartzeit(const TSpielplan& ASpielplan,
                                              const TMannschaften& AMannschaften, const TSpielRec& ASpiel,
                                              int32_t AMinuten) {
    return Verschieben(ASpielplan, AMannschaften, ASpiel, AMinuten).Zeit;
}

// Swaps every per-side part of the result, scorer lists included, but not the team ids;
// SeitenTauschen swaps those as well.
void ErgebnisSeitenTauschen(TSpielRec& ASpiel) {
    std::swap(ASpiel.Tore[0], ASpiel.Tore[1]);
    std::swap(ASpiel.VerlaengerungTore[0], ASpiel.VerlaengerungTore[1]);
    std::swap(ASpiel.FreiwurfTreffer[0], ASpiel.FreiwurfTreffer[1]);
    std::swap(ASpiel.Spielertore[0], ASpiel.Spielertore[1]);
    // A value of 0 for "none" stays 0 through SeiteGetauscht.
    ASpiel.AbnormaleMannschaft = SeiteGetauscht(ASpiel.AbnormaleMannschaft);
    ASpiel.BevorzugteMannschaft = SeiteGetauscht(ASpiel.BevorzugteMannschaft);
    // A forfeit or abandonment belongs to the team, not to the side it happens to stand on;
    // otherwise the team that did play would be penalised after the swap.
    switch (ASpiel.SpielStatus) {
    case ssM1NichtAngetreten:
        ASpiel.SpielStatus = ssM2NichtAngetreten;
        break;
    case ssM2NichtAngetreten:
        ASpiel.SpielStatus = ssM1NichtAngetreten;
        break;
    case ssM1Abgebrochen:
        ASpiel.SpielStatus = ssM2Abgebrochen;
        break;
    case ssM2Abgebrochen:
        ASpiel.SpielStatus = ssM1Abgebrochen;
        break;
    default:
        break;
    }
}

// Swaps the teams and their per-side flags together with the result, so each team keeps its own
// goals and status.
void SeitenTauschen(TSpielRec& ASpiel) {
    std::swap(ASpiel.IdM1, ASpiel.IdM2);
    std::swap(ASpiel.MannschaftsplanNeuS[0], ASpiel.MannschaftsplanNeuS[1]);
    ErgebnisSeitenTauschen(ASpiel);
}

// Accepts a trimmed decimal integer from 1 to MaxVerschiebeMinuten. Example: " 15 " gives 15;
// "15a" gives nothing because parsing stops before the end; "0" and empty or blank text give
// nothing; a leading '+' is not accepted by std::from_chars.
std::optional<int32_t> MinutenLesen(const std::string& AText) {
    const auto Anfang = AText.find_first_not_of(" \t\r\n");
    if (Anfang == std::string::npos) {
        return std::nullopt;
    }
    // Anfang was found, so find_last_not_of finds a character too and Ende is never npos + 1.
    const auto Ende = AText.find_last_not_of(" \t\r\n") + 1;
    int32_t Wert = 0;
    const auto [Stelle, Fehler] = std::from_chars(AText.data() + Anfang, AText.data() + Ende, Wert);
    if (Fehler != std::errc() || Stelle != AText.data() + Ende || Wert < 1 || Wert > MaxVerschiebeMinuten) {
        return std::nullopt;
    }
    return Wert;
}

// The message shown when MinutenLesen gives nothing.
std::string MinutenUngueltigText() {
    return T("cSpMinutenUngueltigText", "Bitte eine Minutenanzahl von 1 bis 99 eingeben.");
}

std::string MinutenTitelText() {
    return T("cSpMinutenEingabeTitelText", "Minuten eingeben");
}

std::string MinutenLabelText() {
    return T("cSpMinutenEingabeText", "Minuten:");
}

// The button captions reuse keys of the same "Schedule" section as other dialogs.
std::string MinutenOkText() {
    return T("cSbBtnOkCaption", "O&K");
}

std::string MinutenAbbrechenText() {
    return T("cSbBtnAbbrechenCaption", "&Abbrechen");
}

std::string KeinSpielText() {
    return T("cSbKeinSpielText", "Kein Spiel ausgewählt.");
}

// Looked up in the "ScheduleDirect" section, not in "Schedule".
std::string ManuellerStartTitel() {
    return Translate("ScheduleDirect", "ManualScheduleStartTitle", "Manuellen Spielplan beginnen");
}

// Builds a numbered guide with CR LF line breaks. Each step is looked up on its own, so a
// translation replaces the steps one by one.
std::string ManuellerStartText() {
    const auto D = [](std::string_view AKey, std::string_view ADefault) {
        return Translate("ScheduleDirect", AKey, ADefault);
    };
    return D("ManualScheduleStartIntro",
             "Die Einstellungen sind die Soll-Struktur für den manuellen Spielplan.") +
           "\r\n\r\n1. " + D("CreatorGuideStep1", "Hallen und Mannschaften vollständig erfassen.") +
           "\r\n2. " +
           D("CreatorGuideStep2",
             "Für Herren und Damen Spielmodus, Gruppen, Zwischenrunde und Finale festlegen.") +
           "\r\n3. " +
           D("ManualScheduleStartStep3", "Die Spiele in beliebiger Reihenfolge manuell hinzufügen.") +
           "\r\n4. " +
           D("CreatorGuideStep4",
             "Während der manuellen Erstellung regelmäßig Status und Prüfen verwenden.") +
           "\r\n\r\n" +
           D("ManualScheduleStartNote",
             "Abweichende Runden sind erlaubt und werden ausgewertet. Status, Prüfung und Protokolle "
             "weisen aber darauf hin, wenn Soll und Ist nicht zusammenpassen.");
}

// All edits go to FSpielplan until AenderungenUebernehmen writes it into FTurnier.Spielplan.
TSpielplanBearbeitung::TSpielplanBearbeitung(TDaten& ATurnier, TSchmierErstellung AErstellung)
    : FTurnier(ATurnier), FErstellung(std::move(AErstellung)) {
    FSpielplan.Assign(ATurnier.Spielplan);
}

// The std::max keeps the upper bound at least 1, so std::clamp gets a valid range even when the
// day count is 0.
void TSpielplanBearbeitung::SetAktiverSpieltag(int32_t ATag) {
    FAktiverSpieltag = std::clamp(ATag, 1, std::max(FSpielplan.TurniertageAnzahl, 1));
}

// The tab shows the current settings of the selected category and a checked box for 3 points per
// win.
TEinstellungsTab TSpielplanBearbeitung::EinstellungsTabLaden() const {
    return {FSpielplan.AktEinstellungen[Kategorienummer(FEinstellungenNr)], FSpielplan.PunkteSieg == 3,
            FSpielplan.TurniertageAnzahl};
}

// Normalises the category number to 0 or 1 first. The active day is clamped again because the
// stored day count may have shrunk.
void TSpielplanBearbeitung::EinstellungenSpeichern(const TEinstellungsTab& ATab) {
    FEinstellungenNr = Kategorienummer(FEinstellungenNr);
    TabSchreiben(FSpielplan, FEinstellungenNr, ATab);
    SetAktiverSpieltag(FAktiverSpieltag);
}

// The tab's values are stored for the old category before switching, so edits made there are not
// lost.
TEinstellungsTab TSpielplanBearbeitung::KategorieWechseln(const TEinstellungsTab& ATab, int32_t ANr) {
    EinstellungenSpeichern(ATab);
    FEinstellungenNr = Kategorienummer(ANr);
    return EinstellungsTabLaden();
}

// Returns true only when the user confirms with the "change setting" button.
bool TSpielplanBearbeitung::EinstellungAendernBestaetigt(TRueckfragen& ARueckfragen) const {
    return Bestaetigen(
        ARueckfragen, T("cSpEinstellungenAendernTitelText", "Einstellung ändern"),
        T("cSpEinstellungenAendernText",
          "Es ist bereits ein Spielplan vorhanden.\r\n\r\nWenn du diese Einstellung änderst, kann der "
          "bestehende Spielplan nicht mehr zur Turnierstruktur passen.\r\nDie Änderung wird nur "
          "übernommen, wenn du sie hier bestätigst.\r\n\r\nSoll die Einstellung wirklich geändert werden?"),
        Translate("ScheduleDialogs", "ChangeSetting", "Einstellung &ändern"), AbbrechenText(), false);
}

// Compares the whole schedule, so storing values equal to the old ones does not mark the copy as
// changed.
void TSpielplanBearbeitung::Vermerken(const TSpielplan& AVorher) {
    // Any real change of the copy counts, settings included: applying must never drop it.
    if (!(FSpielplan == AVorher)) {
        FSpielplanGeaendertS = true;
    }
}

// Every successful edit ends here: it sets the change flag and returns the announcement and the
// match to select.
TBearbeitungsErgebnis TSpielplanBearbeitung::Geaendert(const std::string& AAnsage,
                                                       std::optional<int32_t> ASpielId) {
    FSpielplanGeaendertS = true;
    TBearbeitungsErgebnis E;
    E.GeaendertS = true;
    E.Ansage = AAnsage;
    E.SpielId = ASpielId;
    return E;
}

// The user is asked only when the structure differs and the schedule has content. On refusal the
// tab is not stored at all.
bool TSpielplanBearbeitung::StrukturAendern(const TEinstellungsTab& ATab, TRueckfragen& ARueckfragen) {
    const int32_t Nr = Kategorienummer(FEinstellungenNr);
    const bool GleichS = StrukturGleich(PlanEinstellungenNormalisiert(ATab.Einstellungen),
                                        PlanEinstellungenNormalisiert(FSpielplan.AktEinstellungen[Nr]));
    if (!GleichS && InhaltS() && !EinstellungAendernBestaetigt(ARueckfragen)) {
        return false;
    }
    const TSpielplan Vorher = FSpielplan;
    EinstellungenSpeichern(ATab);
    // The target structure follows the new current settings, so checks measure the schedule
    // against what was just chosen.
    FSpielplan.PlanEinstellungen[Nr] = FSpielplan.AktEinstellungen[Nr];
    Vermerken(Vorher);
    return true;
}

// The qualified call reaches the free function of the same name, which the member would otherwise
// hide. The value is stored only after that function agrees.
bool TSpielplanBearbeitung::PunkteSiegAendern(bool ADreiPunkteS, TRueckfragen& ARueckfragen) {
    const int32_t Neu = ADreiPunkteS ? 3 : 2;
    if (Neu == FSpielplan.PunkteSieg) {
        return true;
    }
    if (!rundora::PunkteSiegAendern(FSpielplan, FTurnier.Mannschaften, Neu, ARueckfragen, FErstellung)) {
        return false;
    }
    FSpielplan.PunkteSieg = Neu;
    FSpielplanGeaendertS = true;
    return true;
}

// An unchanged value returns true without asking; a refusal leaves the flag as it was.
bool TSpielplanBearbeitung::FinalspieleAendern(bool AZusammenS, TRueckfragen& ARueckfragen) {
    if (AZusammenS == FSpielplan.FinalspieleZusammenhaltenS) {
        return true;
    }
    if (InhaltS() && !EinstellungAendernBestaetigt(ARueckfragen)) {
        return false;
    }
    FSpielplan.FinalspieleZusammenhaltenS = AZusammenS;
    FSpielplanGeaendertS = true;
    return true;
}

bool TSpielplanBearbeitung::TageOderEndeAendern(const TEinstellungsTab& ATab, TRueckfragen& ARueckfragen) {
    const int32_t Nr = Kategorienummer(FEinstellungenNr);
    const int32_t Tage = std::clamp<int32_t>(ATab.Turniertage, 1, MaxTurniertage);
    // Only the time of day of the end is compared, with one second (1/86400 of a day) of
    // tolerance. An end moved by a few milliseconds is therefore no change.
    const bool EndeAndersS = std::fabs(TageszeitVon(ATab.Einstellungen.Ende) -
                                       TageszeitVon(FSpielplan.AktEinstellungen[Nr].Ende)) > 1.0 / 86400.0;
    if (Tage == FSpielplan.TurniertageAnzahl && !EndeAndersS) {
        return true;
    }
    if (InhaltS() && !EinstellungAendernBestaetigt(ARueckfragen)) {
        return false;
    }
    // Days and end time are stored without the rest of the tab going through
    // EinstellungenSpeichern. The target settings follow the current ones, as in StrukturAendern.
    FSpielplan.TurniertageAnzahl = Tage;
    FSpielplan.AktEinstellungen[Nr] = PlanEinstellungenNormalisiert(ATab.Einstellungen);
    FSpielplan.PlanEinstellungen[Nr] = FSpielplan.AktEinstellungen[Nr];
    FSpielplan.TurniertageNormalisieren();
    SetAktiverSpieltag(FAktiverSpieltag);
    FSpielplanGeaendertS = true;
    return true;
}

// Index is −1 when no id is given or the id is not found. The category then comes from the hall's
// usage, not from a selected match.
TNeuesSpiel TSpielplanBearbeitung::NeuesSpielVorbereiten(const THalleRec& AHalle,
                                                         std::optional<int32_t> AAusgewaehltId,
                                                         const TEinstellungsTab& ATab) {
    TNeuesSpiel Neu;
    // The first match of an empty schedule fixes the tab's settings of both categories as the
    // target structure.
    if (FSpielplan.Count() == 0) {
        // A manual schedule starts: what the tab shows now is the structure it is measured against.
        EinstellungenSpeichern(ATab);
        FSpielplan.PlanEinstellungen = FSpielplan.AktEinstellungen;
        Neu.ManuellerStartS = true;
    }
    const int Index = AAusgewaehltId ? FSpielplan.FindIndex(*AAusgewaehltId) : -1;
    const std::optional<TSpielRec> Ausgewaehlt =
        Index >= 0 ? std::optional<TSpielRec>(FSpielplan.Get(Index)) : std::nullopt;
    Neu.DamenS = Ausgewaehlt ? KategorieVonSpiel(*Ausgewaehlt, FTurnier.Mannschaften)
                             : AHalle.Verwendet == THalleVerwendet::hvDamen;
    Neu.Spiel = FSpielplan.NewSpielRec(-1, -1, AHalle.Id);

    // Without a selected match the new match starts at the day start of the active day.
    TDateTime Zeit = FSpielplan.TagesBeginn(Neu.DamenS, FAktiverSpieltag);
    if (Ausgewaehlt) {
        const int32_t Dauer = Spieldauer(FSpielplan, *Ausgewaehlt, FTurnier.Mannschaften);
        const int32_t Tag = SpieltagVonZeit(Ausgewaehlt->Zeit);
        // Example: a selected match at 10:00 lasting 30 minutes gives 10:30. If a 30-minute match
        // from 10:30 would end after the day end and a later day exists, it moves to that day's
        // start.
        Zeit = Ausgewaehlt->Zeit + Dauer / 1440.0;
        // On the last day the match stays after the day end; the check reports it.
        if (ZeitMinuten(Zeit) + Dauer > ZeitMinuten(FSpielplan.TagesEnde(Neu.DamenS, Tag)) &&
            Tag < FSpielplan.TurniertageAnzahl) {
            Zeit = FSpielplan.TagesBeginn(Neu.DamenS, Tag + 1);
        }
    }
    // A start that is not positive falls back to 08:00 on the active day.
    if (!(Zeit > 0)) {
        Zeit = ZeitAmSpieltag(FAktiverSpieltag, Uhrzeit(8, 0));
    }
    Neu.Spiel.Zeit = Zeit;

    // The first two teams of the category in roster order. With one team only IdM1 is set; with
    // none, both ids keep what NewSpielRec gave them.
    std::vector<int32_t> Ids;
    for (int i = 0; i < FTurnier.Mannschaften.Count() && Ids.size() < 2; ++i) {
        const auto M = FTurnier.Mannschaften.Get(i);
        if (M.DamenS == Neu.DamenS) {
            Ids.push_back(M.Id);
        }
    }
    if (!Ids.empty()) {
        Neu.Spiel.IdM1 = Ids[0];
    }
    if (Ids.size() > 1) {
        Neu.Spiel.IdM2 = Ids[1];
    }
    return Neu;
}

// A negative or already used id is replaced by a new one, so ids stay unique in the schedule.
TBearbeitungsErgebnis TSpielplanBearbeitung::SpielHinzufuegen(TSpielRec ASpiel) {
    if (ASpiel.Id < 0 || FSpielplan.FindIndex(ASpiel.Id) >= 0) {
        ASpiel.Id = FSpielplan.NewId();
    }
    FSpielplan.Add(ASpiel);
    return Hinzugefuegt(ASpiel.Id);
}

TBearbeitungsErgebnis TSpielplanBearbeitung::Hinzugefuegt(int32_t ASpielId) {
    auto E = Bearbeitet(ASpielId);
    E.Ansage = T("cSpSpielHinzugefuegtText", "Spiel hinzugefügt.");
    return E;
}

// The match must be in the schedule: its day is read to show that day after the edit.
TBearbeitungsErgebnis TSpielplanBearbeitung::Bearbeitet(int32_t ASpielId) {
    auto E = Geaendert("", ASpielId);
    E.Spieltag = SpieltagVonZeit(FSpielplan.Get(FSpielplan.FindIndex(ASpielId)).Zeit);
    E.PlatzhalterAngebotS = true;
    return E;
}

// No Spieltag is set, unlike Bearbeitet.
TBearbeitungsErgebnis TSpielplanBearbeitung::ErgebnisGespeichert(int32_t ASpielId) {
    // The result dialog leaves the day shown as it is.
    auto E = Geaendert(T("cEgErgebnisGespeichertText", "Ergebnis gespeichert."), ASpielId);
    E.PlatzhalterAngebotS = true;
    return E;
}

// False when the match is no longer in the schedule or FolgerundenPruefen refuses; the copy is
// then left as it was.
bool TSpielplanBearbeitung::GeprueftErsetzen(const TSpielRec& ANeu, TRueckfragen& ARueckfragen) {
    const int Index = FSpielplan.FindIndex(ANeu.Id);
    if (Index < 0 || !FolgerundenPruefen(FSpielplan, FTurnier.Mannschaften, FSpielplan.Get(Index), ANeu,
                                         ARueckfragen, FErstellung)) {
        return false;
    }
    // Resetting later rounds rewrites the schedule; look the match up again.
    FSpielplan.Put(FSpielplan.FindIndex(ANeu.Id), ANeu);
    return true;
}

TBearbeitungsErgebnis TSpielplanBearbeitung::SpielAendern(const TSpielRec& ANeu, TRueckfragen& ARueckfragen) {
    return GeprueftErsetzen(ANeu, ARueckfragen) ? Bearbeitet(ANeu.Id) : TBearbeitungsErgebnis{};
}

// Gives the reason why no result can be entered, or nothing when entry is allowed. Entry is
// refused for an unknown match and for a negative team id on either side.
std::optional<std::string>
TSpielplanBearbeitung::ErgebnisEingabeSperre(std::optional<int32_t> ASpielId) const {
    const int Index = ASpielId ? FSpielplan.FindIndex(*ASpielId) : -1;
    if (Index < 0) {
        return KeinSpielText();
    }
    const auto S = FSpielplan.Get(Index);
    if (S.IdM1 < 0 || S.IdM2 < 0) {
        return Translate("Schedule", "cEgFehlerPlatzhalterText",
                         "Für dieses Spiel kann noch kein Ergebnis eingegeben werden, weil mindestens eine "
                         "Mannschaft noch ein Platzhalter ist.");
    }
    return std::nullopt;
}

TBearbeitungsErgebnis TSpielplanBearbeitung::ErgebnisSpeichern(const TSpielRec& ANeu,
                                                               TRueckfragen& ARueckfragen) {
    return GeprueftErsetzen(ANeu, ARueckfragen) ? ErgebnisGespeichert(ANeu.Id) : TBearbeitungsErgebnis{};
}

// The yes/no question comes before FolgerundenPruefen, so declining it touches nothing. Only after
// both agree is the match looked up again and deleted.
TBearbeitungsErgebnis TSpielplanBearbeitung::SpielLoeschen(int32_t ASpielId, TRueckfragen& ARueckfragen) {
    const int Index = FSpielplan.FindIndex(ASpielId);
    if (Index < 0 ||
        !ARueckfragen.JaNein(T("cSpSpielLoeschenFrageText", "Soll dieses Spiel wirklich gelöscht werden?")) ||
        !FolgerundenPruefen(FSpielplan, FTurnier.Mannschaften, FSpielplan.Get(Index), std::nullopt,
                            ARueckfragen, FErstellung)) {
        return {};
    }
    FSpielplan.Delete(FSpielplan.FindIndex(ASpielId));
    auto E = Geaendert(T("cSpSpielGeloeschtText", "Spiel gelöscht."), std::nullopt);
    E.PlatzhalterAngebotS = true;
    return E;
}

// Does nothing on an empty schedule or when the user declines.
TBearbeitungsErgebnis TSpielplanBearbeitung::SpielnummernNeu(TRueckfragen& ARueckfragen) {
    if (!InhaltS() ||
        !ARueckfragen.JaNein(T("cSpSpielnummernNeuFrageText",
                               "Sollen die Spielnummern nach Zeit und Halle neu vergeben werden?"))) {
        return {};
    }
    FSpielplan.SpielnummernNeuVergeben();
    return Geaendert(T("cSpSpielnummernNeuText", "Spielnummern neu vergeben."), std::nullopt);
}

// A zero shift or an index outside the schedule returns an empty result and changes nothing.
TBearbeitungsErgebnis TSpielplanBearbeitung::AbHierVerschieben(int AIndex, int32_t AMinuten, bool APauseS) {
    TBearbeitungsErgebnis Ergebnis;
    if (AIndex < 0 || AIndex >= FSpielplan.Count() || AMinuten == 0) {
        return Ergebnis;
    }
    const TSpieleListe Spiele = FSpielplan.GetListe();
    TVerschobeneZeiten Zeiten;
    // The threshold is the start minute of the chosen match: every match from that minute on
    // moves, in every hall and category.
    auto Verweigerung = NeueZeitenBerechnen(FSpielplan, FTurnier.Mannschaften, Spiele,
                                            ZeitMinuten(Spiele[AIndex].Zeit), AMinuten, Zeiten);
    // The overlap check runs only when every new start could be computed.
    if (!Verweigerung) {
        Verweigerung = VerschiebungsUeberschneidung(FSpielplan, FTurnier.Mannschaften, Spiele, Zeiten);
    }
    if (Verweigerung) {
        // An earlier shift that cannot be taken always gets the one sentence the user knows for it;
        // a later shift says which match is in the way.
        Ergebnis.Information = AMinuten < 0
                                   ? T("cSpVerschiebenNichtMoeglichText",
                                       "Die Spiele können nicht weiter nach vorne verschoben werden.")
                                   : *Verweigerung;
        return Ergebnis;
    }

    // Only moved matches are written back; the rest keep their stored record.
    for (std::size_t i = 0; i < Spiele.size(); ++i) {
        if (Zeiten.BewegtS[i]) {
            auto S = Spiele[i];
            S.Zeit = Zeiten.Neu[i];
            FSpielplan.Put(static_cast<int>(i), S);
        }
    }
    Ergebnis = Geaendert(VerschiebungsAnsage(AMinuten, APauseS), Spiele[AIndex].Id);
    // The view follows the chosen match to the day it now lies on.
    Ergebnis.Spieltag = SpieltagVonZeit(Zeiten.Neu[AIndex]);
    return Ergebnis;
}

// A pause is a later shift by the chosen match's own duration, announced as a pause.
TBearbeitungsErgebnis TSpielplanBearbeitung::PauseEinfuegen(int AIndex) {
    if (AIndex < 0 || AIndex >= FSpielplan.Count()) {
        return {};
    }
    const auto S = FSpielplan.Get(AIndex);
    return AbHierVerschieben(AIndex, Spieldauer(FSpielplan, S, FTurnier.Mannschaften), true);
}

// The tab is stored first, so its settings are not lost when the data is cleared.
TBearbeitungsErgebnis TSpielplanBearbeitung::SpielplandatenLeeren(const TEinstellungsTab& ATab,
                                                                  TRueckfragen& ARueckfragen) {
    if (!InhaltS() ||
        !Bestaetigen(
            ARueckfragen, T("cSpPlanDatenLeerenTitelText", "Spielplandaten leeren"),
            T("cSpPlanDatenLeerenFrageText",
              "Sollen die Spielplandaten wirklich geleert werden?\r\n\r\nDer Spielplan bleibt erhalten. "
              "Gelöscht "
              "werden Ergebnisse, Tore, Torschützen-/Tordaten, Sonderwertungen, Freiwurf-/Entscheidungen und "
              "abhängige Tabellenentscheidungen.\r\nZeiten, Hallen, Mannschaften, Spieler und Einstellungen "
              "bleiben erhalten.\r\n\r\nSoll wirklich geleert werden?"),
            Translate("ScheduleDialogs", "ClearScheduleData", "Spielplandaten &leeren"), AbbrechenText(),
            false)) {
        return {};
    }
    EinstellungenSpeichern(ATab);
    for (int i = 0; i < FSpielplan.Count(); ++i) {
        auto S = FSpielplan.Get(i);
        ErgebnisLeeren(S);
        FSpielplan.Put(i, S);
    }
    // Both categories are reset; table decisions are cleared for every selection value from 0 to
    // 500.
    for (const bool DamenS : {false, true}) {
        // The results are gone already; this brings back the codes of filled later rounds.
        FolgerundenZuruecksetzen(FSpielplan, FTurnier.Mannschaften, 1, DamenS, FErstellung);
        for (int32_t Auswahl = 0; Auswahl <= 500; ++Auswahl) {
            FSpielplan.ClearTabellenEntscheidungen(Auswahl, DamenS);
        }
    }
    return Geaendert(T("cSpPlanDatenGeleertText", "Spielplandaten geleert."), std::nullopt);
}

// After deletion the target structure is set to the current settings and the per-day data is
// normalised again.
TBearbeitungsErgebnis TSpielplanBearbeitung::SpielplanLoeschen(const TEinstellungsTab& ATab,
                                                               TRueckfragen& ARueckfragen) {
    if (!InhaltS() ||
        !Bestaetigen(
            ARueckfragen, T("cSpPlanLoeschenTitelText", "Spielplan löschen"),
            T("cSpPlanLoeschenFrageText",
              "Soll der gesamte Spielplan wirklich gelöscht werden?\r\n\r\nGelöscht werden alle Spiele, "
              "Ergebnisse, Tore, Torschützen-/Tordaten, Sonderwertungen, Platzhalter, "
              "Freiwurf-/Entscheidungen "
              "und Tabellenentscheidungen.\r\nHallen, Mannschaften, Spieler und Einstellungen bleiben "
              "erhalten.\r\n\r\nSoll der Spielplan wirklich gelöscht werden?"),
            Translate("ScheduleDialogs", "DeleteSchedule", "Spielplan &löschen"), AbbrechenText(), false)) {
        return {};
    }
    EinstellungenSpeichern(ATab);
    FSpielplan.SpieleLeeren();
    FSpielplan.PlanEinstellungen = FSpielplan.AktEinstellungen;
    FSpielplan.TurniertageNormalisieren();
    return Geaendert(T("cSpPlanGeloeschtText", "Spielplan gelöscht."), std::nullopt);
}

// Without the flag, the tab's pending values are written into a copy and both schedules are
// compared in normal form. Values the tab would only normalise therefore do not count as changes.
bool TSpielplanBearbeitung::UngespeicherteAenderungenS(const TEinstellungsTab& ATab) const {
    if (FSpielplanGeaendertS) {
        return true;
    }
    TSpielplan Kopie;
    Kopie.Assign(FSpielplan);
    TabSchreiben(Kopie, FEinstellungenNr, ATab);
    return !(Normalform(Kopie) == Normalform(FTurnier.Spielplan));
}

// Shows the copy as it would read with the tab stored, without storing it.
TSpielplan TSpielplanBearbeitung::SichtbarerSpielplan(const TEinstellungsTab& ATab) const {
    TSpielplan Kopie;
    Kopie.Assign(FSpielplan);
    TabSchreiben(Kopie, FEinstellungenNr, ATab);
    return Kopie;
}

// Enabled when the tournament is already marked for saving or this window holds unapplied changes.
bool TSpielplanBearbeitung::SpeichernSchalterAktivS(const TEinstellungsTab& ATab) const {
    return FTurnier.SpeichernS || UngespeicherteAenderungenS(ATab);
}

// The copy is written back only when something really changed. Afterwards the change flag is
// cleared and FUebernehmenS records that this window applied changes.
void TSpielplanBearbeitung::AenderungenUebernehmen(const TEinstellungsTab& ATab) {
    const bool GeaendertS = FSpielplanGeaendertS;
    EinstellungenSpeichern(ATab);
    // Settings typed into the tab (duration, times, passes) change only the copy's current
    // settings; they count as changes as much as a moved match does.
    if (GeaendertS || !(Normalform(FSpielplan) == Normalform(FTurnier.Spielplan))) {
        FTurnier.Spielplan.Assign(FSpielplan);
        FTurnier.SpeichernS = true;
        FSpielplanGeaendertS = false;
        FUebernehmenS = true;
    }
}

// Yes applies and closes, No closes and drops the changes, and any other answer keeps the window
// open.
bool TSpielplanBearbeitung::SchliessenErlaubt(const TEinstellungsTab& ATab, TRueckfragen& ARueckfragen) {
    if (!UngespeicherteAenderungenS(ATab)) {
        return true;
    }
    switch (ARueckfragen.JaNeinAbbrechen(
        T("cSpPlanUebernehmenFrageText",
          "Die Änderungen in diesem Fenster wurden noch nicht übernommen. Sollen sie "
          "jetzt übernommen werden?"))) {
    case TJaNeinAbbrechen::Ja:
        AenderungenUebernehmen(ATab);
        return true;
    case TJaNeinAbbrechen::Nein:
        return true;
    default:
        return false;
    }
}

} // namespace rundora

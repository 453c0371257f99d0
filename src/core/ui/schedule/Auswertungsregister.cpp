/*
 * Holds the state behind a schedule window's ranking and scorer tabs: translated texts, column
 * titles and widths, computed rows, the selected row and the memo text. All of it is derived from
 * the tournament data and a working copy of the schedule. The ranking path runs KategorieSetzen,
 * then AuswertungenFuellen, which builds a snapshot basis and the list of evaluations, then
 * RanglisteBerechnen, which computes the table and reselects the last team. The scorer path builds
 * its own basis on each recompute. FRangStand and FTorStand count every change to their rows, and
 * FLetzteMannschaftId and FLetzteSpielerId carry the selection across recomputes.
 */
#include "ui/schedule/Auswertungsregister.h"

#include "data/Platzhalter.h"
#include "evaluation/Endstand.h"
#include "evaluation/Erklaerungen.h"
#include "evaluation/Rangliste.h"
#include "evaluation/Torschuetzen.h"
#include "schedule/Statusberichte.h"
#include "texts/Format.h"
#include "texts/Sprache.h"
#include "texts/Textwerkzeuge.h"

#include <algorithm>

namespace rundora {

namespace {

std::string T(std::string_view AKey, std::string_view ADefault) {
    return Translate("Schedule", AKey, ADefault);
}

std::string Direkt(std::string_view AKey, std::string_view ADefault) {
    return Translate("ScheduleDirect", AKey, ADefault);
}

// These are the default titles used when no translation exists; their order matches TRangSpalte
// and the index in each translation key.
constexpr std::array<const char*, RangSpaltenAnzahl> RangSpaltenVorgaben = {
    "Pl", "Mannschaft", "Sp", "S", "U", "N", "T", "GT", "D", "Pkt", "Str", "Info"};
constexpr std::array<const char*, TorSpaltenAnzahl> TorSpaltenVorgaben = {"Pl", "Spieler", "Mannschaft", "T",
                                                                          "VL", "FW",      "ET"};
// Indices into the ranking arrays; this order must stay in step with RangSpaltenVorgaben.
enum TRangSpalte { spPl, spMannschaft, spSp, spS, spU, spN, spT, spGT, spD, spPkt, spStr, spInfo };

// The room the two wide columns share: the list less its scroll bar and a small margin, but
// never computed from a list narrower than 420 pixels.
int Nutzbreite(int AClient, int AScrollbar) {
    // Example: a client of 600 with a scroll bar of 17 gives 577. A client of 430 gives 413, which
    // is below 426, so 420 is used.
    return AClient - AScrollbar >= 426 ? AClient - AScrollbar - 6 : 420;
}

std::string TorMemoText(bool AMeisterschaftS) {
    const std::string Wertung =
        AMeisterschaftS ? Direkt("EvaluationModeChampionship",
                                 "Wertung: Meisterschaftswertung ohne Gastmannschaften und Gastspiele.")
                        : Direkt("EvaluationModeTournament",
                                 "Wertung: Turnierwertung einschließlich Gastmannschaften und Gastspiele.");
    // The mode sentence comes first, before any "\r"; MeisterschaftWaehlen announces only the text
    // up to the first "\r".
    return Wertung + "\r\n\r\n" +
           T("cSpT4HinweisText",
             "Legende:\r\nSpaltenüberschriften: Pl=Platz, Spieler=Spieler, Mannschaft=Mannschaft, T=Tore in "
             "der regulären Spielzeit, VL=Verlängerungstore, FW=Freiwurftreffer zur Entscheidung, "
             "ET=Eigentore.\r\nHinweise: Strafwürfe während der regulären Spielzeit werden als normale Tore "
             "unter T eingetragen. VL und FW zählen nicht für Beste Offensive/Beste Defensive. Eigentore "
             "zählen im Ergebnis für den Gegner und werden beim Verursacher als ET geführt.\r\nIn der "
             "Turnierwertung zählen auch Gastmannschaften. In der Meisterschaftswertung werden "
             "Gastmannschaften und Gastspiele ausgeblendet.");
}

} // namespace

TAuswertungsTexte AuswertungsTexte() {
    TAuswertungsTexte X;
    X.Kategorie = T("cSpT3Rg1Caption", "Kategorie");
    X.KategorieEintraege = Zeilenweise(T("cSpT3Rg1Items", "&Herren\r\n&Damen"));
    X.Meisterschaft = T("cSpWertungMeisterschaftCaption", "&Meisterschaftswertung ohne Gastmannschaften");
    X.MeisterschaftHint = T("cSpWertungMeisterschaftHint",
                            "Ausgeschaltet: vollständige Turnierwertung mit Gastmannschaften. Eingeschaltet: "
                            "offizielle Meisterschaftswertung ohne Gastmannschaften und ohne Gastspiele.");
    X.Auswertung = T("cSpT3Lbl1Caption", "&Auswertung:");
    X.Entscheidung = T("cSpT3BtnEntscheidungCaption", "&Tabellenentscheidung (F9)");
    X.Status = T("cSpStatusButtonCaption", "Stat&us");
    X.RanglisteStatusHint = T("cSpT3StatusButtonHint",
                              "Zeigt und erklärt den Status der aktuell gewählten Ranglistenauswertung.");
    X.TorschuetzenStatusHint =
        T("cSpT4StatusButtonHint", "Zeigt, bei welchen gespielten Spielen Torschützen "
                                   "vollständig, fehlend oder abweichend erfasst sind.");
    X.Ranglistenausgabe = T("cSpT3BtnAusgabeCaption", "Rang&listenausgabe");
    X.RanglistenausgabeHint =
        T("cSpT3BtnAusgabeHint", "Rangliste kopieren oder als HTML-Datei speichern und drucken");
    X.Torschuetzenliste = T("cSpT4BtnAusgabeCaption", "Torschützen&liste");
    X.TorschuetzenlisteHint =
        T("cSpT4BtnAusgabeHint", "Torschützenliste kopieren oder als HTML-Datei speichern und drucken");
    X.Rangliste = T("cSpTab3Caption", "Rangliste");
    X.Torschuetzen = T("cSpTab4Caption", "Torschützen");
    X.RangMemoHint = T("cSpT3MemoHint", "Erklärung zur markierten Mannschaft, Legende und Hinweise");
    X.TorMemoHint = T("cSpT4MemoHint", "Hinweis zur Torschützenliste");
    X.RangMemo = T("cSpT3MemoName", "Erklärung und Hinweise");
    // The scorer memo's name reuses its hint text.
    X.TorMemo = X.TorMemoHint;
    X.AuswahlBreitenMuster = {Direkt("PreliminaryOverallDecision", "Vorrunde/Gesamt (Entscheidung nötig)"),
                              Direkt("IntermediateUnusedWidth", "Zwischenrunde (nicht verwendet)"),
                              Direkt("BestAttackStatsWidth", "Beste Offensive (Statistik)"),
                              Direkt("BestDefenceStatsWidth", "Beste Defensive (Statistik)")};
    // The titles start as those for AuswahlVorrunde.
    X.RangSpalten = RangSpaltenTitelFuer(AuswahlVorrunde);
    for (std::size_t i = 0; i < X.TorSpalten.size(); ++i)
        X.TorSpalten[i] = T("cSpT4LvCaption" + std::to_string(i), TorSpaltenVorgaben[i]);
    return X;
}

bool StatistikAuswertung(int32_t AAuswahl) {
    return AAuswahl == AuswahlBesteOffensive || AAuswahl == AuswahlBesteDefensive;
}

std::array<std::string, RangSpaltenAnzahl> RangSpaltenTitelFuer(int32_t AAuswahl) {
    std::array<std::string, RangSpaltenAnzahl> Titel;
    for (std::size_t i = 0; i < Titel.size(); ++i)
        Titel[i] = T("cSpT3LvCaptionsArr." + std::to_string(i), RangSpaltenVorgaben[i]);
    if (StatistikAuswertung(AAuswahl)) {
        // For the two statistics evaluations, these five columns lose their titles and D is
        // renamed; RangSpaltenBreiten gives these five a width of 0.
        for (const int k : {spS, spU, spN, spPkt, spStr})
            Titel[k].clear();
        Titel[spD] = Direkt("AverageColumn", "Schnitt");
    }
    return Titel;
}

std::array<int, RangSpaltenAnzahl> RangSpaltenBreiten(int32_t AAuswahl, int AClient, int AScrollbar,
                                                      const TTextBreite& ABreite) {
    const auto Titel = RangSpaltenTitelFuer(AAuswahl);
    const bool StatistikS = StatistikAuswertung(AAuswahl);
    // Each column is as wide as the wider of its title and a sample of its widest value.
    const auto W = [&](int ASpalte, const std::string& AMuster) {
        return std::max(ABreite(Titel[ASpalte]), ABreite(AMuster));
    };
    std::array<int, RangSpaltenAnzahl> B{};
    B[spPl] = W(spPl, "99") + 10;
    for (const int k : {spSp, spT, spGT})
        B[k] = W(k, "MM") + 10;
    for (const int k : {spS, spU, spN})
        B[k] = StatistikS ? 0 : W(k, "MM") + 10;
    // In statistics mode the D column holds a decimal value, hence the sample "99,99" and 2 more
    // pixels.
    B[spD] = StatistikS ? W(spD, "99,99") + 12 : W(spD, "-99") + 10;
    B[spPkt] = StatistikS ? 0 : W(spPkt, "MMM") + 10;
    B[spStr] = StatistikS ? 0 : W(spStr, "-99") + 10;
    // The info column is kept between 96 and 130 pixels.
    const int Info = std::clamp(W(spInfo, StatistikS ? "Statistik" : "PL/FW") + 14, 96, 130);
    int Uebrige = 0;
    for (int k = 0; k < RangSpaltenAnzahl; ++k)
        if (k != spMannschaft && k != spInfo)
            Uebrige += B[k];
    const int Raum = std::max(180, Nutzbreite(AClient, AScrollbar) - Uebrige);
    // Raum is shared by the team and info columns. Example: with Raum 400 and Info 110, the team
    // gets 290 and info 110. With the minimum Raum of 180, the team gets 130 and info only 50,
    // which is below its measured width.
    B[spMannschaft] = Raum - Info >= 130 ? Raum - Info : 130;
    B[spInfo] = Raum - B[spMannschaft];
    return B;
}

std::array<int, TorSpaltenAnzahl> TorSpaltenBreiten(int AClient, int AScrollbar, const TTextBreite& ABreite) {
    std::array<std::string, TorSpaltenAnzahl> Titel;
    for (std::size_t i = 0; i < Titel.size(); ++i)
        Titel[i] = T("cSpT4LvCaption" + std::to_string(i), TorSpaltenVorgaben[i]);
    const auto W = [&](std::size_t ASpalte, const std::string& AMuster) {
        return std::max(ABreite(Titel[ASpalte]), ABreite(AMuster));
    };
    std::array<int, TorSpaltenAnzahl> B{};
    B[0] = W(0, "99") + 10;
    // Zahlen sums the place column and the number columns from index 3 on; the player and team
    // columns split what remains.
    int Zahlen = B[0];
    for (std::size_t k = 3; k < B.size(); ++k) {
        B[k] = W(k, "999") + 12;
        Zahlen += B[k];
    }
    // Example: a usable width of 500 with 200 taken by numbers leaves 300, so player 150 and team
    // 150. An odd remainder gives the extra pixel to the team.
    const int Rest = std::max(300, Nutzbreite(AClient, AScrollbar) - Zahlen);
    B[1] = Rest / 2;
    B[2] = Rest - Rest / 2;
    return B;
}

std::string RangBreitenProfil(int32_t AAuswahl) {
    // Statistics evaluations have their own profile name because their columns differ.
    return StatistikAuswertung(AAuswahl) ? "RanglisteStatistik" : "RanglisteStandard";
}

// ---------------------------------------------------------------------------------------------

TAuswertungsregisterZustand::TAuswertungsregisterZustand(const TDaten& ATurnier, TSpielplan& AArbeitskopie,
                                                         TRueckfragen& ARueckfragen)
    : FTurnier(ATurnier), FArbeitskopie(AArbeitskopie), FRueckfragen(ARueckfragen),
      FTexte(AuswertungsTexte()), FRangMemo(LegendeText()), FTorMemo(TorMemoText(false)) {}

bool TAuswertungsregisterZustand::MeisterschaftSichtbarS() const {
    // The championship switch is offered only when Count exceeds CountWertung for the current
    // category.
    return FTurnier.Mannschaften.Count(DamenS()) > FTurnier.Mannschaften.CountWertung(DamenS());
}

void TAuswertungsregisterZustand::Zuruecksetzen() {
    // Forgetting the last team and player, and marking both tabs as not yet shown, makes the next
    // showing start fresh.
    FLetzteMannschaftId = -1;
    FLetzteSpielerId = -1;
    FErsteRangAnzeigeS = true;
    FErsteTorAnzeigeS = true;
}

// Both tabs show the same category; a schedule of one category can show only that one.
void TAuswertungsregisterZustand::KategorieSetzen(int AKategorie) {
    bool HerrenS = false;
    bool DamenS = false;
    // Every game of the working copy is scanned; each side's category comes from the team list or,
    // for a placeholder id, from the decoded placeholder.
    for (int i = 0; i < FArbeitskopie.Count(); ++i) {
        const TSpielRec Spiel = FArbeitskopie.Get(i);
        for (const int32_t Id : {Spiel.IdM1, Spiel.IdM2}) {
            std::optional<bool> Kategorie;
            if (const int k = FTurnier.Mannschaften.FindIndex(Id); IstMannschaftId(Id) && k >= 0)
                Kategorie = FTurnier.Mannschaften.Get(k).DamenS;
            else if (const auto Code = PlatzhalterDekodieren(Id))
                Kategorie = Code->DamenS;
            if (Kategorie)
                (*Kategorie ? DamenS : HerrenS) = true;
        }
    }
    // Example: with only women's games the category is 1. With only men's games, no games or an
    // out-of-range request it is 0. When both kinds exist, the requested category stands.
    if (DamenS && !HerrenS)
        FKategorie = 1;
    else if (!DamenS || AKategorie < 0 || AKategorie > 1)
        FKategorie = 0;
    else
        FKategorie = AKategorie;
}

void TAuswertungsregisterZustand::AuswertungenFuellen() {
    // The current evaluation is remembered so that it stays selected after the rebuild; if it is
    // no longer in the list, the first entry is taken.
    const int32_t Bisher = FAuswertungIndex >= 0 ? Auswahl() : -1;
    // The new basis is a snapshot of the working copy; RanglisteBerechnen(true) reuses it instead
    // of building another.
    FBasis = std::make_unique<const TAuswertungsbasis>(FTurnier.Mannschaften, FArbeitskopie);
    FAuswertungen = AuswertungsListe(*FBasis, DamenS(), FMeisterschaftS);
    const auto Gleich = std::find_if(FAuswertungen.begin(), FAuswertungen.end(),
                                     [Bisher](const TAuswertungsEintrag& E) { return E.Auswahl == Bisher; });
    FAuswertungIndex = Gleich != FAuswertungen.end() ? static_cast<int>(Gleich - FAuswertungen.begin()) : 0;
    ++FRangStand;
}

int32_t TAuswertungsregisterZustand::Auswahl() const {
    // An out-of-range index reads as AuswahlVorrunde.
    if (FAuswertungIndex < 0 || FAuswertungIndex >= static_cast<int>(FAuswertungen.size()))
        return AuswahlVorrunde;
    return FAuswertungen[static_cast<std::size_t>(FAuswertungIndex)].Auswahl;
}

// --- Ranking tab ---------------------------------------------------------------------------------

void TAuswertungsregisterZustand::RanglisteZeigen() {
    const bool ErsteS = FErsteRangAnzeigeS;
    KategorieSetzen(FKategorie);
    AuswertungenFuellen();
    if (ErsteS) {
        // Only the first showing jumps to the standard evaluation; later showings keep the user's
        // choice through AuswertungenFuellen.
        const int32_t Standard = StandardAuswertung(*FBasis, DamenS(), FMeisterschaftS);
        for (std::size_t i = 0; i < FAuswertungen.size(); ++i)
            if (FAuswertungen[i].Auswahl == Standard)
                FAuswertungIndex = static_cast<int>(i);
        // The first showing starts from the first row, whatever was selected before.
        FLetzteMannschaftId = -1;
        FErsteRangAnzeigeS = false;
    }
    RanglisteBerechnen(true);
}

// Each refill computes from a fresh snapshot of the working copy; the evaluation list filled
// just before shares it.
void TAuswertungsregisterZustand::RanglisteBerechnen(bool ABasisFrischS) {
    // An empty list triggers AuswertungenFuellen here, and its basis then counts as fresh.
    if (FAuswertungen.empty()) {
        AuswertungenFuellen();
        ABasisFrischS = true;
    }
    if (FAuswertungIndex < 0)
        FAuswertungIndex = 0;
    // When the caller passes false, or no basis exists yet, a new snapshot is taken.
    if (!ABasisFrischS || FBasis == nullptr)
        FBasis = std::make_unique<const TAuswertungsbasis>(FTurnier.Mannschaften, FArbeitskopie);
    const TAuswertungsbasis& Basis = *FBasis;
    const bool DamenS = this->DamenS();
    const int32_t Auswahl = this->Auswahl();
    FRangzeilen.clear();
    FRangAuswahl = -1;
    FEntscheidungAktivS = false;
    FTabelle = TRanglistenErgebnis{};
    FTabelle.Auswahl = Auswahl;
    FTabelle.DamenS = DamenS;
    // When the evaluation has no games, the table stays empty but keeps its evaluation and
    // category.
    if (AuswertungHatSpiele(Basis, DamenS, Auswahl))
        FTabelle = AuswertungBerechnen(Basis, DamenS, Auswahl, FMeisterschaftS);
    auto& Eintrag = FAuswertungen[static_cast<std::size_t>(FAuswertungIndex)];
    // The entry's text is rebuilt as the evaluation name with its current status in parentheses.
    Eintrag.Text = AuswahlName(Auswahl) + " (" + AuswertungStatus(Basis, FTabelle, FMeisterschaftS) + ")";
    FRangNotizen = AuswertungsNotizen(Basis, FTabelle, FMeisterschaftS);
    // One empty slot per row; Erklaerung fills a slot only when that row is asked for.
    FErklaerungen.assign(FTabelle.Zeilen.size(), std::nullopt);
    for (std::size_t i = 0; i < FTabelle.Zeilen.size(); ++i) {
        TRanglistenZeile Zeile;
        Zeile.MannschaftId = FTabelle.Zeilen[i].Id;
        const auto Zellen = AuswertungZellen(Basis, FTabelle, i);
        std::copy_n(Zellen.begin(), std::min<std::size_t>(Zellen.size(), RangSpaltenAnzahl),
                    Zeile.Zellen.begin());
        // The previously selected team is found again by its id, so its row stays selected after a
        // recompute.
        if (Zeile.MannschaftId == FLetzteMannschaftId)
            FRangAuswahl = static_cast<int>(i);
        FRangzeilen.push_back(std::move(Zeile));
    }
    if (!FRangzeilen.empty()) {
        FEntscheidungAktivS = TTabellenentscheidungZustand::SchalterAktiv(Basis, FTabelle);
        // Selecting row 0 when the team is gone still fills FRangMemo through RangzeileGewaehlt.
        RangzeileGewaehlt(FRangAuswahl >= 0 ? FRangAuswahl : 0);
    } else {
        // Without rows, the memo shows only the notes.
        FRangMemo = FRangNotizen;
    }
    ++FRangStand;
}

const std::string& TAuswertungsregisterZustand::Erklaerung(int AZeile) const {
    static const std::string Leer;
    if (AZeile < 0 || AZeile >= static_cast<int>(FErklaerungen.size()) || FBasis == nullptr)
        return Leer;
    auto& Erklaerung = FErklaerungen[static_cast<std::size_t>(AZeile)];
    // The explanation is built on first request and kept until the next recompute reassigns
    // FErklaerungen.
    if (!Erklaerung)
        Erklaerung = ZeilenErklaerung(*FBasis, FTabelle, static_cast<std::size_t>(AZeile), FRangNotizen);
    return *Erklaerung;
}

void TAuswertungsregisterZustand::RanglisteLeeren() {
    FRangzeilen.clear();
    FErklaerungen.clear();
    FRangAuswahl = -1;
    FEntscheidungAktivS = false;
    ++FRangStand;
}

void TAuswertungsregisterZustand::RangAnsagen() {
    if (FAuswertungIndex < 0 || FAuswertungIndex >= static_cast<int>(FAuswertungen.size()))
        return;
    // The row count is passed as int64_t for the "%d" of the format.
    FRueckfragen.Ansagen(Format(T("cSpT3AnzeigeAnsage", "%s %s: %d Mannschaften."),
                                {AusgabeKategorieWort(DamenS()),
                                 FAuswertungen[static_cast<std::size_t>(FAuswertungIndex)].Text,
                                 int64_t{static_cast<int64_t>(FRangzeilen.size())}}));
}

void TAuswertungsregisterZustand::RangKategorieWaehlen(int AKategorie) {
    KategorieSetzen(AKategorie);
    AuswertungenFuellen();
    RanglisteBerechnen(true);
    RangAnsagen();
}

void TAuswertungsregisterZustand::MeisterschaftWaehlen(bool AMeisterschaftS, bool ARanglisteAktivS) {
    FMeisterschaftS = AMeisterschaftS;
    // Only the active tab is computed and the other is emptied; the announcement is the ranking
    // summary or the scorer memo's first line.
    if (ARanglisteAktivS) {
        AuswertungenFuellen();
        RanglisteBerechnen(true);
        TorschuetzenLeeren();
        RangAnsagen();
    } else {
        TorschuetzenBerechnen();
        RanglisteLeeren();
        FRueckfragen.Ansagen(FTorMemo.substr(0, FTorMemo.find('\r')));
    }
}

void TAuswertungsregisterZustand::AuswertungWaehlen(int AIndex) {
    // An out-of-range index, or the index already chosen, changes nothing and announces nothing.
    if (AIndex < 0 || AIndex >= static_cast<int>(FAuswertungen.size()) || AIndex == FAuswertungIndex)
        return;
    FAuswertungIndex = AIndex;
    RanglisteBerechnen();
    RangAnsagen();
}

void TAuswertungsregisterZustand::RangzeileGewaehlt(int AZeile) {
    if (AZeile < 0 || AZeile >= static_cast<int>(FRangzeilen.size()))
        return;
    FRangAuswahl = AZeile;
    const TRanglistenZeile& Zeile = FRangzeilen[static_cast<std::size_t>(AZeile)];
    // A row with a negative id does not replace the remembered team.
    if (Zeile.MannschaftId >= 0)
        FLetzteMannschaftId = Zeile.MannschaftId;
    const std::string& Text = Erklaerung(AZeile);
    // A row without its own explanation shows the legend instead.
    FRangMemo = IstLeer(Text) ? LegendeText() : Text;
}

void TAuswertungsregisterZustand::ErklaerungZeigen() {
    std::string Titel = FTexte.Rangliste;
    if (FRangAuswahl >= 0)
        Titel = Format(T("cSpT3ErklaerungTitelText", "Erklärung: %s"),
                       {FRangzeilen[static_cast<std::size_t>(FRangAuswahl)].Zellen[spMannschaft]});
    FRueckfragen.Textdialog(Titel, FRangMemo, TMeldungsklang::Information);
}

bool TAuswertungsregisterZustand::Entscheiden(const TEntscheidungsDialog& ADialog) {
    if (!FEntscheidungAktivS)
        return false;
    // The decision is computed on a fresh basis and table of its own, not on the cached ones.
    const TAuswertungsbasis Basis(FTurnier.Mannschaften, FArbeitskopie);
    const TRanglistenErgebnis Tabelle = AuswertungBerechnen(Basis, DamenS(), Auswahl(), FMeisterschaftS);
    if (TTabellenentscheidungZustand::Oeffnen(Basis, Tabelle, FRueckfragen) != TEntscheidungsStart::Dialog)
        return false;
    TTabellenentscheidungZustand Dialog(Basis, Tabelle, FRueckfragen,
                                        FLetzteMannschaftId >= 0 ? std::optional(FLetzteMannschaftId)
                                                                 : std::nullopt);
    // The evaluations and ranking are rebuilt only when ADialog returns true; otherwise everything
    // stays as it was.
    if (!ADialog(Dialog, FArbeitskopie))
        return false;
    AuswertungenFuellen();
    RanglisteBerechnen(true);
    return true;
}

void TAuswertungsregisterZustand::RanglisteStatusZeigen() {
    const TStatusbericht B =
        RanglisteStatusbericht(FArbeitskopie, FTurnier.Mannschaften, DamenS(), Auswahl(), FMeisterschaftS);
    FRueckfragen.Textdialog(B.Titel, B.Text, TMeldungsklang::Information);
}

// --- Scorer tab ----------------------------------------------------------------------------------

void TAuswertungsregisterZustand::TorschuetzenZeigen() {
    if (FErsteTorAnzeigeS) {
        // The category is checked only on the tab's first showing.
        KategorieSetzen(FKategorie);
        FErsteTorAnzeigeS = false;
    }
    TorschuetzenBerechnen();
}

void TAuswertungsregisterZustand::TorschuetzenBerechnen() {
    const TAuswertungsbasis Basis(FTurnier.Mannschaften, FArbeitskopie);
    const TTorschuetzenStatListe Liste = TorschuetzenlisteBerechnen(Basis, DamenS(), FMeisterschaftS);
    // The memo wording follows MeisterschaftAktiv for this basis, not FMeisterschaftS alone.
    FTorMemo = TorMemoText(MeisterschaftAktiv(Basis, DamenS(), FMeisterschaftS));
    FTorzeilen.clear();
    FTorAuswahl = -1;
    for (const TTorschuetzenStatRec& S : Liste) {
        // Only the first row of the last chosen player is reselected; a negative id never matches.
        if (S.SpielerId >= 0 && S.SpielerId == FLetzteSpielerId && FTorAuswahl < 0)
            FTorAuswahl = static_cast<int>(FTorzeilen.size());
        FTorzeilen.push_back({S.SpielerId,
                              {std::to_string(S.Platz), S.SpielerAnzeige, S.MannschaftAnzeige,
                               std::to_string(S.Tore), std::to_string(S.VerlaengerungTore),
                               std::to_string(S.FreiwurfTreffer), std::to_string(S.Eigentore)}});
    }
    if (!FTorzeilen.empty())
        TorzeileGewaehlt(FTorAuswahl >= 0 ? FTorAuswahl : 0);
    ++FTorStand;
}

void TAuswertungsregisterZustand::TorschuetzenLeeren() {
    FTorzeilen.clear();
    FTorAuswahl = -1;
    ++FTorStand;
}

void TAuswertungsregisterZustand::TorKategorieWaehlen(int AKategorie) {
    KategorieSetzen(AKategorie);
    TorschuetzenBerechnen();
    FRueckfragen.Ansagen(
        Format(T("cSpT4AnzeigeAnsage", "Torschützen %s: %d Einträge."),
               {AusgabeKategorieWort(DamenS()), int64_t{static_cast<int64_t>(FTorzeilen.size())}}));
}

void TAuswertungsregisterZustand::TorzeileGewaehlt(int AZeile) {
    if (AZeile < 0 || AZeile >= static_cast<int>(FTorzeilen.size()))
        return;
    FTorAuswahl = AZeile;
    // A team's unknown player stands in several rows; it cannot be found again by its id.
    if (const int32_t Id = FTorzeilen[static_cast<std::size_t>(AZeile)].SpielerId; Id >= 0)
        FLetzteSpielerId = Id;
}

void TAuswertungsregisterZustand::TorschuetzenStatusZeigen() {
    const TStatusbericht B = TorschuetzenStatusbericht(FArbeitskopie, FTurnier.Mannschaften, DamenS());
    FRueckfragen.Textdialog(B.Titel, B.Text, TMeldungsklang::Information);
}

// --- Changes and outputs -------------------------------------------------------------------------

void TAuswertungsregisterZustand::Geaendert(bool ARanglisteAktivS, bool ATorschuetzenAktivS, bool AAuswahlNeu,
                                            bool ATorschuetzen) {
    // A new selection checks the category again before anything is recomputed.
    if (AAuswahlNeu)
        KategorieSetzen(FKategorie);
    if (ARanglisteAktivS) {
        // Evaluations are rebuilt only for a new selection or an empty list; otherwise
        // RanglisteBerechnen(false) takes a fresh snapshot.
        const bool NeuS = AAuswahlNeu || FAuswertungen.empty();
        if (NeuS)
            AuswertungenFuellen();
        RanglisteBerechnen(NeuS);
    } else {
        RanglisteLeeren();
    }
    // Without ATorschuetzen, the scorer rows are left untouched.
    if (ATorschuetzen) {
        if (ATorschuetzenAktivS)
            TorschuetzenBerechnen();
        else
            TorschuetzenLeeren();
    }
}

TDaten TAuswertungsregisterZustand::Ausgabedaten() const {
    // Output works on a copy of the tournament that carries the working copy's schedule.
    TDaten Daten = FTurnier;
    Daten.Spielplan = FArbeitskopie;
    return Daten;
}

void TAuswertungsregisterZustand::RangAusgabe(const TAusgabeMenuEintrag& AEintrag,
                                              const TRangSpalten& ASichtbar,
                                              const TZwischenablageSetzen& AZwischenablage,
                                              const TDokumentUmgebung& AUmgebung) {
    // An entry with an empty text, or output that is not enabled, does nothing.
    if (AEintrag.Text.empty() || !RangAusgabeAktivS())
        return;
    const TDaten Daten = Ausgabedaten();
    if (!AEintrag.KopierenS) {
        RanglisteHtmlSpeichern(Daten, AEintrag.Modus, DamenS(), Auswahl(), FMeisterschaftS, ASichtbar,
                               FRueckfragen, AUmgebung);
        return;
    }
    const TZwischenablageText Text =
        RanglisteKopieren(Daten, AEintrag.Modus, DamenS(), Auswahl(), FMeisterschaftS, ASichtbar);
    // The clipboard is set only when KopiertS is true; the message is shown either way.
    if (Text.KopiertS)
        AZwischenablage(Text.Text);
    FRueckfragen.Information(Text.Meldung);
}

void TAuswertungsregisterZustand::TorAusgabe(const TAusgabeMenuEintrag& AEintrag,
                                             const TZwischenablageSetzen& AZwischenablage,
                                             const TDokumentUmgebung& AUmgebung) {
    if (AEintrag.Text.empty() || !TorAusgabeAktivS())
        return;
    const TDaten Daten = Ausgabedaten();
    if (!AEintrag.KopierenS) {
        TorschuetzenHtmlSpeichern(Daten, AEintrag.Modus, DamenS(), FMeisterschaftS, FRueckfragen, AUmgebung);
        return;
    }
    const TZwischenablageText Text = TorschuetzenKopieren(Daten, AEintrag.Modus, DamenS(), FMeisterschaftS);
    // As for the ranking, only a successful copy reaches the clipboard, and the message is shown
    // in both cases.
    if (Text.KopiertS)
        AZwischenablage(Text.Text);
    FRueckfragen.Information(Text.Meldung);
}

} // namespace rundora

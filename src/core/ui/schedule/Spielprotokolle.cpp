/*
 * Builds the documents menu as plain data and dispatches a chosen leaf to the document functions.
 * SpielprotokolleMenue puts the clipboard leaves first, followed by three submenus, all enabled
 * only when the working copy holds at least one match. SpielprotokolleAusfuehren relies on the
 * enum's order: each family occupies a contiguous range, so a range test picks the family and the
 * distance from its first member gives the mode. The documents always run on a copy of the
 * tournament whose schedule is the working copy, and the schedule is copied back only when a save
 * reports a change.
 */
#include "ui/schedule/Spielprotokolle.h"

#include "documents/DokumentTexte.h"
#include "documents/Mannschaftsplaene.h"
#include "documents/Notizen.h"
#include "documents/Spielberichte.h"

#include <utility>

namespace rundora {

namespace {

using enum TProtokollAktion;

// A leaf carries its action and an empty submenu list; the braces follow the field order Caption,
// AktivS, Aktion, Untermenue.
TProtokollEintrag Blatt(std::string ACaption, TProtokollAktion AAktion, bool AAktivS) {
    return {std::move(ACaption), AAktivS, AAktion, {}};
}

// A submenu has no action of its own, which is how the two kinds of entry are told apart.
TProtokollEintrag Untermenue(std::string ACaption, std::vector<TProtokollEintrag> AEintraege, bool AAktivS) {
    return {std::move(ACaption), AAktivS, std::nullopt, std::move(AEintraege)};
}

// The leaves follow the enum order SpielprotokolleAlle to SpielprotokolleMarkiert, so Modus yields
// 0 to 3 for them from top to bottom.
std::vector<TProtokollEintrag> SpielprotokolleHtmlEintraege(bool AAktivS) {
    return {Blatt(PlanText("cSpPuSpielprotokolleHtmlAlleCaption", "&Alle Spiele..."), SpielprotokolleAlle,
                  AAktivS),
            Blatt(PlanText("cSpPuSpielprotokolleHtmlOffenCaption", "&Druckbereite offene Spiele..."),
                  SpielprotokolleOffen, AAktivS),
            Blatt(PlanText("cSpPuSpielprotokolleHtmlNeuCaption", "&Neu aufgelöste Spiele..."),
                  SpielprotokolleNeu, AAktivS),
            Blatt(PlanText("cSpPuSpielprotokolleHtmlMarkiertCaption", "&Markiertes Spiel..."),
                  SpielprotokolleMarkiert, AAktivS)};
}

std::vector<TProtokollEintrag> MannschaftsplaeneEintraege(bool AAktivS) {
    return {
        Blatt(PlanText("cSpPuMannschaftsplaeneHtmlAlleCaption", "&Alle Mannschaften..."),
              MannschaftsplaeneAlle, AAktivS),
        Blatt(PlanText("cSpPuMannschaftsplaeneHtmlOffenCaption", "&Offene Spiele aller Mannschaften..."),
              MannschaftsplaeneOffen, AAktivS),
        Blatt(PlanText("cSpPuMannschaftsplaeneHtmlNeuCaption", "&Ergänzungen für neu aufgelöste Spiele..."),
              MannschaftsplaeneErgaenzung, AAktivS),
        Blatt(PlanText("cSpPuMannschaftsplaeneHtmlMarkiertCaption", "Mannschaften des &markierten Spiels..."),
              MannschaftsplaeneMarkiert, AAktivS)};
}

std::vector<TProtokollEintrag> VorabEintraege(bool AAktivS) {
    return {
        Blatt(PlanText("cSpPuVorabKomplettCaption", "Komplettes &Vorabpaket als HTML speichern..."),
              VorabKomplett, AAktivS),
        Blatt(PlanText("cSpPuVorabHallenCaption", "&Hallenspielpläne als HTML speichern..."), VorabHallen,
              AAktivS),
        Blatt(PlanText("cSpPuVorabTischprotokolleCaption", "&Blanko-Tischprotokolle als HTML speichern..."),
              VorabTischprotokolle, AAktivS),
        Blatt(PlanText("cSpPuVorabFolgespielZettelCaption", "&Folgespiel-Zettel als HTML speichern..."),
              VorabFolgespielZettel, AAktivS),
        Blatt(PlanText("cSpPuVorabSpielleiterCaption", "Spielleiter&übersicht als HTML speichern..."),
              VorabSpielleiter, AAktivS)};
}

// Inclusive on both ends, and meaningful only because each family's members are declared
// consecutively in TProtokollAktion.
bool InBereich(TProtokollAktion AAktion, TProtokollAktion AVon, TProtokollAktion ABis) {
    return AAktion >= AVon && AAktion <= ABis;
}

// The mode of a leaf within its family of documents.
int Modus(TProtokollAktion AAktion, TProtokollAktion AErste) {
    // For example SpielprotokolleNeu (5) minus SpielprotokolleAlle (3) gives mode 2, and
    // VorabKomplett itself gives 0.
    return static_cast<int>(AAktion) - static_cast<int>(AErste);
}

// The tournament's master data with the working copy as its schedule, since the documents read
// everything from one TDaten.
TDaten MitArbeitskopie(const TDaten& ATurnier, const TSpielplan& AArbeitskopie) {
    // The whole master data is copied, so nothing a document changes reaches ATurnier.
    TDaten Daten = ATurnier;
    Daten.Spielplan = AArbeitskopie;
    return Daten;
}

TProtokollErgebnis Kopieren(const TDaten& ADaten, int AModus, TRueckfragen& ARueckfragen,
                            const TZwischenablageSetzen& AZwischenablage) {
    auto Kopie = AushangKopieren(ADaten, AModus);
    // When nothing was copied, the message still reaches the user, but the result carries no text
    // and reports no change.
    if (!Kopie.KopiertS) {
        ARueckfragen.Information(Kopie.Meldung);
        return {};
    }
    // Without a clipboard callback the text is still returned and confirmed.
    if (AZwischenablage) {
        AZwischenablage(Kopie.Text);
    }
    ARueckfragen.Information(Kopie.Meldung);
    return {false, std::move(Kopie.Text)};
}

} // namespace

TSpielprotokolleMenue SpielprotokolleMenue(const TSpielplan& AArbeitskopie) {
    // An empty working copy disables the menu's own entry and every entry below it alike.
    const bool AktivS = AArbeitskopie.Count() > 0;
    TSpielprotokolleMenue Menue;
    Menue.Caption = PlanText("cSpPuTischprotokolleCaption", "Spielprot&okolle");
    Menue.Schalter = PlanText("cSpT2BtnTischprotokolleCaption", "Spielprot&okolle");
    Menue.SchalterHint =
        PlanText("cSpT2BtnTischprotokolleHint",
                 "Öffnet Ausgaben für Aushang, Tische, Spielprotokolle, Mannschaftspläne und "
                 "Vorab-Unterlagen zum handschriftlichen Ausfüllen.");
    Menue.AktivS = AktivS;
    const auto Aushang = AushangMenue();
    // The Aushang captions are paired by position with these three actions, the first three values
    // of the enum.
    const TProtokollAktion AushangAktionen[] = {SpielplanAushang, Tischuebersicht, SpielprotokolleJeHalle};
    for (std::size_t i = 0; i < Aushang.size(); ++i) {
        Menue.Eintraege.push_back(Blatt(Aushang[i], AushangAktionen[i], AktivS));
    }
    Menue.Eintraege.push_back(
        Untermenue(PlanText("cSpPuSpielprotokolleHtmlCaption", "Spielprotokolle als &HTML speichern"),
                   SpielprotokolleHtmlEintraege(AktivS), AktivS));
    Menue.Eintraege.push_back(
        Untermenue(PlanText("cSpPuMannschaftsplaeneHtmlCaption", "Mannschaftsspiel&pläne als HTML speichern"),
                   MannschaftsplaeneEintraege(AktivS), AktivS));
    Menue.Eintraege.push_back(Untermenue(
        PlanText("cSpPuVorabUnterlagenHtmlCaption", "&Vorab-Unterlagen zum handschriftlichen Ausfüllen"),
        VorabEintraege(AktivS), AktivS));
    return Menue;
}

std::optional<int32_t> MarkiertesSpiel(const TSpielplan& AArbeitskopie, std::optional<int32_t> AAuswahl,
                                       int32_t ALetzteSpielId) {
    // A given selection is returned as it is, without a lookup in the working copy.
    if (AAuswahl) {
        return AAuswahl;
    }
    // The remembered id counts only while it is non-negative and still found in the working copy;
    // with no selection and ALetzteSpielId -1 the result is empty.
    if (ALetzteSpielId >= 0 && AArbeitskopie.FindIndex(ALetzteSpielId) >= 0) {
        return ALetzteSpielId;
    }
    return std::nullopt;
}

TProtokollErgebnis SpielprotokolleAusfuehren(TProtokollAktion AAktion, const TDaten& ATurnier,
                                             TSpielplan& AArbeitskopie, std::optional<int32_t> AMarkiertId,
                                             TRueckfragen& ARueckfragen, const TDokumentUmgebung& AUmgebung,
                                             const TZwischenablageSetzen& AZwischenablage) {
    // Daten owns its own copy of the working copy; the documents below may change flags in that
    // copy.
    auto Daten = MitArbeitskopie(ATurnier, AArbeitskopie);
    if (InBereich(AAktion, SpielplanAushang, SpielprotokolleJeHalle)) {
        return Kopieren(Daten, Modus(AAktion, SpielplanAushang), ARueckfragen, AZwischenablage);
    }
    // The vorab documents report no change, so their result is always empty.
    if (InBereich(AAktion, VorabKomplett, VorabSpielleiter)) {
        VorabUnterlagenHtmlSpeichern(Daten, Modus(AAktion, VorabKomplett), ARueckfragen, AUmgebung);
        return {};
    }
    // Every action outside the ranges tested so far lies in MannschaftsplaeneAlle to
    // MannschaftsplaeneMarkiert, so the second branch needs no range test of its own.
    const bool GeaendertS = InBereich(AAktion, SpielprotokolleAlle, SpielprotokolleMarkiert)
                                ? SpielprotokolleHtml(Daten, Modus(AAktion, SpielprotokolleAlle), AMarkiertId,
                                                      ARueckfragen, AUmgebung)
                                : MannschaftsplaeneHtmlSpeichern(Daten, Modus(AAktion, MannschaftsplaeneAlle),
                                                                 AMarkiertId, ARueckfragen, AUmgebung);
    // Only a reported change replaces the working copy, by moving the schedule out of the local
    // Daten, which is not used afterwards.
    if (GeaendertS) {
        AArbeitskopie = std::move(Daten.Spielplan);
    }
    return {GeaendertS, {}};
}

} // namespace rundora

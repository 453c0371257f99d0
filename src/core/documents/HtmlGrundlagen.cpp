/*
 * Helpers shared by every HTML document: reading and printing the document clock, escaping, Base64
 * for the embedded logo, the page skeleton, and short texts for teams, halls, times and rounds.
 * The file also sorts match lists by hall or time and writes finished documents. Each document
 * goes out as UTF-8 with a byte-order mark and CR LF line ends, through DateiSicherErsetzen. A
 * command runs DokumentBefehl first, which checks the schedule, the selection and the optional
 * question, and then DokumentSpeichern. DokumentSpeichern asks for a file, builds the lines
 * through AErstellen, writes them, runs ANachbereiten only after a good write, and then offers the
 * saved-file dialog.
 */
#include "documents/HtmlGrundlagen.h"

#include "data/DateiZugriff.h"
#include "data/Platzhalter.h"
#include "data/Turniertage.h"
#include "evaluation/Auswertungsbasis.h"
#include "evaluation/Endstand.h"
#include "evaluation/PlatzhalterAufloesung.h"
#include "evaluation/Struktur.h"
#include "texts/Format.h"
#include "texts/Sprache.h"
#include "texts/Textwerkzeuge.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <system_error>

namespace rundora {

namespace {

// Builds a new string rather than editing in place, and resumes each search after the replaced
// text. So "&" turned into "&amp;" is never found again, and a single pass replaces every match
// found in the original text.
void ErsetzenAlle(std::string& AText, std::string_view AAlt, std::string_view ANeu) {
    std::string Ergebnis;
    Ergebnis.reserve(AText.size());
    std::size_t Start = 0;
    for (auto Stelle = AText.find(AAlt); Stelle != std::string::npos; Stelle = AText.find(AAlt, Start)) {
        Ergebnis.append(AText, Start, Stelle - Start);
        Ergebnis += ANeu;
        Start = Stelle + AAlt.size();
    }
    Ergebnis.append(AText, Start, std::string::npos);
    AText = std::move(Ergebnis);
}

// Gregorian rule: divisible by 4 but not by 100, unless also divisible by 400; 1900 is no leap
// year, 2000 is.
bool Schaltjahr(int AJahr) {
    return (AJahr % 4 == 0 && AJahr % 100 != 0) || AJahr % 400 == 0;
}

// AMonat must be 1 to 12, because it indexes the table directly; DokumentZeitLesen checks the
// month before it calls this.
int TageImMonat(int AJahr, int AMonat) {
    static constexpr int Tage[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return AMonat == 2 && Schaltjahr(AJahr) ? 29 : Tage[AMonat - 1];
}

} // namespace

TDokumentUmgebung DokumentUmgebungJetzt() {
    return TDokumentUmgebung{LokaleZeitJetzt(), ActiveLanguageCode()};
}

std::optional<TZeitpunkt> DokumentZeitLesen(std::string_view AText) {
    // Exactly "YYYY-MM-DD hh:mm": digits where digits belong, nothing before or after.
    static constexpr std::string_view Muster = "0000-00-00 00:00";
    if (AText.size() != Muster.size()) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < Muster.size(); ++i) {
        const bool ZifferS = AText[i] >= '0' && AText[i] <= '9';
        // A '0' in Muster marks a place that needs a digit; every other place must hold exactly
        // the pattern's character, so "-", " " and ":" are fixed.
        if (Muster[i] == '0' ? !ZifferS : AText[i] != Muster[i]) {
            return std::nullopt;
        }
    }
    // Every place read here was checked to be a digit, so the values cannot be negative and have
    // at most four digits.
    const auto Zahl = [&](std::size_t AStart, std::size_t ALaenge) {
        int Wert = 0;
        for (std::size_t i = AStart; i < AStart + ALaenge; ++i) {
            Wert = Wert * 10 + (AText[i] - '0');
        }
        return Wert;
    };
    TZeitpunkt Zeit;
    Zeit.Jahr = Zahl(0, 4);
    Zeit.Monat = Zahl(5, 2);
    Zeit.Tag = Zahl(8, 2);
    Zeit.Stunde = Zahl(11, 2);
    Zeit.Minute = Zahl(14, 2);
    // The checks short-circuit, so TageImMonat is reached only with a month from 1 to 12. A 29th
    // of February passes only in a leap year, and a 31st of April fails. Year 0 is rejected.
    if (Zeit.Jahr < 1 || Zeit.Monat < 1 || Zeit.Monat > 12 || Zeit.Tag < 1 ||
        Zeit.Tag > TageImMonat(Zeit.Jahr, Zeit.Monat) || Zeit.Stunde > 23 || Zeit.Minute > 59) {
        return std::nullopt;
    }
    return Zeit;
}

// Prints day, month, year, hour and minute, zero-padded, in the reverse order of what
// DokumentZeitLesen accepts.
std::string DokumentZeitText(const TZeitpunkt& AZeit) {
    char Puffer[64];
    std::snprintf(Puffer, sizeof Puffer, "%02d.%02d.%04d %02d:%02d", AZeit.Tag, AZeit.Monat, AZeit.Jahr,
                  AZeit.Stunde, AZeit.Minute);
    return Puffer;
}

std::string HtmlEscape(std::string_view AText) {
    // "&" first, so that the entities written afterwards are not escaped again.
    std::string Text(AText);
    ErsetzenAlle(Text, "&", "&amp;");
    ErsetzenAlle(Text, "<", "&lt;");
    ErsetzenAlle(Text, ">", "&gt;");
    ErsetzenAlle(Text, "\"", "&quot;");
    return Text;
}

// CR LF is replaced before the lone characters, so the pair becomes one "<br>" and not two.
std::string HtmlEscapeLines(std::string_view AText) {
    std::string Text = HtmlEscape(AText);
    ErsetzenAlle(Text, "\r\n", "<br>");
    ErsetzenAlle(Text, "\r", "<br>");
    ErsetzenAlle(Text, "\n", "<br>");
    return Text;
}

// Encodes every full group of three bytes first; the condition i + 2 < size avoids subtracting
// from a small size. For 4 bytes, one full group gives 4 characters and the last byte gives 2 more
// plus "==", 8 in all, which matches the reserve (4 + 2) / 3 * 4 = 8.
std::string Base64Text(const std::vector<uint8_t>& ADaten) {
    static constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string Text;
    Text.reserve((ADaten.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 2 < ADaten.size(); i += 3) {
        const uint32_t Block = (uint32_t{ADaten[i]} << 16) | (uint32_t{ADaten[i + 1]} << 8) | ADaten[i + 2];
        Text += Alphabet[(Block >> 18) & 63];
        Text += Alphabet[(Block >> 12) & 63];
        Text += Alphabet[(Block >> 6) & 63];
        Text += Alphabet[Block & 63];
    }
    // The 1 or 2 bytes left are padded with zero bits. One byte yields two characters and "==",
    // two bytes yield three characters and "=".
    if (const std::size_t Rest = ADaten.size() - i; Rest > 0) {
        uint32_t Block = uint32_t{ADaten[i]} << 16;
        if (Rest == 2) {
            Block |= uint32_t{ADaten[i + 1]} << 8;
        }
        Text += Alphabet[(Block >> 18) & 63];
        Text += Alphabet[(Block >> 12) & 63];
        Text += Rest == 2 ? Alphabet[(Block >> 6) & 63] : '=';
        Text += '=';
    }
    return Text;
}

// The format is compared in lower case, so "PNG" and "JPEG" are accepted; an unknown format gives
// an empty string just like a missing logo.
std::string LogoDataUri(const TDaten& ADaten) {
    if (!ADaten.TurnierLogoVorhanden()) {
        return {};
    }
    const std::string Format = AsciiKlein(ADaten.TurnierLogoFormat);
    std::string Medientyp;
    if (Format == "png") {
        Medientyp = "image/png";
    } else if (Format == "jpg" || Format == "jpeg") {
        Medientyp = "image/jpeg";
    } else if (Format == "bmp") {
        Medientyp = "image/bmp";
    } else {
        return {};
    }
    return "data:" + Medientyp + ";base64," + Base64Text(ADaten.TurnierLogoDaten);
}

// The language and the title are escaped here, but the style and body lines are copied unchanged,
// so callers must pass finished HTML.
TZeilen HtmlDokument(const TDokumentUmgebung& AUmgebung, std::string_view ATitel, const TZeilen& AStil,
                     const TZeilen& ARumpf) {
    const std::string Sprache = AUmgebung.Sprache.empty() ? ActiveLanguageCode() : AUmgebung.Sprache;
    TZeilen Zeilen;
    Zeilen.reserve(AStil.size() + ARumpf.size() + 12);
    Zeilen.emplace_back("<!DOCTYPE html>");
    Zeilen.push_back("<html lang=\"" + HtmlEscape(Sprache) + "\">");
    Zeilen.emplace_back("<head>");
    Zeilen.emplace_back("<meta charset=\"utf-8\">");
    Zeilen.push_back("<title>" + HtmlEscape(ATitel) + "</title>");
    Zeilen.emplace_back("<style>");
    Zeilen.insert(Zeilen.end(), AStil.begin(), AStil.end());
    Zeilen.emplace_back("</style>");
    Zeilen.emplace_back("</head>");
    Zeilen.emplace_back("<body>");
    Zeilen.insert(Zeilen.end(), ARumpf.begin(), ARumpf.end());
    Zeilen.emplace_back("</body>");
    Zeilen.emplace_back("</html>");
    return Zeilen;
}

TZeilen KopfDetailZeilen(const TDaten& ADaten, bool AVeranstalterUmbruchS) {
    TZeilen Zeilen;
    // Skips a value for which IstLeer holds; the label is translated, and both label and value are
    // escaped before they are joined.
    const auto Zeile = [&](const std::string& AWert, std::string_view AKey, std::string_view ADefault,
                           bool AUmbruchS) {
        if (IstLeer(AWert)) {
            return;
        }
        Zeilen.push_back("<strong>" + HtmlEscape(Translate("Schedule", AKey, ADefault)) + ":</strong> " +
                         HtmlEscape(AWert) + (AUmbruchS ? "<br>" : ""));
    };
    Zeile(ADaten.Name, "cSpHtmlTurnierText", "Turnier", true);
    Zeile(ADaten.Zeit, "cSpHtmlZeitraumText", "Zeitraum", true);
    Zeile(ADaten.Veranstalter, "cSpHtmlVeranstalterText", "Veranstalter", AVeranstalterUmbruchS);
    return Zeilen;
}

std::string LogoElement(bool AMitRolleS) {
    return std::string("<div class=\"logoBox\"") + (AMitRolleS ? " role=\"img\"" : "") + " aria-label=\"" +
           HtmlEscape(Translate("Schedule", "cSpHtmlTurnierlogoText", "Turnierlogo")) + "\"></div>";
}

// k combines two bits, nation 1 and guest 2. A guest team with a nation gives k = 3, key
// "cSpNationGast.3" and default " (%s, Gast)"; the nation is always passed to Format, whichever
// pattern is chosen.
std::string TeamAnzeigeText(const TMannschaftRec& AMannschaft, bool ANationS, bool ANationTrimmenS) {
    const bool NationS =
        ANationS && (ANationTrimmenS ? !IstLeer(AMannschaft.Nation) : !AMannschaft.Nation.empty());
    const int k = (NationS ? 1 : 0) + (AMannschaft.GastS ? 2 : 0);
    static constexpr std::string_view Vorgaben[] = {"", " (%s)", " (Gast)", " (%s, Gast)"};
    const std::string Muster =
        Translate("Schedule", "cSpNationGast." + std::to_string(k), Vorgaben[static_cast<std::size_t>(k)]);
    return AMannschaft.Name + Format(Muster, {AMannschaft.Nation});
}

// Looks up a real team first, then a placeholder id, and falls back to the bare number, so an
// unknown id still prints something.
std::string SeitenText(const TMannschaften& AMannschaften, int32_t AId) {
    TMannschaftRec Mannschaft;
    if (AMannschaften.FindMannschaft(AId, Mannschaft)) {
        return TeamAnzeigeText(Mannschaft, AMannschaften.NationS);
    }
    if (IstPlatzhalter(AId)) {
        return PlatzhalterText(AId);
    }
    return std::to_string(AId);
}

std::string KategorieWortText(bool ADamenS) {
    return ADamenS ? Translate("Schedule", "cSpT2LvHerrenDamen.1", "Damen")
                   : Translate("Schedule", "cSpT2LvHerrenDamen.0", "Herren");
}

// An id with no hall shows as its number.
std::string HallenNameText(const THallen& AHallen, int32_t AId) {
    THalleRec Halle;
    if (AHallen.FindHalle(AId, Halle)) {
        return Halle.Name;
    }
    return std::to_string(AId);
}

// The tournament day is put in front only when the tournament lasts more than one day.
std::string SpielZeitText(const TSpielplan& ASpielplan, TDateTime AZeit) {
    return SpieltagZeitKurzText(ASpielplan.TurniertageAnzahl > 1, AZeit);
}

// A placement match shows "Platz n" only when PlatzierungStartPlatz gives a place above 0;
// otherwise it shows the plain round name, as every other round does.
std::string RundeAnzeigeText(const TAuswertungsbasis& ABasis, const TSpielRec& ASpiel) {
    if (ASpiel.Runde == TRundentyp::rtPlatzierung) {
        if (const int32_t Platz = PlatzierungStartPlatz(ABasis, ASpiel); Platz > 0) {
            return Format(Translate("ScheduleDirect", "PlaceFormat", "Platz %d"), {int64_t{Platz}});
        }
    }
    return RundenName(ASpiel.Runde);
}

namespace {

// Works out each match's lower-case hall name once, so the comparator never looks up halls while
// sorting.
std::vector<std::string> HallenSchluessel(const TSpieleListe& ASpiele, const THallen& AHallen) {
    std::vector<std::string> Schluessel;
    Schluessel.reserve(ASpiele.size());
    for (const auto& Spiel : ASpiele) {
        Schluessel.push_back(AsciiKlein(HallenNameText(AHallen, Spiel.IdHalle)));
    }
    return Schluessel;
}

// Sorts a list of indexes, so each comparison gets the match together with its precomputed key. It
// then moves the records into their new order; ASpiele is replaced as a whole at the end.
template <typename TVergleich>
void SortierenMit(TSpieleListe& ASpiele, const THallen& AHallen, TVergleich AVergleich) {
    const auto Schluessel = HallenSchluessel(ASpiele, AHallen);
    std::vector<std::size_t> Folge(ASpiele.size());
    for (std::size_t i = 0; i < Folge.size(); ++i) {
        Folge[i] = i;
    }
    std::stable_sort(Folge.begin(), Folge.end(), [&](std::size_t A, std::size_t B) {
        return AVergleich(ASpiele[A], Schluessel[A], ASpiele[B], Schluessel[B]);
    });
    TSpieleListe Sortiert;
    Sortiert.reserve(ASpiele.size());
    for (const std::size_t i : Folge) {
        Sortiert.push_back(std::move(ASpiele[i]));
    }
    ASpiele = std::move(Sortiert);
}

} // namespace

// Hall name first, then time, then match number as the final tie-break.
void NachHalleSortieren(TSpieleListe& ASpiele, const THallen& AHallen) {
    SortierenMit(ASpiele, AHallen,
                 [](const TSpielRec& A, const std::string& HA, const TSpielRec& B, const std::string& HB) {
                     if (HA != HB) {
                         return HA < HB;
                     }
                     if (A.Zeit != B.Zeit) {
                         return A.Zeit < B.Zeit;
                     }
                     return A.SpielNr < B.SpielNr;
                 });
}

// Time first, then hall name, then match number.
void NachZeitSortieren(TSpieleListe& ASpiele, const THallen& AHallen) {
    SortierenMit(ASpiele, AHallen,
                 [](const TSpielRec& A, const std::string& HA, const TSpielRec& B, const std::string& HB) {
                     if (A.Zeit != B.Zeit) {
                         return A.Zeit < B.Zeit;
                     }
                     if (HA != HB) {
                         return HA < HB;
                     }
                     return A.SpielNr < B.SpielNr;
                 });
}

// "Plan" becomes "Plan.html", while "Plan.htm" or "Plan.txt" stays as it is; anything after a dot
// counts as an extension.
std::filesystem::path MitHtmlEndung(const std::filesystem::path& APfad) {
    if (APfad.has_extension()) {
        return APfad;
    }
    std::filesystem::path Pfad = APfad;
    Pfad += ".html";
    return Pfad;
}

// Reserves the exact size, each line plus two bytes for its CR LF, the last line included.
std::string CrLfText(const std::vector<std::string>& AZeilen) {
    std::size_t Groesse = 0;
    for (const auto& Zeile : AZeilen) {
        Groesse += Zeile.size() + 2;
    }
    std::string Text;
    Text.reserve(Groesse);
    for (const auto& Zeile : AZeilen) {
        Text += Zeile;
        Text += "\r\n";
    }
    return Text;
}

// Puts the three-byte UTF-8 byte-order mark in front of the joined lines.
std::string DokumentInhalt(const TZeilen& AZeilen) {
    return "\xEF\xBB\xBF" + CrLfText(AZeilen);
}

// Tabs go only between values, never after the last one. With the flag a CR LF pair becomes one
// space, because k skips the LF; without it the pair becomes two spaces.
std::string TabZeile(const std::vector<std::string>& AWerte, bool ACrLfEinLeerzeichenS) {
    std::string Zeile;
    for (std::size_t i = 0; i < AWerte.size(); ++i) {
        if (i > 0) {
            Zeile += '\t';
        }
        const std::string& Wert = AWerte[i];
        for (std::size_t k = 0; k < Wert.size(); ++k) {
            const char c = Wert[k];
            if (c == '\r' || c == '\n' || c == '\t') {
                if (ACrLfEinLeerzeichenS && c == '\r' && k + 1 < Wert.size() && Wert[k + 1] == '\n') {
                    ++k;
                }
                Zeile += ' ';
            } else {
                Zeile += c;
            }
        }
    }
    return Zeile;
}

void HtmlDateiSchreiben(const std::filesystem::path& APfad, const TZeilen& AZeilen) {
    // Strips the byte-order mark that DokumentInhalt adds, because HtmlTextSchreiben adds its own;
    // the file ends up with exactly one.
    HtmlTextSchreiben(APfad, DokumentInhalt(AZeilen).substr(3));
}

// A path without a folder part is checked against the current folder. If the check fails with an
// error, that counts as a missing folder, and the message names the folder. A failed replacement
// throws the reason DateiSicherErsetzen reports.
void HtmlTextSchreiben(const std::filesystem::path& APfad, std::string_view ADokument) {
    const std::string Inhalt = "\xEF\xBB\xBF" + std::string(ADokument);
    std::error_code Fehler;
    const auto Ordner = APfad.has_parent_path() ? APfad.parent_path() : std::filesystem::path(".");
    if (!std::filesystem::is_directory(Ordner, Fehler)) {
        throw TDokumentFehler(
            Format(Translate("Schedule", "cSpHtmlOrdnerFehltText", "Der Ordner \"%s\" ist nicht vorhanden."),
                   {PfadNachUtf8(Ordner)}));
    }
    std::string Grund;
    if (!DateiSicherErsetzen(APfad, Inhalt, Grund))
        throw TDokumentFehler(Grund);
}

std::string KeinSpielplanText(const TSpielplan& ASpielplan) {
    if (ASpielplan.Count() > 0) {
        return {};
    }
    return Translate("Schedule", "cSpTischprotokolleKeinSpielplanText", "Es ist kein Spielplan vorhanden.");
}

// The checks run in this order, and each one that stops returns false before anything is built or
// written: no match, then a selection message, then a question answered with no.
bool DokumentBefehl(const TSpielplan& ASpielplan, TRueckfragen& ARueckfragen,
                    const std::string& AAuswahlMeldung, const std::optional<TDokumentFrage>& AFrage,
                    const TDokumentAuftrag& AAuftrag, const std::function<TZeilen()>& AErstellen,
                    const std::function<void()>& ANachbereiten) {
    if (const auto Text = KeinSpielplanText(ASpielplan); !Text.empty()) {
        ARueckfragen.Information(Text);
        return false;
    }
    if (!AAuswahlMeldung.empty()) {
        ARueckfragen.Information(AAuswahlMeldung);
        return false;
    }
    if (AFrage && !Bestaetigen(ARueckfragen, AFrage->Titel, AFrage->Text, AFrage->Ja, AFrage->Nein, true)) {
        return false;
    }
    return DokumentSpeichern(ARueckfragen, AAuftrag, AErstellen, ANachbereiten);
}

// Ends with one more CR LF after the translated text.
std::string GespeichertText(const std::filesystem::path& ADatei) {
    return Format(Translate(
                      "HtmlSavedDialog", "Text",
                      "Die HTML-Datei wurde erfolgreich gespeichert:\r\n\r\n%s\r\n\r\nWas möchtest du tun?"),
                  {PfadNachUtf8(ADatei)}) +
           "\r\n";
}

TGespeichertWahl GespeichertFragen(TRueckfragen& ARueckfragen, const std::filesystem::path& ADatei) {
    const auto T = [](std::string_view AKey, std::string_view ADefault) {
        return Translate("HtmlSavedDialog", AKey, ADefault);
    };
    const TKnopfdialog Dialog{
        T("Title", "HTML-Datei gespeichert"),
        GespeichertText(ADatei),
        {T("OpenFile", "Datei &öffnen"), T("ShowFolder", "&Ordner anzeigen"), T("Close", "S&chließen")},
        0,
        2,
        TMeldungsklang::Information};
    // Button 0 opens the file and button 1 shows its folder; any other result, 2 included, counts
    // as Schliessen.
    switch (ARueckfragen.Knopfdialog(Dialog)) {
    case 0:
        return TGespeichertWahl::Oeffnen;
    case 1:
        return TGespeichertWahl::OrdnerAnzeigen;
    default:
        return TGespeichertWahl::Schliessen;
    }
}

bool DokumentSpeichern(TRueckfragen& ARueckfragen, const TDokumentAuftrag& AAuftrag,
                       const std::function<TZeilen()>& AErstellen,
                       const std::function<void()>& ANachbereiten) {
    const auto Gewaehlt = ARueckfragen.DateiZumSpeichernWaehlen(
        {AAuftrag.DialogTitel,
         {},
         AAuftrag.Dateiname,
         Translate("Schedule", "cSpSpielprotokolleHtmlFilter",
                   "HTML-Dateien (*.html)|*.html|Alle Dateien (*.*)|*.*")});
    // An empty result means no file was chosen; nothing is built.
    if (!Gewaehlt) {
        return false;
    }
    const std::filesystem::path Datei = MitHtmlEndung(Utf8NachPfad(*Gewaehlt));
    // ANachbereiten runs only after a complete write. If it throws, the error is shown and false
    // is returned, even though the file already exists.
    try {
        HtmlDateiSchreiben(Datei, AErstellen());
        if (ANachbereiten) {
            ANachbereiten();
        }
    } catch (const std::exception& Fehler) {
        ARueckfragen.Fehler(AAuftrag.FehlerText + "\r\n" + Fehler.what());
        return false;
    }
    if (Datei.empty()) {
        return true;
    }
    // A failure to open the file or show its folder is reported, but true is still returned,
    // because the file was written.
    switch (GespeichertFragen(ARueckfragen, Datei)) {
    case TGespeichertWahl::Oeffnen:
        if (!ARueckfragen.DateiOeffnen(PfadNachUtf8(Datei))) {
            ARueckfragen.Fehler(Format(Translate("HtmlSavedDialog", "OpenError",
                                                 "Die Datei konnte nicht geöffnet werden:\r\n\r\n%s"),
                                       {PfadNachUtf8(Datei)}));
        }
        break;
    case TGespeichertWahl::OrdnerAnzeigen:
        if (!ARueckfragen.DateiImOrdnerZeigen(PfadNachUtf8(Datei))) {
            // This message names the folder, not the file.
            ARueckfragen.Fehler(Format(Translate("HtmlSavedDialog", "FolderError",
                                                 "Der Ordner konnte nicht angezeigt werden:\r\n\r\n%s"),
                                       {PfadNachUtf8(Datei.parent_path())}));
        }
        break;
    case TGespeichertWahl::Schliessen:
        break;
    }
    return true;
}

} // namespace rundora

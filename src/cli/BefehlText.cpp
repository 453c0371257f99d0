#include "cli/BefehlText.h"

#include "cli/CliFehler.h"
#include "documents/HtmlGrundlagen.h"
#include "documents/Notizen.h"
#include "documents/Ranglistendokumente.h"
#include "texts/Format.h"
#include "texts/Sprache.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <map>
#include <ostream>
#include <set>
#include <string_view>

namespace rundora {

namespace {

constexpr std::string_view Abschnitt = "CommandLine";

enum class TTextArt { Aushang, Tischuebersicht, Spielprotokolle, Rangliste, Torschuetzen };

struct TTextArtName {
    std::string_view Name;
    TTextArt Art;
};

constexpr std::array<TTextArtName, 5> Arten = {{{"notice-board", TTextArt::Aushang},
                                                {"table-overview", TTextArt::Tischuebersicht},
                                                {"sheets-per-hall", TTextArt::Spielprotokolle},
                                                {"ranking", TTextArt::Rangliste},
                                                {"scorers", TTextArt::Torschuetzen}}};

[[noreturn]] void Falsch(const std::string& AGrund) {
    throw TCliFehler(
        AGrund + "\n" +
            Format(Translate(Abschnitt, "CommandUsage", "Aufruf: rundora-cli %s"), {TextAufruf()}),
        ExitFehleingabe);
}

struct TTextArgumente {
    std::string Datei;
    std::map<std::string, std::string, std::less<>> Werte;
    std::set<std::string, std::less<>> Schalter;
};

TTextArgumente Zerlegen(const std::vector<std::string>& AListe) {
    static const std::set<std::string, std::less<>> WertOptionen = {"--notice", "--category", "--evaluation",
                                                                    "--now"};
    static const std::set<std::string, std::less<>> Schalter = {"--championship", "--both"};
    TTextArgumente Ergebnis;
    std::vector<std::string> Positionen;
    bool NurPositionenS = false;
    for (std::size_t i = 0; i < AListe.size(); ++i) {
        const std::string& A = AListe[i];
        if (NurPositionenS || A.empty() || A[0] != '-') {
            Positionen.push_back(A);
            continue;
        }
        if (A == "--") {
            NurPositionenS = true;
            continue;
        }
        const auto Gleich = A.find('=');
        const std::string Name = A.substr(0, Gleich);
        if (WertOptionen.contains(Name)) {
            if (Gleich != std::string::npos) {
                Ergebnis.Werte[Name] = A.substr(Gleich + 1);
            } else if (i + 1 < AListe.size()) {
                Ergebnis.Werte[Name] = AListe[++i];
            } else {
                Falsch(Format(Translate(Abschnitt, "MissingValue", "Die Option \"%s\" braucht einen Wert."),
                              {A}));
            }
        } else if (Gleich == std::string::npos && Schalter.contains(A)) {
            Ergebnis.Schalter.insert(A);
        } else {
            Falsch(Format(Translate(Abschnitt, "UnknownOption", "Unbekannte Option \"%s\"."), {A}));
        }
    }
    if (Positionen.size() != 1) {
        Falsch(Translate(Abschnitt, "WrongArguments", "Falsche Anzahl von Argumenten."));
    }
    Ergebnis.Datei = Positionen[0];
    return Ergebnis;
}

TTextArt ArtLesen(const TTextArgumente& AArgumente) {
    const auto Wert = AArgumente.Werte.find("--notice");
    if (Wert == AArgumente.Werte.end()) {
        Falsch(Translate(Abschnitt, "MissingNotice",
                         "Die Art des Textes fehlt (--notice notice-board|table-overview|sheets-per-hall|"
                         "ranking|scorers)."));
    }
    for (const auto& A : Arten) {
        if (A.Name == Wert->second) {
            return A.Art;
        }
    }
    Falsch(Format(Translate(Abschnitt, "InvalidNotice",
                            "Unbekannte Art des Textes \"%s\": erwartet wird notice-board, table-overview, "
                            "sheets-per-hall, ranking oder scorers."),
                  {Wert->second}));
}

bool KategorieLesen(const TTextArgumente& AArgumente) {
    const auto Wert = AArgumente.Werte.find("--category");
    if (Wert == AArgumente.Werte.end()) {
        Falsch(Translate(Abschnitt, "MissingCategory", "Die Kategorie fehlt (--category men|women)."));
    }
    if (Wert->second == "men" || Wert->second == "women") {
        return Wert->second == "women";
    }
    Falsch(Format(
        Translate(Abschnitt, "InvalidCategory", "Ungültige Kategorie \"%s\": erwartet wird men oder women."),
        {Wert->second}));
}

int32_t AuswertungLesen(const TTextArgumente& AArgumente) {
    const auto Wert = AArgumente.Werte.find("--evaluation");
    if (Wert == AArgumente.Werte.end()) {
        Falsch(Translate(Abschnitt, "MissingEvaluation", "Die Auswertung fehlt (--evaluation N)."));
    }
    const auto& Text = Wert->second;
    int32_t Auswahl = -1;
    const auto [Stelle, Fehler] = std::from_chars(Text.data(), Text.data() + Text.size(), Auswahl);
    static constexpr std::array<int32_t, 8> Bekannt = {0, 1, 2, 100, 200, 300, 400, 500};
    if (Text.empty() || Fehler != std::errc() || Stelle != Text.data() + Text.size() ||
        std::find(Bekannt.begin(), Bekannt.end(), Auswahl) == Bekannt.end()) {
        Falsch(Format(Translate(Abschnitt, "InvalidEvaluationAll",
                                "Ungültige Auswertung \"%s\": erwartet wird 0, 1, 2, 100, 200, 300, 400 "
                                "oder 500."),
                      {Text}));
    }
    return Auswahl;
}

// The notices know nothing of categories and evaluations; an option given for them is a mistake
// the user should hear about rather than see silently ignored.
void NurErlaubt(const TTextArgumente& AArgumente, std::string_view AArt,
                std::initializer_list<std::string_view> AErlaubt) {
    const auto Pruefen = [&](const std::string& AName) {
        if (AName != "--notice" && AName != "--now" &&
            std::find(AErlaubt.begin(), AErlaubt.end(), AName) == AErlaubt.end()) {
            Falsch(Format(Translate(Abschnitt, "OptionNotForNotice",
                                    "Die Option \"%s\" gilt nicht für die Art \"%s\"."),
                          {AName, std::string(AArt)}));
        }
    };
    for (const auto& [Name, Wert] : AArgumente.Werte) {
        Pruefen(Name);
    }
    for (const auto& Name : AArgumente.Schalter) {
        Pruefen(Name);
    }
}

} // namespace

std::string TextAufruf() {
    return Translate(Abschnitt, "TextUsage",
                     "text DATEI.rdx --notice notice-board|table-overview|sheets-per-hall|ranking|scorers "
                     "[--category men|women] [--evaluation N] [--championship] [--both] "
                     "[--now \"JJJJ-MM-TT hh:mm\"]");
}

std::string TextBeschreibung() {
    return Translate(Abschnitt, "TextDescription",
                     "gibt einen Text aus, wie er in die Zwischenablage käme (CR LF am Zeilenende): "
                     "Spielplan für Aushang, Tischübersicht je Halle, Spielprotokolle je Halle, Rangliste "
                     "(--category, --evaluation) oder Torschützenliste (--category); --both nimmt Herren "
                     "und Damen");
}

int BefehlText(const TBefehlsAufruf& AAufruf) {
    const auto Argumente = Zerlegen(AAufruf.Argumente);
    const TTextArt Art = ArtLesen(Argumente);
    const std::string ArtName = Argumente.Werte.find("--notice")->second;
    if (const auto Jetzt = Argumente.Werte.find("--now");
        Jetzt != Argumente.Werte.end() && !DokumentZeitLesen(Jetzt->second)) {
        // No clipboard text carries a time stamp; the option is taken for the same calls as export.
        Falsch(Format(Translate(Abschnitt, "InvalidNow",
                                "Ungültiger Zeitpunkt \"%s\": erwartet wird \"JJJJ-MM-TT hh:mm\"."),
                      {Jetzt->second}));
    }
    bool DamenS = false;
    int32_t Auswahl = 0;
    switch (Art) {
    case TTextArt::Rangliste:
        NurErlaubt(Argumente, ArtName, {"--category", "--evaluation", "--championship", "--both"});
        DamenS = KategorieLesen(Argumente);
        Auswahl = AuswertungLesen(Argumente);
        break;
    case TTextArt::Torschuetzen:
        NurErlaubt(Argumente, ArtName, {"--category", "--championship", "--both"});
        DamenS = KategorieLesen(Argumente);
        break;
    default:
        NurErlaubt(Argumente, ArtName, {});
        break;
    }

    TDaten Daten;
    TurnierDateiLaden(Argumente.Datei, Daten);
    const bool MeisterschaftS = Argumente.Schalter.contains("--championship");
    const int Modus = Argumente.Schalter.contains("--both") ? 1 : 0;
    TZwischenablageText Ergebnis;
    switch (Art) {
    case TTextArt::Aushang:
        Ergebnis = AushangKopieren(Daten, AushangSpielplan);
        break;
    case TTextArt::Tischuebersicht:
        Ergebnis = AushangKopieren(Daten, AushangTischuebersicht);
        break;
    case TTextArt::Spielprotokolle:
        Ergebnis = AushangKopieren(Daten, AushangSpielprotokolle);
        break;
    case TTextArt::Rangliste:
        Ergebnis = RanglisteKopieren(Daten, Modus, DamenS, Auswahl, MeisterschaftS);
        break;
    case TTextArt::Torschuetzen:
        Ergebnis = TorschuetzenKopieren(Daten, Modus, DamenS, MeisterschaftS);
        break;
    }
    if (!Ergebnis.KopiertS) {
        throw TCliFehler(Ergebnis.Meldung, ExitAbgelehnt);
    }
    AAufruf.Ausgabe << Ergebnis.Text << std::flush;
    if (!AAufruf.Ausgabe) {
        throw TCliFehler(Translate(Abschnitt, "OutputError", "Die Ausgabe konnte nicht geschrieben werden."),
                         ExitFehleingabe);
    }
    return ExitErfolg;
}

} // namespace rundora

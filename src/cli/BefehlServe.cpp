#include "cli/BefehlServe.h"

#include "cli/Argumente.h"
#include "cli/CliFehler.h"
#include "cli/Konsole.h"
#include "documents/HtmlGrundlagen.h"
#include "live/LiveSeiten.h"
#include "live/LiveServer.h"
#include "texts/Format.h"
#include "texts/Sprache.h"

#include <chrono>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace rundora {

namespace {

constexpr std::string_view Abschnitt = "CliServe";

// How often the file is looked at, and how often within that the wait looks for Ctrl+C.
constexpr auto Takt = std::chrono::milliseconds(500);
constexpr auto Schritt = std::chrono::milliseconds(25);

constexpr uint16_t VorgabePort = 8080;
constexpr std::string_view VorgabeAdresse = "0.0.0.0";

// What tells a saved file from the one read before, without reading it.
struct TDateiStempel {
    std::filesystem::file_time_type Zeit;
    std::uintmax_t Groesse = 0;
    bool operator==(const TDateiStempel&) const = default;
};

// Nothing while the file is missing (a save that replaces it may leave it so for a moment).
std::optional<TDateiStempel> StempelLesen(const std::filesystem::path& APfad) {
    std::error_code Fehler;
    TDateiStempel Stempel;
    Stempel.Zeit = std::filesystem::last_write_time(APfad, Fehler);
    if (Fehler) {
        return std::nullopt;
    }
    Stempel.Groesse = std::filesystem::file_size(APfad, Fehler);
    if (Fehler) {
        return std::nullopt;
    }
    return Stempel;
}

uint16_t PortLesen(const TArgumente& AArgumente, const std::string& AAufruf) {
    const auto* Text = AArgumente.Wert("--port");
    if (Text == nullptr) {
        return VorgabePort;
    }
    const auto Wert = GanzzahlLesen(*Text);
    if (!Wert || *Wert < 1 || *Wert > 65535) {
        FalscheArgumente(AAufruf, Format(Translate(Abschnitt, "InvalidPort",
                                                   "Ungültiger Port \"%s\": erwartet wird eine ganze Zahl "
                                                   "von 1 bis 65535."),
                                         {*Text}));
    }
    return static_cast<uint16_t>(*Wert);
}

// The addresses to offer: for a server on all IPv4 (or all) addresses each of this machine's,
// the ones a phone can reach first; otherwise the one given.
std::vector<std::string> AnzeigeAdressen(const std::string& AAdresse) {
    if (AAdresse != "0.0.0.0" && AAdresse != "::") {
        return {AAdresse};
    }
    std::vector<std::string> Adressen = LiveServerAdressen();
    if (AAdresse == "0.0.0.0") {
        std::erase_if(Adressen, [](const std::string& A) { return A.find(':') != std::string::npos; });
    }
    if (Adressen.empty()) {
        Adressen.push_back("127.0.0.1");
    }
    return Adressen;
}

void AdressenMelden(std::ostream& AAusgabe, const std::string& AAdresse, uint16_t APort) {
    const auto Adressen = AnzeigeAdressen(AAdresse);
    AAusgabe << Format(Translate(Abschnitt, "Running",
                                 "Die Live-Seiten sind unter %s zu sehen; Strg+C beendet den Server."),
                       {LiveServerUrl(Adressen.front(), APort)})
             << '\n';
    if (Adressen.size() > 1) {
        std::string Weitere;
        for (std::size_t i = 1; i < Adressen.size(); ++i) {
            Weitere += (i > 1 ? ", " : "") + LiveServerUrl(Adressen[i], APort);
        }
        AAusgabe << Format(Translate(Abschnitt, "OtherAddresses", "Auf diesem Rechner auch unter: %s"),
                           {Weitere})
                 << '\n';
    }
    AAusgabe << std::flush;
}

// Waits one round; false as soon as Ctrl+C came.
bool RundeAbwarten() {
    const auto Ende = std::chrono::steady_clock::now() + Takt;
    while (std::chrono::steady_clock::now() < Ende) {
        if (AbbruchVerlangtS()) {
            return false;
        }
        std::this_thread::sleep_for(Schritt);
    }
    return !AbbruchVerlangtS();
}

// Follows the file while the server runs: a new state of it is read once it has stood still for
// a whole round, as a save in progress is not complete yet. A version that cannot be read (still
// being written, or damaged) leaves the pages as they are and is named once; the next save is
// tried again.
class TDateiVerfolgung {
public:
    // AGelesen: the file's stamp taken before AStand was read from it, so that a save in between
    // is not missed.
    TDateiVerfolgung(const std::string& ADatei, std::optional<TDateiStempel> AGelesen, TLiveServer& AServer,
                     TLiveStandPtr AStand, const TBefehlsAufruf& AAufruf)
        : FDatei(ADatei), FPfad(PfadAusUtf8(ADatei)), FServer(AServer), FStand(std::move(AStand)),
          FAufruf(AAufruf), FGelesen(AGelesen), FVorige(AGelesen) {}

    void Laufen() {
        while (RundeAbwarten()) {
            const auto Jetzt = StempelLesen(FPfad);
            const bool RuhigS = Jetzt.has_value() && Jetzt == FVorige;
            FVorige = Jetzt;
            if (RuhigS && Jetzt != FGelesen && Jetzt != FUnlesbar) {
                Lesen(*Jetzt);
            }
        }
    }

private:
    void Lesen(const TDateiStempel& AStempel) {
        TDaten Daten;
        bool GelesenS = false;
        std::string Grund;
        try {
            GelesenS = Daten.LoadFromFile(FPfad);
            Grund = Daten.LadeFehlerText();
            if (GelesenS) {
                FStand = LiveStandErstellen(Daten, FStand.get(), DokumentUmgebungJetzt());
            }
        } catch (const std::exception&) {
            // Whatever a half-written file does to the reader, the pages in hand stay valid.
            GelesenS = false;
        }
        if (!GelesenS) {
            FUnlesbar = AStempel;
            FAufruf.Fehler << Meldungszeilen(UnlesbarText(Grund)) << std::flush;
            return;
        }
        FGelesen = AStempel;
        FServer.StandSetzen(FStand);
        FAufruf.Ausgabe << Format(Translate(Abschnitt, "Reloaded",
                                            "Die Datei \"%s\" wurde neu gelesen; die Live-Seiten zeigen "
                                            "ihren Stand."),
                                  {FDatei})
                        << '\n'
                        << std::flush;
    }

    std::string UnlesbarText(const std::string& AGrund) const {
        std::string Text = Format(Translate(Abschnitt, "ReloadFailed",
                                            "Die Datei \"%s\" konnte nicht gelesen werden; die Live-Seiten "
                                            "zeigen weiter den letzten Stand."),
                                  {FDatei});
        return AGrund.empty() ? Text : Text + "\n" + AGrund;
    }

    std::string FDatei;
    std::filesystem::path FPfad;
    TLiveServer& FServer;
    TLiveStandPtr FStand;
    const TBefehlsAufruf& FAufruf;
    std::optional<TDateiStempel> FGelesen;
    std::optional<TDateiStempel> FVorige;
    std::optional<TDateiStempel> FUnlesbar;
};

} // namespace

std::string ServeAufruf() {
    return Translate(Abschnitt, "Usage", "serve DATEI.rdx [--port N] [--address ADRESSE]");
}

std::string ServeBeschreibung() {
    return Translate(Abschnitt, "Description",
                     "zeigt die Live-Seiten des Turniers im lokalen Netz (Vorgabe: Port 8080 auf allen "
                     "Adressen, 0.0.0.0) und liest die Datei nach jedem Speichern neu; läuft bis Strg+C");
}

int BefehlServe(const TBefehlsAufruf& AAufruf) {
    const auto Aufruf = ServeAufruf();
    const auto Argumente = ArgumenteZerlegen(
        AAufruf.Argumente,
        {.Aufruf = Aufruf, .WertOptionen = {"--port", "--address"}, .WiederholungVerbotenS = true});
    const uint16_t Port = PortLesen(Argumente, Aufruf);
    const auto* Gegeben = Argumente.Wert("--address");
    const std::string Adresse = Gegeben != nullptr ? *Gegeben : std::string(VorgabeAdresse);
    const auto& Datei = Argumente.Positionen[0];

    const auto Stempel = StempelLesen(PfadAusUtf8(Datei));
    TDaten Daten;
    TurnierDateiLaden(Datei, Daten);
    TLiveStandPtr Stand = LiveStandErstellen(Daten, nullptr, DokumentUmgebungJetzt());
    // Caught before the server starts, so that no Ctrl+C ends the process with threads running.
    AbbruchAbfangen();
    std::optional<TLiveServer> Server;
    try {
        Server.emplace(Adresse, Port, Stand);
    } catch (const TLiveServerFehler& Fehler) {
        throw TCliFehler(Fehler.what(), ExitFehleingabe);
    }
    AdressenMelden(AAufruf.Ausgabe, Adresse, Server->Port());
    TDateiVerfolgung(Datei, Stempel, *Server, Stand, AAufruf).Laufen();
    Server.reset();
    AAufruf.Ausgabe << Translate(Abschnitt, "Stopped", "Der Live-Server ist beendet.") << '\n';
    return AusgabeAbschliessen(AAufruf.Ausgabe);
}

} // namespace rundora

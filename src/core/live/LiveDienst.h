#pragma once

// The live results as the program runs them: the pages of the tournament as the user sees it,
// handed to the web server while it runs and written into a folder while publishing is on. The
// windows tell it every change; it builds the pages only while someone wants them.
//
//   TLiveDienst Dienst;
//   Dienst.ServerStarten("0.0.0.0", 8080, Daten);   // throws TLiveServerFehler
//   ... a result stored ...
//   Dienst.Aktualisieren(Sichtbar);                  // the phones see it at their next poll

#include "documents/HtmlGrundlagen.h"
#include "live/LiveStand.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace rundora {

class TDaten;
class TLiveServer;

class TLiveDienst {
public:
    using TUmgebungsquelle = std::function<TDokumentUmgebung()>;
    explicit TLiveDienst(TUmgebungsquelle AUmgebung = DokumentUmgebungJetzt);
    ~TLiveDienst();
    TLiveDienst(const TLiveDienst&) = delete;
    TLiveDienst& operator=(const TLiveDienst&) = delete;

    // After every change, with the tournament as the user sees it (the schedule window's working
    // copy included). Nothing is built while neither the server nor the folder is on. When the
    // folder cannot be written, publishing switches off and the result is the message to show;
    // otherwise it is empty.
    std::string Aktualisieren(const TDaten& ADaten);

    // Listens on AAdresse:APort with the pages of ADaten; a running server is replaced. Throws
    // TLiveServerFehler (the port is taken, the address is not this machine's); then nothing
    // listens.
    void ServerStarten(const std::string& AAdresse, uint16_t APort, const TDaten& ADaten);
    void ServerStoppen();
    bool ServerLaeuftS() const { return FServer != nullptr; }
    // The address to type on a phone, e.g. "http://192.168.1.20:8080/"; empty while off.
    std::string ServerUrl() const;

    // Writes the pages into AOrdner (made when missing) now and after every change. False, with
    // the message in AFehler, when that fails; publishing then stays off.
    bool OrdnerEinschalten(const std::filesystem::path& AOrdner, const TDaten& ADaten, std::string& AFehler);
    void OrdnerAusschalten();
    const std::optional<std::filesystem::path>& Ordner() const { return FOrdner; }

    // Whether the server or the folder wants the pages.
    bool AnS() const { return FServer != nullptr || FOrdner.has_value(); }

    // The pages last built (nullptr before the first).
    TLiveStandPtr Stand() const { return FStand; }

private:
    void Bauen(const TDaten& ADaten);
    bool OrdnerSchreiben(std::string& AFehler);

    TUmgebungsquelle FUmgebung;
    TLiveStandPtr FStand;
    std::unique_ptr<TLiveServer> FServer;
    std::string FAdresse;
    uint16_t FPort = 0;
    std::optional<std::filesystem::path> FOrdner;
    // What the folder holds, so that only changed pages are written again.
    TLiveStandPtr FGeschrieben;
};

// The file a page is written to in a published folder ("tabellen.html" for "/tabellen.html");
// empty for "/" (the folder's index.html stands for it) and for any path that is not a plain
// file name.
std::string LiveDateiname(std::string_view APfad);

// "Die Live-Seiten konnten nicht in den Ordner ... geschrieben werden: ..."
std::string LiveOrdnerFehlerText(const std::filesystem::path& AOrdner, const std::string& AGrund);

} // namespace rundora

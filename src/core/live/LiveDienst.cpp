/*
 * Keeps the live pages built from the tournament data and serves two outlets: the server, which
 * gets the shared page set on each update, and an optional folder the pages are written into as
 * files. Aktualisieren is the call after each change. It rebuilds only while AnS reports an
 * outlet, hands the pages to the server, then writes the folder. A folder failure switches
 * publishing off and returns the message. FGeschrieben holds the page set last written in full, so
 * unchanged pages are skipped; it is cleared whenever the folder is switched on or off.
 */
#include "live/LiveDienst.h"

#include "data/DateiZugriff.h"
#include "data/Systemgrund.h"
#include "data/Daten.h"
#include "live/LiveSeiten.h"
#include "live/LiveServer.h"
#include "texts/Format.h"
#include "texts/Pfadtext.h"
#include "texts/Sprache.h"

#include <algorithm>
#include <system_error>

namespace rundora {

TLiveDienst::TLiveDienst(TUmgebungsquelle AUmgebung) : FUmgebung(std::move(AUmgebung)) {}

TLiveDienst::~TLiveDienst() = default;

void TLiveDienst::Bauen(const TDaten& ADaten) {
    // The previous stand goes in as well (nullptr before the first build), along with the
    // environment that FUmgebung supplies at this moment.
    FStand = LiveStandErstellen(ADaten, FStand.get(), FUmgebung());
}

std::string TLiveDienst::Aktualisieren(const TDaten& ADaten) {
    if (!AnS())
        return {};
    Bauen(ADaten);
    if (FServer)
        FServer->StandSetzen(FStand);
    std::string Fehler;
    // FOrdner is tested first because OrdnerSchreiben dereferences it.
    if (FOrdner && !OrdnerSchreiben(Fehler)) {
        // The message is built before switching off, because OrdnerAusschalten resets FOrdner,
        // which the text needs.
        const std::string Text = LiveOrdnerFehlerText(*FOrdner, Fehler);
        OrdnerAusschalten();
        return Text;
    }
    return {};
}

void TLiveDienst::ServerStarten(const std::string& AAdresse, uint16_t APort, const TDaten& ADaten) {
    // The old server goes first: the new one may want the same port.
    FServer.reset();
    Bauen(ADaten);
    FServer = std::make_unique<TLiveServer>(AAdresse, APort, FStand);
    FAdresse = AAdresse;
    // The port kept for ServerUrl is the one the server reports, not APort as passed in.
    FPort = FServer->Port();
}

void TLiveDienst::ServerStoppen() {
    FServer.reset();
}

std::string TLiveDienst::ServerUrl() const {
    return FServer ? LiveServerUrl(FAdresse, FPort) : std::string();
}

bool TLiveDienst::OrdnerEinschalten(const std::filesystem::path& AOrdner, const TDaten& ADaten,
                                    std::string& AFehler) {
    FOrdner = AOrdner;
    // Forgetting what was written makes the first write into this folder cover every page, even
    // ones an earlier folder already held.
    FGeschrieben.reset();
    Bauen(ADaten);
    if (OrdnerSchreiben(AFehler))
        return true;
    // The bare reason in AFehler is wrapped into the full message, and publishing stays off, so
    // Ordner() is empty afterwards.
    AFehler = LiveOrdnerFehlerText(AOrdner, AFehler);
    OrdnerAusschalten();
    return false;
}

void TLiveDienst::OrdnerAusschalten() {
    FOrdner.reset();
    FGeschrieben.reset();
}

bool TLiveDienst::OrdnerSchreiben(std::string& AFehler) {
    std::error_code Fehler;
    if (!OrdnerAnlegen(*FOrdner, TDateiRechte::Umask, Fehler)) {
        AFehler = Systemgrund(Fehler);
        return false;
    }
    // Each page replaces its file in one step; the status file that the pages poll comes last,
    // so a page that sees a new number finds the pages that go with it.
    const auto Schreiben = [&](const std::string& APfad, const TLiveSeite& ASeite) {
        const TLiveSeite* Alt = FGeschrieben ? FGeschrieben->Seite(APfad) : nullptr;
        const std::string Datei = LiveDateiname(APfad);
        // Pages with no file name, such as "/", and pages whose content equals the last written
        // version, count as done without touching the disk.
        if (Datei.empty() || (Alt && Alt->Inhalt == ASeite.Inhalt))
            return true;
        return DateiSicherErsetzen(*FOrdner / Utf8NachPfad(Datei), ASeite.Inhalt, AFehler);
    };
    const TLiveSeite* Status = nullptr;
    for (const auto& [Pfad, Seite] : FStand->Seiten) {
        if (Pfad == "/stand.json")
            Status = &Seite;
        else if (!Schreiben(Pfad, Seite))
            return false;
    }
    if (Status && !Schreiben("/stand.json", *Status))
        return false;
    // Recorded only when every page, the status file included, was written.
    FGeschrieben = FStand;
    return true;
}

std::string LiveDateiname(std::string_view APfad) {
    // Example: "/tabellen.html" gives "tabellen.html", while "/" has size 1 and gives empty.
    if (APfad.size() < 2 || APfad.front() != '/')
        return {};
    const std::string_view Name = APfad.substr(1);
    const auto ErlaubtS = [](char AZeichen) {
        return (AZeichen >= 'a' && AZeichen <= 'z') || (AZeichen >= 'A' && AZeichen <= 'Z') ||
               (AZeichen >= '0' && AZeichen <= '9') || AZeichen == '-' || AZeichen == '_' || AZeichen == '.';
    };
    // A leading dot is refused, which rules out hidden files and "..". Any other character outside
    // the list, such as '/' in "/a/b", refuses the whole path.
    if (Name.front() == '.' || !std::all_of(Name.begin(), Name.end(), ErlaubtS))
        return {};
    return std::string(Name);
}

std::string LiveOrdnerFehlerText(const std::filesystem::path& AOrdner, const std::string& AGrund) {
    return Format(Translate("LiveDialog", "FolderError",
                            "Die Live-Seiten konnten nicht in den Ordner %s geschrieben werden:\r\n\r\n%s"),
                  {PfadNachUtf8(AOrdner), AGrund});
}

} // namespace rundora

/*
 * Holds the logic of the live results dialog: its translated texts, the shortcut, reading the
 * port, and the state the view mirrors. TLiveErgebnisseZustand keeps references to the live
 * service, the visible tournament data and the prompt interface. Its switch methods check the
 * typed values and forward them to the service. They report through Ansagen on success or Fehler
 * on refusal, and return the field to focus when they refuse.
 */
#include "live/LiveErgebnisse.h"

#include "data/Daten.h"
#include "live/LiveDienst.h"
#include "live/LiveServer.h"
#include "texts/Format.h"
#include "texts/Pfadtext.h"
#include "texts/Sprache.h"
#include "texts/Textwerkzeuge.h"

#include <charconv>

namespace rundora {

namespace {

// Every key is looked up under the "LiveDialog" section, with AStandard as the German fallback.
std::string Text(const char* AKey, const char* AStandard) {
    return Translate("LiveDialog", AKey, AStandard);
}

} // namespace

TLiveErgebnisseTexte LiveErgebnisseTexte() {
    return {Text("Title", "Live-Ergebnisse"),
            Text("Address", "&Netzwerkadresse:"),
            Text("Port", "&Port:"),
            Text("Url", "Adresse für Telefone und Browser:"),
            Text("Folder", "&Ordner für die Live-Seiten:"),
            Text("Browse", "&Durchsuchen..."),
            Text("FolderSwitch", "&Live-Seiten in Ordner schreiben"),
            Text("Close", "S&chließen"),
            Text("QrName", "QR-Code der Adresse %s")};
}

TKurztaste LiveErgebnisseKurztaste() {
    return TKurztaste{true, false, true, "L"};
}

std::optional<uint16_t> LivePortLesen(std::string_view AText) {
    const std::string Getrimmt = Trimmen(AText);
    unsigned Wert = 0;
    // Traces: " 8080 " is trimmed to 8080; "80x" stops before 'x', so Ende misses the end; "-1"
    // fails to parse as unsigned; "0" and "70000" fall outside 1 to 65535.
    const auto [Ende, Fehler] = std::from_chars(Getrimmt.data(), Getrimmt.data() + Getrimmt.size(), Wert);
    if (Getrimmt.empty() || Fehler != std::errc() || Ende != Getrimmt.data() + Getrimmt.size() || Wert < 1 ||
        Wert > 65535)
        return std::nullopt;
    return static_cast<uint16_t>(Wert);
}

TLiveErgebnisseZustand::TLiveErgebnisseZustand(TLiveDienst& ADienst, const TDaten& ASichtbar,
                                               TRueckfragen& ARueckfragen, std::vector<std::string> AAdressen)
    : FDienst(ADienst), FSichtbar(ASichtbar), FRueckfragen(ARueckfragen), FAdressen(std::move(AAdressen)) {
    // A dialog opened while publishing is on shows the folder in use.
    if (FDienst.Ordner())
        OrdnerText = PfadNachUtf8(*FDienst.Ordner());
}

bool TLiveErgebnisseZustand::ServerLaeuftS() const {
    return FDienst.ServerLaeuftS();
}

std::string TLiveErgebnisseZustand::ServerCaption() const {
    return ServerLaeuftS() ? Text("Stop", "Server &beenden") : Text("Start", "Server &starten");
}

std::string TLiveErgebnisseZustand::Url() const {
    return ServerLaeuftS() ? FDienst.ServerUrl() : Text("Off", "Der Server ist ausgeschaltet.");
}

TQrCode TLiveErgebnisseZustand::Qr() const {
    return ServerLaeuftS() ? QrCodeErzeugen(FDienst.ServerUrl()) : TQrCode{};
}

bool TLiveErgebnisseZustand::OrdnerAnS() const {
    return FDienst.Ordner().has_value();
}

std::optional<TLiveFeld> TLiveErgebnisseZustand::ServerUmschalten() {
    if (ServerLaeuftS()) {
        FDienst.ServerStoppen();
        FRueckfragen.Ansagen(Text("Stopped", "Live-Ergebnisse beendet."));
        return std::nullopt;
    }
    const auto Port = LivePortLesen(PortText);
    if (!Port) {
        FRueckfragen.Fehler(Text("PortInvalid", "Der Port muss eine ganze Zahl von 1 bis 65535 sein."));
        return TLiveFeld::Port;
    }
    // An index outside the list sends the focus back to the address without a message.
    if (AdressIndex < 0 || AdressIndex >= static_cast<int>(FAdressen.size()))
        return TLiveFeld::Adresse;
    try {
        FDienst.ServerStarten(FAdressen[static_cast<std::size_t>(AdressIndex)], *Port, FSichtbar);
    } catch (const TLiveServerFehler& Fehler) {
        FRueckfragen.Fehler(Fehler.what());
        return TLiveFeld::Port;
    }
    FRueckfragen.Ansagen(Format(Text("Started", "Live-Ergebnisse laufen unter %s"), {FDienst.ServerUrl()}));
    return std::nullopt;
}

std::optional<TLiveFeld> TLiveErgebnisseZustand::OrdnerUmschalten() {
    if (OrdnerAnS()) {
        FDienst.OrdnerAusschalten();
        FRueckfragen.Ansagen(Text("FolderOff", "Live-Seiten werden nicht mehr geschrieben."));
        return std::nullopt;
    }
    // The trimmed text is used both for the path and for the announcement.
    const std::string Ordner = Trimmen(OrdnerText);
    if (Ordner.empty()) {
        FRueckfragen.Fehler(Text("FolderMissing", "Bitte zuerst den Ordner für die Live-Seiten angeben."));
        return TLiveFeld::Ordner;
    }
    std::string Fehler;
    // OrdnerEinschalten already returns the complete message, so it is shown unchanged.
    if (!FDienst.OrdnerEinschalten(Utf8NachPfad(Ordner), FSichtbar, Fehler)) {
        FRueckfragen.Fehler(Fehler);
        return TLiveFeld::Ordner;
    }
    FRueckfragen.Ansagen(
        Format(Text("FolderOn", "Live-Seiten werden in den Ordner %s geschrieben."), {Ordner}));
    return std::nullopt;
}

void TLiveErgebnisseZustand::OrdnerWaehlen() {
    TDateiwahl Wahl;
    Wahl.Titel = Text("BrowseTitle", "Ordner für die Live-Seiten wählen");
    // The dialog starts at the typed folder; when nothing is chosen, OrdnerText stays as it was.
    Wahl.Ordner = Trimmen(OrdnerText);
    if (const auto Gewaehlt = FRueckfragen.OrdnerWaehlen(Wahl))
        OrdnerText = *Gewaehlt;
}

} // namespace rundora

#pragma once

// The "Live-Ergebnisse" dialog without its widgets: which network address and port the server
// offers, switching it on and off, the address to type on a phone (shown, spoken and as a QR
// code), and the folder the pages are published into. The view copies the values into its
// controls after every action and moves the focus where a refused action points.
//
//   TLiveErgebnisseZustand Z(Dienst, Sichtbar, Rueckfragen);
//   Z.PortText = "8080";
//   if (const auto Feld = Z.ServerUmschalten()) ... // refused: focus *Feld
//   Z.Url(); Z.Qr();

#include "live/QrCode.h"
#include "texts/Rueckfragen.h"
#include "ui/Kurztasten.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rundora {

class TDaten;
class TLiveDienst;

// The controls in tab order.
enum class TLiveFeld { Adresse, Port, Server, Url, Ordner, Durchsuchen, OrdnerSchalter, Schliessen };

struct TLiveErgebnisseTexte {
    std::string Titel;
    std::string Adresse, Port, Url, Ordner;
    std::string Durchsuchen, OrdnerSchalter, Schliessen;
    // The QR code's name for screen readers, when it is shown.
    std::string QrName;
};
TLiveErgebnisseTexte LiveErgebnisseTexte();

// Opens the dialog in the main window and in the schedule window: Ctrl+Shift+L.
TKurztaste LiveErgebnisseKurztaste();

// The port offered first.
inline constexpr uint16_t StandardLivePort = 8080;

class TLiveErgebnisseZustand {
public:
    TLiveErgebnisseZustand(TLiveDienst& ADienst, const TDaten& ASichtbar, TRueckfragen& ARueckfragen,
                           std::vector<std::string> AAdressen);

    // What the user typed and chose.
    int AdressIndex = 0;
    std::string PortText = std::to_string(StandardLivePort);
    std::string OrdnerText;

    const std::vector<std::string>& Adressen() const { return FAdressen; }
    bool ServerLaeuftS() const;
    // "Server &starten" or "Server &beenden".
    std::string ServerCaption() const;
    // While the server runs the address and port stay as they are.
    bool AdresseAenderbarS() const { return !ServerLaeuftS(); }
    // The address to type, or the sentence that the server is off.
    std::string Url() const;
    // Empty while the server is off.
    TQrCode Qr() const;
    bool OrdnerAnS() const;

    // Starts or stops the server. A port that is no number from 1 to 65535, or a server that
    // cannot start, is refused with a message: the result is the field to go back to.
    std::optional<TLiveFeld> ServerUmschalten();
    // Publishing into the folder typed (or chosen) on or off; refused without a folder or when
    // it cannot be written.
    std::optional<TLiveFeld> OrdnerUmschalten();
    // The folder dialog; a chosen folder replaces the text.
    void OrdnerWaehlen();

private:
    TLiveDienst& FDienst;
    const TDaten& FSichtbar;
    TRueckfragen& FRueckfragen;
    std::vector<std::string> FAdressen;
};

// The port typed, when it is a whole number from 1 to 65535 (blanks around it allowed).
std::optional<uint16_t> LivePortLesen(std::string_view AText);

} // namespace rundora

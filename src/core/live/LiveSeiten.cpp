#include "live/LiveSeiten.h"

#include "live/LiveSeitenTeile.h"

#include "evaluation/Auswertungsbasis.h"
#include "texts/Format.h"
#include "texts/Sprache.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <tuple>

namespace rundora {

namespace {

// How many announcements "/stand.json" keeps: enough for a phone that missed a few rounds.
constexpr std::size_t MeldungenBehalten = 20;

constexpr std::string_view TypHtml = "text/html; charset=utf-8";

struct TMeldung {
    uint64_t Stand = 0;
    std::string Text;
};

// What a set of pages handed out before tells about itself through its "/stand.json": when it
// was built, its announcements, and the result of every match at that time.
struct TFruehererStand {
    bool GueltigS = false;
    TZeitpunkt Zeit;
    std::vector<TMeldung> Meldungen;
    std::map<std::string, std::string> Ergebnisse;
};

// The outcome of a match as it is stored, in a form that does not depend on the language or on
// the teams' names: a result counts as changed only when one of these values changed.
std::string ErgebnisSchluessel(const TSpielRec& S) {
    std::string Text = std::to_string(static_cast<int32_t>(S.SpielStatus));
    for (const int32_t Wert :
         {S.Tore[0], S.Tore[1], S.VerlaengerungTore[0], S.VerlaengerungTore[1], S.FreiwurfTreffer[0],
          S.FreiwurfTreffer[1], S.BevorzugteMannschaft, S.IdM1, S.IdM2}) {
        Text += ':' + std::to_string(Wert);
    }
    return Text;
}

std::map<std::string, std::string> Ergebnisse(const TAuswertungsbasis& ABasis) {
    std::map<std::string, std::string> Liste;
    for (const auto& S : ABasis.Spiele()) {
        if (HatErgebnis(S)) {
            Liste[std::to_string(S.Id)] = ErgebnisSchluessel(S);
        }
    }
    return Liste;
}

std::string ZeitSchluessel(const TZeitpunkt& AZeit) {
    char Puffer[32];
    std::snprintf(Puffer, sizeof Puffer, "%04d-%02d-%02d %02d:%02d", AZeit.Jahr, AZeit.Monat, AZeit.Tag,
                  AZeit.Stunde, AZeit.Minute);
    return Puffer;
}

// Reads the previous "/stand.json"; a set without one (or with anything unexpected in it) gives
// no basis for announcements.
TFruehererStand FruehererStand(const TLiveStand* AVorher) {
    TFruehererStand Stand;
    const TLiveSeite* Seite = AVorher ? AVorher->Seite("/stand.json") : nullptr;
    if (Seite == nullptr) {
        return Stand;
    }
    const auto Json = nlohmann::json::parse(Seite->Inhalt, nullptr, false);
    if (!Json.is_object() || !Json.value("zeit", nlohmann::json()).is_string() ||
        !Json.value("meldungen", nlohmann::json()).is_array() ||
        !Json.value("ergebnisse", nlohmann::json()).is_object()) {
        return Stand;
    }
    const auto Zeit = DokumentZeitLesen(Json["zeit"].get<std::string>());
    if (!Zeit) {
        return Stand;
    }
    Stand.Zeit = *Zeit;
    for (const auto& M : Json["meldungen"]) {
        if (M.is_object() && M.value("stand", nlohmann::json()).is_number_unsigned() &&
            M.value("text", nlohmann::json()).is_string()) {
            Stand.Meldungen.push_back({M["stand"].get<uint64_t>(), M["text"].get<std::string>()});
        }
    }
    for (const auto& [Id, Wert] : Json["ergebnisse"].items()) {
        if (Wert.is_string()) {
            Stand.Ergebnisse[Id] = Wert.get<std::string>();
        }
    }
    Stand.GueltigS = true;
    return Stand;
}

std::string MeldungsText(const TDaten& ADaten, const TSpielRec& ASpiel) {
    return Format(LiveText("Announcement", "Spiel %d, %s, %s: %s – %s %s"),
                  {int64_t{ASpiel.SpielNr}, KategorieWortText(KategorieVonSpiel(ASpiel, ADaten.Mannschaften)),
                   HallenNameText(ADaten.Hallen, ASpiel.IdHalle),
                   SeitenText(ADaten.Mannschaften, ASpiel.IdM1), SeitenText(ADaten.Mannschaften, ASpiel.IdM2),
                   LiveErgebnisText(ADaten, ASpiel)});
}

// Appends an announcement for every result that is new or changed since AFrueher, in the order
// the matches were played; true when there was one.
bool NeueMeldungen(std::vector<TMeldung>& AMeldungen, const TDaten& ADaten, const TAuswertungsbasis& ABasis,
                   const TFruehererStand& AFrueher, uint64_t ANummer) {
    std::vector<const TSpielRec*> Neu;
    for (const auto& S : ABasis.Spiele()) {
        const auto Vorher = AFrueher.Ergebnisse.find(std::to_string(S.Id));
        if (HatErgebnis(S) &&
            (Vorher == AFrueher.Ergebnisse.end() || Vorher->second != ErgebnisSchluessel(S))) {
            Neu.push_back(&S);
        }
    }
    std::stable_sort(Neu.begin(), Neu.end(), [](const TSpielRec* A, const TSpielRec* B) {
        return std::tie(A->Zeit, A->SpielNr) < std::tie(B->Zeit, B->SpielNr);
    });
    for (const auto* S : Neu) {
        AMeldungen.push_back({ANummer, MeldungsText(ADaten, *S)});
    }
    if (AMeldungen.size() > MeldungenBehalten) {
        AMeldungen.erase(AMeldungen.begin(), AMeldungen.begin() + static_cast<std::ptrdiff_t>(
                                                                      AMeldungen.size() - MeldungenBehalten));
    }
    return !Neu.empty();
}

std::string StandJson(uint64_t ANummer, const TZeitpunkt& AZeit, const std::vector<TMeldung>& AMeldungen,
                      const std::map<std::string, std::string>& AErgebnisse) {
    nlohmann::ordered_json Json;
    Json["stand"] = ANummer;
    Json["meldungen"] = nlohmann::ordered_json::array();
    for (const auto& M : AMeldungen) {
        Json["meldungen"].push_back({{"stand", M.Stand}, {"text", M.Text}});
    }
    Json["zeit"] = ZeitSchluessel(AZeit);
    Json["ergebnisse"] = AErgebnisse;
    // A name typed with broken UTF-8 must not stop the pages: such bytes become U+FFFD.
    return Json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::shared_ptr<TLiveStand> SeitenBauen(const TLiveKontext& AKontext, const std::vector<TMeldung>& AMeldungen,
                                        const std::map<std::string, std::string>& AErgebnisse) {
    auto Stand = std::make_shared<TLiveStand>();
    Stand->Nummer = AKontext.Nummer;
    auto& S = Stand->Seiten;
    const auto Html = [&S](std::string APfad, std::string AInhalt) {
        S[std::move(APfad)] = {std::string(TypHtml), std::move(AInhalt)};
    };
    const std::string Uebersicht = UebersichtSeite(AKontext);
    Html("/", Uebersicht);
    Html(std::string(LivePfadUebersicht), Uebersicht);
    Html(std::string(LivePfadSpielplan), SpielplanSeite(AKontext));
    Html(std::string(LivePfadTabellen), TabellenSeite(AKontext));
    Html(std::string(LivePfadEndstand), EndstandSeite(AKontext));
    Html(std::string(LivePfadTorschuetzen), TorschuetzenSeite(AKontext));
    Html(std::string(LivePfadMannschaften), MannschaftenSeite(AKontext));
    for (const auto& M : AKontext.Basis.Mannschaften()) {
        Html(LivePfadMannschaft(M.Id), MannschaftSeite(AKontext, M));
    }
    Html(std::string(LivePfadProjektor), ProjektorSeite(AKontext));
    S["/live.js"] = {"application/javascript; charset=utf-8", LiveSkript()};
    S["/live.css"] = {"text/css; charset=utf-8", LiveStil()};
    S["/stand.json"] = {"application/json; charset=utf-8",
                        StandJson(AKontext.Nummer, AKontext.Stand, AMeldungen, AErgebnisse)};
    return Stand;
}

bool SeitenGleich(const TLiveStand& A, const TLiveStand& B) {
    return std::equal(
        A.Seiten.begin(), A.Seiten.end(), B.Seiten.begin(), B.Seiten.end(), [](const auto& X, const auto& Y) {
            return X.first == Y.first && X.second.Typ == Y.second.Typ && X.second.Inhalt == Y.second.Inhalt;
        });
}

} // namespace

TLiveStandPtr LiveStandErstellen(const TDaten& ADaten, const TLiveStand* AVorher,
                                 const TDokumentUmgebung& AUmgebung) {
    const TAuswertungsbasis Basis(ADaten);
    const std::string Sprache = AUmgebung.Sprache.empty() ? ActiveLanguageCode() : AUmgebung.Sprache;
    const TFruehererStand Frueher = FruehererStand(AVorher);
    const auto Aktuell = Ergebnisse(Basis);
    const uint64_t Neu = AVorher ? AVorher->Nummer + 1 : 1;
    std::vector<TMeldung> Meldungen = Frueher.Meldungen;
    // Without an earlier set every result is simply there; only what changes later is news.
    const bool NeuigkeitS = Frueher.GueltigS && NeueMeldungen(Meldungen, ADaten, Basis, Frueher, Neu);
    if (AVorher != nullptr && Frueher.GueltigS && !NeuigkeitS) {
        // Built once more as the earlier set was: if nothing differs, the open pages have nothing
        // to fetch and keep their number.
        auto Gleich =
            SeitenBauen({ADaten, Basis, AVorher->Nummer, Frueher.Zeit, Sprache}, Meldungen, Aktuell);
        if (SeitenGleich(*Gleich, *AVorher)) {
            return Gleich;
        }
    }
    return SeitenBauen({ADaten, Basis, Neu, AUmgebung.Jetzt, Sprache}, Meldungen, Aktuell);
}

} // namespace rundora

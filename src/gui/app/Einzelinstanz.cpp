#include "gui/app/Einzelinstanz.h"

#include "gui/app/WxText.h"

#include <wx/ipc.h>
#include <wx/snglinst.h>
#include <wx/utils.h>

#include <chrono>
#include <thread>

namespace rundora {

namespace {

const wxString Thema = "Rundora-Datei";

class TUebergabeVerbindung : public wxConnection {
public:
    explicit TUebergabeVerbindung(TEinzelinstanz::TEmpfaenger AEmpfaenger)
        : FEmpfaenger(std::move(AEmpfaenger)) {}

    bool OnExec(const wxString& /*ATopic*/, const wxString& AData) override {
        // Handled after this call returns: opening may ask questions, and the second copy must not
        // wait for the user's answer.
        const std::string Datei = Utf8(AData);
        if (wxTheApp)
            wxTheApp->CallAfter([Empfaenger = FEmpfaenger, Datei] { Empfaenger(Datei); });
        return true;
    }

private:
    TEinzelinstanz::TEmpfaenger FEmpfaenger;
};

class TUebergabeServer : public wxServer {
public:
    explicit TUebergabeServer(TEinzelinstanz::TEmpfaenger AEmpfaenger)
        : FEmpfaenger(std::move(AEmpfaenger)) {}

    wxConnectionBase* OnAcceptConnection(const wxString& ATopic) override {
        if (ATopic != Thema)
            return nullptr;
        return new TUebergabeVerbindung(FEmpfaenger);
    }

private:
    TEinzelinstanz::TEmpfaenger FEmpfaenger;
};

} // namespace

TEinzelinstanz::TEinzelinstanz() : FOrte(EinzelinstanzOrte()) {
    FPruefer = std::make_unique<wxSingleInstanceChecker>();
    if (!FPruefer->Create(Wx(FOrte.Sperrname), Wx(FOrte.Sperrordner)))
        FPruefer.reset(); // no lock possible: run as the first copy rather than not at all
}

TEinzelinstanz::~TEinzelinstanz() = default;

bool TEinzelinstanz::ErsteInstanz() const {
    return !FPruefer || !FPruefer->IsAnotherRunning();
}

bool TEinzelinstanz::Lauschen(TEmpfaenger AEmpfaenger) {
    auto Server = std::make_unique<TUebergabeServer>(std::move(AEmpfaenger));
    if (!Server->Create(Wx(FOrte.Dienst)))
        return false;
    FServer = std::move(Server);
    return true;
}

bool TEinzelinstanz::Uebergeben(const std::string& ADatei) {
    // The first copy may have taken the lock a moment ago and not be listening yet.
    const auto Ende = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    wxClient Client;
    while (true) {
        std::unique_ptr<wxConnectionBase> Verbindung(
            Client.MakeConnection("localhost", Wx(FOrte.Dienst), Thema));
        if (Verbindung) {
            const bool OkS = Verbindung->Execute(Wx(ADatei));
            Verbindung->Disconnect();
            return OkS;
        }
        if (std::chrono::steady_clock::now() >= Ende)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

} // namespace rundora

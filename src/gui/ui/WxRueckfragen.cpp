#include "gui/ui/WxRueckfragen.h"

#include "accessibility/Sprachausgabe.h"
#include "app/Versionstitel.h"
#include "documents/Ordneranzeige.h"
#include "gui/app/WxText.h"
#include "gui/ui/DialogBasis.h"
#include "gui/ui/ModaleFenster.h"
#include "gui/ui/TextMemoForm.h"
#include "texts/Pfadtext.h"
#include "ui/Dateifilter.h"

#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>
#include <wx/window.h>

#include <algorithm>

#ifdef __WXGTK__
#include <dlfcn.h>
#endif

namespace rundora {

namespace {

// The filter as the platform's file dialog matches it: names ignore case on Windows anyway, GTK
// compares them exactly.
wxString DialogFilter(const std::string& AFilter) {
#ifdef __WXGTK__
    return Wx(FilterOhneGrossKlein(AFilter));
#else
    return Wx(AFilter);
#endif
}

#ifdef __WXGTK__
// GTK sizes its file chooser itself when it appears, and wx does not learn that size; the real
// one is asked from GTK (looked up by name: GTK's headers are not on our include path).
void DateiDialogEinpassen(wxWindow* ADialog) {
    using TGroesse = void (*)(void*, int*, int*);
    using TSetzen = void (*)(void*, int, int);
    static const auto Holen = reinterpret_cast<TGroesse>(dlsym(RTLD_DEFAULT, "gtk_window_get_size"));
    static const auto Groesse = reinterpret_cast<TSetzen>(dlsym(RTLD_DEFAULT, "gtk_window_resize"));
    static const auto Lage = reinterpret_cast<TSetzen>(dlsym(RTLD_DEFAULT, "gtk_window_move"));
    void* Fenster = ADialog->GetHandle();
    if (Holen == nullptr || Groesse == nullptr || Lage == nullptr || Fenster == nullptr)
        return;
    const wxRect Bereich = Arbeitsbereich(ADialog);
    int Breite = 0, Hoehe = 0;
    Holen(Fenster, &Breite, &Hoehe);
    if (Bereich.IsEmpty() || (Breite <= Bereich.width && Hoehe <= Bereich.height))
        return;
    Breite = std::min(Breite, Bereich.width);
    Hoehe = std::min(Hoehe, Bereich.height);
    Groesse(Fenster, Breite, Hoehe);
    Lage(Fenster, Bereich.x + (Bereich.width - Breite) / 2, Bereich.y + (Bereich.height - Hoehe) / 2);
}

// GTK's message box lets its text be selected, and so Tab stops on the text, which readers then
// announce as a selected label although it was read when the box opened. The labels are made
// plain text: Tab stays on the buttons.
void MeldungstextNichtWaehlbar(void* AWidget, void*) {
    using TTyp = unsigned long (*)();
    using TIstTyp = int (*)(void*, unsigned long);
    using TSetzen = void (*)(void*, int);
    using TRueckruf = void (*)(void*, void*);
    using TForall = void (*)(void*, TRueckruf, void*);
    static const auto LabelTyp = reinterpret_cast<TTyp>(dlsym(RTLD_DEFAULT, "gtk_label_get_type"));
    static const auto ContainerTyp = reinterpret_cast<TTyp>(dlsym(RTLD_DEFAULT, "gtk_container_get_type"));
    static const auto IstTyp = reinterpret_cast<TIstTyp>(dlsym(RTLD_DEFAULT, "g_type_check_instance_is_a"));
    static const auto Waehlbar = reinterpret_cast<TSetzen>(dlsym(RTLD_DEFAULT, "gtk_label_set_selectable"));
    static const auto Forall = reinterpret_cast<TForall>(dlsym(RTLD_DEFAULT, "gtk_container_forall"));
    if (AWidget == nullptr || !LabelTyp || !ContainerTyp || !IstTyp || !Waehlbar || !Forall)
        return;
    if (IstTyp(AWidget, LabelTyp()))
        Waehlbar(AWidget, 0);
    else if (IstTyp(AWidget, ContainerTyp()))
        Forall(AWidget, &MeldungstextNichtWaehlbar, nullptr);
}

// The open dialog puts the focus on its file list, and GTK reports that focus to the screen
// reader before the dialog counts as the active window; Orca then reads the list without the
// dialog's title. The list's name carries the title, so the user hears which dialog opened.
struct TListenname {
    std::string Titel;
    bool BenanntS = false;
};

void DateilisteBenennen(void* AWidget, void* AName) {
    using TTyp = unsigned long (*)();
    using TIstTyp = int (*)(void*, unsigned long);
    using TObjekt = void* (*)(void*);
    using TNameHolen = const char* (*)(void*);
    using TNameSetzen = void (*)(void*, const char*);
    using TRueckruf = void (*)(void*, void*);
    using TForall = void (*)(void*, TRueckruf, void*);
    static const auto ListenTyp = reinterpret_cast<TTyp>(dlsym(RTLD_DEFAULT, "gtk_tree_view_get_type"));
    static const auto ContainerTyp = reinterpret_cast<TTyp>(dlsym(RTLD_DEFAULT, "gtk_container_get_type"));
    static const auto IstTyp = reinterpret_cast<TIstTyp>(dlsym(RTLD_DEFAULT, "g_type_check_instance_is_a"));
    static const auto Zugang = reinterpret_cast<TObjekt>(dlsym(RTLD_DEFAULT, "gtk_widget_get_accessible"));
    static const auto NameHolen = reinterpret_cast<TNameHolen>(dlsym(RTLD_DEFAULT, "atk_object_get_name"));
    static const auto NameSetzen = reinterpret_cast<TNameSetzen>(dlsym(RTLD_DEFAULT, "atk_object_set_name"));
    static const auto Forall = reinterpret_cast<TForall>(dlsym(RTLD_DEFAULT, "gtk_container_forall"));
    auto* Name = static_cast<TListenname*>(AName);
    if (AWidget == nullptr || Name->BenanntS || !ListenTyp || !ContainerTyp || !IstTyp || !Zugang ||
        !NameHolen || !NameSetzen || !Forall)
        return;
    if (IstTyp(AWidget, ListenTyp())) {
        if (void* Objekt = Zugang(AWidget); Objekt != nullptr) {
            const char* Bisher = NameHolen(Objekt);
            const std::string Neu =
                Bisher != nullptr && *Bisher != '\0' ? Name->Titel + ", " + Bisher : Name->Titel;
            NameSetzen(Objekt, Neu.c_str());
            Name->BenanntS = true;
        }
    } else if (IstTyp(AWidget, ContainerTyp())) {
        Forall(AWidget, &DateilisteBenennen, AName);
    }
}
#endif

std::optional<std::string> DateiWaehlen(wxWindow* ABesitzer, const TDateiwahl& AWahl, long AStil) {
    // The extension comes from the filter as written: the dialog would take it from the
    // case-free pattern.
    wxFileDialog Dialog(ABesitzer, Wx(AWahl.Titel), Wx(AWahl.Ordner),
                        Wx(MitFilterEndung(AWahl.Dateiname, AWahl.Filter)), DialogFilter(AWahl.Filter),
                        AStil);
    // GTK's chooser opens as large as it was last time or as its font asks, which can be more
    // than a small screen has. It sizes itself when it appears; it is fitted right after that.
#ifdef __WXGTK__
    Dialog.CallAfter([&Dialog] { DateiDialogEinpassen(&Dialog); });
    if ((AStil & wxFD_OPEN) != 0) {
        TListenname Name{AWahl.Titel};
        DateilisteBenennen(Dialog.GetHandle(), &Name);
    }
#else
    Dialog.SetMaxSize(Arbeitsbereich(ABesitzer).GetSize());
#endif
    if (Dialog.ShowModal() != wxID_OK)
        return std::nullopt;
    const std::string Pfad = PfadNachUtf8(PfadAusWx(Dialog.GetPath()));
    // A name typed over the proposed one may carry its extension twice; a file to open is taken
    // as it is.
    return (AStil & wxFD_SAVE) != 0 ? OhneDoppelteEndung(Pfad) : Pfad;
}

} // namespace

TWxRueckfragen::TWxRueckfragen(std::function<wxWindow*()> ABesitzer, std::function<void()> AVorDialog)
    : FBesitzer(std::move(ABesitzer)), FVorDialog(std::move(AVorDialog)) {}

wxWindow* TWxRueckfragen::Besitzer() const {
    if (FVorDialog)
        FVorDialog();
    // The window the question comes from: an open modal window before the main window.
    if (wxWindow* Modal = ModalesFenster(); Modal != nullptr)
        return Modal;
    wxWindow* Fenster = FBesitzer ? FBesitzer() : nullptr;
    return Fenster ? Fenster : wxGetActiveWindow();
}

void TWxRueckfragen::Meldung(const std::string& AText, long AStil) {
    wxMessageDialog Dialog(Besitzer(), Wx(AText), Wx(Versionstitel()), wxOK | wxCENTRE | AStil);
#ifdef __WXGTK__
    // GTK builds the box when it is shown; its labels are changed right after.
    Dialog.CallAfter([&Dialog] { MeldungstextNichtWaehlbar(Dialog.GetHandle(), nullptr); });
#endif
    Dialog.ShowModal();
}

void TWxRueckfragen::Information(const std::string& AText) {
    Meldung(AText, wxICON_INFORMATION);
}

void TWxRueckfragen::Warnung(const std::string& AText) {
    Meldung(AText, wxICON_WARNING);
}

void TWxRueckfragen::Fehler(const std::string& AText) {
    Meldung(AText, wxICON_ERROR);
}

bool TWxRueckfragen::JaNein(const std::string& AText) {
    return TextFrageZeigen(Besitzer(), AText, TTextMemoQuestionButtons::tmqbYesNo) == wxID_YES;
}

TJaNeinAbbrechen TWxRueckfragen::JaNeinAbbrechen(const std::string& AText) {
    switch (TextFrageZeigen(Besitzer(), AText, TTextMemoQuestionButtons::tmqbYesNoCancel)) {
    case wxID_YES:
        return TJaNeinAbbrechen::Ja;
    case wxID_NO:
        return TJaNeinAbbrechen::Nein;
    default:
        return TJaNeinAbbrechen::Abbrechen;
    }
}

int TWxRueckfragen::Knopfdialog(const TKnopfdialog& ADialog) {
    return KnopfdialogZeigen(Besitzer(), ADialog);
}

void TWxRueckfragen::Textdialog(const std::string& ATitel, const std::string& AText, TMeldungsklang AKlang) {
    TextDialogZeigen(Besitzer(), ATitel, AText, AKlang);
}

std::optional<std::string> TWxRueckfragen::DateiZumSpeichernWaehlen(const TDateiwahl& AWahl) {
    return DateiWaehlen(Besitzer(), AWahl, wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
}

std::optional<std::string> TWxRueckfragen::DateiZumOeffnenWaehlen(const TDateiwahl& AWahl) {
    return DateiWaehlen(Besitzer(), AWahl, wxFD_OPEN | wxFD_FILE_MUST_EXIST);
}

std::optional<std::string> TWxRueckfragen::OrdnerWaehlen(const TDateiwahl& AWahl) {
    wxDirDialog Dialog(Besitzer(), Wx(AWahl.Titel), Wx(AWahl.Ordner), wxDD_DEFAULT_STYLE);
#ifdef __WXGTK__
    Dialog.CallAfter([&Dialog] { DateiDialogEinpassen(&Dialog); });
#endif
    if (Dialog.ShowModal() != wxID_OK)
        return std::nullopt;
    return PfadNachUtf8(PfadAusWx(Dialog.GetPath()));
}

bool TWxRueckfragen::DateiOeffnen(const std::string& ADatei) {
    return wxLaunchDefaultApplication(Wx(ADatei));
}

bool TWxRueckfragen::DateiImOrdnerZeigen(const std::string& ADatei) {
    return rundora::DateiImOrdnerZeigen(Utf8NachPfad(ADatei));
}

void TWxRueckfragen::Ansagen(const std::string& AText, bool AUnterbrechenS) {
    SpeakText(AText, AUnterbrechenS);
}

} // namespace rundora

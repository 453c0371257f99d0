/*
 * A TRueckfragen for tests. Answers are queued by Antworten, KnopfDruecken and the chooser
 * methods, and each question of a matching kind takes the front one. Every call, question or not,
 * is appended to Protokoll. A question whose kind differs from the front of the script fails the
 * test, takes nothing from the script and gets a fallback answer. Leeren clears only the record,
 * and SkriptErledigt reports each answer still waiting.
 */
#pragma once

// The user as a script. Every question takes the next answer of the script; a question the script
// does not expect (none left, or an answer of another kind next) fails the test and is answered
// with the cautious choice (No, Cancel, Esc, no file). Messages, texts and announcements are
// recorded in the order they came.
//
//   TSkriptRueckfragen R;
//   R.Antworten(TJaNeinAbbrechen::Nein);
//   ... the feature under test asks ...
//   EXPECT_EQ(R.Texte(TRueckfrageArt::Fehler), ...);
//   R.SkriptErledigt();

#include "texts/Rueckfragen.h"

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace rundora {

// ArtName indexes its name table by the enumerator value, so the order here must match that table.
enum class TRueckfrageArt {
    Information,
    Warnung,
    Fehler,
    JaNein,
    JaNeinAbbrechen,
    Knopfdialog,
    Textdialog,
    DateiSpeichern,
    DateiOeffnen,
    DesktopOeffnen,
    OrdnerZeigen,
    Ansage,
    OrdnerWaehlen,
};

// Example: Fehler has value 2 and maps to Namen[2], "Fehler".
inline const char* ArtName(TRueckfrageArt AArt) {
    static constexpr const char* Namen[] = {
        "Information",  "Warnung",    "Fehler",         "JaNein",       "JaNeinAbbrechen",
        "Knopfdialog",  "Textdialog", "DateiSpeichern", "DateiOeffnen", "DesktopOeffnen",
        "OrdnerZeigen", "Ansage",     "OrdnerWaehlen"};
    return Namen[static_cast<int>(AArt)];
}

// One thing the user was asked or told.
struct TRueckfrage {
    TRueckfrageArt Art = TRueckfrageArt::Information;
    std::string Titel;
    std::string Text;
    std::vector<std::string> Knoepfe;
    TMeldungsklang Klang = TMeldungsklang::Information;
    std::optional<int> Standard;
    int Abbrechen = -1;
    TDateiwahl Dateiwahl;
};

class TSkriptRueckfragen : public TRueckfragen {
public:
    // The script, in the order the questions will come.
    TSkriptRueckfragen& Antworten(bool AJaS) { return Vormerken(TRueckfrageArt::JaNein, AJaS ? 1 : 0); }
    // Stored as the enum's int value and cast back when JaNeinAbbrechen answers.
    TSkriptRueckfragen& Antworten(TJaNeinAbbrechen AAntwort) {
        return Vormerken(TRueckfrageArt::JaNeinAbbrechen, static_cast<int>(AAntwort));
    }
    TSkriptRueckfragen& KnopfDruecken(int AIndex) { return Vormerken(TRueckfrageArt::Knopfdialog, AIndex); }
    TSkriptRueckfragen& SpeichernUnter(std::optional<std::string> ADatei) {
        // A nullopt entry scripts a chooser that returns no file.
        return Vormerken(TRueckfrageArt::DateiSpeichern, 0, std::move(ADatei));
    }
    TSkriptRueckfragen& OeffnenWaehlen(std::optional<std::string> ADatei) {
        return Vormerken(TRueckfrageArt::DateiOeffnen, 0, std::move(ADatei));
    }
    TSkriptRueckfragen& OrdnerWaehlen(std::optional<std::string> AOrdner) {
        return Vormerken(TRueckfrageArt::OrdnerWaehlen, 0, std::move(AOrdner));
    }
    // What the desktop answers when a file is opened or shown (true unless told).
    bool DesktopErfolgS = true;

    // Every answer of the script was asked for.
    void SkriptErledigt() const {
        // One failure per leftover answer; two unused answers give two failures.
        for (const auto& A : FSkript)
            ADD_FAILURE() << "the script still expects a question of kind " << ArtName(A.Art);
    }

    const std::vector<TRueckfrage>& Protokoll() const { return FProtokoll; }
    // The texts of one kind, in order.
    std::vector<std::string> Texte(TRueckfrageArt AArt) const {
        std::vector<std::string> Ergebnis;
        for (const auto& R : FProtokoll)
            if (R.Art == AArt)
                Ergebnis.push_back(R.Text);
        return Ergebnis;
    }
    std::vector<std::string> Ansagen() const { return Texte(TRueckfrageArt::Ansage); }
    // The kinds in order, e.g. to check that a question came before a message.
    std::vector<TRueckfrageArt> Arten() const {
        std::vector<TRueckfrageArt> Ergebnis;
        for (const auto& R : FProtokoll)
            Ergebnis.push_back(R.Art);
        return Ergebnis;
    }
    // Pending answers survive, so a script can run across several Erstellen calls, which call
    // this.
    void Leeren() { FProtokoll.clear(); }

    void Information(const std::string& AText) override { Melden(TRueckfrageArt::Information, AText); }
    void Warnung(const std::string& AText) override { Melden(TRueckfrageArt::Warnung, AText); }
    void Fehler(const std::string& AText) override { Melden(TRueckfrageArt::Fehler, AText); }

    bool JaNein(const std::string& AText) override {
        // The question is recorded before the script is consulted, so an unexpected question still
        // appears in Protokoll.
        Melden(TRueckfrageArt::JaNein, AText);
        // With no fitting answer the value becomes 0, which means No.
        return Naechste(TRueckfrageArt::JaNein, AText).value_or(0) == 1;
    }
    TJaNeinAbbrechen JaNeinAbbrechen(const std::string& AText) override {
        Melden(TRueckfrageArt::JaNeinAbbrechen, AText);
        // With no fitting answer the result is Abbrechen.
        return static_cast<TJaNeinAbbrechen>(Naechste(TRueckfrageArt::JaNeinAbbrechen, AText)
                                                 .value_or(static_cast<int>(TJaNeinAbbrechen::Abbrechen)));
    }
    int Knopfdialog(const TKnopfdialog& ADialog) override {
        TRueckfrage R{TRueckfrageArt::Knopfdialog,
                      ADialog.Titel,
                      ADialog.Text,
                      ADialog.Knoepfe,
                      ADialog.Klang,
                      ADialog.Standard,
                      ADialog.Abbrechen,
                      {}};
        FProtokoll.push_back(R);
        // Without a scripted answer the dialog's own Abbrechen index is used. The check below then
        // tests that index too, so a dialog whose Abbrechen is -1 fails both here and in
        // NaechsteAntwort.
        const int Index = Naechste(TRueckfrageArt::Knopfdialog, ADialog.Text).value_or(ADialog.Abbrechen);
        EXPECT_TRUE(Index >= 0 && Index < static_cast<int>(ADialog.Knoepfe.size()))
            << "the script presses button " << Index << " of " << ADialog.Knoepfe.size();
        return Index;
    }
    void Textdialog(const std::string& ATitel, const std::string& AText, TMeldungsklang AKlang) override {
        // Text dialogs are only recorded and take no answer.
        FProtokoll.push_back({TRueckfrageArt::Textdialog, ATitel, AText, {}, AKlang, std::nullopt, -1, {}});
    }
    std::optional<std::string> DateiZumSpeichernWaehlen(const TDateiwahl& AWahl) override {
        return Dateiwahl(TRueckfrageArt::DateiSpeichern, AWahl);
    }
    std::optional<std::string> DateiZumOeffnenWaehlen(const TDateiwahl& AWahl) override {
        return Dateiwahl(TRueckfrageArt::DateiOeffnen, AWahl);
    }
    std::optional<std::string> OrdnerWaehlen(const TDateiwahl& AWahl) override {
        return Dateiwahl(TRueckfrageArt::OrdnerWaehlen, AWahl);
    }
    bool DateiOeffnen(const std::string& ADatei) override {
        // The file name is recorded as the text.
        Melden(TRueckfrageArt::DesktopOeffnen, ADatei);
        return DesktopErfolgS;
    }
    bool DateiImOrdnerZeigen(const std::string& ADatei) override {
        Melden(TRueckfrageArt::OrdnerZeigen, ADatei);
        return DesktopErfolgS;
    }
    // The second parameter is ignored; only the text is recorded.
    void Ansagen(const std::string& AText, bool = false) override { Melden(TRueckfrageArt::Ansage, AText); }

private:
    // Wert serves yes/no, three-way and button answers; Datei serves the choosers.
    struct TSkriptAntwort {
        TRueckfrageArt Art;
        int Wert = 0;
        std::optional<std::string> Datei;
    };

    TSkriptRueckfragen& Vormerken(TRueckfrageArt AArt, int AWert, std::optional<std::string> ADatei = {}) {
        FSkript.push_back({AArt, AWert, std::move(ADatei)});
        return *this;
    }
    void Melden(TRueckfrageArt AArt, const std::string& AText) {
        FProtokoll.push_back({AArt, {}, AText, {}, TMeldungsklang::Information, std::nullopt, -1, {}});
    }
    std::optional<TSkriptAntwort> NaechsteAntwort(TRueckfrageArt AArt, const std::string& AText) {
        // A mismatch pops nothing, so the waiting answer stays at the front for a later question.
        if (FSkript.empty() || FSkript.front().Art != AArt) {
            ADD_FAILURE() << "unexpected question of kind " << ArtName(AArt) << ": " << AText
                          << (FSkript.empty() ? std::string(" (the script is done)")
                                              : std::string(" (the script expects ") +
                                                    ArtName(FSkript.front().Art) + ")");
            return std::nullopt;
        }
        // Copied before the pop, which would otherwise destroy it.
        auto Antwort = FSkript.front();
        FSkript.pop_front();
        return Antwort;
    }
    std::optional<int> Naechste(TRueckfrageArt AArt, const std::string& AText) {
        const auto Antwort = NaechsteAntwort(AArt, AText);
        return Antwort ? std::optional<int>(Antwort->Wert) : std::nullopt;
    }
    std::optional<std::string> Dateiwahl(TRueckfrageArt AArt, const TDateiwahl& AWahl) {
        // The record keeps the proposed file name as its Text, while the failure message below
        // uses the title.
        TRueckfrage R{AArt, AWahl.Titel, AWahl.Dateiname, {}, TMeldungsklang::Information, std::nullopt,
                      -1,   AWahl};
        FProtokoll.push_back(R);
        const auto Antwort = NaechsteAntwort(AArt, AWahl.Titel);
        // Without a fitting answer this returns nullopt, the same as a cancelled choice.
        return Antwort ? Antwort->Datei : std::nullopt;
    }

    // Answers in the order they are expected, taken from the front.
    std::deque<TSkriptAntwort> FSkript;
    // Everything asked or told, in call order; cleared only by Leeren.
    std::vector<TRueckfrage> FProtokoll;
};

} // namespace rundora

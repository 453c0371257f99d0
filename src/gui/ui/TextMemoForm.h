#pragma once

// Long messages and questions in a read-only, scrollable text instead of a message box, so that a
// screen reader user can read them line by line. In the text a typed letter presses the button
// whose access key it is: "j" answers Yes, "c" closes.
//
//   TextDialogZeigen(this, "Prüfung", Bericht, TMeldungsklang::Warnung);
//   if (TextFrageZeigen(this, "Spielplan löschen?") == wxID_YES) ...

#include "gui/ui/DialogBasis.h"
#include "texts/Rueckfragen.h"

#include <string>
#include <vector>

class wxButton;
class wxTextCtrl;

namespace rundora {

enum class TTextMemoQuestionButtons { tmqbYesNo, tmqbYesNoCancel };

// A read-only text with one close button ("Schließen").
class TTextMemoDialogForm : public TDialogBasis {
public:
    // AOwner nullptr: the active window.
    TTextMemoDialogForm(wxWindow* AOwner, const std::string& ATitel, const std::string& AText);

    wxTextCtrl* Memo() const { return FMemo; }

protected:
    void CaptionZuweisen() override;
    void SchalterEinrichten() override;
    void FensterEinrichten() override;

private:
    wxTextCtrl* FMemo = nullptr;
    wxButton* FButtonSchliessen = nullptr;
};

// A read-only text with Yes/No or Yes/No/Cancel. Yes is the default button (Enter); Esc presses
// No with two buttons and Cancel with three; the close box answers Cancel.
class TTextMemoQuestionForm : public TDialogBasis {
public:
    TTextMemoQuestionForm(wxWindow* AOwner, const std::string& AText, TTextMemoQuestionButtons AButtons);

    wxTextCtrl* Memo() const { return FMemo; }

protected:
    void CaptionZuweisen() override;
    void SchalterEinrichten() override;
    void FensterEinrichten() override;

private:
    wxTextCtrl* FMemo = nullptr;
    wxButton* FButtonYes = nullptr;
    wxButton* FButtonNo = nullptr;
    wxButton* FButtonCancel = nullptr;
    int FButtonCount = 2;
};

// A read-only text above two or three buttons with captions of their own (the memo-button
// dialog). ShowModal gives the index of the button pressed; the close box presses the cancel one.
class TMemoButtonDialogForm : public TDialogBasis {
public:
    TMemoButtonDialogForm(wxWindow* AOwner, const TKnopfdialog& ADialog);

    wxTextCtrl* Memo() const { return FMemo; }

protected:
    void CaptionZuweisen() override;
    void SchalterEinrichten() override;
    void FensterEinrichten() override;

private:
    TKnopfdialog FDialog;
    wxTextCtrl* FMemo = nullptr;
    std::vector<wxButton*> FSchalter;
};

// Plays the sound of AKlang and shows the text modally.
void TextDialogZeigen(wxWindow* AOwner, const std::string& ATitel, const std::string& AText,
                      TMeldungsklang AKlang = TMeldungsklang::Information);

// Plays the dialog's sound, shows it and gives the index of the button pressed.
int KnopfdialogZeigen(wxWindow* AOwner, const TKnopfdialog& ADialog);

// The platform's message sound of the kind.
void MeldungsklangSpielen(TMeldungsklang AKlang);

// Plays the question sound, asks, and gives wxID_YES, wxID_NO or wxID_CANCEL. Only wxID_YES
// counts as confirmed.
int TextFrageZeigen(wxWindow* AOwner, const std::string& AText,
                    TTextMemoQuestionButtons AButtons = TTextMemoQuestionButtons::tmqbYesNo);

} // namespace rundora

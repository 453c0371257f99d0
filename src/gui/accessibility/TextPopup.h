#pragma once

// Text fields get a context menu of ours, so that its entries speak the program's language:
// copying and selecting for read-only fields, the usual editing commands for the others. It opens
// from the keyboard (Menu key, Shift+F10) as well as with the mouse.

class wxComboBox;
class wxTextCtrl;
class wxWindow;

namespace rundora {

enum class TTextPopupArt { NurLesen, Bearbeitbar };

// Attaches the menu of the given form to one text field. A field that was marked as having a
// menu of its own (TextPopupFremdesMenue) keeps it.
void TextPopupAnhaengen(wxTextCtrl* AFeld, TTextPopupArt AArt);
// An editable combo box gets the editable menu.
void TextPopupAnhaengen(wxComboBox* ABox);

// Every text field and editable combo box in AFenster (and below): read-only fields get the
// short menu, editable ones the full menu. Called by windows and dialogs once they are built.
void TextPopupFormularAnhaengen(wxWindow* AFenster);

// Marks a control that brings its own context menu, so that ours is never attached to it.
void TextPopupFremdesMenue(wxWindow* AFenster);

// True when AFenster has one of our menus.
bool HatTextPopup(const wxWindow* AFenster);

} // namespace rundora

#pragma once

// Our own context menu for text fields, in the program's language, instead of the toolkit's:
// a short one for read-only text (select all, copy) and a full one for editable text (undo,
// cut, copy, paste, delete, select all). The Menu key, Shift+F10 and the right mouse button
// open it.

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

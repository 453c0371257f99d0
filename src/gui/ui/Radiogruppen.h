#pragma once

// Radio groups that choose as the user moves, as on Windows: GTK moves the focus through a group
// with the arrow keys without choosing, so a choice made by arrows alone was never made.

#include <wx/radiobox.h>
#include <wx/window.h>

namespace rundora {

// A group of radio buttons under a caption. wxGTK links a group's caption to the next control
// after the group, as if it were that control's label: a screen reader then names that control
// after the group ("Kategorie check box"). A caption without an access key is linked to nothing.
class TRadiogruppe : public wxRadioBox {
public:
    using wxRadioBox::wxRadioBox;

#ifdef __WXGTK__
protected:
    bool GTKWidgetNeedsMnemonic() const override {
        return GetLabel().Find('&') != wxNOT_FOUND && wxRadioBox::GTKWidgetNeedsMnemonic();
    }
#endif
};

// Makes a radio button of the top-level window AFenster chosen whenever it gets the focus (by an
// arrow key, as GTK moves it through a group). Tab enters a group on its chosen button, so only
// moving within a group changes the choice.
void RadiogruppenWaehlenBeimFokus(wxWindow* AFenster);

} // namespace rundora

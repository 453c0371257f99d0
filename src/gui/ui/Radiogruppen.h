#pragma once

// Radio groups that choose as the user moves, as on Windows: GTK moves the focus through a group
// with the arrow keys without choosing, so a choice made by arrows alone was never made.

#include <wx/radiobox.h>
#include <wx/window.h>

namespace rundora {

// Makes a radio button of the top-level window AFenster chosen whenever it gets the focus (by an
// arrow key, as GTK moves it through a group). Tab enters a group on its chosen button, so only
// moving within a group changes the choice.
void RadiogruppenWaehlenBeimFokus(wxWindow* AFenster);

// A group of radio buttons under a caption. wxGTK links a group's caption to the control after
// the group: its access key would lead there, and a screen reader would name that control after
// the group ("Kategorie check box"). Here a caption with an access key leads into the options,
// to the chosen one; a caption without one is linked to nothing.
class TRadiogruppe : public wxRadioBox {
public:
    using wxRadioBox::wxRadioBox;

#ifdef __WXGTK__
protected:
    bool GTKWidgetNeedsMnemonic() const override;
    void GTKWidgetDoSetMnemonic(GtkWidget* AWidget) override;

private:
    bool FTasteVerbundenS = false;
#endif
};

} // namespace rundora

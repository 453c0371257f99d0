#pragma once

// A watch for the desktop tests: access keys that a shown window hands out twice, and labels
// whose access key does not lead to the control they head. Pressing a doubled key leads only to
// the first of its controls; a label linked to the wrong control (GTK links it to the next one in
// the Tab order, which a control moved in that order changes) sends the user elsewhere or presses
// a button. The watch catches both in every window and every language the tests open.

#include <memory>

class wxTimer;

namespace rundora {

// When the environment variable RUNDORA_ZUGRIFFSTASTEN_PROTOKOLL names a file: a timer that
// looks at every shown window a few times a second and appends each clash of access keys among
// its visible controls and each label that leads elsewhere than to the control after it in the
// layout to that file, once, with the window's title. When RUNDORA_ZUGRIFFSTASTEN_LISTE names a
// file too, every caption with an access key a shown window has is appended there as
// "title<Tab>caption", once, the captions of its menu bar as "Menüleiste <caption>" and of the
// entries in its menus as "Menü <caption>": the help pages are checked against it.
// Otherwise nothing. The caller keeps the timer until the program ends.
std::unique_ptr<wxTimer> ZugriffstastenPruefungStarten();

} // namespace rundora

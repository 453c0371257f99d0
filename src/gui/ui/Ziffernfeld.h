#pragma once

// A text field that takes digits only. Unlike wx's digit validator it lets every key with Alt or
// Ctrl through, so that the access keys of the dialog's buttons still work while the focus is in
// the field.

class wxTextCtrl;

namespace rundora {

void NurZiffern(wxTextCtrl* AFeld);

} // namespace rundora

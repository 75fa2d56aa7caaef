// Moving values between a dialog's controls and its members, one binding per control.
#pragma once

#include <string>
#include <windows.h>

namespace durud::ui {

class Dialog;

// One pass over a dialog's bindings, in either direction. After a validation failure the
// remaining bindings of the pass do nothing.
struct DataExchange {
    Dialog& dialog;
    bool saveAndValidate; // true: controls into members; false: members into controls
    bool failed = false;
};

void DDX_Check(DataExchange& dx, int id, bool& value);
void DDX_Text(DataExchange& dx, int id, std::string& value);
// The radio group that starts at `firstId`: every control up to the next one that starts
// a group; only radio buttons count, numbered from 0 in template order. Reading gives -1
// when none is checked; writing an out-of-range value clears them all.
void DDX_Radio(DataExchange& dx, int firstId, int& value);
// Writing limits the edit field to `maxChars`; reading refuses a longer text with a warning.
void DDV_MaxChars(DataExchange& dx, int id, const std::string& value, int maxChars);

// Control texts as UTF-8.
std::string GetControlText(HWND control);
void SetControlText(HWND control, const std::string& text);

} // namespace durud::ui

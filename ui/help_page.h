// The help behind the "&Hilfe" buttons and F1: the help page beside the program.
#pragma once

#include "ui/dialog.h"

#include <string>

namespace durud::ui {

// Opens the help page of the language in use (durud32.html, durud32-en.html) from the
// program's folder in the default browser, at the section named
// `anchor` when one is given; a failure is reported in a message box of `owner`.
void OpenHelpPage(Dialog& owner, const std::string& anchor = {});

// The browser's command line that shows `url`: the command registered for web addresses,
// with the address in place of "%1" (or after it, quoted). Empty when none is registered.
std::wstring BrowserCommandFor(const std::wstring& url);

// The page's address as a file URL, with the section appended.
std::wstring HelpPageUrl(const std::wstring& page, const std::string& anchor);

} // namespace durud::ui

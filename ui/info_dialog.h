// The info box "Info über VEK-Shell für Win32" and its item in the main window's system menu.
#pragma once

#include "resources/durud_version.h"
#include "ui/dialog.h"

#include <string>

namespace durud::ui {

// The project's version, set whenever the box is shown.
inline constexpr char kVersionText[] = DURUD_VERSION_LINE;

class CInfoDlg : public Dialog {
  public:
    CInfoDlg();
    std::string InfoVersion;

  protected:
    void DoDataExchange(DataExchange& dx) override;
};

// Runs the info box modally, owned by `owner`, with the version text.
void ShowInfoBox(HWND owner);

// Appends a separator and "Inf&o über VEK-Shell für Win32 …" (IDM_INFOBOX) to the window's system
// menu, and greys maximise and size, which this fixed-size window does not offer.
void AddInfoItemToSystemMenu(HWND window);

} // namespace durud::ui

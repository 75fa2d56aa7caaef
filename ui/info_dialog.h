// The info box "Info über VEK-Shell" and its item in the main window's system menu.
#pragma once

#include "ui/dialog.h"

#include <string>

namespace durud::ui {

// Replaces the template's placeholder whenever the box is shown.
inline constexpr char kVersionText[] = "Version 0.95 vom 12.10.1997";

class CInfoDlg : public Dialog {
  public:
    CInfoDlg();
    std::string InfoVersion;

  protected:
    void DoDataExchange(DataExchange& dx) override;
};

// Runs the info box modally, owned by `owner`, with the version text.
void ShowInfoBox(HWND owner);

// Appends a separator and "Inf&o über durud32..." (IDM_INFOBOX) to the window's system
// menu, and greys maximise and size, which this fixed-size window does not offer.
void AddInfoItemToSystemMenu(HWND window);

} // namespace durud::ui

// The window "VEK-Ausgabe": the converter's captured output as it arrives, a status line,
// and copying, saving and stopping. Modeless, resizable, owned by the main window.
#pragma once

#include "actions/converter_output.h"
#include "actions/platform.h"
#include "resources/resource.h"
#include "ui/dialog.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace durud::ui {

class OutputWindow : public Dialog {
  public:
    // `place` holds the window's place and size ("x,y,width,height"; empty: centred on its
    // owner) and is kept up to date; `stop` stops the running converter.
    OutputWindow(HWND owner, std::string& place, std::function<void()> stop, Platform& platform);
    ~OutputWindow() override;

    // Run `runId` named `name` started: the window opens and shows its output. Within a
    // series the output follows the previous run's under a heading; else it starts afresh.
    void BeginRun(int runId, const std::string& name, bool continuesSeries = false);
    // What run `runId` printed; other runs' output is no longer shown.
    void Append(int runId, const std::string& bytes);
    void EndRun(int runId, std::uint32_t exitCode);

    bool IsShown() const;
    void Show();
    std::string Status() const { return ItemText(IDC_OUTPUT_STATUS); }
    const std::string& Kept() const { return kept_.Text(); }

  private:
    bool OnInitDialog() override;
    bool OnButtonClicked(int id) override;
    bool OnMessage(UINT msg, WPARAM wParam, LPARAM lParam, INT_PTR& result) override;
    void OnCancel() override;
    void OnDestroy() override;

    void AppendText(const std::string& text);
    void RefillText();
    void ShowStatus();
    void PlaceControls();
    void RememberPlace();
    void SaveToFile();

    HWND owner_;
    std::string& place_;
    std::function<void()> stop_;
    Platform& platform_;
    HFONT font_ = nullptr;
    int runId_ = -1;
    std::string runName_;
    std::optional<OutputDecoder> decoder_;
    KeptOutput kept_;
    size_t shownBytes_ = 0;  // of it in the text field
    bool refillDue_ = false; // the field lags behind what is kept
    std::chrono::steady_clock::time_point lastRefill_;
    std::chrono::steady_clock::time_point started_;
    std::optional<std::uint32_t> exitCode_;
    std::chrono::milliseconds took_{0};
};

} // namespace durud::ui

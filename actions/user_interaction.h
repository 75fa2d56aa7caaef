// What the actions need of the window: only it can ask the user, let the user choose a
// program, tell whether Ctrl is held, and show what changed. The main dialog implements it;
// tests record the calls.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace durud {

enum class PromptKind {
    Warning,         // exclamation icon, OK
    Error,           // stop icon, OK
    ConfirmOkCancel, // question icon, OK and Cancel
    AskYesNo,        // question icon, Yes (default) and No
    AskYesNoRefuse,  // question icon, Yes and No (default)
    WarningYesNo,    // exclamation icon, Yes (default) and No
    Information,     // information icon, OK
};

enum class PromptAnswer { Ok, Cancel, Yes, No };

// What the user wants when the converter is started while a run is going.
enum class SecondStart { StartAgain, StopRunning, Nothing };

class UserInteraction {
  public:
    virtual ~UserInteraction() = default;
    virtual PromptAnswer Ask(const std::string& text, PromptKind kind) = 0;
    // Exec while the run `runningName` is going: start again, stop that one, or neither.
    virtual SecondStart AskSecondStart(const std::string& runningName) = 0;
    // Opens the program chooser at `path`; true with the chosen program in `path`.
    virtual bool ChooseProgram(std::string& path, const std::string& title) = 0;
    virtual bool IsCtrlHeld() = 0;
    virtual void ReadControls() = 0;          // what the user typed, into the settings
    virtual void WriteControls() = 0;         // the settings, into the controls
    virtual void UpdateProgramCaptions() = 0; // a program changed: its button shows it
    // What a followed converter run calls when it ends, on another thread: it hands the end
    // of run `runId` over to the window's own thread.
    virtual std::function<void(std::uint32_t exitCode)> RunEndReporter(int runId) = 0;
    // Where run `runId`'s captured output goes, read by read, on another thread.
    virtual std::function<void(std::string bytes)> RunOutputReporter(int runId) = 0;
    // Run `runId` (named `runName`) started with its output captured: the window shows it,
    // after the previous run's output when the run continues a series.
    virtual void BeginRunOutput(int runId, const std::string& runName, bool continuesSeries) = 0;
    // Whether the output window is open, and opening it again.
    virtual bool IsRunOutputShown() = 0;
    virtual void ShowRunOutput() = 0;
    // The window title, and whether the taskbar shows that a run is going.
    virtual void ShowRunState(const std::string& title, bool running) = 0;
    // Shows `folder` in the file manager, with `file` selected when it is not empty; false
    // when that could not be done.
    virtual bool ShowInFolder(const std::string& folder, const std::string& file) = 0;
    // A run ended well: the window asks for the user's attention when in the background.
    virtual void DrawAttention() = 0;
};

} // namespace durud

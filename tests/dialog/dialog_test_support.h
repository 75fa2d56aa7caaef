// The real main dialog from the real template, with the few members that would open a
// modal window or start a program replaced by recorders, so that a test can drive it
// synchronously.
#pragma once

#include "actions/exec_error.h"
#include "actions/system_platform_win32.h"
#include "platform/wide_text.h"
#include "resources/resource.h"
#include "tests/support/win32_test_util.h"
#include "ui/shell_dialog.h"

#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace durud::test {

// The language every text, template and menu is taken in while it lives.
class ScopedLanguage {
  public:
    explicit ScopedLanguage(Language language) : before_(LanguageInUse()) { UseLanguage(language); }
    ~ScopedLanguage() { UseLanguage(before_); }
    ScopedLanguage(const ScopedLanguage&) = delete;
    ScopedLanguage& operator=(const ScopedLanguage&) = delete;

  private:
    Language before_;
};

inline const char* NameOf(Language language) {
    return language == Language::German ? "German" : "English";
}

// Handles every message that is waiting, such as the close box's posted cancel.
inline void PumpMessages() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

class TestShellDlg : public ui::CShellDlg {
  public:
    // The program's command line: the profile file sits beside the program it names.
    std::string commandLine;

    bool ctrlHeld = false;

    struct Message {
        std::string text;
        UINT style;
    };
    std::vector<Message> messages;
    std::deque<int> answers; // the button pressed for each message; IDOK when empty

    struct Choice {
        std::string current; // the value the chooser was opened with
        std::string title;
        std::wstring filter;
        std::string defaultExtension;
        ui::ChooseWhat what;
        bool several = false; // several files may be chosen
    };
    std::vector<Choice> choices;
    std::deque<std::optional<std::string>> chosen; // nullopt: the user cancels
    // What a chooser that takes several files answers; `chosen` when this is empty.
    std::deque<std::vector<std::string>> chosenSeveral;

    std::vector<std::string> launches;
    std::vector<std::string> opened;            // files opened with their registered program
    std::vector<std::string> launchDirectories; // the folder each launch started in
    std::optional<StartFailure> launchFailure;  // every launch fails with it when set

    bool followRuns = false;
    std::vector<std::function<void(std::uint32_t)>> runEnds; // one per followed start
    int followed = 0;                                        // followed and not yet let go
    int stops = 0;                                           // runs told to stop
    std::vector<OutputSink> outputs; // each followed start's output, when captured

    // The questions with buttons of their own, and the button each one is answered with
    // (nothing: as where task dialogs are missing).
    struct TaskChoice {
        std::string text;
        std::vector<ui::ChoiceButton> buttons;
        int defaultId;
    };
    std::vector<TaskChoice> taskChoices;
    std::deque<std::optional<int>> taskAnswers;
    std::vector<std::pair<std::string, std::string>> foldersShown; // folder, selected file

    std::string Title() const { return ui::GetControlText(Handle()); }
    ShellSettings& Settings() { return settings_; }
    // The tooltip a control shows now.
    std::string TooltipOf(int id) { return tooltips_.TextOf(Item(id)); }
    // Whether the tooltip window exists (reading a tooltip makes it).
    bool TooltipsMade() const { return tooltips_.Handle() != nullptr; }

    int ShowMessage(const std::string& text, UINT style) override {
        messages.push_back({text, style});
        if (answers.empty())
            return IDOK;
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    bool ChooseFile(std::string& path, const std::string& title, const std::wstring& filter,
                    const std::string& defaultExtension, ui::ChooseWhat what) override {
        choices.push_back({path, title, filter, defaultExtension, what});
        if (chosen.empty() || !chosen.front()) {
            if (!chosen.empty())
                chosen.pop_front();
            return false;
        }
        path = *chosen.front();
        chosen.pop_front();
        return true;
    }
    bool ChooseFiles(std::vector<std::string>& paths, const std::string& title,
                     const std::wstring& filter, const std::string& defaultExtension) override {
        if (chosenSeveral.empty()) {
            std::string path = paths.empty() ? std::string() : paths.front();
            if (!ChooseFile(path, title, filter, defaultExtension, ui::ChooseWhat::ExistingFile))
                return false;
            choices.back().several = true;
            paths = {path};
            return true;
        }
        choices.push_back({paths.empty() ? std::string() : paths.front(), title, filter,
                           defaultExtension, ui::ChooseWhat::ExistingFile, true});
        paths = chosenSeveral.front();
        chosenSeveral.pop_front();
        return true;
    }

    // What a click on an automatic button does: its state changes, then the dialog hears.
    void Click(int id) const { ClickButton(Handle(), id); }
    void ClickRadio(int id) const {
        // Only the radio buttons: the check boxes share the id range.
        for (int formatId = IDC_FMT_ASCII; formatId <= IDC_FMT_HTMLHELP; ++formatId) {
            HWND button = Item(formatId);
            if (button && (SendMessageW(button, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON))
                SendMessageW(button, BM_SETCHECK, BST_UNCHECKED, 0);
        }
        SetItemChecked(id, true);
        Click(id);
    }

  protected:
    std::optional<int> ShowChoice(const std::string& text,
                                  const std::vector<ui::ChoiceButton>& buttons,
                                  int defaultId) override {
        taskChoices.push_back({text, buttons, defaultId});
        if (taskAnswers.empty())
            return std::nullopt;
        const std::optional<int> answer = taskAnswers.front();
        taskAnswers.pop_front();
        return answer;
    }
    bool ShowInFolder(const std::string& folder, const std::string& file) override {
        foldersShown.emplace_back(folder, file);
        return true;
    }
    std::string ProcessCommandLine() override { return commandLine; }
    bool IsCtrlHeld() override { return ctrlHeld; }
    Platform& System() override { return platform_; }

  private:
    // The real files and directories; launches are recorded instead of started.
    class RecordingPlatform : public Win32Platform {
      public:
        explicit RecordingPlatform(TestShellDlg& owner) : owner_(owner) {}
        std::optional<StartFailure> LaunchProgram(const std::string& line,
                                                  const std::string& directory) override {
            owner_.launches.push_back(line);
            owner_.launchDirectories.push_back(directory);
            return owner_.launchFailure;
        }
        std::optional<StartFailure> OpenWithRegisteredProgram(const std::string& file,
                                                              const std::string&) override {
            owner_.opened.push_back(file);
            return owner_.launchFailure;
        }
        // Recorded like any launch. Nothing runs; with followRuns the test ends the run
        // through runEnds, as the wait would.
        FollowedStart StartFollowed(const std::string& line, const std::string& directory,
                                    std::function<void(std::uint32_t)> onEnd,
                                    OutputSink output) override {
            owner_.outputs.push_back(std::move(output));
            owner_.launches.push_back(line);
            owner_.launchDirectories.push_back(directory);
            FollowedStart start;
            start.Failure = owner_.launchFailure;
            if (owner_.followRuns && !start.Failure) {
                owner_.runEnds.push_back(std::move(onEnd));
                start.Process = std::make_unique<Followed>(owner_.followed, owner_.stops);
            }
            return start;
        }

      private:
        struct Followed : FollowedProcess {
            Followed(int& count, int& stops) : count_(count), stops_(stops) { ++count_; }
            ~Followed() override { --count_; }
            void Stop() override { ++stops_; }
            int& count_;
            int& stops_;
        };
        TestShellDlg& owner_;
    };
    RecordingPlatform platform_{*this};
};

// A fresh folder per test, removed afterwards.
class TempFolder {
  public:
    explicit TempFolder(const std::string& name)
        : path_(std::filesystem::temp_directory_path() / ("durud-dialog-" + name)) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& Path() const { return path_; }
    std::string Utf8(const std::filesystem::path& relative = {}) const {
        return FromWide((relative.empty() ? path_ : path_ / relative).wstring());
    }

  private:
    std::filesystem::path path_;
};

// Opens `dlg` as a shell whose profile (UTF-16, as the program keeps it) names the source
// "buch.v" in `folder`, the converter "C:\\tools\\vek.exe" and any further [Shell] keys; the
// shell follows its runs. False when the window could not be made.
inline bool OpenWithSourceAndConverter(
    TestShellDlg& dlg, const TempFolder& folder,
    std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> shellKeys = {}) {
    std::ofstream(folder.Path() / "buch.v") << "x";
    const std::wstring profile = ToWide(folder.Utf8("durud32.ini"));
    std::ofstream(folder.Path() / "durud32.ini", std::ios::binary) << "\xFF\xFE";
    WritePrivateProfileStringW(L"VEK", L"App", L"C:\\tools\\vek.exe", profile.c_str());
    WritePrivateProfileStringW(L"Shell", L"Source", ToWide(folder.Utf8("buch.v")).c_str(),
                               profile.c_str());
    for (const auto& [key, value] : shellKeys)
        WritePrivateProfileStringW(L"Shell", key, value, profile.c_str());
    dlg.commandLine = "\"" + folder.Utf8("durud32.exe") + "\"";
    dlg.followRuns = true;
    return dlg.CreateModeless();
}

} // namespace durud::test

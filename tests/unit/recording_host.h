// Plays the window and the platform for the actions, and records every call with its
// arguments, in order.
#pragma once

#include "actions/exec_error.h"
#include "actions/platform.h"
#include "actions/user_interaction.h"
#include "core/shell_settings.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace durud::test {

class RecordingHost : public UserInteraction, public Platform {
  public:
    explicit RecordingHost(ShellSettings& settings) : settings_(settings) {}

    // What the controls hold; ReadControls moves it into the settings when set.
    bool HasControls = false;
    std::string ControlSource, ControlDestination;
    bool Ctrl = false;
    bool ChooserConfirms = false;
    std::string ChooserPick;
    std::vector<std::string> ExistingFiles; // FileExists answers true for these only
    std::vector<int> EnterResults;          // one per call; 0 after they run out
    std::deque<PromptAnswer> Answers;       // one per question; Ok after they run out
    // What the platform makes of a path: the full path (the path itself when not listed)
    // and the identity of an existing file (none when not listed). Queries, not recorded.
    std::map<std::string, std::string> FullPaths;
    std::map<std::string, FileIdentity> Identities;
    int MakeResult = 0;
    unsigned StartResult = kStartSucceeded;
    std::vector<std::string> Calls;

    void ReadControls() override {
        if (HasControls) {
            settings_.Source = ControlSource;
            settings_.Destination = ControlDestination;
        }
        Calls.push_back("ReadControls");
    }
    // What WriteControls records of the settings it shows, such as a program just chosen.
    std::function<std::string()> Shown = [] { return std::string(); };
    void WriteControls() override { Calls.push_back("WriteControls" + Shown()); }
    bool IsCtrlHeld() override { return Ctrl; }
    bool ChooseProgram(std::string& path, const std::string& title) override {
        Calls.push_back("ChooseProgram " + title + " start=" + path);
        if (ChooserConfirms)
            path = ChooserPick;
        return ChooserConfirms;
    }
    void UpdateProgramCaptions() override { Calls.push_back("UpdateProgramCaptions"); }
    PromptAnswer Ask(const std::string& text, PromptKind kind) override {
        static const char* const kinds[] = {"Warning",  "Error",          "ConfirmOkCancel",
                                            "AskYesNo", "AskYesNoRefuse", "WarningYesNo"};
        Calls.push_back(std::string("Prompt ") + kinds[static_cast<int>(kind)] + ": " + text);
        if (Answers.empty())
            return PromptAnswer::Ok;
        const PromptAnswer answer = Answers.front();
        Answers.pop_front();
        return answer;
    }
    bool FileExists(const std::string& path) override {
        Calls.push_back("FileExists " + path);
        for (const std::string& existing : ExistingFiles) {
            if (existing == path)
                return true;
        }
        return false;
    }
    int EnterDirectory(const std::string& filePath) override {
        Calls.push_back("EnterDirectory " + filePath);
        if (enterCalls_ >= EnterResults.size())
            return 0;
        return EnterResults[enterCalls_++];
    }
    int MakeDirectory(const std::string& filePath) override {
        Calls.push_back("MakeDirectory " + filePath);
        return MakeResult;
    }
    int RemoveEmptyDirectory(const std::string& directory) override {
        Calls.push_back("RemoveEmptyDirectory " + directory);
        return 0;
    }
    std::string FullPath(const std::string& path) override {
        const auto full = FullPaths.find(path);
        return full == FullPaths.end() ? path : full->second;
    }
    std::optional<FileIdentity> IdentityOf(const std::string& path) override {
        const auto identity = Identities.find(path);
        if (identity == Identities.end())
            return std::nullopt;
        return identity->second;
    }
    unsigned LaunchProgram(const std::string& commandLine) override {
        Calls.push_back("LaunchProgram " + commandLine);
        return StartResult;
    }

    // The followed runs: each start's end is reported through RunEnds[its run id].
    std::map<int, std::function<void(std::uint32_t)>> RunEnds;
    int NextRunId = 0;                           // the id RunEndReporter was last asked for
    std::map<std::string, FileStamp> WriteTimes; // LastWriteTime answers these only
    FileStamp Now = 1000;
    bool Followable = true; // a successful start hands out a process to follow

    std::vector<std::pair<int, std::uint32_t>> ReportedEnds; // what the reporters were told
    std::function<void(std::uint32_t exitCode)> RunEndReporter(int runId) override {
        NextRunId = runId;
        return
            [this, runId](std::uint32_t exitCode) { ReportedEnds.emplace_back(runId, exitCode); };
    }
    void ShowRunState(const std::string& title, bool running) override {
        Calls.push_back("ShowRunState " + title + (running ? " (running)" : ""));
    }
    void DrawAttention() override { Calls.push_back("DrawAttention"); }
    FollowedStart StartFollowed(const std::string& commandLine,
                                std::function<void(std::uint32_t)> onEnd) override {
        Calls.push_back("StartFollowed " + commandLine);
        FollowedStart start;
        start.Result = StartResult;
        if (StartResult == kStartSucceeded && Followable) {
            RunEnds[NextRunId] = std::move(onEnd);
            start.Process = std::make_unique<Followed>(FollowedProcesses);
        }
        return start;
    }
    std::optional<FileStamp> LastWriteTime(const std::string& path) override {
        const auto found = WriteTimes.find(path);
        if (found == WriteTimes.end())
            return std::nullopt;
        return found->second;
    }
    FileStamp FileClockNow() override { return Now; }
    int FollowedProcesses = 0; // handed out and not yet given back

  private:
    // Counts the processes followed, so a test sees each one given back.
    struct Followed : FollowedProcess {
        explicit Followed(int& count) : count_(count) { ++count_; }
        ~Followed() override { --count_; }
        int& count_;
    };

    ShellSettings& settings_;
    size_t enterCalls_ = 0;
};

} // namespace durud::test

// Plays the window and the platform for the actions, and records every call with its
// arguments, in order.
#pragma once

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
    // DirectoryExists answers true for these only, and for one MakeDirectory created.
    std::vector<std::string> ExistingDirectories;
    std::string Start = "C:\\Start";  // the folder the program was started in
    std::deque<PromptAnswer> Answers; // one per question; Ok after they run out
    // What the platform makes of a path: the full path (the path itself when not listed)
    // and the identity of an existing file (none when not listed). Queries, not recorded.
    std::map<std::string, std::string> FullPaths;
    std::map<std::string, FileIdentity> Identities;
    std::optional<SystemFailure> MakeFailure; // MakeDirectory fails with it when set
    std::optional<StartFailure> StartFails;   // every start fails with it when set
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
        static const char* const kinds[] = {"Warning",    "Error",          "ConfirmOkCancel",
                                            "AskYesNo",   "AskYesNoRefuse", "WarningYesNo",
                                            "Information"};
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
    bool DirectoryExists(const std::string& path) override {
        for (const std::string& existing : ExistingDirectories) {
            if (existing == path)
                return true;
        }
        return false;
    }
    bool MakeCreates = true; // a successful MakeDirectory leaves a directory behind
    std::optional<SystemFailure> MakeDirectory(const std::string& directory) override {
        Calls.push_back("MakeDirectory " + directory);
        if (!MakeFailure && MakeCreates)
            ExistingDirectories.push_back(directory);
        return MakeFailure;
    }
    std::optional<SystemFailure> RemoveEmptyDirectory(const std::string& directory) override {
        Calls.push_back("RemoveEmptyDirectory " + directory);
        return std::nullopt;
    }
    std::string StartFolder() override { return Start; }
    std::string FullPath(const std::string& path) override {
        const auto full = FullPaths.find(path);
        return full == FullPaths.end() ? Resolved(path) : full->second;
    }
    std::optional<FileIdentity> IdentityOf(const std::string& path) override {
        const auto identity = Identities.find(path);
        if (identity == Identities.end())
            return std::nullopt;
        return identity->second;
    }
    std::optional<StartFailure> LaunchProgram(const std::string& commandLine,
                                              const std::string& directory) override {
        Calls.push_back("LaunchProgram " + commandLine + InDirectory(directory));
        return StartFails;
    }

    // The followed runs: each start's end is reported through RunEnds[its run id].
    std::map<int, std::function<void(std::uint32_t)>> RunEnds;
    int NextRunId = 0;                       // the id RunEndReporter was last asked for
    std::map<std::string, FileState> States; // StateOf answers these only
    bool Followable = true;                  // a successful start hands out a process to follow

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
    std::function<void(std::string)> RunOutputReporter(int runId) override {
        return [runId](std::string) { static_cast<void>(runId); };
    }
    void BeginRunOutput(int runId, const std::string& runName, bool) override {
        Calls.push_back("BeginRunOutput " + std::to_string(runId) + " " + runName);
    }
    bool OutputShown = false;
    bool IsRunOutputShown() override { return OutputShown; }
    void ShowRunOutput() override { Calls.push_back("ShowRunOutput"); }
    SecondStart SecondStartAnswer = SecondStart::Nothing;
    SecondStart AskSecondStart(const std::string& runningName) override {
        Calls.push_back("AskSecondStart " + runningName);
        return SecondStartAnswer;
    }
    bool FolderShown = true;
    bool ShowInFolder(const std::string& folder, const std::string& file) override {
        Calls.push_back("ShowInFolder " + folder + (file.empty() ? "" : " selecting " + file));
        return FolderShown;
    }
    std::optional<SystemFailure> RemoveFile(const std::string& path) override {
        Calls.push_back("RemoveFile " + path);
        return std::nullopt;
    }
    std::map<std::string, std::string> Written; // what WriteFile wrote
    std::optional<SystemFailure> WriteFile(const std::string& path,
                                           const std::string& bytes) override {
        Calls.push_back("WriteFile " + path);
        Written[path] = bytes;
        return std::nullopt;
    }
    std::map<int, OutputSink> RunOutputs; // where each captured run's output goes
    FollowedStart StartFollowed(const std::string& commandLine, const std::string& directory,
                                std::function<void(std::uint32_t)> onEnd,
                                OutputSink output) override {
        Calls.push_back("StartFollowed " + commandLine + InDirectory(directory) +
                        (output ? " (output captured)" : ""));
        if (output)
            RunOutputs[NextRunId] = std::move(output);
        FollowedStart start;
        start.Failure = StartFails;
        if (!StartFails && Followable) {
            RunEnds[NextRunId] = std::move(onEnd);
            start.Process = std::make_unique<Followed>(FollowedProcesses, Calls);
        }
        return start;
    }
    std::optional<FileState> StateOf(const std::string& path) override {
        const auto found = States.find(path);
        if (found == States.end())
            return std::nullopt;
        return found->second;
    }
    int FollowedProcesses = 0; // handed out and not yet given back

    // File types: the program Windows has for a suffix ("C:\\x.html" asks ".html"), and the
    // suffixes the system itself counts as runnable. Queries, not recorded.
    std::map<std::string, std::string> RegisteredPrograms;
    std::vector<std::string> SystemRunnableSuffixes;
    std::optional<std::string> RegisteredProgramFor(const std::string& file) override {
        const auto found = RegisteredPrograms.find(SuffixOf(file));
        if (found == RegisteredPrograms.end())
            return std::nullopt;
        return found->second;
    }
    bool IsRunnableType(const std::string& file) override {
        for (const std::string& suffix : SystemRunnableSuffixes) {
            if (suffix == SuffixOf(file))
                return true;
        }
        return false;
    }
    std::optional<StartFailure> OpenWithRegisteredProgram(const std::string& file,
                                                          const std::string& directory) override {
        Calls.push_back("OpenWithRegisteredProgram " + file + InDirectory(directory));
        return StartFails;
    }
    std::string ErrorText(std::uint32_t code) override {
        return "Systemfehler " + std::to_string(code);
    }
    std::string Own = "C:\\Shell\\durud32.exe";
    std::string OwnProgram() override { return Own; }
    std::string ProgramsFolder() override { return "C:\\Programme\\"; }

  private:
    static std::string SuffixOf(const std::string& file) {
        const size_t dot = file.find_last_of(".\\");
        return dot == std::string::npos || file[dot] != '.' ? std::string() : file.substr(dot);
    }
    // What the platform makes of a full path "X:\\...": separators unified and repeated ones
    // gone, "." and ".." resolved, a trailing separator kept. Any other path stays.
    static std::string Resolved(const std::string& path) {
        if (path.size() < 3 || path[1] != ':' || (path[2] != '\\' && path[2] != '/'))
            return path;
        std::vector<std::string> parts;
        std::string part;
        const auto take = [&] {
            if (part == "..") {
                if (!parts.empty())
                    parts.pop_back();
            } else if (!part.empty() && part != ".") {
                parts.push_back(part);
            }
            part.clear();
        };
        for (size_t i = 3; i < path.size(); ++i) {
            if (path[i] == '\\' || path[i] == '/')
                take();
            else
                part += path[i];
        }
        const bool trailing = part.empty() && path.size() > 3;
        take();
        std::string full = path.substr(0, 2) + "\\";
        for (size_t i = 0; i < parts.size(); ++i)
            full += (i ? "\\" : "") + parts[i];
        if (trailing && !parts.empty())
            full += "\\";
        return full;
    }
    static std::string InDirectory(const std::string& directory) {
        return directory.empty() ? std::string() : " [in " + directory + "]";
    }
    // Counts the processes followed, so a test sees each one given back.
    struct Followed : FollowedProcess {
        Followed(int& count, std::vector<std::string>& calls) : count_(count), calls_(calls) {
            ++count_;
        }
        ~Followed() override { --count_; }
        void Stop() override { calls_.push_back("Stop"); }
        int& count_;
        std::vector<std::string>& calls_;
    };

    ShellSettings& settings_;
};

} // namespace durud::test

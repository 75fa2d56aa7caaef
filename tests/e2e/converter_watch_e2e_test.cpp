// End to end: the shell follows the converter it started. The stand-in converter runs until
// the test releases it, ends with the exit code it is given and writes the destination or
// not; the test watches the title, the messages and the handles of durud32.exe.
#include "resources/resource.h"
#include "tests/e2e/e2e_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

using namespace durud::e2e;

namespace {

const std::string kPlainTitle = "VEK-Shell f\xC3\xBCr Win32";
const std::string kRunningTitle = kPlainTitle + " \xE2\x80\x93 VEK l\xC3\xA4uft: handbuch.v";

bool IsFinishedTitle(const std::string& title) {
    static const std::regex finished(kPlainTitle + " \xE2\x80\x93 fertig: handbuch\\.v "
                                                   "\\((\\d+,\\d s|\\d+:\\d\\d min)\\)");
    return std::regex_match(title, finished);
}

class ConverterWatchEndToEnd : public ShellEndToEnd {
  protected:
    void SetUp() override {
        ShellEndToEnd::SetUp();
        fs::create_directories(root_ / "Texte");
        WriteFile(Source(), "!begin_document\n");
        WriteProfile(ProfilePath(),
                     "[VEK]\r\nApp=" + Path(StandIn()) + "\r\nEdi=" + Path(StandIn()) + "\r\n");
    }
    void TearDown() override {
        // No stand-in outlives the test: each is released and has ended before the folder
        // goes.
        Release();
        WaitForEnds(ConverterStarts());
        ShellEndToEnd::TearDown();
    }

    fs::path Source() const { return root_ / "Texte" / "handbuch.v"; }
    fs::path Destination() const { return root_ / "Texte" / "handbuch.txt"; }
    fs::path Log() const { return root_ / "Texte" / "handbuch.vla"; } // the ASCII log
    fs::path ReleaseFile() const { return root_ / "release"; }

    // The converter runs until Release(), then writes the destination or not and ends.
    void Control(bool held, bool write, int exitCode, int millis = 0) const {
        std::string control = "write=" + std::string(write ? "1" : "0") +
                              "\nexit=" + std::to_string(exitCode) +
                              "\nmillis=" + std::to_string(millis) + "\n";
        if (held)
            control += "release=" + Path(ReleaseFile()) + "\n";
        WriteFile(StandIn().parent_path() / "stand_in.control", control);
    }
    void Release() const { WriteFile(ReleaseFile(), ""); }

    size_t ConverterStarts() const {
        const auto records = StandInRecords();
        return static_cast<size_t>(std::count_if(records.begin(), records.end(), [](const auto& r) {
            return r.commandLine.find(" -o ") != std::string::npos;
        }));
    }
    bool WaitForEnds(size_t count) const {
        return WaitForStandInValues("end", count).size() >= count;
    }

    void StartWithSource(ShellProcess& shell) {
        StartShell(shell, Source().wstring());
        ASSERT_EQ(shell.Text(IDC_DESTINATION), Path(Destination()));
    }

    // The message box the main window shows now: its text, and which buttons it has.
    struct Message {
        HWND box = nullptr;
        std::string text;
        bool ok = false, yes = false, no = false;
        int defaultButton = 0;
    };
    static Message NextMessage(const ShellProcess& shell) {
        Message message;
        message.box = shell.WaitForPopup();
        if (!message.box)
            return message;
        message.text = ShellProcess::MessageText(message.box);
        message.ok = GetDlgItem(message.box, IDOK) != nullptr;
        message.yes = GetDlgItem(message.box, IDYES) != nullptr;
        message.no = GetDlgItem(message.box, IDNO) != nullptr;
        for (int id : {IDOK, IDYES, IDNO}) {
            HWND button = GetDlgItem(message.box, id);
            if (button && (GetWindowLongW(button, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
                message.defaultButton = id;
        }
        return message;
    }
    // The push buttons of a popup with their captions, in window order.
    static std::vector<std::pair<HWND, std::string>> ButtonsOf(HWND popup) {
        std::vector<std::pair<HWND, std::string>> buttons;
        EnumChildWindows(
            popup,
            [](HWND child, LPARAM list) {
                wchar_t className[32] = L"";
                GetClassNameW(child, className, 32);
                const LONG style = GetWindowLongW(child, GWL_STYLE) & BS_TYPEMASK;
                if (std::wstring(className) == L"Button" && IsWindowVisible(child) &&
                    (style == BS_PUSHBUTTON || style == BS_DEFPUSHBUTTON)) {
                    wchar_t text[256] = L"";
                    GetWindowTextW(child, text, 256);
                    reinterpret_cast<std::vector<std::pair<HWND, std::string>>*>(list)
                        ->emplace_back(child, Utf8(text));
                }
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&buttons));
        return buttons;
    }
    // Every text the popup's controls show, one after another.
    static std::string AllTextsOf(HWND popup) {
        std::string all;
        EnumChildWindows(
            popup,
            [](HWND child, LPARAM text) {
                wchar_t part[1024] = L"";
                GetWindowTextW(child, part, 1024);
                *reinterpret_cast<std::string*>(text) += Utf8(part) + "\n";
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&all));
        return all;
    }
    static bool NoPopup(const ShellProcess& shell) {
        shell.WaitIdle();
        return GetLastActivePopup(shell.MainWindow()) == shell.MainWindow();
    }
};

TEST_F(ConverterWatchEndToEnd, TheTitleSaysThatVekRunsThenHowLongItTookUntilTheNextCommand) {
    Control(/*held=*/true, /*write=*/true, 0, /*millis=*/300);
    ShellProcess shell;
    StartWithSource(shell);
    EXPECT_EQ(shell.Title(), kPlainTitle);

    shell.Click(IDC_EXEC_SOURCE);
    EXPECT_TRUE(shell.WaitForTitle([](const std::string& t) { return t == kRunningTitle; }))
        << shell.Title();
    // The dialog stays usable while VEK runs.
    shell.Check(IDC_USE_VERBOSE, true);
    EXPECT_EQ(shell.Title(), kRunningTitle);

    Release();
    EXPECT_TRUE(shell.WaitForTitle(IsFinishedTitle)) << shell.Title();
    EXPECT_TRUE(NoPopup(shell));
    EXPECT_TRUE(fs::exists(Destination()));

    shell.Check(IDC_USE_VERBOSE, false);
    EXPECT_TRUE(shell.WaitForTitle([](const std::string& t) { return t == kPlainTitle; }))
        << shell.Title();
    EXPECT_TRUE(shell.Close());
}

TEST_F(ConverterWatchEndToEnd, ARunThatWritesNoDestinationIsReported) {
    ShellProcess shell;
    StartWithSource(shell);

    // Missing, then present but older than the run: both are reported.
    for (bool present : {false, true}) {
        SCOPED_TRACE(present ? "older destination" : "no destination");
        if (present) {
            WriteFile(Destination(), "old");
            fs::last_write_time(Destination(),
                                fs::last_write_time(Destination()) - std::chrono::hours(1));
        }
        Control(false, /*write=*/false, 0);
        shell.Click(IDC_EXEC_SOURCE);
        const Message message = NextMessage(shell);
        ASSERT_NE(message.box, nullptr);
        EXPECT_EQ(message.text,
                  "VEK ist fertig, hat aber keine Zieldatei geschrieben:\n" + Path(Destination()));
        EXPECT_TRUE(message.ok);
        EXPECT_FALSE(message.yes || message.no);
        EXPECT_TRUE(IsFinishedTitle(shell.Title())) << shell.Title();
        ASSERT_TRUE(ShellProcess::Answer(message.box, IDOK));
    }

    EXPECT_TRUE(shell.Close());
}

// Testmodus shows the line before it starts: Nein starts nothing, Ja starts exactly that line
// in the folder named, and the run is reported as any run is. (Wine's message boxes are
// English here: the buttons are answered by their ids, not read.)
TEST_F(ConverterWatchEndToEnd, TestmodusShowsTheLineThenStartsItOnlyOnYes) {
    ShellProcess shell;
    StartWithSource(shell);
    shell.Check(IDC_USE_TEST, true);
    Control(false, /*write=*/false, 0);
    const std::string heading = "VEK wird so gestartet:\n";
    const std::string folder =
        "\nim Ordner " + Path(Destination().parent_path()) + "\n\nJetzt starten?";

    shell.Click(IDC_EXEC_SOURCE);
    const Message declined = NextMessage(shell);
    ASSERT_NE(declined.box, nullptr);
    ASSERT_EQ(declined.text.rfind(heading, 0), 0u) << declined.text;
    ASSERT_TRUE(declined.text.ends_with(folder)) << declined.text;
    EXPECT_TRUE(declined.yes && declined.no);
    EXPECT_EQ(declined.defaultButton, IDYES);
    const std::string shown =
        declined.text.substr(heading.size(), declined.text.size() - heading.size() - folder.size());
    ASSERT_TRUE(ShellProcess::Answer(declined.box, IDNO));
    EXPECT_TRUE(NoPopup(shell));
    EXPECT_EQ(ConverterStarts(), 0u) << "Nein starts nothing";
    EXPECT_EQ(shell.Title(), kPlainTitle);

    shell.Click(IDC_EXEC_SOURCE);
    const Message confirmed = NextMessage(shell);
    ASSERT_NE(confirmed.box, nullptr);
    EXPECT_EQ(confirmed.text, declined.text);
    ASSERT_TRUE(ShellProcess::Answer(confirmed.box, IDYES));
    const auto records = WaitForStandIn();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].commandLine, shown) << "the line shown is the line started";
    EXPECT_EQ(records[0].directory, Path(Destination().parent_path()));

    // Nothing written: reported as for any run.
    const Message report = NextMessage(shell);
    ASSERT_NE(report.box, nullptr);
    EXPECT_EQ(report.text,
              "VEK ist fertig, hat aber keine Zieldatei geschrieben:\n" + Path(Destination()));
    ASSERT_TRUE(ShellProcess::Answer(report.box, IDOK));
    EXPECT_TRUE(shell.Close());
}

TEST_F(ConverterWatchEndToEnd, AnErrorCodeIsReportedAndYesOpensTheLogInTheVekEditor) {
    ShellProcess shell;
    StartWithSource(shell);
    const std::string failed = "VEK hat handbuch.v mit Fehlercode 3 beendet.";

    // No log file: only the report.
    Control(false, true, 3);
    shell.Click(IDC_EXEC_SOURCE);
    Message message = NextMessage(shell);
    ASSERT_NE(message.box, nullptr);
    EXPECT_EQ(message.text, failed);
    EXPECT_TRUE(message.ok);
    EXPECT_FALSE(message.yes || message.no);
    EXPECT_EQ(shell.Title(), kPlainTitle);
    ASSERT_TRUE(ShellProcess::Answer(message.box, IDOK));

    // With the log: No opens nothing, Yes opens it as the Logfile button does.
    WriteFile(Log(), "Fehler in Zeile 3\n");
    for (int answer : {IDNO, IDYES}) {
        SCOPED_TRACE(answer == IDYES ? "yes" : "no");
        shell.Click(IDC_EXEC_SOURCE);
        message = NextMessage(shell);
        ASSERT_NE(message.box, nullptr);
        EXPECT_EQ(message.text, failed + "\n\nLogfile anzeigen?");
        EXPECT_FALSE(message.ok);
        EXPECT_TRUE(message.yes && message.no);
        EXPECT_EQ(message.defaultButton, IDYES);
        ASSERT_TRUE(ShellProcess::Answer(message.box, answer));
        shell.WaitIdle();
    }
    const auto records = WaitForStandIn(4);
    ASSERT_EQ(records.size(), 4u); // three converter runs and one editor
    EXPECT_EQ(ConverterStarts(), 3u);
    EXPECT_EQ(records[3].commandLine, Path(StandIn()) + " " + Path(Log()));
    EXPECT_EQ(records[3].directory, Path(root_ / "Texte"));
    EXPECT_TRUE(shell.Close());
}

// The question of a second start offers its three answers as buttons of their own words;
// "Nichts tun" is the default.
TEST_F(ConverterWatchEndToEnd, ASecondExecWhileVekRunsOffersToStartAgainStopOrDoNothing) {
    Control(/*held=*/true, true, 0);
    ShellProcess shell;
    StartWithSource(shell);
    shell.Click(IDC_EXEC_SOURCE);
    ASSERT_TRUE(shell.WaitForTitle([](const std::string& t) { return t == kRunningTitle; }));

    const std::vector<std::string> kButtons = {"Noch einmal starten", "Laufenden abbrechen",
                                               "Nichts tun"};
    for (const std::string& answer : {kButtons[2], kButtons[0]}) {
        SCOPED_TRACE(answer);
        shell.Click(IDC_EXEC_SOURCE);
        // The task dialog may be found before its buttons are shown.
        HWND question = nullptr;
        std::vector<std::pair<HWND, std::string>> buttons;
        WaitUntil(
            [&] {
                question = shell.WaitForPopup();
                buttons = question ? ButtonsOf(question) : buttons;
                return buttons.size() >= kButtons.size();
            },
            5000);
        ASSERT_NE(question, nullptr);
        std::vector<std::string> captions;
        HWND defaultButton = nullptr;
        HWND chosen = nullptr;
        for (const auto& [button, caption] : buttons) {
            captions.push_back(caption);
            if ((GetWindowLongW(button, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
                defaultButton = button;
            if (caption == answer)
                chosen = button;
        }
        EXPECT_EQ(captions, kButtons);
        ASSERT_NE(chosen, nullptr);
        EXPECT_EQ(defaultButton, buttons.back().first);
        EXPECT_NE(AllTextsOf(question).find("VEK l\xC3\xA4uft noch (handbuch.v)."),
                  std::string::npos);
        PostMessageW(question, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(chosen), BN_CLICKED),
                     reinterpret_cast<LPARAM>(chosen));
        shell.WaitIdle();
        EXPECT_EQ(WaitForStandIn(answer == kButtons[0] ? 2 : 1).size(),
                  answer == kButtons[0] ? 2u : 1u);
    }
    EXPECT_EQ(shell.Title(), kRunningTitle);

    Release();
    ASSERT_TRUE(WaitForEnds(2));
    EXPECT_TRUE(shell.WaitForTitle(IsFinishedTitle)) << shell.Title();
    EXPECT_TRUE(NoPopup(shell));
    EXPECT_TRUE(shell.Close());
}

TEST_F(ConverterWatchEndToEnd, ClosingDuringARunSavesAndLeavesVekRunning) {
    Control(/*held=*/true, true, 0);
    ShellProcess shell;
    StartWithSource(shell);
    shell.Click(IDC_EXEC_SOURCE);
    ASSERT_TRUE(shell.WaitForTitle([](const std::string& t) { return t == kRunningTitle; }));
    shell.SetText(IDC_SYMBOL1, "beim Schliessen");

    ASSERT_TRUE(shell.Close()); // no question on the way
    EXPECT_EQ(ReadProfile(ProfilePath()).values.at("Shell/Symbol1"), "beim Schliessen");
    EXPECT_TRUE(StandInValues("end").empty());

    Release();
    EXPECT_TRUE(WaitForEnds(1));
    EXPECT_TRUE(fs::exists(Destination()));
}

TEST_F(ConverterWatchEndToEnd, HandlesDoNotPileUpOverFiftyRuns) {
    Control(false, true, 0);
    ShellProcess shell;
    StartWithSource(shell);
    const auto run = [&](size_t number) {
        shell.Click(IDC_EXEC_SOURCE);
        // The stand-in ended, so the click set the title running; finished is this run's end.
        ASSERT_TRUE(WaitForEnds(number));
        ASSERT_TRUE(shell.WaitForTitle(IsFinishedTitle)) << shell.Title();
    };
    // The first runs set up what stays: the thread pool's threads, the taskbar's objects.
    for (size_t i = 1; i <= 2; ++i)
        run(i);
    const DWORD before = shell.HandleCount();
    ASSERT_GT(before, 0u);
    for (size_t i = 3; i <= 52; ++i) {
        run(i);
        if (HasFatalFailure())
            return;
    }
    const DWORD after = shell.HandleCount();
    EXPECT_LE(after, before + 5) << "before " << before << ", after " << after;
    EXPECT_TRUE(NoPopup(shell));
    EXPECT_TRUE(shell.Close());
}

} // namespace

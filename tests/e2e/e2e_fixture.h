// The end-to-end fixture: a copy of durud32.exe in a folder of its own with its own profile
// file, a stand-in program that records how it was started, and readers for both.
#pragma once

#include "resources/resource.h"
#include "tests/e2e/shell_driver.h"
#include "tests/support/win32_test_util.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace durud::e2e {

namespace fs = std::filesystem;

inline fs::path ProgramFolder() {
    wchar_t path[MAX_PATH] = L"";
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    return fs::path(path).parent_path();
}

// The profile file as a map "Section/Key" -> value, and the keys in file order.
struct Profile {
    std::map<std::string, std::string> values;
    std::vector<std::string> order;
    std::vector<std::string> sections;
};

inline Profile ReadProfile(const fs::path& path) {
    const std::string bytes = durud::test::ReadBytes(path);
    std::wstring text;
    if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
        static_cast<unsigned char>(bytes[1]) == 0xFE) {
        text.assign(reinterpret_cast<const wchar_t*>(bytes.data() + 2), (bytes.size() - 2) / 2);
    } else {
        text = Wide(bytes);
    }
    Profile profile;
    std::string section;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(L'\n', start);
        if (end == std::wstring::npos)
            end = text.size();
        std::wstring line = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == L'\r')
            line.pop_back();
        if (line.empty())
            continue;
        if (line.front() == L'[') {
            section = Utf8(line.substr(1, line.find(L']') - 1));
            profile.sections.push_back(section);
            continue;
        }
        const size_t equals = line.find(L'=');
        if (equals == std::wstring::npos)
            continue;
        const std::string key = section + "/" + Utf8(line.substr(0, equals));
        profile.values[key] = Utf8(line.substr(equals + 1));
        profile.order.push_back(key);
    }
    return profile;
}

// Writes a profile file in UTF-16 with byte-order mark, as the program itself keeps it.
inline void WriteProfile(const fs::path& path, const std::string& content) {
    std::wstring text = Wide(content);
    std::ofstream out(path, std::ios::binary);
    out.write("\xFF\xFE", 2);
    out.write(reinterpret_cast<const char*>(text.data()),
              static_cast<std::streamsize>(text.size() * sizeof(wchar_t)));
}

// What the shell reports when the converter it should start does not exist.
inline std::string MissingProgramReport(const std::string& program) {
    return "VEK konnte nicht gestartet werden: Die Programmdatei wurde nicht gefunden.\n\n"
           "WinExec() returned error #2!\nThe specified .EXE file was not found.\n\n"
           "Programm: " +
           program + "\nStrg+Klick auf „Umwandeln“ wählt ein anderes VEK-Programm.";
}

inline void WriteFile(const fs::path& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
}

// Presses a key on the keyboard, while `window` is in front.
inline void PressKey(HWND window, WORD key) {
    SetForegroundWindow(window);
    INPUT inputs[2] = {};
    inputs[0].type = INPUT_KEYBOARD;
    inputs[0].ki.wVk = key;
    inputs[1] = inputs[0];
    inputs[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, inputs, sizeof(INPUT));
}

// The text of `messageBox`, which is then answered with `buttonId`; "(no message)" when
// there is none.
inline std::string AnswerAndRead(HWND messageBox, int buttonId) {
    if (!messageBox)
        return "(no message)";
    const std::string text = ShellProcess::MessageText(messageBox);
    EXPECT_TRUE(ShellProcess::Answer(messageBox, buttonId));
    return text;
}

// One record of the stand-in per start: its command line and working directory.
struct StandInRecord {
    std::string commandLine;
    std::string directory;
};

class ShellEndToEnd : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root_ = fs::temp_directory_path() / ("durud-e2e-" + std::string(info->name()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "prog");
        fs::copy_file(ProgramFolder() / "durud32.exe", Program());
        fs::copy_file(ProgramFolder() / "stand_in_program.exe", StandIn());
        SetEnvironmentVariableW(L"DURUD_STAND_IN_LOG", StandInLog().wstring().c_str());
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }

    fs::path Program() const { return root_ / "prog" / "durud32.exe"; }
    fs::path StandIn() const { return root_ / "prog" / "conv.exe"; }
    fs::path ProfilePath() const { return root_ / "prog" / "durud32.ini"; }
    fs::path StandInLog() const { return root_ / "stand-in.log"; }
    std::string Path(const fs::path& path) const { return Utf8(path.wstring()); }

    std::vector<StandInRecord> StandInRecords() const {
        std::vector<StandInRecord> records;
        std::istringstream log(durud::test::ReadBytes(StandInLog()));
        std::string line;
        while (std::getline(log, line)) {
            if (line.rfind("cmd=", 0) == 0)
                records.push_back({line.substr(4), {}});
            else if (line.rfind("cwd=", 0) == 0 && !records.empty())
                records.back().directory = line.substr(4);
        }
        return records;
    }

    // Every value the stand-ins logged under `key` ("pid", "source", ...), in order.
    std::vector<std::string> StandInValues(const std::string& key) const {
        std::vector<std::string> values;
        std::istringstream log(durud::test::ReadBytes(StandInLog()));
        std::string line;
        while (std::getline(log, line)) {
            if (line.rfind(key + "=", 0) == 0)
                values.push_back(line.substr(key.size() + 1));
        }
        return values;
    }
    // Waits until the stand-ins have logged `count` values under `key`.
    std::vector<std::string> WaitForStandInValues(const std::string& key, size_t count) const {
        WaitUntil([&] { return StandInValues(key).size() >= count; }, 20000);
        return StandInValues(key);
    }

    // Clicks the converter's button and returns the message it gives, answered with OK.
    static std::string ExecAndTakeMessage(ShellProcess& shell) {
        shell.Click(IDC_EXEC_SOURCE);
        return AnswerAndRead(shell.WaitForPopup(), IDOK);
    }

    // Waits for the stand-in to have written its record.
    std::vector<StandInRecord> WaitForStandIn(size_t count = 1) const {
        for (int i = 0; i < 400; ++i) {
            auto records = StandInRecords();
            if (records.size() >= count)
                return records;
            Sleep(25);
        }
        return StandInRecords();
    }

    // The command line of the stand-in browser opening the help page `page` beside the
    // program, without its closing quote (an anchor may follow).
    std::string BrowserLineOpening(const char* page) const {
        std::string url = Path(root_ / "prog" / page);
        std::replace(url.begin(), url.end(), '\\', '/');
        return "\"" + Path(StandIn()) + "\" \"file:///" + url;
    }

    void StartShell(ShellProcess& shell, const std::wstring& arguments = L"") {
        ASSERT_TRUE(shell.Start(Program(), arguments, root_)) << "the main window did not appear";
    }

    fs::path root_;
};

} // namespace durud::e2e

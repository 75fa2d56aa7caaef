// Makes the stand-in program the registered web browser while it lives, then puts the
// registered command back. (Wine's classes root does not take a per-user override.)
#pragma once

#include <filesystem>
#include <string>
#include <windows.h>

namespace durud::e2e {

class StandInBrowser {
  public:
    explicit StandInBrowser(const std::filesystem::path& program) {
        RegCreateKeyExW(HKEY_CLASSES_ROOT, L"http\\shell\\open\\command", 0, nullptr, 0,
                        KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr, &key_, nullptr);
        wchar_t previous[1024] = L"";
        DWORD size = sizeof(previous);
        if (RegQueryValueExW(key_, nullptr, nullptr, nullptr, reinterpret_cast<BYTE*>(previous),
                             &size) == ERROR_SUCCESS)
            previous_ = previous;
        Set(L"\"" + program.wstring() + L"\" \"%1\"");
    }
    ~StandInBrowser() {
        Set(previous_);
        RegCloseKey(key_);
    }
    StandInBrowser(const StandInBrowser&) = delete;
    StandInBrowser& operator=(const StandInBrowser&) = delete;

  private:
    void Set(const std::wstring& command) {
        RegSetValueExW(key_, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(command.c_str()),
                       static_cast<DWORD>((command.size() + 1) * sizeof(wchar_t)));
    }
    HKEY key_ = nullptr;
    std::wstring previous_;
};

} // namespace durud::e2e

// Holds a file open as a virus scanner, a search indexer or a sync client does: reading it
// and letting others read and write, but not delete or replace it. It lets go when told,
// after a delay from a thread-pool timer while the test waits for something else, or at
// its end.
#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <windows.h>

namespace durud::test {

class FileHolder {
  public:
    explicit FileHolder(const std::filesystem::path& path)
        : file_(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)) {}
    ~FileHolder() {
        if (timer_)
            DeleteTimerQueueTimer(nullptr, timer_, INVALID_HANDLE_VALUE); // waits for it
        Release();
    }
    FileHolder(const FileHolder&) = delete;
    FileHolder& operator=(const FileHolder&) = delete;

    bool Holds() const { return file_.load() != INVALID_HANDLE_VALUE; }

    void Release() {
        const HANDLE file = file_.exchange(INVALID_HANDLE_VALUE);
        if (file != INVALID_HANDLE_VALUE)
            CloseHandle(file);
    }

    bool ReleaseAfter(std::chrono::milliseconds delay) {
        return CreateTimerQueueTimer(
            &timer_, nullptr,
            [](void* holder, BOOLEAN) { static_cast<FileHolder*>(holder)->Release(); }, this,
            static_cast<DWORD>(delay.count()), 0, WT_EXECUTEONLYONCE);
    }

  private:
    std::atomic<HANDLE> file_;
    HANDLE timer_ = nullptr;
};

} // namespace durud::test

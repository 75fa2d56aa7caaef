// A profile-file writer that fails on purpose, at the write of the temporary file or at
// the replacing of the original, with the system error a real failure would leave.
#pragma once

#include "settings/profile_file_win32.h"

#include <string>
#include <string_view>
#include <windows.h>

namespace durud::test {

class FailingProfileWriter : public ProfileFileWriter {
  public:
    static constexpr DWORD kWriteError = ERROR_DISK_FULL;
    static constexpr DWORD kReplaceError = ERROR_SHARING_VIOLATION;

    explicit FailingProfileWriter(bool atReplace) : atReplace_(atReplace) {}

  protected:
    // Failing at the replace, the temporary file holds only half: the original must not
    // take any of it.
    bool WriteTemporary(void* file, std::string_view bytes) override {
        if (atReplace_)
            return ProfileFileWriter::WriteTemporary(file, bytes.substr(0, bytes.size() / 2));
        SetLastError(kWriteError);
        return false;
    }
    bool ReplaceOriginal(const std::wstring& temporary, const std::wstring& original) override {
        if (!atReplace_)
            return ProfileFileWriter::ReplaceOriginal(temporary, original);
        SetLastError(kReplaceError);
        return false;
    }

  private:
    bool atReplace_;
};

} // namespace durud::test

// The profile file on Windows: the system's private profile functions on one path.
#pragma once

#include "settings/profile_store.h"

#include <string>
#include <utility>
#include <vector>

namespace durud {

class Win32ProfileStore : public ProfileStore {
  public:
    // `path` is UTF-8; a bare file name lives where the profile functions put it (the
    // Windows directory).
    explicit Win32ProfileStore(const std::string& path);

    std::string Read(const std::string& section, const std::string& key,
                     const std::string& fallback) override;
    void Write(const std::string& section, const std::string& key,
               const std::string& value) override;

  private:
    struct Entry {
        std::wstring Key;
        std::wstring Value; // as the key-wise read returns it
    };
    using Section = std::vector<Entry>;

    // The section's entries, read from the file at its first use.
    const Section& Cached(const std::wstring& section);

    std::wstring path_;
    std::vector<std::pair<std::wstring, Section>> sections_;
};

// The profile functions resolve a relative path against the current directory of the
// moment, and the shell changes that directory before it starts a program: a relative path
// with a directory is made absolute once, so that loading and saving use the same file. A
// bare name stays as it is; the profile functions keep it in the Windows directory.
std::string AnchorProfilePath(const std::string& path);

// The profile functions keep every character only in a file that begins with a UTF-16LE
// byte-order mark; otherwise they write the ANSI code page. Call this before saving: a
// missing file is created holding just the mark, an existing one without it is rewritten
// once as UTF-16LE with the same content. Failures are silent, like the writes after it.
void PrepareUnicodeProfileFile(const std::string& path);

} // namespace durud

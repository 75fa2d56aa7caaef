#include "settings/profile_store_win32.h"

#include "platform/wide_text.h"

#include <windows.h>

#include <cwchar>
#include <vector>

namespace durud {

namespace {

constexpr unsigned char kUtf16LeMark[] = {0xFF, 0xFE};
constexpr unsigned char kUtf16BeMark[] = {0xFE, 0xFF};
constexpr unsigned char kUtf8Mark[] = {0xEF, 0xBB, 0xBF};

// Profile files are small; anything larger is left alone rather than held in memory.
constexpr LONGLONG kLargestConvertedFile = 16 * 1024 * 1024;

bool StartsWith(const std::vector<char>& bytes, const unsigned char* mark, size_t size) {
    if (bytes.size() < size)
        return false;
    for (size_t i = 0; i < size; ++i) {
        if (static_cast<unsigned char>(bytes[i]) != mark[i])
            return false;
    }
    return true;
}

// The profile functions look for a name without any directory in the Windows directory,
// not in the current one; the file to prepare must be the one they will write.
std::wstring ResolveAsProfileFunctionsDo(const std::wstring& path) {
    if (path.find_first_of(L"\\/") != std::wstring::npos)
        return path;
    wchar_t windows[MAX_PATH];
    const UINT length = GetWindowsDirectoryW(windows, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return path;
    std::wstring resolved(windows, length);
    if (resolved.back() != L'\\')
        resolved += L'\\';
    return resolved + path;
}

bool ReadWholeFile(HANDLE file, std::vector<char>& bytes) {
    LARGE_INTEGER size;
    if (!GetFileSizeEx(file, &size) || size.QuadPart > kLargestConvertedFile)
        return false;
    bytes.resize(static_cast<size_t>(size.QuadPart));
    DWORD read = 0;
    return bytes.empty() ||
           (ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr) &&
            read == bytes.size());
}

void WriteWholeFile(const std::wstring& path, DWORD disposition, const std::wstring& text) {
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, disposition,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return;
    std::vector<char> bytes(std::begin(kUtf16LeMark), std::end(kUtf16LeMark));
    for (wchar_t unit : text) {
        bytes.push_back(static_cast<char>(unit & 0xFF));
        bytes.push_back(static_cast<char>((unit >> 8) & 0xFF));
    }
    DWORD written = 0;
    WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
}

// The text of a file without a UTF-16LE mark, read as the profile functions read it:
// UTF-8 or UTF-16BE after their marks, the ANSI code page otherwise.
std::wstring DecodeForeignFile(const std::vector<char>& bytes) {
    if (StartsWith(bytes, kUtf16BeMark, sizeof kUtf16BeMark)) {
        std::wstring text;
        for (size_t i = sizeof kUtf16BeMark; i + 1 < bytes.size(); i += 2)
            text += static_cast<wchar_t>((static_cast<unsigned char>(bytes[i]) << 8) |
                                         static_cast<unsigned char>(bytes[i + 1]));
        return text;
    }
    UINT codePage = CP_ACP;
    size_t offset = 0;
    if (StartsWith(bytes, kUtf8Mark, sizeof kUtf8Mark)) {
        codePage = CP_UTF8;
        offset = sizeof kUtf8Mark;
    }
    const char* data = bytes.data() + offset;
    const int size = static_cast<int>(bytes.size() - offset);
    if (size == 0)
        return {};
    const int length = MultiByteToWideChar(codePage, 0, data, size, nullptr, 0);
    std::wstring text(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(codePage, 0, data, size, text.data(), length);
    return text;
}

// Section and key names match whatever their letter case, as in the profile functions.
bool SameName(const std::wstring& a, const std::wstring& b) {
    return CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(),
                                static_cast<int>(b.size()), TRUE) == CSTR_EQUAL;
}

// The section read gives values without their outer blanks; the key-wise read also drops
// one pair of enclosing quotes and returns at most 511 characters.
std::wstring AsKeyWiseReadReturnsIt(std::wstring_view value) {
    if (value.size() >= 2 && (value.front() == L'"' || value.front() == L'\'') &&
        value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return std::wstring(value.substr(0, kMaxProfileValue));
}

} // namespace

Win32ProfileStore::Win32ProfileStore(const std::string& path) : path_(ToWide(path)) {}

// Reading key by key makes the profile functions look the file up again for each of the
// 310 keys, which costs noticeably at start-up. One call per section returns the same
// entries; each value is then treated as the key-wise read treats it.
const Win32ProfileStore::Section& Win32ProfileStore::Cached(const std::wstring& section) {
    for (const auto& [name, entries] : sections_) {
        if (SameName(name, section))
            return entries;
    }
    std::vector<wchar_t> buffer(32768);
    DWORD length = 0;
    for (;;) {
        const auto size = static_cast<DWORD>(buffer.size());
        length = GetPrivateProfileSectionW(section.c_str(), buffer.data(), size, path_.c_str());
        if (length + 2 < size)
            break; // a full buffer is reported as its size less two
        buffer.resize(buffer.size() * 2);
    }
    Section entries;
    for (const wchar_t* line = buffer.data(); line < buffer.data() + length && *line;
         line += wcslen(line) + 1) {
        const wchar_t* equals = wcschr(line, L'=');
        if (!equals)
            continue; // a line without a value is no key for the key-wise read either
        std::wstring key(line, equals);
        bool known = false;
        for (const Entry& entry : entries)
            known = known || SameName(entry.Key, key);
        if (!known) // the first of two equal keys counts
            entries.push_back({std::move(key), AsKeyWiseReadReturnsIt(equals + 1)});
    }
    sections_.emplace_back(section, std::move(entries));
    return sections_.back().second;
}

std::string Win32ProfileStore::Read(const std::string& section, const std::string& key,
                                    const std::string& fallback) {
    const std::wstring wideKey = ToWide(key);
    for (const Entry& entry : Cached(ToWide(section))) {
        if (SameName(entry.Key, wideKey))
            return FromWide(entry.Value);
    }
    return fallback.substr(0, kMaxProfileValue);
}

void Win32ProfileStore::Write(const std::string& section, const std::string& key,
                              const std::string& value) {
    const std::wstring wideSection = ToWide(section);
    WritePrivateProfileStringW(wideSection.c_str(), ToWide(key).c_str(), ToWide(value).c_str(),
                               path_.c_str());
    std::erase_if(sections_,
                  [&](const auto& cached) { return SameName(cached.first, wideSection); });
}

std::string AnchorProfilePath(const std::string& path) {
    const std::wstring wide = ToWide(path);
    if (wide.find_first_of(L"\\/:") == std::wstring::npos)
        return path;
    const DWORD size = GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
    if (size == 0)
        return path;
    std::wstring full(size, L'\0');
    const DWORD length = GetFullPathNameW(wide.c_str(), size, full.data(), nullptr);
    if (length == 0 || length >= size)
        return path;
    full.resize(length);
    return FromWide(full);
}

void PrepareUnicodeProfileFile(const std::string& path) {
    if (path.empty())
        return;
    const std::wstring file = ResolveAsProfileFunctionsDo(ToWide(path));
    const HANDLE handle = CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        if (GetLastError() == ERROR_FILE_NOT_FOUND)
            WriteWholeFile(file, CREATE_NEW, {});
        return;
    }
    std::vector<char> bytes;
    const bool complete = ReadWholeFile(handle, bytes);
    CloseHandle(handle);
    if (!complete || StartsWith(bytes, kUtf16LeMark, sizeof kUtf16LeMark))
        return;
    WriteWholeFile(file, TRUNCATE_EXISTING, DecodeForeignFile(bytes));
}

} // namespace durud

/*
 * Reads and writes the profile file on Windows and answers questions about it. LoadProfileDocument
 * reads the whole file and decodes it, taking the system's ANSI code page for text that is not
 * Unicode. Bare names are resolved into the Windows folder and other paths made absolute;
 * ProbeProfileFiles reports write times and whether a save could succeed. A save writes a
 * temporary file beside the original, flushes it, moves it over the original with retries while
 * another process holds the file, and then removes temporaries left by saves that were killed.
 */
#include "settings/profile_file_win32.h"

#include "platform/module_path.h"
#include "platform/system_paths_win32.h"
#include "platform/wide_text.h"
#include "settings/held_file_retry.h"
#include "settings/profile_temporaries.h"

#include <windows.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace durud {

namespace {

// wchar_t is 16 bits on Windows, so the decoded units copy over one to one.
std::u16string DecodeAnsiCodePage(std::string_view bytes) {
    const std::wstring text = WideFromAnsiCodePage(bytes);
    return std::u16string(text.begin(), text.end());
}

// Keeps the trailing separator: "C:\a\p.ini" gives "C:\a\"; a bare name gives ".".
std::wstring FolderOf(const std::wstring& path) {
    const size_t separator = path.find_last_of(L"\\/");
    return separator == std::wstring::npos ? std::wstring(L".") : path.substr(0, separator + 1);
}

// INVALID_FILE_ATTRIBUTES has every bit set, the directory bit too, so it is ruled out first.
bool IsDirectory(DWORD attributes) {
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Creates a new file of a name no other file has, beside `original`; its path goes to
// `path`. A real creation, not a name lookup: Wine's GetTempFileNameW hands out a name
// even in a folder that refuses new files, and it needs a folder shorter than MAX_PATH.
HANDLE CreateTemporaryBeside(const std::wstring& original, DWORD flags, std::wstring& path) {
    // The counter is shared by all calls in the process, so each try gets a new name; CREATE_NEW
    // fails on an existing name and the next number is tried, up to 100 times. Any other failure
    // returns at once, with GetLastError still set for the caller.
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        path = original + ToWide(TemporarySuffix(GetCurrentProcessId(), ++counter));
        const HANDLE file =
            CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, flags, nullptr);
        if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS)
            return file;
    }
    return INVALID_HANDLE_VALUE;
}

// A new file can be made beside the profile file: the temporary file of a save must fit.
bool FolderTakesNewFiles(const std::wstring& original) {
    // With delete-on-close the probe file vanishes when its handle is closed.
    std::wstring probe;
    const HANDLE file = CreateTemporaryBeside(
        original, FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, probe);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    CloseHandle(file);
    return true;
}

// A folder at the path is never writable. An existing file must open for writing, which writes
// nothing; a missing one needs only a folder that takes new files. Both need room for a save's
// temporary file.
bool CanWrite(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (IsDirectory(attributes))
        return false;
    if (attributes != INVALID_FILE_ATTRIBUTES) {
        const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE)
            return false;
        CloseHandle(file);
    }
    return FolderTakesNewFiles(path);
}

// When the file was last written; none when it is not there or is a folder.
std::optional<ProfileStamp> LastWritten(const std::wstring& path) {
    // The FILETIME's two 32-bit halves form one 64-bit count, the high half shifted up 32 bits.
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data) ||
        IsDirectory(data.dwFileAttributes))
        return std::nullopt;
    return static_cast<ProfileStamp>(
        (static_cast<ULONGLONG>(data.ftLastWriteTime.dwHighDateTime) << 32) |
        data.ftLastWriteTime.dwLowDateTime);
}

// 0 with the bytes, or the system's error code; a missing file is empty.
DWORD ReadWholeFile(const std::wstring& path, std::string& bytes) {
    // A missing file or folder gives 0 and no bytes, so it loads like an empty file.
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? 0 : error;
    }
    DWORD error = ERROR_SUCCESS;
    LARGE_INTEGER size;
    if (!GetFileSizeEx(file, &size)) {
        error = GetLastError();
    } else if (size.QuadPart >= (LONGLONG(1) << 31)) {
        error = ERROR_FILE_TOO_LARGE; // the document counts its units in 32 bits
    } else {
        bytes.resize(static_cast<size_t>(size.QuadPart));
        DWORD read = 0;
        // One ReadFile for the whole size; fewer bytes than that gives ERROR_READ_FAULT. An empty
        // file skips the read, and `read` stays 0, equal to its size.
        if (!bytes.empty() &&
            !ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr))
            error = GetLastError();
        else if (read != bytes.size())
            error = ERROR_READ_FAULT;
    }
    CloseHandle(file);
    return error;
}

// Another process has the file open: a virus scanner, an indexer or a sync client that
// lets go within moments.
bool IsHeldFileError(DWORD error) {
    return error == ERROR_SHARING_VIOLATION || error == ERROR_ACCESS_DENIED ||
           error == ERROR_LOCK_VIOLATION;
}

// Whether the process still runs; one of another user cannot be opened, but runs.
bool ProcessRuns(std::uint32_t id) {
    // A process that cannot be opened for a reason other than access denied, such as an id no
    // process has, counts as not running; a zero wait returns WAIT_TIMEOUT only while the process
    // is alive.
    const HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, id);
    if (!process)
        return GetLastError() == ERROR_ACCESS_DENIED;
    const bool runs = WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
    CloseHandle(process);
    return runs;
}

// Removes what killed saves of `original` left beside it; a file that cannot be removed
// stays for a later save.
void RemoveLeftoverTemporaries(const std::wstring& original) {
    // npos + 1 wraps to 0, so a bare name has an empty folder.
    const size_t nameBegin = original.find_last_of(L"\\/") + 1; // 0 without a folder
    const std::wstring folder = original.substr(0, nameBegin);
    const std::wstring name = original.substr(nameBegin);
    WIN32_FIND_DATAW found;
    // Matches names that start with the profile's full name and end in ".tmp"; folders are left
    // out, and LeftoverTemporaries, given ProcessRuns, picks those to delete. A failed delete is
    // ignored.
    const HANDLE search = FindFirstFileExW((original + L".*.tmp").c_str(), FindExInfoBasic, &found,
                                           FindExSearchNameMatch, nullptr, 0);
    if (search == INVALID_HANDLE_VALUE)
        return;
    std::vector<std::string> names;
    do {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            names.push_back(FromWide(found.cFileName));
    } while (FindNextFileW(search, &found));
    FindClose(search);
    for (const std::string& leftover : LeftoverTemporaries(FromWide(name), names, ProcessRuns))
        DeleteFileW((folder + ToWide(leftover)).c_str());
}

} // namespace

// A path with a separator or drive colon becomes absolute, so a later change of current folder
// does not move it; a bare name is left for ResolveBareProfileName, and a failed lookup keeps the
// path as given.
std::string AnchorProfilePath(const std::string& path) {
    const std::wstring wide = ToWide(path);
    if (wide.find_first_of(L"\\/:") == std::wstring::npos)
        return path;
    const std::optional<std::wstring> full = FullPathName(wide);
    return full ? FromWide(*full) : path;
}

// A bare name is put into the Windows folder with a backslash between. The first call returns the
// size with terminator, the second the length without; a length not below that size counts as
// failure and the path is returned as given.
std::string ResolveBareProfileName(const std::string& path) {
    if (path.find_first_of("\\/:") != std::string::npos)
        return path;
    const UINT size = GetWindowsDirectoryW(nullptr, 0);
    if (size == 0)
        return path;
    std::wstring resolved(size, L'\0');
    const UINT length = GetWindowsDirectoryW(resolved.data(), size);
    if (length == 0 || length >= size)
        return path;
    resolved.resize(length);
    if (resolved.back() != L'\\')
        resolved += L'\\';
    return FromWide(resolved) + path;
}

// An empty path, a missing or empty file, or a read error all give a default document, which
// writes UTF-16LE with a mark and CRLF line ends; error is 0 except on a read error, where it is
// the system's code.
ProfileDocument LoadProfileDocument(const std::string& path, unsigned long& error) {
    std::string bytes;
    error = path.empty() ? 0 : ReadWholeFile(ToWide(path), bytes);
    if (error || bytes.empty())
        return ProfileDocument();
    return ProfileDocument(bytes, DecodeAnsiCodePage);
}

// PerUserWritten stays unset when no per-user path is given.
ProfileFacts ProbeProfileFiles(const std::string& computed, const std::string& perUser) {
    ProfileFacts facts;
    const std::wstring wideComputed = ToWide(computed);
    facts.ComputedWritten = LastWritten(wideComputed);
    facts.ComputedWritable = CanWrite(wideComputed);
    if (!perUser.empty())
        facts.PerUserWritten = LastWritten(ToWide(perUser));
    return facts;
}

// The first call returns the size with terminator, the second the length without it, which the
// resize keeps. Without APPDATA or the program's own path the result is empty.
std::string ThisProgramsPerUserProfile() {
    const DWORD dataLength = GetEnvironmentVariableW(L"APPDATA", nullptr, 0);
    if (dataLength == 0)
        return {};
    std::wstring data(dataLength, L'\0');
    data.resize(GetEnvironmentVariableW(L"APPDATA", data.data(), dataLength));
    const std::wstring program = ModuleFileName();
    if (program.empty())
        return {};
    return PerUserProfilePath(FromWide(data), FromWide(program));
}

// The original is touched only by the final move, so a failed write or flush leaves it as it was
// and deletes the temporary. Only the last folder level is created; a missing parent makes
// CreateDirectoryW fail.
unsigned long ProfileFileWriter::Save(const std::string& path, std::string_view bytes) {
    const std::wstring original = ToWide(path);
    const std::wstring folder = FolderOf(original);
    // The per-user folder is made at its first save.
    if (GetFileAttributesW(folder.c_str()) == INVALID_FILE_ATTRIBUTES &&
        !CreateDirectoryW(folder.c_str(), nullptr))
        return GetLastError();

    std::wstring temporary;
    const HANDLE file = CreateTemporaryBeside(original, FILE_ATTRIBUTE_NORMAL, temporary);
    if (file == INVALID_HANDLE_VALUE)
        return GetLastError();
    bool written = WriteTemporary(file, bytes) && FlushFileBuffers(file);
    DWORD error = written ? ERROR_SUCCESS : GetLastError();
    CloseHandle(file);
    if (written && !ReplaceHeldOriginal(temporary, original, error))
        written = false;
    if (!written) {
        DeleteFileW(temporary.c_str());
        // A failure without an error code, such as WriteFile reporting zero bytes written, is
        // returned as ERROR_WRITE_FAULT.
        return error == ERROR_SUCCESS ? ERROR_WRITE_FAULT : error;
    }
    // Leftovers are cleared only after a successful save.
    RemoveLeftoverTemporaries(original);
    return ERROR_SUCCESS;
}

bool ProfileFileWriter::ReplaceHeldOriginal(const std::wstring& temporary,
                                            const std::wstring& original, unsigned long& error) {
    // The clock starts before the first attempt, so the elapsed time covers every try. Sharing,
    // access and lock errors report Held and any other error Failed, and `error` keeps the last
    // attempt's code for Save to return.
    const auto firstTry = std::chrono::steady_clock::now();
    const ReplaceOutcome outcome = ReplaceWhileHeld(
        [&] {
            if (ReplaceOriginal(temporary, original))
                return ReplaceOutcome::Done;
            error = GetLastError();
            return IsHeldFileError(error) ? ReplaceOutcome::Held : ReplaceOutcome::Failed;
        },
        [&] {
            return std::chrono::duration_cast<std::chrono::milliseconds>(
                std::chrono::steady_clock::now() - firstTry);
        },
        [](std::chrono::milliseconds pause) { Sleep(static_cast<DWORD>(pause.count())); });
    return outcome == ReplaceOutcome::Done;
}

// Writes in pieces of at most 16 MiB, as WriteFile takes a 32-bit count, and continues after a
// short write; a write of zero bytes gives false.
bool ProfileFileWriter::WriteTemporary(void* file, std::string_view bytes) {
    while (!bytes.empty()) {
        const DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size(), 1u << 24));
        DWORD written = 0;
        if (!WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0)
            return false;
        bytes.remove_prefix(written);
    }
    return true;
}

// The temporary lies in the original's folder, so the move is a rename on one volume;
// MOVEFILE_WRITE_THROUGH returns only once the move has reached the disk.
bool ProfileFileWriter::ReplaceOriginal(const std::wstring& temporary,
                                        const std::wstring& original) {
    return MoveFileExW(temporary.c_str(), original.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
}

} // namespace durud

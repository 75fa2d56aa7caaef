#include "ui/file_chooser.h"

#include "core/paths.h"
#include "platform/wide_text.h"
#include "ui/system_function.h"

#include <algorithm>
#include <cderr.h>
#include <commdlg.h>
#include <vector>

namespace durud::ui {

std::wstring FilterList(TextId filter) {
    std::wstring list = ToWide(Text(filter));
    for (wchar_t& c : list) {
        if (c == L'|')
            c = L'\0';
    }
    return list; // the string's own terminator is the closing second NUL
}

std::string OpenDialogUnavailableText() {
    return MissingSystemFunctionText(L"comdlg32.dll", {"GetOpenFileNameW", "CommDlgExtendedError"});
}

namespace {

// The open or save dialog; the answer is left in `buffer`, a failure's code in `failure`.
ChooseResult RunDialog(HWND owner, const std::string& path, const std::string& title,
                       const std::wstring& filter, const std::string& defaultExtension,
                       ChooseWhat what, bool several, std::vector<wchar_t>& buffer,
                       DWORD* failure) {
    auto* getOpenFileName =
        what == ChooseWhat::FileToSave
            ? LoadSystemFunction<decltype(GetSaveFileNameW)>(L"comdlg32.dll", "GetSaveFileNameW")
            : LoadSystemFunction<decltype(GetOpenFileNameW)>(L"comdlg32.dll", "GetOpenFileNameW");
    auto* extendedError =
        LoadSystemFunction<decltype(CommDlgExtendedError)>(L"comdlg32.dll", "CommDlgExtendedError");
    if (!getOpenFileName || !extendedError)
        return ChooseResult::Unavailable;

    // The previous value only chooses the starting folder: its drive and directory, an
    // empty text for a bare name, and no folder at all for an empty value.
    std::wstring initialDirectory;
    const bool hasInitialDirectory = !path.empty();
    if (hasInitialDirectory) {
        const PathParts parts = SplitPath(path);
        initialDirectory = ToWide(parts.Drive + parts.Directory);
    }
    const std::wstring wideTitle = ToWide(title);
    const std::wstring wideExtension = ToWide(defaultExtension);

    OPENFILENAMEW ofn{};
    ofn.lStructSize = sizeof(ofn);
    ofn.hwndOwner = owner;
    ofn.hInstance = GetModuleHandleW(nullptr);
    ofn.lpstrFilter = filter.c_str();
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = buffer.data();
    ofn.nMaxFile = static_cast<DWORD>(buffer.size());
    ofn.lpstrInitialDir = hasInitialDirectory ? initialDirectory.c_str() : nullptr;
    ofn.lpstrTitle = wideTitle.c_str();
    // The chooser would otherwise make the chosen folder the shell's working directory.
    ofn.Flags =
        OFN_EXPLORER | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_LONGNAMES | OFN_NOCHANGEDIR;
    if (what == ChooseWhat::ExistingFile)
        ofn.Flags |= OFN_FILEMUSTEXIST;
    if (several)
        ofn.Flags |= OFN_ALLOWMULTISELECT;
    if (what == ChooseWhat::FileToSave) {
        ofn.Flags |= OFN_OVERWRITEPROMPT;
        // The proposed name stands in the name field.
        const std::wstring proposed = ToWide(path);
        std::copy(proposed.begin(), proposed.begin() + std::min(proposed.size(), buffer.size() - 1),
                  buffer.begin());
    }
    ofn.lpstrDefExt = wideExtension.c_str();

    if (getOpenFileName(&ofn))
        return ChooseResult::Chosen;
    const DWORD error = extendedError();
    switch (error) {
    case 0:
        return ChooseResult::Cancelled;
    case FNERR_BUFFERTOOSMALL:
        return ChooseResult::TooMany;
    default:
        if (failure)
            *failure = error;
        return ChooseResult::Failed;
    }
}

} // namespace

ChooseResult ShowOpenDialog(HWND owner, std::string& path, const std::string& title,
                            const std::wstring& filter, const std::string& defaultExtension,
                            ChooseWhat what, DWORD* failure) {
    // Room for the longest path the platform handles; the file name field starts empty.
    std::vector<wchar_t> buffer(32768, L'\0');
    const ChooseResult result =
        RunDialog(owner, path, title, filter, defaultExtension, what, false, buffer, failure);
    if (result == ChooseResult::Chosen)
        path = FromWide(buffer.data());
    return result;
}

ChooseResult ShowOpenDialogForFiles(HWND owner, std::vector<std::string>& paths,
                                    const std::string& title, const std::wstring& filter,
                                    const std::string& defaultExtension) {
    // Room for a folder and a thousand long names; more are refused anyway.
    std::vector<wchar_t> buffer(1 << 20, L'\0');
    const ChooseResult result =
        RunDialog(owner, paths.empty() ? std::string() : paths.front(), title, filter,
                  defaultExtension, ChooseWhat::ExistingFile, true, buffer, nullptr);
    if (result == ChooseResult::Chosen)
        paths = ReadChosenFiles(buffer);
    return result;
}

std::vector<std::string> ReadChosenFiles(const std::vector<wchar_t>& answer) {
    std::vector<std::wstring> parts;
    for (size_t start = 0; start < answer.size() && answer[start] != L'\0';) {
        size_t end = start;
        while (end < answer.size() && answer[end] != L'\0')
            ++end;
        parts.emplace_back(answer.data() + start, end - start);
        start = end + 1;
    }
    std::vector<std::string> paths;
    if (parts.size() == 1) {
        paths.push_back(FromWide(parts.front()));
        return paths;
    }
    std::wstring folder = parts.empty() ? std::wstring() : parts.front();
    if (!folder.empty() && folder.back() != L'\\' && folder.back() != L'/')
        folder += L'\\';
    for (size_t i = 1; i < parts.size(); ++i)
        paths.push_back(FromWide(folder + parts[i]));
    return paths;
}

} // namespace durud::ui

// Win32Platform's file types: which program Windows opens a file with, which types it would
// run instead, and opening a file with its program. shlwapi and shell32 are loaded when
// first asked, not at start-up.
#include "actions/exec_error.h"
#include "actions/system_platform_win32.h"
#include "platform/module_path.h"
#include "platform/system_error_win32.h"
#include "platform/system_library_win32.h"
#include "platform/wide_text.h"

#include <windows.h>

#include <shellapi.h>
#include <shlwapi.h>

namespace durud {

namespace {

// The type as the association functions take it: the file's extension, dot included.
std::wstring TypeOf(const std::string& file) {
    const std::wstring wide = ToWide(file);
    const size_t dot = wide.find_last_of(L".\\/:");
    if (dot == std::wstring::npos || wide[dot] != L'.')
        return {};
    return wide.substr(dot);
}

std::wstring AskAssociation(ASSOCSTR what, const std::wstring& key) {
    auto* assocQueryString =
        LoadSystemLibraryFunction<decltype(AssocQueryStringW)>(L"shlwapi.dll", "AssocQueryStringW");
    if (!assocQueryString || key.empty())
        return {};
    wchar_t text[1024] = L"";
    DWORD length = ARRAYSIZE(text);
    // "Unknown" is what Windows falls back to for a type nobody registered: no program.
    if (FAILED(assocQueryString(ASSOCF_NOTRUNCATE | ASSOCF_INIT_IGNOREUNKNOWN, what, key.c_str(),
                                L"open", text, &length)))
        return {};
    return text;
}

// The class a type is registered as (".txt" -> "txtfile"); empty when it has none.
std::wstring ClassOf(const std::wstring& type) {
    auto* regGetValue =
        LoadSystemLibraryFunction<decltype(RegGetValueW)>(L"advapi32.dll", "RegGetValueW");
    wchar_t name[256] = L"";
    DWORD size = sizeof(name);
    if (!regGetValue || regGetValue(HKEY_CLASSES_ROOT, type.c_str(), nullptr, RRF_RT_REG_SZ,
                                    nullptr, name, &size) != ERROR_SUCCESS)
        return {};
    return name;
}

std::wstring AssociationText(ASSOCSTR what, const std::wstring& type) {
    if (type.empty())
        return {};
    // Windows answers for the type itself; Wine 8 only for the class it is registered as.
    std::wstring text = AskAssociation(what, type);
    if (text.empty())
        text = AskAssociation(what, ClassOf(type));
    return text;
}

} // namespace

std::optional<std::string> Win32Platform::RegisteredProgramFor(const std::string& file) {
    const std::wstring type = TypeOf(file);
    if (AssociationText(ASSOCSTR_COMMAND, type).empty())
        return std::nullopt;
    std::wstring name = AssociationText(ASSOCSTR_FRIENDLYAPPNAME, type);
    if (name.empty())
        name = AssociationText(ASSOCSTR_EXECUTABLE, type);
    if (name.empty())
        return std::nullopt;
    return FromWide(name);
}

bool Win32Platform::IsRunnableType(const std::string& file) {
    auto* isDangerous =
        LoadSystemLibraryFunction<decltype(AssocIsDangerous)>(L"shlwapi.dll", "AssocIsDangerous");
    const std::wstring type = TypeOf(file);
    return isDangerous && !type.empty() && isDangerous(type.c_str());
}

std::optional<StartFailure> Win32Platform::OpenWithRegisteredProgram(const std::string& file,
                                                                     const std::string& directory) {
    auto* shellExecute =
        LoadSystemLibraryFunction<decltype(ShellExecuteW)>(L"shell32.dll", "ShellExecuteW");
    if (!shellExecute)
        return StartFailure{StartFailureReason::Other, ERROR_PROC_NOT_FOUND};
    const std::wstring wideDirectory = ToWide(directory);
    const auto result = reinterpret_cast<INT_PTR>(
        shellExecute(nullptr, L"open", ToWide(file).c_str(), nullptr,
                     directory.empty() ? nullptr : wideDirectory.c_str(), SW_SHOWNORMAL));
    if (result > 32)
        return std::nullopt;
    // Below 32 the result is the start code itself (2, 3, 11, 31 for "no program", ...).
    return StartFailureFromSystemError(static_cast<std::uint32_t>(result));
}

std::string Win32Platform::ErrorText(std::uint32_t code) {
    return SystemErrorText(code);
}

std::string Win32Platform::OwnProgram() {
    return FromWide(ModuleFileName());
}

std::string Win32Platform::ProgramsFolder() {
    wchar_t folder[MAX_PATH] = L"";
    const DWORD length = GetEnvironmentVariableW(L"ProgramFiles", folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return {};
    std::string text = FromWide(folder);
    if (!text.empty() && text.back() != '\\')
        text += '\\';
    return text;
}

} // namespace durud

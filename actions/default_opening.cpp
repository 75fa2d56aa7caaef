#include "actions/default_opening.h"

#include "core/paths.h"

#include <string_view>

namespace durud {

namespace {

// Programs, installers, scripts of the script hosts and the command interpreters, control
// panel items, shortcuts and registry files.
constexpr std::string_view kRunnableSuffixes[] = {
    ".exe", ".com", ".bat", ".cmd",         ".pif",       ".scr",    ".cpl", ".msi", ".msp",
    ".mst", ".js",  ".jse", ".vbs",         ".vbe",       ".vb",     ".wsf", ".wsh", ".ws",
    ".wsc", ".hta", ".ps1", ".psm1",        ".reg",       ".lnk",    ".url", ".scf", ".inf",
    ".ins", ".msc", ".jar", ".application", ".appref-ms", ".gadget", ".shb", ".shs", ".sct",
};

// From the last dot of the name: "brief.txt.exe" is a program.
std::string LastSuffix(const std::string& file) {
    const size_t dot = file.find_last_of(".\\/:");
    return dot == std::string::npos || file[dot] != '.' ? std::string() : file.substr(dot);
}

} // namespace

bool HasRunnableSuffix(const std::string& file) {
    const std::string suffix = LowerAscii(LastSuffix(file));
    for (const std::string_view runnable : kRunnableSuffixes) {
        if (suffix == runnable)
            return true;
    }
    return false;
}

DefaultOpening DecideDefaultOpening(const std::string& file, bool systemSaysRunnable,
                                    const std::optional<std::string>& registered) {
    if (systemSaysRunnable || HasRunnableSuffix(file))
        return DefaultOpening::Runnable;
    if (!registered || registered->empty())
        return DefaultOpening::NoneRegistered;
    return DefaultOpening::Registered;
}

} // namespace durud

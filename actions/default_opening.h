// How a file line's Exec button opens its file while no application is set for it: with the
// program Windows has for the file's type, or, where that would be wrong, by asking for one.
#pragma once

#include <optional>
#include <string>

namespace durud {

enum class DefaultOpening {
    Registered,     // Windows opens the file with the program registered for its type
    NoneRegistered, // Windows has no program for the type: the user chooses one
    Runnable,       // Windows would run the file, not open it (.exe, .bat, .js, ...): choose
};

// True for the types Windows runs or installs when "opened": programs, scripts, shortcuts.
// Asked besides the system (AssocIsDangerous), which not every system answers fully.
bool HasRunnableSuffix(const std::string& file);

// `systemSaysRunnable`: the system counts the type as one it runs; `registered`: the
// program Windows opens the type with, if any. A runnable type is never opened, whatever is
// registered for it.
DefaultOpening DecideDefaultOpening(const std::string& file, bool systemSaysRunnable,
                                    const std::optional<std::string>& registered);

} // namespace durud

// Replacing the profile file while another process holds it open: virus scanners, search
// indexers and sync clients open files for moments, and a save that gave up at once would
// lose the user's change. The replace is tried again after short, growing pauses, for a
// limited time.
#pragma once

#include <chrono>
#include <functional>
#include <optional>

namespace durud {

enum class ReplaceOutcome {
    Done,
    Held,   // another process has the file open; worth another try
    Failed, // anything else: no later try can do better
};

// How long a save waits for a held file to be let go, from its first try.
inline constexpr std::chrono::milliseconds kHeldFileWait{2000};

// The pause before the next try, after `failedTries` tries that met a held file and
// `waited` since the first began: 10 ms, then twice as long each time up to 200 ms, never
// past the end of the wait. None once the wait is over.
std::optional<std::chrono::milliseconds> PauseBeforeNextTry(int failedTries,
                                                            std::chrono::milliseconds waited);

// Tries `replace` until it is done or fails for another reason than a held file, or the
// wait is over; the last try's outcome. `waited` and `pause` are used only after a try met
// a held file, so a file that nobody holds costs nothing more than the one try.
ReplaceOutcome ReplaceWhileHeld(const std::function<ReplaceOutcome()>& replace,
                                const std::function<std::chrono::milliseconds()>& waited,
                                const std::function<void(std::chrono::milliseconds)>& pause);

} // namespace durud

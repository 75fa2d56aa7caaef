// Converting again when the source is saved: the source's last write and size are looked at
// every so often; once a change has been followed by a quiet spell (an editor may still be
// writing), a run is due. A change during a run makes one more run due after it, never a
// second one beside it.
#pragma once

#include "actions/platform.h"

#include <chrono>
#include <optional>
#include <string>

namespace durud {

class SourceWatch {
  public:
    using Clock = std::chrono::steady_clock;
    // How often the source is looked at, and how long it must stay unchanged.
    static constexpr std::chrono::milliseconds kCheckInterval{500};
    static constexpr std::chrono::milliseconds kQuietSpell{500};

    // Watches `path`, which is now in `state`: only a later change counts.
    void Start(std::string path, std::optional<FileState> state);
    void Stop();
    bool IsOn() const { return !path_.empty(); }
    const std::string& Path() const { return path_; }

    // The source's state at `now`, and whether a converter run is going. True when a run
    // should start now.
    bool Check(std::optional<FileState> state, Clock::time_point now, bool running);

  private:
    std::string path_;
    std::optional<FileState> seen_;
    std::optional<Clock::time_point> changedAt_; // last change not yet answered by a run
    bool due_ = false;                           // a run is due once none is going
};

// Whether the watch kept in the profile resumes at start: only on the source it was
// watching, and only while that still exists.
bool WatchResumes(bool kept, const std::string& storedSource, const std::string& source,
                  bool sourceExists);

} // namespace durud

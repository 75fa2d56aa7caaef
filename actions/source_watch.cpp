#include "actions/source_watch.h"

namespace durud {

void SourceWatch::Start(std::string path, std::optional<FileState> state) {
    path_ = std::move(path);
    seen_ = state;
    changedAt_.reset();
    due_ = false;
}

void SourceWatch::Stop() {
    Start({}, std::nullopt);
}

bool SourceWatch::Check(std::optional<FileState> state, Clock::time_point now, bool running) {
    if (!IsOn())
        return false;
    if (state != seen_) {
        seen_ = state;
        changedAt_ = now;
    }
    if (changedAt_ && now - *changedAt_ >= kQuietSpell) {
        changedAt_.reset();
        // A source that is gone (an editor between deleting and writing) has nothing to
        // convert; its return is a change of its own.
        if (state)
            due_ = true;
    }
    if (!due_ || running)
        return false;
    due_ = false;
    return true;
}

bool WatchResumes(bool kept, const std::string& storedSource, const std::string& source,
                  bool sourceExists) {
    return kept && !source.empty() && source == storedSource && sourceExists;
}

} // namespace durud

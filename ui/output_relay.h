// A run's output handed from the reader's thread to the window's: reads that arrive while the
// window is still busy with earlier ones are gathered, so that a flood of output costs the
// window one message per piece, not one per read; the window takes it in pieces of a bounded
// size, so that it answers its user between them.
#pragma once

#include <mutex>
#include <string>
#include <utility>

namespace durud::ui {

class OutputRelay {
  public:
    // From the reader's thread; true when the window is to be told (nothing was waiting).
    bool Add(const std::string& bytes) {
        const std::lock_guard<std::mutex> lock(mutex_);
        const bool first = waiting_.empty();
        waiting_ += bytes;
        return first && !bytes.empty();
    }
    // On the window's thread: at most `most` bytes of what was gathered, the oldest first;
    // `more` says whether some are left.
    std::string Take(size_t most, bool& more) {
        const std::lock_guard<std::mutex> lock(mutex_);
        more = waiting_.size() > most;
        if (!more)
            return std::exchange(waiting_, std::string());
        std::string piece = waiting_.substr(0, most);
        waiting_.erase(0, most);
        return piece;
    }

  private:
    std::mutex mutex_;
    std::string waiting_;
};

} // namespace durud::ui

// A run's output handed from the reader's thread to the window's: reads that arrive while the
// window is still busy with earlier ones are gathered into one, so that a flood of output
// costs the window one message per turn, not one per read.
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
    // On the window's thread: everything gathered so far.
    std::string Take() {
        const std::lock_guard<std::mutex> lock(mutex_);
        return std::exchange(waiting_, std::string());
    }

  private:
    std::mutex mutex_;
    std::string waiting_;
};

} // namespace durud::ui

// Starts a program from a command line as an independent process in a given directory (the
// shell's own working directory when it is empty) and returns the start result (see
// exec_error.h). Windows only.
#pragma once

#include "actions/platform.h"

#include <cstdint>
#include <functional>
#include <string>

namespace durud {

unsigned LaunchProgram(const std::string& commandLine, const std::string& directory = {});

// The same start, keeping the process to learn of its end without blocking anyone: a
// thread-pool wait calls `onEnd` with the exit code.
FollowedStart LaunchFollowed(const std::string& commandLine, const std::string& directory,
                             std::function<void(std::uint32_t exitCode)> onEnd);

} // namespace durud

// Starts a program from a command line as an independent process, in the current
// working directory, and returns the start result (see exec_error.h). Windows only.
#pragma once

#include <string>

namespace durud {

unsigned LaunchProgram(const std::string& commandLine);

} // namespace durud

// Why a program did not start: the one way every start reports its failure.
#pragma once

#include <cstdint>

namespace durud {

enum class StartFailureReason {
    OutOfResources,
    ProgramNotFound,
    FolderNotFound,
    NotAProgram,
    CommandLineTooLong,
    Other,
};

struct StartFailure {
    StartFailureReason Reason = StartFailureReason::Other;
    // The system's own error code; 0 when the start was refused before the system saw it.
    std::uint32_t SystemCode = 0;
    bool operator==(const StartFailure&) const = default;
};

} // namespace durud

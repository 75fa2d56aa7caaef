// What makes two names the same file: the volume it lies on and its number there.
#pragma once

#include <cstdint>

namespace durud {

struct FileIdentity {
    std::uint64_t Volume = 0;
    std::uint64_t Index = 0;
    bool operator==(const FileIdentity&) const = default;
};

} // namespace durud

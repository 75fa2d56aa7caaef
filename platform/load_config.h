// The load-configuration structure of a 64-bit program's PE image, as far as it carries the
// dependent-load flags: where the loader looks for the libraries the program imports and
// those they import in turn. The loader reads it through the PE header's load-configuration
// entry; cmake/load_config.cmake links it into a program and points that entry at it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace durud {

// The documented layout up to SEHandlerCount (112 bytes); the loader reads no field beyond
// the size the structure states in its first field.
struct LoadConfigDirectory64 {
    std::uint32_t Size;
    std::uint32_t TimeDateStamp;
    std::uint16_t MajorVersion;
    std::uint16_t MinorVersion;
    std::uint32_t GlobalFlagsClear;
    std::uint32_t GlobalFlagsSet;
    std::uint32_t CriticalSectionDefaultTimeout;
    std::uint64_t DeCommitFreeBlockThreshold;
    std::uint64_t DeCommitTotalFreeThreshold;
    std::uint64_t LockPrefixTable;
    std::uint64_t MaximumAllocationSize;
    std::uint64_t VirtualMemoryThreshold;
    std::uint64_t ProcessAffinityMask;
    std::uint32_t ProcessHeapFlags;
    std::uint16_t CSDVersion;
    std::uint16_t DependentLoadFlags;
    std::uint64_t EditList;
    std::uint64_t SecurityCookie;
    std::uint64_t SEHandlerTable;
    std::uint64_t SEHandlerCount;
};
static_assert(offsetof(LoadConfigDirectory64, DependentLoadFlags) == 78);
static_assert(sizeof(LoadConfigDirectory64) == 112);

// Every other field zero: the system's defaults, no security cookie, no guard tables.
constexpr LoadConfigDirectory64 LoadConfigWithDependentLoadFlags(std::uint16_t flags) {
    LoadConfigDirectory64 directory{};
    directory.Size = sizeof(LoadConfigDirectory64);
    directory.DependentLoadFlags = flags;
    return directory;
}

} // namespace durud

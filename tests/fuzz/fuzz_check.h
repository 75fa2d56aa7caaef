// A property that a fuzz target finds broken stops the run where libFuzzer sees it.
#pragma once

#include <cstdlib>

namespace durud::fuzz {

inline void Check(bool condition) {
    if (!condition)
        std::abort();
}

} // namespace durud::fuzz

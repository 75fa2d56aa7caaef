// The profile file as the settings logic sees it: read and write one value of a section.
#pragma once

#include <string>

namespace durud {

class ProfileStore {
  public:
    virtual ~ProfileStore() = default;
    // The stored value, or `fallback` when the file, section or key is missing.
    // A value longer than kMaxProfileValue characters comes back cut to that length.
    virtual std::string Read(const std::string& section, const std::string& key,
                             const std::string& fallback) = 0;
    // Stores the value, creating file, section and key as needed; failures are silent.
    virtual void Write(const std::string& section, const std::string& key,
                       const std::string& value) = 0;
};

// The profile functions read into a 512-character buffer.
inline constexpr std::size_t kMaxProfileValue = 511;

} // namespace durud

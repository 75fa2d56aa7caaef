// Which source the derived names belong to. A source typed into its field derives nothing
// by itself; before the names are used they are brought in line with it.
#pragma once

#include "core/shell_settings.h"

#include <optional>
#include <string>

namespace durud {

class NameOrigin {
  public:
    // After every derivation: the names now belong to the settings' source.
    void Remember(const ShellSettings& settings);
    // The source field's text changed; `destinationShown` is the destination field now.
    // The first change since the last derivation is the one that counts.
    void SourceEdited(const std::string& destinationShown);
    // True when the source differs from the one the names were derived from.
    bool IsStale(const ShellSettings& settings) const { return IsStaleSource(settings.Source); }
    bool IsStaleSource(const std::string& source) const { return source != source_; }
    // When stale: derives the names from the source again. A destination changed since
    // the source was edited is the user's and stays; the side files then follow it.
    // True when the names were derived again.
    bool Refresh(ShellSettings& settings);

  private:
    std::string source_;
    std::string destination_;                            // as derived
    std::optional<std::string> destinationAtSourceEdit_; // as shown when the source changed
};

} // namespace durud

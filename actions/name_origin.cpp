/*
 * Keeps the source the derived names belong to, and the destination that was shown when the source
 * was first edited after that. Refresh derives the names again when the source differs, then
 * Remember clears the edit record.
 */
#include "actions/name_origin.h"

#include "actions/derive.h"

namespace durud {

void NameOrigin::Remember(const ShellSettings& settings) {
    source_ = settings.Source;
    destination_ = settings.Destination;
    destinationAtSourceEdit_.reset();
}

void NameOrigin::SourceEdited(const std::string& destinationShown) {
    if (!destinationAtSourceEdit_)
        destinationAtSourceEdit_ = destinationShown;
}

bool NameOrigin::Refresh(ShellSettings& settings) {
    if (!IsStale(settings))
        return false;
    const std::string& before = destinationAtSourceEdit_ ? *destinationAtSourceEdit_ : destination_;
    // A destination that is empty or unchanged since the source edit counts as derived, so the
    // source decides the names.
    if (!settings.Destination.empty() && settings.Destination != before)
        DeriveFromDestination(settings);
    else
        DeriveFromSource(settings);
    Remember(settings);
    return true;
}

} // namespace durud

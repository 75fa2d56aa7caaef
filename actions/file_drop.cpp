/*
 * Turns the dropped items and the place they landed into one decision: offer a series, set the
 * source or destination, or refuse with a message. Only the window accepts several items; any
 * other case wants exactly one file.
 */
#include "actions/file_drop.h"

#include "actions/converter_series.h"

#include <algorithm>

namespace durud {

DropDecision DecideDrop(const std::vector<DroppedItem>& items, DropPlace place) {
    DropDecision decision;
    if (items.size() > 1 && place == DropPlace::Window) {
        // The series' path is the first item that is not a folder, so folders may sit among the
        // files; for [folder, a.txt, b.txt] Path is a.txt while Series still holds all three.
        const auto file = std::find_if(items.begin(), items.end(),
                                       [](const DroppedItem& item) { return !item.IsFolder; });
        // The count limit is checked before the folder test, so too many folders reports
        // TooManySources.
        if (items.size() > kMaxSeriesSources) {
            decision.Message = TextId::TooManySources;
        } else if (file == items.end()) {
            decision.Message = TextId::DropFolderRefused;
        } else {
            decision.Action = DropDecision::Kind::OfferSeries;
            decision.Path = file->Path;
            decision.Series = items;
        }
        return decision;
    }
    if (items.size() != 1) {
        decision.Message = TextId::DropSeveralRefused;
        return decision;
    }
    if (items.front().IsFolder) {
        decision.Message = TextId::DropFolderRefused;
        return decision;
    }
    decision.Action = place == DropPlace::DestinationField ? DropDecision::Kind::SetDestination
                                                           : DropDecision::Kind::SetSource;
    decision.Path = items.front().Path;
    return decision;
}

} // namespace durud

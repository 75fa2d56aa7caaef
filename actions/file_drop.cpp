#include "actions/file_drop.h"

namespace durud {

DropDecision DecideDrop(const std::vector<DroppedItem>& items, DropPlace place) {
    DropDecision decision;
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

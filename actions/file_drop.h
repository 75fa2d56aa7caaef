// What a file dropped on the main window does: it becomes the source, or the destination
// when it lands on the destination field; a folder is refused. Several files on the window
// are offered as a series, the first file becoming the source; on the destination field
// they are refused.
#pragma once

#include "core/texts.h"

#include <string>
#include <vector>

namespace durud {

struct DroppedItem {
    std::string Path;
    bool IsFolder = false;
};

enum class DropPlace { Window, DestinationField };

struct DropDecision {
    enum class Kind { SetSource, SetDestination, OfferSeries, Refuse };
    Kind Action = Kind::Refuse;
    std::string Path;                // the file, unless refused; the series' first file
    TextId Message = {};             // why it was refused
    std::vector<DroppedItem> Series; // every item dropped, in order, for OfferSeries
};

DropDecision DecideDrop(const std::vector<DroppedItem>& items, DropPlace place);

} // namespace durud

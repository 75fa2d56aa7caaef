// What a file dropped on the main window does: it becomes the source, or the destination
// when it lands on the destination field; a folder or several files are refused.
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
    enum class Kind { SetSource, SetDestination, Refuse };
    Kind Action = Kind::Refuse;
    std::string Path;    // the file, unless refused
    TextId Message = {}; // why it was refused
};

DropDecision DecideDrop(const std::vector<DroppedItem>& items, DropPlace place);

} // namespace durud

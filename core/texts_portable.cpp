#include "core/texts.h"

namespace durud {

// Outside Windows there are no resources: the compiled-in texts are used.
bool LoadResourceText(Language, int, std::string&) {
    return false;
}

void ApplyLanguageToPlatform(Language) {}

} // namespace durud

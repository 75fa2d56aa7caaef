#include "core/texts.h"

namespace durud {

// Outside Windows there are no resources: the compiled-in texts are used.
bool LoadResourceText(int, std::string&) {
    return false;
}

} // namespace durud

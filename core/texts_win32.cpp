#include "core/texts.h"

#include "platform/language_resources_win32.h"
#include "platform/wide_text.h"

#include <windows.h>

namespace durud {

bool LoadResourceText(Language language, int id, std::string& text) {
    std::wstring resource;
    if (!LoadLanguageString(ResourceLanguageId(language), id, resource))
        return false;
    text = FromWide(resource);
    return true;
}

void ApplyLanguageToPlatform(Language language) {
    // What the system itself shows for the thread (message-box buttons, where the system
    // follows it) in the same language; the program's own resources are asked for by
    // language explicitly.
    SetThreadUILanguage(ResourceLanguageId(language));
}

} // namespace durud

// Deriving every file name from any source, destination, format and profile.
#include "actions/derive.h"
#include "actions/program_buttons.h"
#include "tests/fuzz/fuzz_check.h"

#include <fuzzer/FuzzedDataProvider.h>

using namespace durud;

using durud::fuzz::Check;

namespace {
void FillRole(FuzzedDataProvider& provider, FileRoleConfig& role) {
    role.Suf = provider.ConsumeRandomLengthString(40);
    role.App = provider.ConsumeRandomLengthString(80);
    role.Lower = provider.ConsumeBool();
    role.Unix = provider.ConsumeBool();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider provider(data, size);
    ShellSettings settings;
    // The format is drawn from 0 to kFormatCount - 1, so the cast always yields a listed FormatId.
    settings.Format = static_cast<FormatId>(provider.ConsumeIntegralInRange(0, kFormatCount - 1));
    settings.UseDir = provider.ConsumeBool();
    // Each profile is filled only when a drawn bool says so; the others keep their defaults, so
    // derivation meets both filled and untouched roles.
    for (FormatProfile& profile : settings.Profiles) {
        if (!provider.ConsumeBool())
            continue;
        FillRole(provider, profile.Dest);
        FillRole(provider, profile.Param);
        FillRole(provider, profile.Final);
    }
    settings.SourceEdi = provider.ConsumeRandomLengthString(80);
    settings.ConverterApp = provider.ConsumeRandomLengthString(80);
    const bool fromDestination = provider.ConsumeBool();
    // Everything left becomes the path, so it may hold any bytes, zero bytes included.
    const std::string path = provider.ConsumeRemainingBytesAsString();

    // Deriving from a destination must leave that destination exactly as given.
    if (fromDestination) {
        settings.Destination = path;
        DeriveFromDestination(settings);
        Check(settings.Destination == path);
    } else {
        settings.Source = path;
        DeriveFromSource(settings);
        // An empty source must leave every derived file name empty.
        if (path.empty())
            Check(settings.Destination.empty() && settings.ParamFile.empty() &&
                  settings.FinalFile.empty() && settings.LogFile.empty());
    }
    // Whatever was drawn, a current profile exists and each program button still has a caption.
    Check(settings.CurrentProfile() != nullptr);
    for (const ProgramButton button : kProgramButtons)
        Check(!ProgramCaption(button, ProgramOf(settings, button)).empty());
    return 0;
}

/*
 * Maps ShellSettings to and from named keys of a ProfileStore. LoadSettings reads section "Shell",
 * then "VEK", then one FormatProfile per format section; SaveSettings writes them back in a fixed
 * order. Flags travel as "TRUE"/"FALSE" and numbers as decimal text, and a missing key reads as
 * empty text or false. Key names come from small tables of member pointers, so load and save walk
 * the same names. Some keys are written only when set or already present, so profiles that never
 * used them gain no such key.
 */
#include "settings/profile_codec.h"

#include "core/ascii_case.h"
#include "core/format_table.h"
#include "core/recent_sources.h"

#include <algorithm>
#include <charconv>

namespace durud {

namespace {

// Section and key names exactly as they stand in users' files; values are found by these names
// alone, so a changed name leaves existing values unread.
const std::string kShellSection = "Shell";
const std::string kVekSection = "VEK";
const std::string kRecentSection = "Zuletzt";
const std::string kWatchKey = "Beobachten";

// Recent-file keys count from one: index 0 is "Datei1", index 4 is "Datei5".
std::string RecentKey(size_t index) {
    return "Datei" + std::to_string(index + 1);
}

// The highest value DecodeFormat lets through; every larger number clamps to it.
constexpr int kLastFormat = kFormatCount - 1;

// One flag key and the ShellSettings member it fills, so load and save name each field once.
struct ShellFlag {
    const char* Key;
    bool ShellSettings::*Field;
};

// The same eight flags, once in the order they are written and once in the order they
// have always been read; users' files list them in the written order.
constexpr ShellFlag kShellFlagsWritten[] = {
    {"UseLog", &ShellSettings::UseLog},         {"UseHyp", &ShellSettings::UseHyp},
    {"UseTree", &ShellSettings::UseTree},       {"UseDir", &ShellSettings::UseDir},
    {"UseVerbose", &ShellSettings::UseVerbose}, {"UseTest", &ShellSettings::UseTest},
    {"UseHold", &ShellSettings::UseHold},       {"UseWarnings", &ShellSettings::UseWarnings},
};
constexpr ShellFlag kShellFlagsRead[] = {
    {"UseLog", &ShellSettings::UseLog},         {"UseHyp", &ShellSettings::UseHyp},
    {"UseTree", &ShellSettings::UseTree},       {"UseTest", &ShellSettings::UseTest},
    {"UseHold", &ShellSettings::UseHold},       {"UseDir", &ShellSettings::UseDir},
    {"UseVerbose", &ShellSettings::UseVerbose}, {"UseWarnings", &ShellSettings::UseWarnings},
};

// A key prefix and the FormatProfile member it addresses; prefix "Dest" with field "App" gives the
// key "DestApp".
struct RoleGroup {
    const char* Prefix;
    FileRoleConfig FormatProfile::*Role;
};

constexpr RoleGroup kRoleGroups[] = {
    {"Dest", &FormatProfile::Dest},
    {"Param", &FormatProfile::Param},
    {"Final", &FormatProfile::Final},
};

// Plain concatenation with no separator: ("Param", "Suf") gives "ParamSuf".
std::string Key(const char* prefix, const char* field) {
    return std::string(prefix) + field;
}

// Rows count from one in key names: SymbolKey("Symbol", 0) is "Symbol1".
std::string SymbolKey(const char* prefix, size_t row) {
    return prefix + std::to_string(row + 1);
}

// Space and '\t' through '\r' (tab, LF, VT, FF, CR), the blanks C's isspace knows in the "C"
// locale, as the atoi rule DecodeFormat follows needs.
bool IsCSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A missing key reads as empty text.
std::string ReadText(ProfileStore& store, const std::string& section, const std::string& key) {
    return store.Read(section, key, "");
}

// A missing key falls back to "FALSE" and so reads as false.
bool ReadFlag(ProfileStore& store, const std::string& section, const std::string& key) {
    return DecodeFlag(store.Read(section, key, EncodeFlag(false)));
}

} // namespace

// Only those four letters count, in any case: "True" and "tRUE" are true, while "1" and "yes" are
// false.
bool DecodeFlag(std::string_view text) {
    return EqualsIgnoringAsciiCase(text, "TRUE");
}

const char* EncodeFlag(bool value) {
    return value ? "TRUE" : "FALSE";
}

// std::from_chars takes no leading '+' or blank and reports values beyond int as an error, and the
// check of last against end refuses trailing text: "-40" gives -40, while "+40", " 40", "40px" and
// "99999999999" give none.
std::optional<int> DecodeCoordinate(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || last != end)
        return std::nullopt;
    return value;
}

// Leading blanks and one sign are skipped, then digits are read up to the first non-digit; text
// with no digits gives 0, the first format.
FormatId DecodeFormat(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && IsCSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Digits beyond the clamp limit cannot change the result, so the value stops
    // growing there instead of overflowing on a long digit string.
    int value = 0;
    // With a last format of 18, "123x" grows 1, 12, 123, stops at 'x' and clamps to 18, while
    // "0007" stays 7; the value stops growing once it passes the limit, so it never exceeds the
    // limit times ten plus nine.
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        if (value <= kLastFormat)
            value = value * 10 + (text[i] - '0');
    }
    // Any minus sign gives FormatId::Ascii, even "-0" or "-99".
    if (negative)
        return FormatId::Ascii;
    return static_cast<FormatId>(std::min(value, kLastFormat));
}

// Each of the three role groups reads five keys from `section`; a missing text key leaves its
// field empty and a missing flag false.
void LoadFormatProfile(FormatProfile& profile, const std::string& section, ProfileStore& store) {
    for (const RoleGroup& group : kRoleGroups) {
        FileRoleConfig& role = profile.*group.Role;
        role.App = ReadText(store, section, Key(group.Prefix, "App"));
        role.Edi = ReadText(store, section, Key(group.Prefix, "Edi"));
        role.Suf = ReadText(store, section, Key(group.Prefix, "Suf"));
        role.Lower = ReadFlag(store, section, Key(group.Prefix, "Lower"));
        role.Unix = ReadFlag(store, section, Key(group.Prefix, "Unix"));
    }
}

// Writes the same fifteen keys as LoadFormatProfile but with "Suf" first; with a store that
// appends new keys in call order, as ProfileDocument does, this is the order they appear in a new
// section.
void SaveFormatProfile(const FormatProfile& profile, const std::string& section,
                       ProfileStore& store) {
    for (const RoleGroup& group : kRoleGroups) {
        const FileRoleConfig& role = profile.*group.Role;
        store.Write(section, Key(group.Prefix, "Suf"), role.Suf);
        store.Write(section, Key(group.Prefix, "App"), role.App);
        store.Write(section, Key(group.Prefix, "Edi"), role.Edi);
        store.Write(section, Key(group.Prefix, "Lower"), EncodeFlag(role.Lower));
        store.Write(section, Key(group.Prefix, "Unix"), EncodeFlag(role.Unix));
    }
}

// The shell fields are assigned even when their key is missing, and RecentSources is cleared
// first, so nothing from an earlier load survives in them.
void LoadSettings(ShellSettings& settings, ProfileStore& store) {
    settings.Source = ReadText(store, kShellSection, "Source");
    settings.Destination = ReadText(store, kShellSection, "Destination");
    for (const ShellFlag& flag : kShellFlagsRead)
        settings.*flag.Field = ReadFlag(store, kShellSection, flag.Key);
    for (size_t row = 0; row < kSymbolCount; ++row)
        settings.UseSymbol[row] = ReadFlag(store, kShellSection, SymbolKey("UseSymbol", row));
    for (size_t row = 0; row < kSymbolCount; ++row)
        settings.Symbol[row] = ReadText(store, kShellSection, SymbolKey("Symbol", row));
    // A missing "Format" key reads as "0", the first format.
    settings.Format = DecodeFormat(store.Read(kShellSection, "Format", "0"));

    // Runs once Format is decoded and before the "VEK" and format sections are read.
    SelectFormatProfile(settings);

    settings.ConverterApp = ReadText(store, kVekSection, "App");
    settings.SourceEdi = ReadText(store, kVekSection, "Edi");

    // Each format's profile is read from its FormatRow's section into the slot that row names.
    for (const FormatId format : FormatsInSlotOrder()) {
        const FormatRow& definition = FormatRowFor(format);
        LoadFormatProfile(settings.Profiles[static_cast<size_t>(definition.Slot)],
                          definition.Section, store);
    }

    // A position counts only whole: one coordinate alone could put the window anywhere.
    settings.WindowX = DecodeCoordinate(ReadText(store, kShellSection, "FensterX"));
    settings.WindowY = DecodeCoordinate(ReadText(store, kShellSection, "FensterY"));
    // FensterX=120 with FensterY missing or "abc" loads as no position at all.
    if (!settings.WindowX || !settings.WindowY)
        settings.WindowX = settings.WindowY = std::nullopt;

    settings.OutputInWindow = ReadFlag(store, kShellSection, "AusgabeImFenster");
    settings.OutputWindowPlace = ReadText(store, kShellSection, "AusgabeFenster");
    settings.Language = ReadText(store, kShellSection, "Sprache");

    // Empty entries are skipped, so Datei1 empty and Datei2 "a.txt" load as the one-entry list
    // ["a.txt"]; no more than kRecentSourceCount keys are read.
    settings.RecentSources.clear();
    for (size_t index = 0; index < kRecentSourceCount; ++index) {
        std::string path = ReadText(store, kRecentSection, RecentKey(index));
        if (!path.empty())
            settings.RecentSources.push_back(std::move(path));
    }
    settings.WatchSource = ReadFlag(store, kShellSection, kWatchKey);
}

// Writes the shell keys, "VEK" and the format sections, then the position and the conditional
// keys; each conditional key is written when its setting is on or non-empty, or when the key is
// already in the store.
void SaveSettings(const ShellSettings& settings, ProfileStore& store) {
    store.Write(kShellSection, "Source", settings.Source);
    store.Write(kShellSection, "Destination", settings.Destination);
    for (const ShellFlag& flag : kShellFlagsWritten)
        store.Write(kShellSection, flag.Key, EncodeFlag(settings.*flag.Field));
    for (size_t row = 0; row < kSymbolCount; ++row)
        store.Write(kShellSection, SymbolKey("UseSymbol", row),
                    EncodeFlag(settings.UseSymbol[row]));
    for (size_t row = 0; row < kSymbolCount; ++row)
        store.Write(kShellSection, SymbolKey("Symbol", row), settings.Symbol[row]);
    // Format goes out as its enum number, which DecodeFormat reads back unchanged.
    store.Write(kShellSection, "Format", std::to_string(static_cast<int>(settings.Format)));
    // Only a user who turned the watch on ever gets the key.
    const std::string absent(1, '\0');
    // `absent`, one NUL, serves as fallback: getting it back means the key is not in the store,
    // since a value written through ProfileDocument is cut at its first NUL and so never equals
    // it. WatchSource false is thus written only over an existing key.
    if (settings.WatchSource || store.Read(kShellSection, kWatchKey, absent) != absent)
        store.Write(kShellSection, kWatchKey, EncodeFlag(settings.WatchSource));

    store.Write(kVekSection, "App", settings.ConverterApp);
    store.Write(kVekSection, "Edi", settings.SourceEdi);

    for (const FormatId format : FormatsInSlotOrder()) {
        const FormatRow& definition = FormatRowFor(format);
        SaveFormatProfile(settings.Profiles[static_cast<size_t>(definition.Slot)],
                          definition.Section, store);
    }

    // With either coordinate unset no position is written, and a pair already in the store stays
    // as it was.
    if (settings.WindowX && settings.WindowY) {
        store.Write(kShellSection, "FensterX", std::to_string(*settings.WindowX));
        store.Write(kShellSection, "FensterY", std::to_string(*settings.WindowY));
    }

    // Kept once it was ever on, so that a profile that never used it stays as it is.
    if (settings.OutputInWindow || store.Read(kShellSection, "AusgabeImFenster", absent) != absent)
        store.Write(kShellSection, "AusgabeImFenster", EncodeFlag(settings.OutputInWindow));
    // An empty window place is written only over an existing key, as an empty value.
    if (!settings.OutputWindowPlace.empty() ||
        store.Read(kShellSection, "AusgabeFenster", absent) != absent)
        store.Write(kShellSection, "AusgabeFenster", settings.OutputWindowPlace);
    // Written only once chosen: without it the shell follows the user's Windows language.
    if (!settings.Language.empty() || store.Read(kShellSection, "Sprache", absent) != absent)
        store.Write(kShellSection, "Sprache", settings.Language);

    // A list of two saved over Datei1 to Datei4 writes its paths to Datei1 and Datei2 and empties
    // Datei3 and Datei4; entries beyond kRecentSourceCount are not saved.
    for (size_t index = 0; index < kRecentSourceCount; ++index) {
        const std::string key = RecentKey(index);
        if (index < settings.RecentSources.size()) {
            store.Write(kRecentSection, key, settings.RecentSources[index]);
            continue;
        }
        // A list grown shorter empties the keys it had; a short one adds none.
        if (store.Read(kRecentSection, key, absent) != absent)
            store.Write(kRecentSection, key, "");
    }
}

} // namespace durud

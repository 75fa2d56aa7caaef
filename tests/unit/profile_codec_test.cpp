/*
 * Checks how LoadSettings and SaveSettings move ShellSettings to and from a profile store: the
 * order and number of reads and writes, which key fills which field, and how the Format number and
 * the TRUE/FALSE flags are decoded and encoded. MemoryProfileStore records every Read and Write,
 * so the key lists written out here can be compared with the calls one by one. Files are built
 * with Put, which leaves no trace in the write log. Each text marker names its own section and
 * key, so a value that lands in the wrong field shows by its contents.
 */
#include "settings/profile_codec.h"

#include "memory_profile_store.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace durud {
namespace {

using test::MemoryProfileStore;
using test::ProfileAccess;

// The profile file's layout as users' files have it, written out independently of the
// code under test.
const std::vector<std::string> kShellKeysWritten = {
    "Source",     "Destination", "UseLog",     "UseHyp",      "UseTree",    "UseDir",
    "UseVerbose", "UseTest",     "UseHold",    "UseWarnings", "UseSymbol1", "UseSymbol2",
    "UseSymbol3", "UseSymbol4",  "UseSymbol5", "UseSymbol6",  "Symbol1",    "Symbol2",
    "Symbol3",    "Symbol4",     "Symbol5",    "Symbol6",     "Format"};
// The Shell keys in read order, which differs from the write order: UseTest and UseHold are read
// before UseDir and UseVerbose.
const std::vector<std::string> kShellKeysRead = {
    "Source",     "Destination", "UseLog",     "UseHyp",      "UseTree",    "UseTest",
    "UseHold",    "UseDir",      "UseVerbose", "UseWarnings", "UseSymbol1", "UseSymbol2",
    "UseSymbol3", "UseSymbol4",  "UseSymbol5", "UseSymbol6",  "Symbol1",    "Symbol2",
    "Symbol3",    "Symbol4",     "Symbol5",    "Symbol6",     "Format"};
// The VEK section's two keys, read and written in the same order.
const std::vector<std::string> kVekKeys = {"App", "Edi"};
// Each format section's fifteen keys in write order; for each of Dest, Param and Final, Suf comes
// first.
const std::vector<std::string> kFormatKeysWritten = {
    "DestSuf",  "DestApp",  "DestEdi",  "DestLower",  "DestUnix",
    "ParamSuf", "ParamApp", "ParamEdi", "ParamLower", "ParamUnix",
    "FinalSuf", "FinalApp", "FinalEdi", "FinalLower", "FinalUnix"};
// In read order, Suf comes after App and Edi in each role.
const std::vector<std::string> kFormatKeysRead = {
    "DestApp",  "DestEdi",  "DestSuf",  "DestLower",  "DestUnix",
    "ParamApp", "ParamEdi", "ParamSuf", "ParamLower", "ParamUnix",
    "FinalApp", "FinalEdi", "FinalSuf", "FinalLower", "FinalUnix"};

// The format sections in the order they are read and written, each with its profile slot.
struct SectionSlot {
    std::string Section;
    size_t Slot;
};
// One entry per format in the order FormatsInSlotOrder gives, with its section name and slot taken
// from FormatRowFor.
std::vector<SectionSlot> FormatSections() {
    std::vector<SectionSlot> sections;
    for (const FormatId format : FormatsInSlotOrder())
        sections.push_back(
            {FormatRowFor(format).Section, static_cast<size_t>(FormatRowFor(format).Slot)});
    return sections;
}

// 23 Shell keys plus 2 VEK keys plus 19 format sections of 15 keys each: 23 + 2 + 285 = 310.
constexpr size_t kKeyCount = 310;

// Expected access list: the Shell keys, then the VEK keys, then the given keys for every format
// section in slot order. Values are left empty, which matches reads; the saving test fills them in
// for writes.
std::vector<ProfileAccess> Accesses(const std::vector<std::string>& shellKeys,
                                    const std::vector<std::string>& formatKeys) {
    std::vector<ProfileAccess> list;
    for (const std::string& key : shellKeys)
        list.push_back({"Shell", key, {}});
    for (const std::string& key : kVekKeys)
        list.push_back({"VEK", key, {}});
    for (const SectionSlot& entry : FormatSections()) {
        for (const std::string& key : formatKeys)
            list.push_back({entry.Section, key, {}});
    }
    return list;
}

// Keys that hold TRUE or FALSE: every Use key, including UseSymbol1 to UseSymbol6, and each role's
// Lower and Unix keys.
bool IsFlagKey(const std::string& key) {
    return key.starts_with("Use") || key.ends_with("Lower") || key.ends_with("Unix");
}

// Pairs a key with a pointer into one ShellSettings. The pointers are valid only while that object
// lives, so each test builds the list from the settings it checks.
struct TextField {
    std::string Section;
    std::string Key;
    std::string* Field;
};
struct FlagField {
    std::string Section;
    std::string Key;
    bool* Field;
};

// Ten fixed text fields, then nine per format section, taken from the profile slot of that
// section.
std::vector<TextField> TextFields(ShellSettings& s) {
    std::vector<TextField> fields = {
        {"Shell", "Source", &s.Source},     {"Shell", "Destination", &s.Destination},
        {"Shell", "Symbol1", &s.Symbol[0]}, {"Shell", "Symbol2", &s.Symbol[1]},
        {"Shell", "Symbol3", &s.Symbol[2]}, {"Shell", "Symbol4", &s.Symbol[3]},
        {"Shell", "Symbol5", &s.Symbol[4]}, {"Shell", "Symbol6", &s.Symbol[5]},
        {"VEK", "App", &s.ConverterApp},    {"VEK", "Edi", &s.SourceEdi},
    };
    for (const SectionSlot& entry : FormatSections()) {
        FormatProfile& p = s.Profiles[entry.Slot];
        for (const auto& [key, field] : std::initializer_list<std::pair<const char*, std::string*>>{
                 {"DestEdi", &p.Dest.Edi},
                 {"DestApp", &p.Dest.App},
                 {"DestSuf", &p.Dest.Suf},
                 {"ParamEdi", &p.Param.Edi},
                 {"ParamApp", &p.Param.App},
                 {"ParamSuf", &p.Param.Suf},
                 {"FinalEdi", &p.Final.Edi},
                 {"FinalApp", &p.Final.App},
                 {"FinalSuf", &p.Final.Suf}})
            fields.push_back({entry.Section, key, field});
    }
    return fields;
}

// Fourteen Shell flags, then six per format section.
std::vector<FlagField> FlagFields(ShellSettings& s) {
    std::vector<FlagField> fields = {
        {"Shell", "UseLog", &s.UseLog},           {"Shell", "UseHyp", &s.UseHyp},
        {"Shell", "UseTree", &s.UseTree},         {"Shell", "UseDir", &s.UseDir},
        {"Shell", "UseVerbose", &s.UseVerbose},   {"Shell", "UseTest", &s.UseTest},
        {"Shell", "UseHold", &s.UseHold},         {"Shell", "UseWarnings", &s.UseWarnings},
        {"Shell", "UseSymbol1", &s.UseSymbol[0]}, {"Shell", "UseSymbol2", &s.UseSymbol[1]},
        {"Shell", "UseSymbol3", &s.UseSymbol[2]}, {"Shell", "UseSymbol4", &s.UseSymbol[3]},
        {"Shell", "UseSymbol5", &s.UseSymbol[4]}, {"Shell", "UseSymbol6", &s.UseSymbol[5]},
    };
    for (const SectionSlot& entry : FormatSections()) {
        FormatProfile& p = s.Profiles[entry.Slot];
        for (const auto& [key, field] :
             std::initializer_list<std::pair<const char*, bool*>>{{"DestLower", &p.Dest.Lower},
                                                                  {"DestUnix", &p.Dest.Unix},
                                                                  {"ParamLower", &p.Param.Lower},
                                                                  {"ParamUnix", &p.Param.Unix},
                                                                  {"FinalLower", &p.Final.Lower},
                                                                  {"FinalUnix", &p.Final.Unix}})
            fields.push_back({entry.Section, key, field});
    }
    return fields;
}

// A value that names its own place, so a swapped key or slot shows in the message.
std::string Marker(const std::string& section, const std::string& key) {
    // The trailing "ä" adds a character beyond ASCII to every marker, so values are checked with
    // multi-byte UTF-8 too.
    return section + ":" + key + " ä";
}

// A file as a user might have it: every text key holds its marker, every flag FALSE.
MemoryProfileStore MarkedFile(const std::string& format) {
    MemoryProfileStore store;
    // Putting every key of the write lists makes the store's sections follow the write order and
    // keeps its write log empty. Format gets the text passed in.
    for (const ProfileAccess& access : Accesses(kShellKeysWritten, kFormatKeysWritten)) {
        const std::string value = IsFlagKey(access.Key)    ? "FALSE"
                                  : access.Key == "Format" ? format
                                                           : Marker(access.Section, access.Key);
        store.Put(access.Section, access.Key, value);
    }
    return store;
}

// One access per line, so a mismatch shows as a readable difference between two texts.
std::string Describe(const std::vector<ProfileAccess>& list) {
    std::string text;
    for (const ProfileAccess& access : list)
        text += access.Section + "/" + access.Key + "=" + access.Value + "\n";
    return text;
}

// Read like atoi: leading whitespace, then at most one sign, then digits up to the first other
// character. The result is clamped to 0 to 18, and numbers too large for any integer type still
// clamp rather than wrap; "0x10" stops after the 0.
TEST(ProfileDecoding, FormatFollowsAtoiThenClampsToTheFormatRange) {
    const struct {
        const char* Text;
        int Format;
    } cases[] = {
        {"7", 7},
        {"7x", 7},
        {"-3", 0},
        {"25", 18},
        {"18", 18},
        {"19", 18},
        {"", 0},
        {"abc", 0},
        {"0x10", 0},
        {"+5", 5},
        {"-0", 0},
        {"007", 7},
        {" \t\n\v\f\r12", 12},
        {"1 2", 1},
        {"- 1", 0},
        {"--1", 0},
        {"+-1", 0},
        {"4294967303", 18},           // 2^32 + 7: would wrap to 7 in 32 bits
        {"18446744073709551623", 18}, // 2^64 + 7
        {"99999999999999999999999999999999999999", 18},
        {"-99999999999999999999999999999999999999", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(static_cast<int>(DecodeFormat(c.Text)), c.Format);
    }
}

// Only the four letters of TRUE, in any mix of case and with nothing around them, decode as true.
// EncodeFlag always writes uppercase.
TEST(ProfileDecoding, FlagIsTrueOnlyForTrueInAnyLetterCase) {
    const struct {
        const char* Text;
        bool Value;
    } cases[] = {
        {"TRUE", true},   {"true", true},   {"True", true},   {"tRuE", true},
        {"1", false},     {"yes", false},   {"TRUE1", false}, {"", false},
        {"FALSE", false}, {" TRUE", false}, {"TRU", false},   {"T", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(DecodeFlag(c.Text), c.Value);
    }
    EXPECT_STREQ(EncodeFlag(true), "TRUE");
    EXPECT_STREQ(EncodeFlag(false), "FALSE");
}

TEST(ProfileLoading, ReadsEveryKeyOnceInTheLoadOrder) {
    MemoryProfileStore store;
    ShellSettings settings;
    // The store is empty, so every Read falls back; the whole sequence of reads must match, with
    // each key read once.
    LoadSettings(settings, store);
    // The main window's place, the window for the converter's output and the sources used
    // last come after everything else: older files do not have them.
    std::vector<ProfileAccess> expected = Accesses(kShellKeysRead, kFormatKeysRead);
    expected.push_back({"Shell", "FensterX", {}});
    expected.push_back({"Shell", "FensterY", {}});
    expected.push_back({"Shell", "AusgabeImFenster", {}});
    expected.push_back({"Shell", "AusgabeFenster", {}});
    expected.push_back({"Shell", "Sprache", {}});
    // The ten recent-file keys Datei1 to Datei10 of section Zuletzt, in ascending order.
    for (int i = 1; i <= 10; ++i)
        expected.push_back({"Zuletzt", "Datei" + std::to_string(i), {}});
    expected.push_back({"Shell", "Beobachten", {}}); // the watch, last
    EXPECT_EQ(Describe(store.reads), Describe(expected));
}

// The watch's key is written only once a user turned the watch on, then kept.
TEST(ProfileSaving, TheWatchKeyIsWrittenOnlyOnceTheWatchWasOn) {
    const struct {
        const char* Name;
        std::optional<std::string> Before; // nothing: the file has no such key
        bool On;
        std::optional<std::string> After;
    } cases[] = {
        {"never on", std::nullopt, false, std::nullopt},
        {"turned on", std::nullopt, true, "TRUE"},
        {"turned off again", "TRUE", false, "FALSE"},
        {"kept on", "true", true, "TRUE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        MemoryProfileStore store;
        if (c.Before)
            store.Write("Shell", "Beobachten", *c.Before);
        ShellSettings loaded;
        LoadSettings(loaded, store);
        // With no key the watch loads as off; a stored "TRUE" or "true" loads as on.
        EXPECT_EQ(loaded.WatchSource, c.Before && *c.Before != "FALSE");
        // Saving starts from fresh settings with only WatchSource set. The key must exist
        // afterwards exactly when the case expects it, written in uppercase.
        ShellSettings settings;
        settings.WatchSource = c.On;
        SaveSettings(settings, store);
        const auto* written = store.Find("Shell", "Beobachten");
        ASSERT_EQ(written != nullptr, c.After.has_value());
        if (written)
            EXPECT_EQ(written->Value, *c.After);
    }
}

TEST(ProfileLoading, EmptyFileGivesTheInitialStateWithTheAsciiProfile) {
    MemoryProfileStore store;
    ShellSettings settings;
    // Every field first gets a non-default value, so the test shows that loading from an empty
    // store overwrites them instead of leaving them alone.
    for (const TextField& text : TextFields(settings))
        *text.Field = "old";
    for (const FlagField& flag : FlagFields(settings))
        *flag.Field = true;
    settings.Format = FormatId::PureC;

    LoadSettings(settings, store);

    for (const TextField& text : TextFields(settings))
        EXPECT_EQ(*text.Field, "") << text.Section << "/" << text.Key;
    for (const FlagField& flag : FlagFields(settings))
        EXPECT_FALSE(*flag.Field) << flag.Section << "/" << flag.Key;
    EXPECT_EQ(settings.Format, FormatId::Ascii);
    // With no Format key the format is Ascii, and the current profile is slot 0.
    EXPECT_EQ(settings.CurrentProfile(), &settings.Profiles[0]);
}

TEST(ProfileLoading, EachKeyGoesIntoItsOwnField) {
    // Format "0" gives a valid selection, so the only thing under test is which key fills which
    // field.
    MemoryProfileStore store = MarkedFile("0");
    ShellSettings settings;
    LoadSettings(settings, store);
    for (const TextField& text : TextFields(settings))
        EXPECT_EQ(*text.Field, Marker(text.Section, text.Key));
}

// One run per flag: only that key is set to lowercase "true" over a file of FALSE values, so
// exactly one loaded flag may be true. A flag read into the wrong field shows as two mismatches.
TEST(ProfileLoading, EachFlagKeyGoesIntoItsOwnFlag) {
    ShellSettings reference;
    const std::vector<FlagField> flags = FlagFields(reference);
    for (size_t set = 0; set < flags.size(); ++set) {
        SCOPED_TRACE(flags[set].Section + "/" + flags[set].Key);
        MemoryProfileStore store = MarkedFile("0");
        store.Put(flags[set].Section, flags[set].Key, "true");
        ShellSettings settings;
        LoadSettings(settings, store);
        const std::vector<FlagField> loaded = FlagFields(settings);
        for (size_t i = 0; i < loaded.size(); ++i)
            EXPECT_EQ(*loaded[i].Field, i == set) << loaded[i].Section << "/" << loaded[i].Key;
    }
}

// The stored text is decoded as in DecodeFormat, and the current profile must be the slot of that
// format's section, recognised by its DestEdi marker; out-of-range and malformed texts select the
// clamped format.
TEST(ProfileLoading, StoredFormatSelectsTheProfileOfItsSection) {
    const struct {
        const char* Stored;
        int Format;
    } cases[] = {
        {"0", 0},   {"1", 1},   {"2", 2},   {"3", 3},   {"4", 4},   {"5", 5},
        {"6", 6},   {"7", 7},   {"8", 8},   {"9", 9},   {"10", 10}, {"11", 11},
        {"12", 12}, {"13", 13}, {"14", 14}, {"15", 15}, {"16", 16}, {"17", 17},
        {"18", 18}, {"25", 18}, {"-3", 0},  {"7x", 7},  {"", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Stored);
        MemoryProfileStore store = MarkedFile(c.Stored);
        ShellSettings settings;
        LoadSettings(settings, store);
        EXPECT_EQ(settings.Format, static_cast<FormatId>(c.Format));
        ASSERT_NE(settings.CurrentProfile(), nullptr);
        EXPECT_EQ(settings.CurrentProfile()->Dest.Edi,
                  Marker(FormatRowFor(static_cast<FormatId>(c.Format)).Section, "DestEdi"));
    }
}

// A full file is copied without its RTF section. The stored format 4 selects slot 2, whose values
// would come from that section.
TEST(ProfileLoading, MissingSectionLeavesItsProfileEmpty) {
    MemoryProfileStore full = MarkedFile("4");
    MemoryProfileStore store;
    for (const auto& section : full.sections) {
        if (section.Name == "RTF")
            continue;
        for (const auto& entry : section.Entries)
            store.Put(section.Name, entry.Key, entry.Value);
    }
    ShellSettings settings;
    // Slot 2 holds values before loading, so leaving it empty must be the loader's doing.
    settings.Profiles[2].Dest.Edi = "old";
    settings.Profiles[2].Final.Lower = true;
    LoadSettings(settings, store);

    const FormatProfile& rtf = *settings.CurrentProfile();
    EXPECT_EQ(&rtf, &settings.Profiles[2]);
    for (const FileRoleConfig* role : {&rtf.Dest, &rtf.Param, &rtf.Final}) {
        // Joining the three texts checks that Edi, App and Suf are all empty in a single
        // comparison.
        EXPECT_EQ(role->Edi + role->App + role->Suf, "");
        EXPECT_FALSE(role->Lower || role->Unix);
    }
    // The other sections are still read, as HTML's marker shows.
    EXPECT_EQ(settings.Profiles[3].Dest.Edi, Marker("HTML", "DestEdi"));
}

// Default settings must still write every key in write order: FALSE for flags, "0" for Format and
// empty text otherwise. The store then holds 310 keys in 21 sections, one key per write, so no key
// was written twice.
TEST(ProfileSaving, WritesAll310KeysInTheWriteOrderEvenWhenEmpty) {
    MemoryProfileStore store;
    SaveSettings(ShellSettings{}, store);

    std::vector<ProfileAccess> expected = Accesses(kShellKeysWritten, kFormatKeysWritten);
    for (ProfileAccess& access : expected)
        access.Value = IsFlagKey(access.Key) ? "FALSE" : access.Key == "Format" ? "0" : "";
    ASSERT_EQ(expected.size(), kKeyCount);
    EXPECT_EQ(Describe(store.writes), Describe(expected));
    EXPECT_EQ(store.KeyCount(), kKeyCount);
    EXPECT_EQ(store.sections.size(), 21u);
}

TEST(ProfileSaving, EachFieldIsWrittenUnderItsOwnKey) {
    ShellSettings settings;
    for (const TextField& text : TextFields(settings))
        *text.Field = Marker(text.Section, text.Key);
    MemoryProfileStore texts;
    SaveSettings(settings, texts);
    // Every text field's marker must come back under that field's own key.
    for (const TextField& text : TextFields(settings)) {
        const auto* entry = texts.Find(text.Section, text.Key);
        ASSERT_NE(entry, nullptr) << text.Section << "/" << text.Key;
        EXPECT_EQ(entry->Value, Marker(text.Section, text.Key));
    }

    const size_t flagCount = FlagFields(settings).size();
    // One save per flag with only that flag set, so each key must hold TRUE exactly for its own
    // flag.
    for (size_t set = 0; set < flagCount; ++set) {
        ShellSettings one;
        const std::vector<FlagField> flags = FlagFields(one);
        SCOPED_TRACE(flags[set].Section + "/" + flags[set].Key);
        *flags[set].Field = true;
        MemoryProfileStore store;
        SaveSettings(one, store);
        for (size_t i = 0; i < flags.size(); ++i) {
            const auto* entry = store.Find(flags[i].Section, flags[i].Key);
            ASSERT_NE(entry, nullptr);
            EXPECT_EQ(entry->Value, i == set ? "TRUE" : "FALSE") << flags[i].Key;
        }
    }
}

// Format is written in decimal as it is; the out-of-range -1 is not clamped on saving.
TEST(ProfileSaving, FormatIsWrittenInDecimal) {
    const struct {
        int Format;
        const char* Written;
    } cases[] = {{0, "0"}, {7, "7"}, {18, "18"}, {-1, "-1"}};
    for (const auto& c : cases) {
        ShellSettings settings;
        settings.Format = static_cast<FormatId>(c.Format);
        MemoryProfileStore store;
        SaveSettings(settings, store);
        EXPECT_EQ(store.Find("Shell", "Format")->Value, c.Written);
    }
}

// Values of more than 32000 characters are written whole; the memory store cuts values only on
// Read.
TEST(ProfileSaving, LongTextsAreWrittenWhole) {
    ShellSettings settings;
    settings.Source = "C:\\" + std::string(32000, 'q') + ".v";
    FormatProfile& nroff =
        settings.Profiles[static_cast<size_t>(FormatRowFor(FormatId::Nroff).Slot)];
    nroff.Final.App = std::string(32000, 'n');
    MemoryProfileStore store;
    SaveSettings(settings, store);
    EXPECT_EQ(store.Find("Shell", "Source")->Value, settings.Source);
    EXPECT_EQ(store.Find("nroff", "FinalApp")->Value, nroff.Final.App);
}

// Each run sets one flag, gives every text field a distinct path with characters beyond ASCII, and
// picks the format from the run number. SelectFormatProfile is called before saving, so the saved
// CurrentSlot can be compared with the one loading produces.
TEST(ProfileRoundTrip, SaveThenLoadRestoresEveryFieldOfEverySlot) {
    ShellSettings reference;
    const size_t flagCount = FlagFields(reference).size();
    // One run per flag with only that flag set, so two exchanged flags cannot hide.
    for (size_t set = 0; set < flagCount; ++set) {
        ShellSettings saved;
        std::vector<FlagField> flags = FlagFields(saved);
        SCOPED_TRACE(flags[set].Section + "/" + flags[set].Key);
        *flags[set].Field = true;
        std::vector<TextField> texts = TextFields(saved);
        for (size_t i = 0; i < texts.size(); ++i)
            *texts[i].Field = "C:\\Dokumente\\" + std::to_string(i) + "-čΩ.v";
        // set % kFormatCount cycles the format through every value as the runs go on.
        saved.Format = static_cast<FormatId>(set % kFormatCount);
        SelectFormatProfile(saved);

        MemoryProfileStore store;
        SaveSettings(saved, store);
        ShellSettings loaded;
        LoadSettings(loaded, store);

        const std::vector<TextField> loadedTexts = TextFields(loaded);
        for (size_t i = 0; i < texts.size(); ++i)
            ASSERT_EQ(*loadedTexts[i].Field, *texts[i].Field)
                << texts[i].Section << "/" << texts[i].Key;
        const std::vector<FlagField> loadedFlags = FlagFields(loaded);
        for (size_t i = 0; i < flags.size(); ++i)
            ASSERT_EQ(*loadedFlags[i].Field, *flags[i].Field)
                << flags[i].Section << "/" << flags[i].Key;
        EXPECT_EQ(loaded.Format, saved.Format);
        EXPECT_EQ(loaded.CurrentSlot, saved.CurrentSlot);
    }
}

} // namespace
} // namespace durud

// A profile file in memory, behaving as the system's profile functions do where the
// settings logic can tell: names match without regard to ASCII case, new keys and
// sections are appended, and values come back cut to kMaxProfileValue characters.
#pragma once

#include "settings/profile_store.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace durud::test {

struct ProfileAccess {
    std::string Section;
    std::string Key;
    std::string Value; // the value written; empty for reads
};

class MemoryProfileStore : public ProfileStore {
  public:
    struct Entry {
        std::string Key;
        std::string Value;
    };
    struct Section {
        std::string Name;
        std::vector<Entry> Entries;
    };

    std::string Read(const std::string& section, const std::string& key,
                     const std::string& fallback) override {
        reads.push_back({section, key, {}});
        const Entry* entry = Find(section, key);
        return CutToBuffer(entry ? entry->Value : fallback);
    }

    void Write(const std::string& section, const std::string& key,
               const std::string& value) override {
        writes.push_back({section, key, value});
        Section* target = FindSection(section);
        if (!target)
            target = &sections.emplace_back(Section{section, {}});
        for (Entry& entry : target->Entries) {
            if (SameName(entry.Key, key)) {
                entry.Value = value;
                return;
            }
        }
        target->Entries.push_back({key, value});
    }

    // The file as a user would have written it by hand.
    void Put(const std::string& section, const std::string& key, const std::string& value) {
        Write(section, key, value);
        writes.pop_back();
    }

    const Entry* Find(const std::string& section, const std::string& key) const {
        const Section* found = FindSection(section);
        if (!found)
            return nullptr;
        for (const Entry& entry : found->Entries) {
            if (SameName(entry.Key, key))
                return &entry;
        }
        return nullptr;
    }

    size_t KeyCount() const {
        size_t count = 0;
        for (const Section& section : sections)
            count += section.Entries.size();
        return count;
    }

    std::vector<Section> sections;     // in file order
    std::vector<ProfileAccess> writes; // every Write, in call order
    std::vector<ProfileAccess> reads;  // every Read, in call order

  private:
    static bool SameName(const std::string& a, const std::string& b) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        return a.size() == b.size() &&
               std::equal(a.begin(), a.end(), b.begin(),
                          [&](char x, char y) { return lower(x) == lower(y); });
    }

    const Section* FindSection(const std::string& name) const {
        for (const Section& section : sections) {
            if (SameName(section.Name, name))
                return &section;
        }
        return nullptr;
    }
    Section* FindSection(const std::string& name) {
        return const_cast<Section*>(std::as_const(*this).FindSection(name));
    }

    // The system reads into a buffer of UTF-16 units; a character that would not fit
    // whole is left out, so the UTF-8 result stays valid.
    static std::string CutToBuffer(const std::string& value) {
        size_t units = 0;
        size_t pos = 0;
        while (pos < value.size()) {
            const auto lead = static_cast<unsigned char>(value[pos]);
            const size_t bytes = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
            const size_t needed = bytes == 4 ? 2 : 1;
            if (units + needed > kMaxProfileValue)
                break;
            units += needed;
            pos += bytes;
        }
        return value.substr(0, std::min(pos, value.size()));
    }
};

} // namespace durud::test

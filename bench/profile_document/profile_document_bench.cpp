// Start and close of the settings with large profile files: read the file, load the 310
// keys, change one, save them, write the file. Prints milliseconds per step and in total;
// on Windows the file goes through the real file adapter, elsewhere through memory.
#include "settings/profile_codec.h"
#include "settings/profile_document.h"
#ifdef _WIN32
#include "settings/profile_file_win32.h"
#include <cstdio>
#include <filesystem>
#include <fstream>
#endif

#include <chrono>
#include <iostream>
#include <string>

using namespace durud;
using Clock = std::chrono::steady_clock;

namespace {

std::u16string Number(size_t i) {
    const std::string digits = std::to_string(i);
    return std::u16string(digits.begin(), digits.end());
}

// UTF-16LE with mark: another program's section filling most of the size, then [Shell]
// with `shellKeys` keys of its own before the program's.
std::string MakeFile(size_t bytes, size_t shellKeys) {
    std::u16string text = u"[Other Program]\r\n";
    for (size_t i = 0; text.size() * 2 + shellKeys * 32 < bytes; ++i)
        text += u"Entry" + Number(i) + u"=some value that another program keeps here\r\n";
    text += u"[Shell]\r\n";
    for (size_t i = 0; i < shellKeys; ++i)
        text += u"Foreign" + Number(i) + u"=x\r\n";
    std::string out = EncodeUtf16LeMarked(text);
    return out;
}

double Milliseconds(Clock::time_point since) {
    return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}

void Run(const char* name, const std::string& file) {
#ifdef _WIN32
    const std::string path =
        (std::filesystem::temp_directory_path() / "durud-bench-profile.ini").string();
    std::ofstream(path, std::ios::binary) << file;
    const auto opened = Clock::now();
    unsigned long error = 0;
    ProfileDocument document = LoadProfileDocument(path, error);
#else
    const auto opened = Clock::now();
    ProfileDocument document(file);
#endif
    const double read = Milliseconds(opened);
    auto step = Clock::now();
    ShellSettings settings;
    LoadSettings(settings, document);
    const double load = Milliseconds(step);
    step = Clock::now();
    settings.Symbol[0] = "changed";
    SaveSettings(settings, document);
    const std::string bytes = document.Serialize();
#ifdef _WIN32
    if (ProfileFileWriter().Save(path, bytes) != 0)
        std::cerr << "save failed\n";
    std::remove(path.c_str());
#endif
    const double save = Milliseconds(step);
    std::cout << name << ": " << file.size() / 1024 << " KiB, read " << read << " ms, load " << load
              << " ms, save and write " << save << " ms, total " << Milliseconds(opened) << " ms\n";
}

} // namespace

int main() {
    Run("310 keys only", MakeFile(0, 0));
    Run("1 MB, 10000 keys in [Shell]", MakeFile(1 << 20, 10000));
    Run("50 MB, 100000 keys in [Shell]", MakeFile(50u << 20, 100000));
    return 0;
}

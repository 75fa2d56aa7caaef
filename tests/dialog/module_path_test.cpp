// The program's and its modules' own paths are read without a length limit. A program
// cannot be started from a path beyond MAX_PATH under Wine, but a module can be loaded
// from one, so a small module stands in for the program here.
#include "platform/module_path.h"
#include "platform/unique_handle_win32.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace durud {
namespace {

namespace fs = std::filesystem;

TEST(ModulePath, AModuleInAFolderBeyondMaxPathGetsItsWholeName) {
    const fs::path base = fs::temp_directory_path() / "durud-module-path";
    const fs::path folder = base / std::wstring(150, L'p') / std::wstring(150, L'q');
    ASSERT_GT(folder.wstring().size(), 300u);
    fs::create_directories(folder);
    const fs::path module = folder / L"Pr\u00fcfmodul.dll";
    fs::copy_file(fs::path(ModuleDirectory()) / "module_probe.dll", module,
                  fs::copy_options::overwrite_existing);

    {
        const UniqueModule loaded(LoadLibraryW(module.wstring().c_str()));
        ASSERT_TRUE(loaded);
        EXPECT_EQ(ModuleFileName(loaded.Get()), module.wstring());
        EXPECT_EQ(ModuleDirectory(loaded.Get()), folder.wstring() + L"\\");
    } // unloaded here, so that its file can go

    // The folder is beyond what the runtime's own removal reaches: remove it piece by piece.
    DeleteFileW((L"\\\\?\\" + module.wstring()).c_str());
    RemoveDirectoryW((L"\\\\?\\" + folder.wstring()).c_str());
    RemoveDirectoryW((L"\\\\?\\" + folder.parent_path().wstring()).c_str());
    RemoveDirectoryW(base.wstring().c_str());
}

TEST(ModulePath, TheProgramsOwnNameEndsInItsFileName) {
    const std::wstring name = ModuleFileName();
    EXPECT_EQ(fs::path(name).filename(), L"dialog_tests.exe");
    EXPECT_EQ(ModuleDirectory() + L"dialog_tests.exe", name);
}

} // namespace
} // namespace durud

// The manager's module beside the library: loaded from the library's own
// folder while the manager is open, and only then; without it ManagePos
// opens nothing, and a module of its name beside the program is never
// loaded. A copy of the helper stands in a folder of its own with a planted
// module (planted/planted_manager.cpp), and runs a copy of the library from
// a folder beneath it that lacks the module.
#include "placement_dialog_fixture.h"

#include "planted/planted_manager.h"
#include "shared/fixed_texts.h"
#include "support/library.h"
#include "support/unicode_titles.h"

namespace {

using ManagerModuleTest = PlacementDialogTest;

std::wstring ModulePath(HMODULE module)
{
    wchar_t path[MAX_PATH] = L"";
    GetModuleFileNameW(module, path, MAX_PATH);
    return path;
}

std::wstring FolderOf(const std::wstring& path)
{
    return path.substr(0, path.find_last_of(L'\\') + 1);
}

TEST_F(ManagerModuleTest, TheModuleBesideTheLibraryIsLoadedWhileTheManagerIsOpen)
{
    OpenOwner("Over the manager's module");
    EXPECT_EQ(GetModuleHandleW(kManagerFile), nullptr) << "loaded before the manager opened";
    RunManager([](HWND) {
        const HMODULE module = GetModuleHandleW(kManagerFile);
        ASSERT_NE(module, nullptr);
        EXPECT_EQ(FolderOf(ModulePath(module)), FolderOf(ModulePath(Library().module)));
    });
    EXPECT_EQ(GetModuleHandleW(kManagerFile), nullptr) << "kept after the manager closed";
}

// ManagePos in a copy of the helper beside a planted module, with the
// library's copy in a folder beneath, without one: it comes back at once,
// with nothing open and Working free, and the planted module never says it
// was loaded. One test, not two: the parts of the test program run side by
// side, and would copy the same files at once.
TEST(ApartManagerTest, WithoutItsModuleManagePosOpensNothingAndLoadsNoneBesideTheProgram)
{
    const std::string folder = BitnessFolder("manager-apart");
    const std::string library = ProgramDirectory() + folder + "library\\";
    ASSERT_NE(GetFileAttributesW((Wide(ProgramDirectory() + folder) + kManagerFile).c_str()),
              INVALID_FILE_ATTRIBUTES) << "no planted module in " << folder;
    CreateDirectoryA(library.c_str(), nullptr);
    ASSERT_TRUE(CopyFileA((ProgramDirectory() + helper::kHelperFile).c_str(),
                          (ProgramDirectory() + folder + helper::kHelperFile).c_str(), FALSE));
    ASSERT_TRUE(CopyFileA((ProgramDirectory() + kLibraryFile).c_str(), (library + kLibraryFile).c_str(), FALSE));
    const HANDLE loaded = CreateEventA(nullptr, TRUE, FALSE, kPlantedManagerLoaded);
    ASSERT_NE(loaded, nullptr);
    sharedBlock->Working = 0;
    {
        HelperProcess apart((folder + helper::kHelperFile).c_str());
        ASSERT_TRUE(apart.Ready());
        ASSERT_TRUE(apart.LoadLibraryFrom(library));
        int active = 0;
        ASSERT_TRUE(apart.CallExport("ManagePos", active)) << "ManagePos did not return";
        EXPECT_EQ(FindTopLevel(apart.ProcessId(), "#32770"), nullptr);
        EXPECT_EQ(sharedBlock->Working, 0);
    }
    EXPECT_EQ(WaitForSingleObject(loaded, 0), WAIT_TIMEOUT) << "the module beside the program was loaded";
    CloseHandle(loaded);
}

}  // namespace

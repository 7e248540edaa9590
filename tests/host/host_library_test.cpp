// Quibra.exe beside a library other than its own: none at all, a DLL
// without the library's exports, and a library that lacks one command.
#include "host_process.h"

#include "host/resources/host_resource.h"
#include "host/base/host_texts.h"
#include "shared/shared_block.h"
#include "support/dialog_driver.h"
#include "support/helper_process.h"
#include "support/library.h"
#include "support/registry_fixture.h"
#include "support/wait.h"

namespace {

// A folder in the tests' own holding a copy of Quibra.exe and, when
// `library` names a file of the tests' folder, that file as its QUIBRA.DLL.
std::string HostCopy(const char* folder, const char* library = nullptr)
{
    const std::string bin = ProgramDirectory();
    const std::string to = bin + folder + "\\";
    CreateDirectoryA(to.c_str(), nullptr);
    EXPECT_TRUE(CopyFileA((bin + "Quibra.exe").c_str(), (to + "Quibra.exe").c_str(), FALSE));
    if (library != nullptr) {
        EXPECT_TRUE(CopyFileA((bin + library).c_str(), (to + "QUIBRA.DLL").c_str(), FALSE));
    }
    return to;
}

struct BrokenLibrary {
    const char* folder;
    const char* library;  // copied in as QUIBRA.DLL; null for none
};

const BrokenLibrary kBrokenLibraries[] = {
    {"without-library", nullptr},
    {"foreign-library", "test_probe.dll"},  // loads, but exports none of the library's functions
};

class HostLibraryTest : public HostTest {};

TEST_F(HostLibraryTest, AMissingOrForeignLibraryIsReportedAndTheProgramEndsWithOne)
{
    for (const BrokenLibrary& row : kBrokenLibraries) {
        SCOPED_TRACE(row.folder);
        HostProcess host(std::string("/profile ") + kProfile, HostCopy(row.folder, row.library));
        ASSERT_TRUE(host.Started());
        HWND box = host.WaitForWindow("#32770", kProgramTitle, 20000);
        ASSERT_NE(box, nullptr) << "no message box";
        EXPECT_EQ(MessageBoxText(box), kLibraryMissingText);
        EXPECT_EQ(host.Window(0), nullptr);
        PostMessageA(box, WM_COMMAND, IDOK, 0);
        DWORD exitCode = 0;
        ASSERT_TRUE(host.WaitForExit(20000, &exitCode));
        EXPECT_EQ(exitCode, 1u);
        EXPECT_FALSE(KeyExists(ProfileKey(kProfile))) << "the library was started";
    }
}

// Beside a library without Options, the host offers Options disabled, and a
// command for it that comes anyway (a stale menu item) opens nothing; the
// library's other commands work.
TEST_F(HostLibraryTest, ACommandTheLibraryLacksIsOfferedDisabled)
{
    HostProcess host(std::string("/profile ") + kProfile, HostCopy("lacking-options"));
    HWND window = host.Window();
    ASSERT_NE(window, nullptr);
    for (UINT id : {IDC_ACTIVATE, IDC_UNHIDE, IDC_PLACEMENTS, IDC_ABOUT})
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(window, id))) << id;
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(window, IDC_OPTIONS)));

    host.Command(IDC_OPTIONS);
    host.Command(IDC_ABOUT);
    // The About box shows that both posted commands have been handled.
    HWND about = host.WaitForWindow("#32770", "About Quibra");
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(host.WaitForWindow("#32770", "Quibra", 0), nullptr) << "Options opened";
    PostMessageA(about, WM_COMMAND, IDCANCEL, 0);
    EXPECT_TRUE(WaitUntilClosed(about));
}

}  // namespace

// A fixture for behaviour that needs the library running as the host runs
// it: started with a test profile (hooks installed desktop-wide) before each
// test, closed after it.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "placements/placement_list.h"
#include "support/helper_process.h"
#include "support/library.h"
#include "support/placement_checks.h"
#include "support/placement_walk.h"
#include "support/registry_fixture.h"
#include "support/wait.h"

class RunningLibrary : public testing::Test {
protected:
    static constexpr const char* kProfile = "Test.Hooks";

    void SetUp() override
    {
        ASSERT_NE(Library().module, nullptr);
        DeleteProfile(kProfile);
        Library().InitQuibraDLL(HostWindow(), kProfile, kProfile);
    }
    void TearDown() override
    {
        Library().CloseQuibraDLL();
        DeleteProfile(kProfile);
    }

    // The hide-all toggle, through the library's export as the host calls it.
    static void ActivateNow()
    {
        reinterpret_cast<void(WINAPI*)()>(Export("Activate"))();
    }

    // A linked entry that puts the restored window at `normal`.
    static int AddEntry(const char* name, RECT normal) { return AppendNormalEntry(name, normal); }
};

// The same with one helper process for the whole suite, and where its
// windows are.
class RunningLibraryWithSuiteHelper : public RunningLibrary {
protected:
    static void SetUpTestSuite() { process = new HelperProcess; }
    static void TearDownTestSuite()
    {
        delete process;
        process = nullptr;
    }

    static bool PlacedAt(HWND window, const RECT& expected) { return ::PlacedAt(*process, window, expected); }
    // Nothing is expected to happen: looked at once the window has painted.
    // The hooks of a title change run before SetTitle returns (the
    // call-window hook sees the message before the window does).
    static bool StaysAt(HWND window) { return ::StaysAt(*process, window, kHelperPlace); }

    static inline HelperProcess* process = nullptr;
};

// The same with a helper process of its own for each test; hide-all left on
// by a test is undone.
class RunningLibraryWithHelper : public RunningLibrary {
protected:
    void SetUp() override
    {
        process = std::make_unique<HelperProcess>();
        ASSERT_TRUE(process->Ready());
        RunningLibrary::SetUp();
    }
    void TearDown() override
    {
        if (sharedBlock->Active)
            ActivateNow();
        RunningLibrary::TearDown();
        process.reset();
    }

    std::unique_ptr<HelperProcess> process;
};

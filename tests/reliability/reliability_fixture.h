// The library running as the host runs it, under the test's own profile,
// with the checks every reliability test ends on: the placement list whole
// and the stored settings the same as the list.
#pragma once

#include "support/placement_walk.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "dialogs/window_dialog_fixture.h"
#include "placements/placement_list.h"
#include "support/library.h"

constexpr char kReliabilityProfile[] = "Test.Reliability";

class ReliabilityTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Appends an entry that puts the restored window at `normal`.
    static int AddEntry(const char* name, RECT normal);
    // The hide-all toggle through the library's export, as the host calls it.
    static void ActivateNow();
    // Runs `command` on the host's thread while `drive` runs on this one;
    // whatever `drive` leaves open (a step that failed) is closed after it,
    // so that the command always ends.
    void RunOnHost(const std::function<void()>& command, const std::function<void()>& drive);

    // The host's thread, whose "Quibra" window the library is started with:
    // a window that answers while the test's thread drives a dialog.
    HostThread* host = nullptr;
};

// Checks the links of the list: a bounded walk from the head that ends at
// the tail, prev mirroring next, every slot below slotCount.
void ExpectListWhole();
std::vector<std::string> StoredNames(const std::string& profile = kReliabilityProfile);

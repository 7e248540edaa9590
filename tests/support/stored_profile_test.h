// The fixture of the tests of the placements' storage: a profile of its own
// in the real registry, removed before and after each test, and the shared
// block begun anew with that profile to load and to save.
#pragma once

#include <gtest/gtest.h>

class StoredProfileTest : public testing::Test {
protected:
    explicit StoredProfileTest(const char* profile) : profile_(profile) {}
    void SetUp() override;
    void TearDown() override;
    // Begins the block anew and loads the profile, as start-up does.
    static void Reload();

private:
    const char* profile_;
};

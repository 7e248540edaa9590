#include "stored_profile_test.h"

#include "placements/placement_list.h"
#include "placements/settings_store.h"
#include "shared/shared_block.h"
#include "shared/text.h"
#include "support/registry_fixture.h"

void StoredProfileTest::SetUp()
{
    DeleteProfile(profile_);
    ZeroMemory(sharedBlock, kSharedBlockSize);
    ClearEntries();
    lstrcpynA(sharedBlock->loadProfile, profile_, kTextCount);
    lstrcpynA(sharedBlock->saveProfile, profile_, kTextCount);
}

void StoredProfileTest::TearDown()
{
    DeleteProfile(profile_);
}

void StoredProfileTest::Reload()
{
    ZeroMemory(sharedBlock->slots, sizeof(sharedBlock->slots));
    ClearEntries();
    LoadSettings();
}

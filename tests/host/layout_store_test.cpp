// The layouts of a profile in the real registry: written and read back in
// every field, replaced whole, found by name, absent from an older profile,
// and carried to a newly chosen profile that has none.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "host/layouts/layout_saving.h"
#include "host/layouts/layout_store.h"
#include "support/library.h"
#include "support/registry_fixture.h"
#include "layout_records_compare.h"

namespace {

// Checks how layouts are kept under a profile's registry key and how they are replaced, found,
// announced and carried over. Most tests write through the store, read back with ReadLayouts and
// compare the result with what was written, while the tests of finding and replacing work on
// vectors in memory. The fixture deletes both profiles around each test, so no test depends on
// what another has stored.
const char kProfile[] = "Test.Layouts";
const char kOtherProfile[] = "Test.Layouts.Other";

class LayoutStoreTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Deleting before the test too clears what a run that was stopped before its TearDown may
        // have left behind.
        DeleteProfile(kProfile);
        DeleteProfile(kOtherProfile);
    }
    void TearDown() override
    {
        DeleteProfile(kProfile);
        DeleteProfile(kOtherProfile);
    }
};

TEST_F(LayoutStoreTest, LayoutsComeBackFromTheRegistryInEveryField)
{
    Layout plain;
    plain.name = L"Plain";
    // The layout with nothing but a name sits between two full ones, so values spilling over from
    // a neighbour would show.
    const std::vector<Layout> written = {SampleLayout(L"\u0420\u0430\u0431\u043e\u0442\u0430"), plain,
                                         SampleLayout(L"Home")};
    ASSERT_TRUE(WriteLayouts(kProfile, written));
    // Layouts and windows are numbered subkeys counted from 0, so this is the third window of the
    // first layout.
    EXPECT_TRUE(KeyExists(ProfileKey(kProfile, "Layouts\\0\\Windows\\2")));
    const std::vector<Layout> read = ReadLayouts(kProfile);
    ASSERT_EQ(read.size(), written.size());
    for (size_t i = 0; i < read.size(); ++i) {
        SCOPED_TRACE(i);
        ExpectSameLayout(read[i], written[i], true);
    }
}

TEST_F(LayoutStoreTest, WritingReplacesTheLayoutsWhole)
{
    ASSERT_TRUE(WriteLayouts(kProfile, {SampleLayout(L"A"), SampleLayout(L"B"), SampleLayout(L"C")}));
    Layout fewer = SampleLayout(L"D");
    // Both levels shrink, from three layouts to one and from three windows to one, so that stale
    // keys could show at either level.
    fewer.windows.resize(1);
    ASSERT_TRUE(WriteLayouts(kProfile, {fewer}));
    const std::vector<Layout> read = ReadLayouts(kProfile);
    ASSERT_EQ(read.size(), 1u);
    ExpectSameLayout(read[0], fewer, true);
    EXPECT_FALSE(KeyExists(ProfileKey(kProfile, "Layouts\\1")));

    // An empty list is a valid write: it succeeds and clears what was stored.
    ASSERT_TRUE(WriteLayouts(kProfile, {}));
    EXPECT_TRUE(ReadLayouts(kProfile).empty());
}

TEST_F(LayoutStoreTest, AProfileOfAnEarlierQuibraHasNoLayouts)
{
    // This creates the profile's key without any layouts in it; the profile named Nowhere has no
    // key at all. Both read as an empty list.
    WriteDword(ProfileKey(kProfile, "General"), "Filter", 1);
    EXPECT_TRUE(ReadLayouts(kProfile).empty());
    EXPECT_TRUE(ReadLayouts("Test.Layouts.Nowhere").empty());
}

TEST_F(LayoutStoreTest, ALayoutIsFoundByItsNameInAnyCase)
{
    const std::vector<Layout> layouts = {SampleLayout(L"Work"), SampleLayout(L"\u0420\u0430\u0431\u043e\u0442\u0430")};
    // The result points into the vector passed in, so it holds only until that vector changes or
    // goes away.
    EXPECT_EQ(FindLayout(layouts, L"WORK"), &layouts[0]);
    EXPECT_EQ(FindLayout(layouts, L"\u0440\u0430\u0431\u043e\u0442\u0430"), &layouts[1]);
    EXPECT_EQ(FindLayout(layouts, L"Wor"), nullptr);
}

TEST_F(LayoutStoreTest, ASavedLayoutKeepsTheHotKeyAndTieOfTheOneItReplaces)
{
    std::vector<Layout> layouts = {SampleLayout(L"Work"), SampleLayout(L"Home")};
    // Alt+H differs from the Ctrl+Alt+W that both samples start with, so the check below can tell
    // which layout the key was kept from.
    layouts[1].hotKey = MAKEWORD('H', 0x04);
    layouts[1].withMonitors = true;
    Layout again;
    again.name = L"HOME";
    // The name is matched without regard to case. The entry keeps its position, hot key and tie,
    // but takes the new spelling and the new, here empty, windows.
    PutLayoutInPlace(layouts, again);
    ASSERT_EQ(layouts.size(), 2u);
    EXPECT_EQ(layouts[1].name, L"HOME");
    EXPECT_TRUE(layouts[1].windows.empty());
    EXPECT_EQ(layouts[1].hotKey, MAKEWORD('H', 0x04));
    EXPECT_TRUE(layouts[1].withMonitors);

    Layout other;
    other.name = L"Evening";
    // A name not found is appended, and it inherits no hot key.
    PutLayoutInPlace(layouts, other);
    ASSERT_EQ(layouts.size(), 3u);
    EXPECT_EQ(layouts[2].name, L"Evening");
    EXPECT_EQ(layouts[2].hotKey, 0);
}

// The running Quibra's window (the test's window of its class) hears of a
// layout saved, and reads the layouts again.
TEST_F(LayoutStoreTest, TheRunningQuibraIsToldOfALayoutSaved)
{
    const UINT changed = RegisterWindowMessageA(kLayoutsChangedMessageName);
    MSG message;
    // Empties the queue of earlier notices, so that the one found after SaveLayout comes from that
    // call. PeekMessage sees only windows of the calling thread, so the host window must belong to
    // this one.
    while (PeekMessageA(&message, HostWindow(), changed, changed, PM_REMOVE)) {
    }
    Layout saved;
    ASSERT_TRUE(SaveLayout(kProfile, L"Told", saved));
    EXPECT_TRUE(PeekMessageA(&message, HostWindow(), changed, changed, PM_REMOVE));
    ASSERT_EQ(ReadLayouts(kProfile).size(), 1u);
    EXPECT_EQ(ReadLayouts(kProfile)[0].name, L"Told");
}

// The library removes the last used profile's key when the settings move
// to another: the layouts go first, unless the new one has its own.
TEST_F(LayoutStoreTest, LayoutsMoveToANewlyChosenProfileThatHasNone)
{
    ASSERT_TRUE(WriteLayouts(kProfile, {SampleLayout(L"Work")}));
    CarryLayouts(kProfile, kOtherProfile);
    std::vector<Layout> carried = ReadLayouts(kOtherProfile);
    ASSERT_EQ(carried.size(), 1u);
    ExpectSameLayout(carried[0], SampleLayout(L"Work"), true);

    // The other profile now has layouts of its own, so a second carry must leave its "Work" alone.
    ASSERT_TRUE(WriteLayouts(kProfile, {SampleLayout(L"Newer"), SampleLayout(L"Newest")}));
    CarryLayouts(kProfile, kOtherProfile);
    carried = ReadLayouts(kOtherProfile);
    ASSERT_EQ(carried.size(), 1u);
    EXPECT_EQ(carried[0].name, L"Work");

    DeleteProfile(kOtherProfile);
    // Carrying a profile onto itself, and below from one without layouts, must not lose the two
    // stored here.
    CarryLayouts(kProfile, kProfile);
    EXPECT_EQ(ReadLayouts(kProfile).size(), 2u);
    CarryLayouts(kOtherProfile, kProfile);
    EXPECT_EQ(ReadLayouts(kProfile).size(), 2u);
}

}  // namespace

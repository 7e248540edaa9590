// Start-up over stored settings of every wrong shape: random profiles from
// fixed seeds, each loaded by InitQuibraDLL and checked field by field
// against what the registry held, then saved back and compared again.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "placements/placement_list.h"
#include "shared/fixed_texts.h"
#include "support/library.h"
#include "support/registry_fixture.h"

namespace {

const char kProfile[] = "Test.Stored";
constexpr int kRounds = 300;

// What the library is expected to hold after loading one entry.
struct ExpectedEntry {
    char            name[kTextBuffer];
    WINDOWPLACEMENT position;
    uint32_t        flags;
    uint8_t         shortcutKey;
};

class StoredSettingsTest : public testing::Test {
protected:
    void SetUp() override { DeleteProfile(kProfile); }
    void TearDown() override { DeleteProfile(kProfile); }

    std::vector<BYTE> RandomBytes(size_t size)
    {
        std::vector<BYTE> bytes(size);
        for (BYTE& b : bytes)
            b = static_cast<BYTE>(random() % 256);
        return bytes;
    }

    // Writes a value of a random type and size, sometimes none at all, and
    // folds into `field` what loading it must leave there: a value that fits
    // fills the field's first bytes; a longer one leaves the field alone.
    void WriteRandomValue(const std::string& key, const char* name, void* field, size_t fieldSize)
    {
        const unsigned shape = random() % 8;
        if (shape == 0)
            return;  // missing
        std::vector<BYTE> data;
        DWORD type = REG_BINARY;
        if (shape == 1) {  // a proper string
            std::string text(random() % (fieldSize + 40), 'a');
            for (char& c : text)
                c = static_cast<char>('A' + random() % 26);
            data.assign(text.begin(), text.end());
            data.push_back(0);
            type = REG_SZ;
        } else {
            const size_t limits[] = {0, 1, fieldSize - 1, fieldSize, fieldSize + 1, fieldSize * 2};
            const size_t size = shape == 2 ? random() % (fieldSize * 2 + 2) : limits[random() % 6];
            data = RandomBytes(size);
            if (size == 4 && random() % 2)
                type = REG_DWORD;
        }
        WriteRegistryValue(key, name, type, data.data(), static_cast<DWORD>(data.size()));
        if (data.size() <= fieldSize)
            memcpy(field, data.data(), data.size());
    }

    std::mt19937 random;
};

TEST_F(StoredSettingsTest, AnyStoredShapeLoadsWithinItsFieldsAndSavesBackAsLoaded)
{
    ASSERT_NE(Library().module, nullptr);
    const std::string placements = ProfileKey(kProfile, kPlacementsKey);
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        random.seed(static_cast<unsigned>(round) + 1);
        DeleteProfile(kProfile);

        LONG filter = 0, minimize = 0;
        if (random() % 4) {
            WriteRandomValue(ProfileKey(kProfile, kGeneralKey), kFilterValue, &filter, sizeof(filter));
            WriteRandomValue(ProfileKey(kProfile, kGeneralKey), kMinimizeValue, &minimize, sizeof(minimize));
        }
        const int stored = round % 40 == 39 ? kPlacementSlots + 6 : static_cast<int>(random() % 12);
        const int gapAt = random() % 3 == 0 ? static_cast<int>(random() % 12) : -1;
        std::vector<ExpectedEntry> expected;
        for (int n = 0; n < stored; ++n) {
            if (n == gapAt)
                continue;
            ExpectedEntry e = {};
            const std::string key = placements + "\\" + std::to_string(n);
            WriteString(key, "Unrelated", "value");  // the subkey exists even with no value of ours
            if (stored > kPlacementSlots) {
                WriteString(key, kNameValue, "entry " + std::to_string(n));
                lstrcpynA(e.name, ("entry " + std::to_string(n)).c_str(), kTextBuffer);
            } else {
                WriteRandomValue(key, kNameValue, e.name, sizeof(e.name));
                WriteRandomValue(key, kPositionValue, &e.position, sizeof(e.position));
                WriteRandomValue(key, kFlagsValue, &e.flags, sizeof(e.flags));
                WriteRandomValue(key, kShortcutKeyValue, &e.shortcutKey, sizeof(e.shortcutKey));
            }
            e.name[kTextCount] = '\0';
            if (gapAt < 0 || n < gapAt)
                expected.push_back(e);
        }
        if (expected.size() > static_cast<size_t>(kPlacementSlots))
            expected.resize(kPlacementSlots);

        Library().InitQuibraDLL(nullptr, kProfile, kProfile);
        const SharedBlock& b = *sharedBlock;
        ASSERT_EQ(b.Filter, filter);
        ASSERT_EQ(b.Minimize, minimize);
        ASSERT_EQ(b.slotCount, static_cast<int>(expected.size()));
        int slot = b.head;
        for (size_t i = 0; i < expected.size(); ++i, slot = Entry(slot).next) {
            ASSERT_EQ(slot, static_cast<int>(i));
            const PlacementEntry& e = Entry(slot);
            ASSERT_EQ(e.prev, static_cast<int>(i) - 1);
            ASSERT_EQ(memcmp(e.name, expected[i].name, kTextBuffer), 0) << "name of " << i;
            ASSERT_EQ(memcmp(&e.position, &expected[i].position, sizeof(e.position)), 0) << i;
            ASSERT_EQ(e.flags, expected[i].flags) << i;
            ASSERT_EQ(e.shortcutKey, expected[i].shortcutKey) << i;
        }
        ASSERT_EQ(slot, kNoSlot);
        ASSERT_EQ(b.tail, expected.empty() ? kNoSlot : static_cast<int>(expected.size()) - 1);

        // Start-up saved the list back: exactly what was loaded.
        for (size_t i = 0; i < expected.size(); ++i) {
            const std::string key = placements + "\\" + std::to_string(i);
            std::vector<BYTE> data;
            DWORD type = 0;
            ASSERT_TRUE(ReadRegistryValue(key, kNameValue, data, type));
            ASSERT_EQ(type, static_cast<DWORD>(REG_SZ));
            ASSERT_EQ(std::string(reinterpret_cast<char*>(data.data()), data.size()),
                      std::string(expected[i].name) + '\0');
            ASSERT_TRUE(ReadRegistryValue(key, kPositionValue, data, type));
            ASSERT_EQ(data.size(), sizeof(WINDOWPLACEMENT));
            ASSERT_EQ(memcmp(data.data(), &expected[i].position, data.size()), 0);
            ASSERT_TRUE(ReadRegistryValue(key, kShortcutKeyValue, data, type));
            ASSERT_EQ(data.size(), 1u);
            ASSERT_EQ(data[0], expected[i].shortcutKey);
        }
        Library().CloseQuibraDLL();
    }
}

}  // namespace

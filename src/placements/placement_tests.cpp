// The tests' texts in their own named mapping, one record a slot.
#include "placement_tests.h"

#include "placement_list.h"
#include "window_program.h"
#include "../shared/fixed_texts.h"

namespace {

constexpr DWORD kTestsMappingSize = sizeof(PlacementTests) * kPlacementSlots;

// This process's view of the texts and its mapping; null until first needed.
PlacementTests* volatile testsView = nullptr;
HANDLE volatile          testsMapping = nullptr;

PlacementTests* TestsOf(int slot)
{
    return MapPlacementTests() ? &testsView[slot] : nullptr;
}

}  // namespace

bool MapPlacementTests()
{
    if (testsView != nullptr)
        return true;
    HANDLE mapping = nullptr;
    void* view = MapNamedMemory(kTestsMappingName, kTestsMappingSize, mapping);
    if (view == nullptr)
        return false;
    // Two threads that map at once: the first view stays, the other goes.
    if (InterlockedCompareExchangePointer(reinterpret_cast<void* volatile*>(&testsView), view, nullptr)
        != nullptr) {
        UnmapNamedMemory(view, mapping);
        return true;
    }
    testsMapping = mapping;
    return true;
}

void UnmapPlacementTests()
{
    UnmapNamedMemory(testsView, testsMapping);
    testsView = nullptr;
    testsMapping = nullptr;
}

const wchar_t* EntryProgramTest(int slot)
{
    const PlacementTests* tests = (Entry(slot).tests & ProgramTestSet) ? TestsOf(slot) : nullptr;
    return tests != nullptr ? tests->program : nullptr;
}

const char* EntryClassTest(int slot)
{
    const PlacementTests* tests = (Entry(slot).tests & ClassTestSet) ? TestsOf(slot) : nullptr;
    return tests != nullptr ? tests->windowClass : nullptr;
}

void ReadEntryTests(int slot, PlacementTests& tests)
{
    tests.program[0] = L'\0';
    tests.windowClass[0] = '\0';
    if (const wchar_t* program = EntryProgramTest(slot))
        CopyWideText(tests.program, program, kProgramBuffer);
    if (const char* windowClass = EntryClassTest(slot))
        lstrcpynA(tests.windowClass, windowClass, kClassBuffer);
}

bool WriteEntryTests(int slot, const PlacementTests& tests)
{
    const uint8_t wanted = (tests.program[0] != L'\0' ? ProgramTestSet : 0)
        | (tests.windowClass[0] != '\0' ? ClassTestSet : 0);
    PlacementTests* stored = wanted != 0 ? TestsOf(slot) : nullptr;
    if (stored == nullptr) {
        ClearEntryTests(slot);
        return wanted == 0;
    }
    // An entry in the list matches nothing meanwhile: without its tests it
    // would match more windows than it should.
    PlacementEntry& e = Entry(slot);
    e.tests = TestsBeingWritten;
    Publish();
    CopyWideText(stored->program, tests.program, kProgramBuffer);
    lstrcpynA(stored->windowClass, tests.windowClass, kClassBuffer);
    e.programDigest = ProgramDigest(stored->program);
    Publish();
    e.tests = wanted;
    return true;
}

void ClearEntryTests(int slot)
{
    Entry(slot).tests = 0;
    Publish();
}

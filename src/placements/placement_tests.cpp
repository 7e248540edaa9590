// The tests' texts in their own named mapping, one record a slot, and the
// desktops after them.
#include "placement_tests.h"

#include "placement_list.h"
#include "window_program.h"
#include "../shared/fixed_texts.h"

namespace {

constexpr DWORD kTestsMappingSize = (sizeof(PlacementTests) + sizeof(DesktopChoice)) * kPlacementSlots;
static_assert(sizeof(PlacementTests) * kPlacementSlots % alignof(DesktopChoice) == 0, "the desktops' alignment");

// This process's view of the texts and its mapping; null until first needed.
PlacementTests* volatile testsView = nullptr;
HANDLE volatile          testsMapping = nullptr;

PlacementTests* TestsOf(int slot)
{
    return MapPlacementTests() ? &testsView[slot] : nullptr;
}

DesktopChoice* DesktopOf(int slot)
{
    return MapPlacementTests() ? &reinterpret_cast<DesktopChoice*>(testsView + kPlacementSlots)[slot] : nullptr;
}

// The entry matches nothing while its texts change, and has `marks` once
// they are whole.
void BeginRewrite(PlacementEntry& e)
{
    e.tests = TestsBeingWritten;
    Publish();
}
void EndRewrite(PlacementEntry& e, uint8_t marks)
{
    Publish();
    e.tests = marks;
}

bool NamesDesktop(const DesktopChoice& desktop)
{
    const BYTE* id = reinterpret_cast<const BYTE*>(&desktop.id);
    BYTE any = static_cast<BYTE>(desktop.name[0] != L'\0');
    for (size_t i = 0; i < sizeof(desktop.id); ++i)
        any |= id[i];
    return any != 0;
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
    PlacementEntry& e = Entry(slot);
    const uint8_t desktop = e.tests & DesktopSet;
    PlacementTests* stored = wanted != 0 ? TestsOf(slot) : nullptr;
    if (stored == nullptr) {
        EndRewrite(e, desktop);
        return wanted == 0;
    }
    // An entry in the list matches nothing meanwhile: without its tests it
    // would match more windows than it should.
    BeginRewrite(e);
    CopyWideText(stored->program, tests.program, kProgramBuffer);
    lstrcpynA(stored->windowClass, tests.windowClass, kClassBuffer);
    e.programDigest = ProgramDigest(stored->program);
    EndRewrite(e, wanted | desktop);
    return true;
}

void ClearEntryTests(int slot)
{
    EndRewrite(Entry(slot), 0);
}

const DesktopChoice* EntryDesktop(int slot)
{
    return (Entry(slot).tests & DesktopSet) ? DesktopOf(slot) : nullptr;
}

void ReadEntryDesktop(int slot, DesktopChoice& desktop)
{
    const DesktopChoice* named = EntryDesktop(slot);
    if (named == nullptr) {
        ZeroMemory(&desktop, sizeof(desktop));
        return;
    }
    desktop = *named;
    desktop.name[kDesktopNameBuffer - 1] = L'\0';
}

bool WriteEntryDesktop(int slot, const DesktopChoice* desktop)
{
    PlacementEntry& e = Entry(slot);
    const uint8_t tests = e.tests & (ProgramTestSet | ClassTestSet);
    DesktopChoice* stored = desktop != nullptr ? DesktopOf(slot) : nullptr;
    // The windows the entry places would go to a desktop half written.
    BeginRewrite(e);
    if (stored != nullptr) {
        *stored = *desktop;
        stored->name[kDesktopNameBuffer - 1] = L'\0';
    }
    const bool named = stored != nullptr && NamesDesktop(*stored);
    if (named)
        InterlockedExchange(&sharedBlock->desktopsNamed, 1);
    EndRewrite(e, named ? tests | DesktopSet : tests);
    return stored != nullptr || desktop == nullptr;
}

// The matching rule over the placement list.
#include "window_matching.h"

#include "placement_list.h"
#include "placement_tests.h"
#include "title_match.h"
#include "window_program.h"

namespace {

// What the rule has read of the window so far.
struct WindowSight {
    HWND               window;
    const char*        title;
    const char*        className;  // null until read
    const ProgramForm* program;    // null until read
    char               classRoom[kClassBuffer];
    ProgramForm        programRoom;
};

bool ProgramTestHoldsFor(int slot, WindowSight& sight)
{
    if (sight.program == nullptr)
        sight.program = &ProgramOfWindow(sight.window, sight.programRoom);
    if (Entry(slot).programDigest != sight.program->digest)
        return false;
    const wchar_t* test = EntryProgramTest(slot);
    return test != nullptr && ProgramTestHolds(test, *sight.program);
}

bool ClassTestHoldsFor(int slot, WindowSight& sight)
{
    const char* test = EntryClassTest(slot);
    if (test == nullptr)
        return false;
    if (sight.className == nullptr) {
        sight.classRoom[0] = '\0';
        GetClassNameA(sight.window, sight.classRoom, kClassBuffer - 1);
        sight.className = sight.classRoom;
    }
    return SameText(test, sight.className);
}

bool EntryMatches(int slot, void* context)
{
    WindowSight& sight = *static_cast<WindowSight*>(context);
    const uint8_t tests = Entry(slot).tests;
    if (tests & TestsBeingWritten)
        return false;
    if ((tests & ProgramTestSet) && !ProgramTestHoldsFor(slot, sight))
        return false;
    if ((tests & ClassTestSet) && !ClassTestHoldsFor(slot, sight))
        return false;
    const PlacementEntry& e = Entry(slot);
    return TitleMatches(sight.title, e.name, kTextBuffer, TitleModeOf(e.flags));
}

}  // namespace

int FindEntryForWindow(HWND window, const char* title)
{
    WindowSight sight;
    sight.window = window;
    sight.title = title;
    sight.className = nullptr;
    sight.program = nullptr;
    return FindEntry(EntryMatches, &sight);
}

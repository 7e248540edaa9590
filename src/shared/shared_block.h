// The block of named shared memory that every process loading the library
// maps when the library attaches. Everything the processes of the desktop
// must see alike lives here, in fixed-size fields: no pointers (each process
// maps the block at its own address), list links as slot indices, window and
// hook handles as 32-bit words so that 32- and 64-bit builds share one layout.
// InitQuibraDLL sets the content; attaching never writes to it.
#pragma once

#include <windows.h>
#include <stddef.h>
#include <stdint.h>

#include "text.h"

constexpr DWORD kSharedBlockSize   = 0x40000;
constexpr int   kHiddenWindowSlots = 256;
constexpr int   kPlacementSlots    = 454;
constexpr int   kNoSlot            = -1;

// Bits of PlacementEntry::flags: which parts of `position` are applied.
constexpr uint32_t NormalPositionSet = 1;
constexpr uint32_t MinPositionSet    = 2;
constexpr uint32_t MaxPositionSet    = 4;
constexpr uint32_t PositionFlags     = NormalPositionSet | MinPositionSet | MaxPositionSet;
// Further bits of the same word, which profiles of earlier builds hold as 0
// and earlier builds keep unchanged. The rules applied with the placement
// (placements/placement_rules.h): the window made topmost, and its opacity
// in per cent (OpacityOf). An entry that leaves the windows it matches
// alone sets nothing and changes nothing; it keeps them from the entries
// below it.
constexpr uint32_t AlwaysOnTopSet    = 0x00010000;
constexpr uint32_t LeaveAloneSet     = 0x00020000;
// How the name is tested against a title (placements/title_match.h).
constexpr uint32_t TitleModeMask     = 0x000C0000;
constexpr int      TitleModeShift    = 18;
enum TitleMode { TitleContains, TitleIsExactly, TitleStartsWith, TitleMatchesPattern };
constexpr uint32_t OpacityMask       = 0x7F000000;  // 0: no opacity rule
constexpr int      OpacityShift      = 24;
// The bits that mean something to this build.
constexpr uint32_t KnownFlags = PositionFlags | AlwaysOnTopSet | LeaveAloneSet | TitleModeMask | OpacityMask;

inline TitleMode TitleModeOf(uint32_t flags)
{
    return static_cast<TitleMode>((flags & TitleModeMask) >> TitleModeShift);
}
inline uint32_t WithTitleMode(uint32_t flags, int mode)
{
    return (flags & ~TitleModeMask) | (static_cast<uint32_t>(mode) << TitleModeShift & TitleModeMask);
}
inline int OpacityOf(uint32_t flags)
{
    return static_cast<int>((flags & OpacityMask) >> OpacityShift);
}
inline uint32_t WithOpacity(uint32_t flags, int percent)
{
    return (flags & ~OpacityMask) | (static_cast<uint32_t>(percent) << OpacityShift & OpacityMask);
}

// Bits of PlacementEntry::tests: the tests the entry has besides its name.
// Their texts live in a mapping of their own (placements/placement_tests.h).
constexpr uint8_t ProgramTestSet = 1;
constexpr uint8_t ClassTestSet   = 2;
// Not a test: the entry names a virtual desktop, kept beside its tests'
// texts, to which the windows it places go.
constexpr uint8_t DesktopSet     = 4;
// While an entry's tests are rewritten it matches no window.
constexpr uint8_t TestsBeingWritten = 0x80;

struct PlacementEntry {
    char            name[kTextBuffer];
    WINDOWPLACEMENT position;
    uint32_t        flags;
    uint8_t         shortcutKey;  // 0: none; 1 to 9: Alt+1 to Alt+9
    // In the bytes that used to pad the shortcut, which every build before
    // them left zero: no tests.
    uint8_t         tests;          // ProgramTestSet, ClassTestSet, DesktopSet
    uint16_t        programDigest;  // of the program test's file name, see ProgramDigest
    int32_t         prev;
    int32_t         next;
};

// The process that holds Working, kept in the spare bytes after the last
// slot: a command whose process dies must not hold Working for ever. The
// creation time tells a reused process id from the holder.
struct WorkingHolder {
    volatile LONG processId;  // 0: none
    uint32_t      startLow;
    uint32_t      startHigh;
};

// The four hook handles of the build whose hooks were installed for a block
// that a host of the other bitness started (the companion hooks). Each
// build's hook procedures pass calls on with their own build's handles.
struct CompanionHooks {
    uint32_t keyboardHook;
    uint32_t shellHook;
    uint32_t callWndProcHook;
    uint32_t cbtHook;
};

// The displays as the host sees them change, and the option to put windows
// back once they have settled. The host tells the library when a change
// begins and when the monitors have settled; every process's hooks then put
// their own windows back (src/hooks/remembered_places.h).
struct DisplayWatch {
    volatile LONG putWindowsBack;  // option: 0 or non-zero
    volatile LONG changing;        // 1 from the first event of a change until the monitors settle
    volatile LONG settledLayout;   // the layout they last settled on (display_layout.h)
    volatile LONG restores;        // raised each time they settle: windows go back
    uint32_t      noticeMessage;   // the registered message of the library's notices
};

// The builds whose companion hooks the block holds (CompanionHooksOf). On
// an ARM64 Windows the x64 build and the ARM64 build each serve programs of
// their own, with hooks of their own.
constexpr int kBuild32    = 0;
constexpr int kBuild64    = 1;
constexpr int kBuildArm64 = 2;
constexpr int kBuildCount = 3;
#if defined(_M_ARM64) || defined(__aarch64__)
constexpr int kThisBuild = kBuildArm64;
#elif defined(_WIN64)
constexpr int kThisBuild = kBuild64;
#else
constexpr int kThisBuild = kBuild32;
#endif

struct SharedBlock {
    char          loadProfile[kTextBuffer];
    char          saveProfile[kTextBuffer];
    uint32_t      hostWindow;
    uint32_t      programManagerProcessId;
    uint32_t      keyboardHook;
    uint32_t      shellHook;
    uint32_t      callWndProcHook;
    uint32_t      cbtHook;
    volatile LONG Active;
    volatile LONG Working;
    volatile LONG Filter;
    volatile LONG Minimize;
    int32_t       hiddenCount;
    uint32_t      HiddenWindowTable[kHiddenWindowSlots];
    int32_t       head;
    int32_t       tail;
    int32_t       slotCount;
    PlacementEntry slots[kPlacementSlots];
    // The spare bytes after the last slot.
    WorkingHolder  workingHolder;
    CompanionHooks companionHooks[2];  // by build: kBuild32, kBuild64
    DisplayWatch   displayWatch;
    CompanionHooks arm64CompanionHooks;  // kBuildArm64's
    // Non-zero once any entry has named a virtual desktop since the block
    // was made: until then a window's first show costs no look at the list.
    volatile LONG  desktopsNamed;
};

// The layout is shared with every other build of the library on the desktop.
static_assert(sizeof(WINDOWPLACEMENT) == 44, "WINDOWPLACEMENT layout");
static_assert(sizeof(PlacementEntry) == 572, "slot size");
static_assert(offsetof(PlacementEntry, flags) == 556, "slot layout");
static_assert(offsetof(PlacementEntry, prev) == 564, "slot layout");
static_assert(offsetof(PlacementEntry, tests) == 561 && offsetof(PlacementEntry, programDigest) == 562,
              "the tests' marks fill the padding after the shortcut");
static_assert(offsetof(SharedBlock, hostWindow) == 1024, "block layout");
static_assert(offsetof(SharedBlock, Active) == 1048, "block layout");
static_assert(offsetof(SharedBlock, hiddenCount) == 1064, "block layout");
static_assert(offsetof(SharedBlock, head) == 2092, "block layout");
static_assert(offsetof(SharedBlock, slots) == 2104, "block layout");
static_assert(offsetof(SharedBlock, workingHolder) == 2104 + kPlacementSlots * 572, "block layout");
static_assert(offsetof(SharedBlock, companionHooks) == 261804, "block layout");
static_assert(sizeof(CompanionHooks) == 16, "block layout");
static_assert(offsetof(SharedBlock, displayWatch) == 261836, "block layout");
static_assert(sizeof(DisplayWatch) == 20, "block layout");
static_assert(offsetof(SharedBlock, arm64CompanionHooks) == 261856, "block layout");
static_assert(offsetof(SharedBlock, desktopsNamed) == 261872, "block layout");
static_assert(sizeof(SharedBlock) == 261876, "block layout");
static_assert(sizeof(SharedBlock) <= kSharedBlockSize, "block size");

inline CompanionHooks& CompanionHooksOf(SharedBlock& block, int build)
{
    return build == kBuildArm64 ? block.arm64CompanionHooks : block.companionHooks[build];
}

// Orders the stores before it ahead of those after it, for the processes
// that read the same mapping meanwhile.
inline void Publish() { MemoryBarrier(); }

// This process's view of the block, the library's module handle and the
// mapping handle: private to each process.
extern SharedBlock* sharedBlock;
extern HINSTANCE    moduleHandle;
extern HANDLE       mappingHandle;

// The options in the block by index, each 0 or non-zero: Filter, Minimize
// and the displays' putWindowsBack, the order of the settings records'
// fields and of the profile's values.
constexpr int kOptionCount = 3;
volatile LONG& OptionInBlock(int index);

// Opens the mapping, or creates it for the current user's processes at any
// integrity level, and maps all of it. FALSE when either fails; the library
// then refuses to load into the process.
BOOL AttachSharedBlock(HINSTANCE module);
void DetachSharedBlock();

// Opens the named mapping of `size` bytes, or creates it as the block's is
// made, and maps all of it; null when either fails. `mapping` receives the
// mapping's handle, to be closed after the view is unmapped.
void* MapNamedMemory(const char* name, DWORD size, HANDLE& mapping);

// Unmaps `view` and closes `mapping`, either of them null when it is not
// there.
void UnmapNamedMemory(void* view, HANDLE mapping);

// Handles travel through the block as 32-bit words. The platform guarantees
// that handles fit in 32 bits; sign extension restores them in 64-bit code.
inline uint32_t HandleWord(const void* handle)
{
    return static_cast<uint32_t>(reinterpret_cast<ULONG_PTR>(handle));
}
inline HWND WindowFromWord(uint32_t word)
{
    return reinterpret_cast<HWND>(static_cast<LONG_PTR>(static_cast<int32_t>(word)));
}
inline HHOOK HookFromWord(uint32_t word)
{
    return reinterpret_cast<HHOOK>(static_cast<LONG_PTR>(static_cast<int32_t>(word)));
}

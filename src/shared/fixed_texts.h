// The system's own fixed texts: names seen by the platform, the registry and
// the user, each defined once.
#pragma once

constexpr char kMappingName[]         = "Quibra DLL File Mapping";
// The texts of the placements' tests besides their names, one record a slot.
constexpr char kTestsMappingName[]    = "Quibra DLL Placement Tests";

// The library's file, one build per architecture side by side: a process
// loads the build of its own architecture, and all share the one mapping
// above. Each build's files carry its architecture's suffix.
#if defined(_M_ARM64) || defined(__aarch64__)
#define QUIBRA_FILE_SUFFIX "A64"
#elif defined(_WIN64)
#define QUIBRA_FILE_SUFFIX "64"
#else
#define QUIBRA_FILE_SUFFIX ""
#endif
constexpr char kLibraryFile32[] = "QUIBRA.DLL";
constexpr char kLibraryFile64[] = "QUIBRA64.DLL";
constexpr char kLibraryFileArm64[] = "QUIBRAA64.DLL";
constexpr char kLibraryFile[] = "QUIBRA" QUIBRA_FILE_SUFFIX ".DLL";
// The placement manager's module beside it (src/dialogs/manager_module.h),
// and the desktops module (desktops_module.h).
constexpr wchar_t kManagerFile32[] = L"QUIBRAPM.DLL";
constexpr wchar_t kManagerFile64[] = L"QUIBRAPM64.DLL";
constexpr wchar_t kManagerFile[]   = L"QUIBRAPM" QUIBRA_FILE_SUFFIX ".DLL";
constexpr wchar_t kDesktopsFile[]  = L"QUIBRAVD" QUIBRA_FILE_SUFFIX ".DLL";
constexpr char kHostClassName[]       = "Quibra";
constexpr char kProgramManagerTitle[] = "Program Manager";

// Settings store: HKEY_CURRENT_USER\Software\Tolvenix\Quibra\<profile>\...
constexpr char kSettingsRoot[]       = "Software\\Tolvenix\\Quibra";
constexpr char kGeneralKey[]         = "General";
constexpr char kPlacementsKey[]      = "Window Placements";
// The options' values, by the index of OptionInBlock (shared_block.h).
constexpr char kOptionValues[][17]   = {"Filter", "Minimize", "Put Windows Back"};
constexpr const char* kFilterValue   = kOptionValues[0];
constexpr const char* kMinimizeValue = kOptionValues[1];
constexpr const char* kPutWindowsBackValue = kOptionValues[2];  // missing in older profiles: on
constexpr char kNameValue[]          = "Name";
constexpr char kPositionValue[]      = "Position";
constexpr char kFlagsValue[]         = "Flags";
constexpr char kShortcutKeyValue[]   = "Shortcut Key";
// Beside the four above only in entries that have these tests. The
// program is written in Unicode.
constexpr char kProgramValue[]         = "Program";
constexpr char kWindowClassValue[]     = "Window Class";
// Beside them only in entries that name a virtual desktop: its identifier
// as Windows writes GUIDs, and its name, in Unicode.
constexpr char kDesktopValue[]         = "Desktop";
constexpr char kDesktopNameValue[]     = "Desktop Name";
constexpr char kHideMenuText[]        = "&Hide";

// The window property that marks a window the library has seen shown: the
// name of a global atom, the same in every process and build.
constexpr char kAnnouncedProperty[]  = "Quibra Announced Window";

// The window property that marks a window hidden with the Hide item, for the
// Unhide list: the name of a global atom, as above.
constexpr char kHiddenByHandProperty[] = "Quibra Hidden Window";

// The window property that marks a window the library made translucent by
// a placement's opacity rule, which it may make translucent again: a window
// that is layered without it was made so by its program.
constexpr char kTranslucentProperty[] = "Quibra Translucent Window";

// The Unhide list names a window that Quibra hid and that has no title of
// its own by these words and its owner's title: "Window of Find - Notepad".
constexpr wchar_t kOwnersWindowWords[] = L"Window of ";

// The registered message by which the library tells a window's own process
// something about the window (src/hooks/remembered_places.h).
constexpr char kNoticeMessageName[]  = "Quibra Library Notice";

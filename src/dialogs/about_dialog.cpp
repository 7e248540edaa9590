// The About box and the About command.
#include "about_dialog.h"

#include "../commands/center_dialog.h"
#include "../commands/command_frame.h"
#include "../commands/dialog_items.h"
#include "../commands/quibra_exports.h"
#include "../resources/resource.h"
#include "../shared/module_function.h"
#include "../shared/shared_block.h"
#include "../shared/text.h"

namespace {

// The library's strings are US English in code page 1252.
constexpr char kStringBlock[] = "\\StringFileInfo\\040904e4\\";
constexpr int  kFirstVersionField = IDC_ABOUT_PRODUCT_NAME;
constexpr int  kLastVersionField  = IDC_ABOUT_COMMENTS;

// The version functions live in VERSION.DLL, which the library loads only
// while the About box reads its strings: no program loads that DLL for the
// library's sake otherwise. Taken from the system folder alone, never from
// beside the program that the box opens in.
constexpr char kVersionLibrary[] = "version.dll";

// The keys that work in every program, and beside them what each does.
constexpr char kKeys[]    = "Alt+CapsLock\nAlt+`\nAlt+0\nAlt+1 to Alt+9";
constexpr char kKeyWork[] = "Hide or show all windows\nUnhide windows\nWindow placements\nApply a placement";

// Room for the version data that the version functions read from the
// library's file: its version resource, about 1 KB, and as much again for
// their own use.
constexpr DWORD kVersionDataBuffer = 4096;

struct VersionFunctions {
    decltype(&GetFileVersionInfoSizeA) infoSize;
    decltype(&GetFileVersionInfoA)     info;
    decltype(&VerQueryValueA)          queryValue;
};

// Replaces each field's key name with the key's value, where there is one.
void ShowVersionStrings(HWND dialog, const VersionFunctions& version, const void* versionData)
{
    constexpr int kPrefixLength = sizeof(kStringBlock) - 1;
    char query[kTextBuffer];
    lstrcpynA(query, kStringBlock, sizeof(kStringBlock));
    for (int id = kFirstVersionField; id <= kLastVersionField; ++id) {
        // The field's text, the key's name, follows the block's prefix.
        if (GetDlgItemTextA(dialog, id, query + kPrefixLength, kTextBuffer - kPrefixLength) == 0)
            continue;
        void* value = nullptr;
        UINT length = 0;
        if (version.queryValue(versionData, query, &value, &length) && length != 0 && value != nullptr) {
            char text[kTextBuffer];
            const UINT count = length < static_cast<UINT>(kTextCount) ? length + 1 : kTextBuffer;
            lstrcpynA(text, static_cast<const char*>(value), static_cast<int>(count));
            SetDlgItemTextA(dialog, id, text);
        }
    }
}

// Reads the version resource of the library's file and shows its strings.
void ReadVersionStrings(HWND dialog, const VersionFunctions& version)
{
    // A path cut short by the buffer would name another file.
    char path[kTextBuffer];
    const DWORD pathLength = GetModuleFileNameA(moduleHandle, path, kTextBuffer);
    if (pathLength == 0 || pathLength >= static_cast<DWORD>(kTextBuffer))
        return;
    DWORD handle = 0;
    const DWORD size = version.infoSize(path, &handle);
    if (size == 0 || size > kVersionDataBuffer)
        return;
    alignas(DWORD) BYTE versionData[kVersionDataBuffer];
    if (version.info(path, handle, size, versionData))
        ShowVersionStrings(dialog, version, versionData);
}

INT_PTR OnInitAbout(HWND dialog)
{
    CenterDialog(dialog, GetDesktopWindow());
    SetDlgItemTextA(dialog, IDC_ABOUT_KEYS, kKeys);
    SetDlgItemTextA(dialog, IDC_ABOUT_KEY_WORK, kKeyWork);
    HMODULE library = LoadSystemLibrary(kVersionLibrary);
    if (library == nullptr)
        return TRUE;
    const VersionFunctions version = {
        ModuleFunction<decltype(VersionFunctions::infoSize)>(library, "GetFileVersionInfoSizeA"),
        ModuleFunction<decltype(VersionFunctions::info)>(library, "GetFileVersionInfoA"),
        ModuleFunction<decltype(VersionFunctions::queryValue)>(library, "VerQueryValueA"),
    };
    if (version.infoSize != nullptr && version.info != nullptr && version.queryValue != nullptr)
        ReadVersionStrings(dialog, version);
    FreeLibrary(library);
    return TRUE;
}

INT_PTR OnAboutClose(HWND dialog)
{
    return EndWith(dialog, 1);
}

}  // namespace

INT_PTR CALLBACK AboutDialog(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        return OnInitAbout(dialog);
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDOK:
        case IDCANCEL:
            return OnAboutClose(dialog);
        }
        break;
    }
    return FALSE;
}

INT WINAPI About()
{
    return static_cast<INT>(RunDialogCommand(IDD_ABOUT, WindowFromWord(sharedBlock->hostWindow),
                                             AboutDialog, SaveAfter::Never, kAboutBusy));
}

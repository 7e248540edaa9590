// The About box and the About command.
#include "about_dialog.h"

#include "../commands/center_dialog.h"
#include "../commands/command_frame.h"
#include "../commands/quibra_exports.h"
#include "../resources/resource.h"
#include "../shared/shared_block.h"
#include "../shared/text.h"

namespace {

// The library's strings are US English in code page 1252.
constexpr char kStringBlock[] = "\\StringFileInfo\\040904e4\\";
constexpr int  kFirstVersionField = IDC_ABOUT_PRODUCT_NAME;
constexpr int  kLastVersionField  = IDC_ABOUT_COMMENTS;

// Replaces each field's key name with the key's value, where there is one.
void ShowVersionStrings(HWND dialog, const void* versionData)
{
    char query[kTextBuffer] = "";
    lstrcpynA(query, kStringBlock, kTextBuffer);
    const int prefixLength = lstrlenA(query);
    for (int id = kFirstVersionField; id <= kLastVersionField; ++id) {
        char key[kTextBuffer] = "";
        GetDlgItemTextA(dialog, id, key, kTextBuffer);
        // Every query starts again from the block's prefix.
        lstrcpynA(query + prefixLength, key, kTextBuffer - prefixLength);
        void* value = nullptr;
        UINT length = 0;
        if (VerQueryValueA(versionData, query, &value, &length) && length != 0 && value != nullptr) {
            char text[kTextBuffer] = "";
            const UINT count = length < static_cast<UINT>(kTextCount) ? length + 1 : kTextBuffer;
            lstrcpynA(text, static_cast<const char*>(value), static_cast<int>(count));
            SetDlgItemTextA(dialog, id, text);
        }
    }
}

INT_PTR OnInitAbout(HWND dialog)
{
    CenterDialog(dialog, GetDesktopWindow());
    // A path cut short by the buffer would name another file.
    char path[kTextBuffer] = "";
    const DWORD pathLength = GetModuleFileNameA(moduleHandle, path, kTextBuffer);
    if (pathLength == 0 || pathLength >= static_cast<DWORD>(kTextBuffer))
        return TRUE;
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSizeA(path, &handle);
    if (size == 0)
        return TRUE;
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size);
    if (memory == nullptr)
        return TRUE;
    void* versionData = GlobalLock(memory);
    if (versionData != nullptr) {
        if (GetFileVersionInfoA(path, handle, size, versionData))
            ShowVersionStrings(dialog, versionData);
        GlobalUnlock(memory);
    }
    GlobalFree(memory);
    return TRUE;
}

INT_PTR OnAboutClose(HWND dialog)
{
    EndDialog(dialog, 1);
    return TRUE;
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

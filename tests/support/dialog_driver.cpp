#include "dialog_driver.h"

#include <stdio.h>
#include <thread>

#include "helper_process.h"

namespace {

constexpr DWORD kPollMs = 20;
constexpr int kMessageBoxTextId = 0xFFFF;

struct DialogSearch {
    const std::string* caption;
    HWND found;
};

BOOL CALLBACK FindDialog(HWND window, LPARAM context)
{
    DialogSearch& search = *reinterpret_cast<DialogSearch*>(context);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    char className[64] = "";
    GetClassNameA(window, className, sizeof(className));
    if (process == GetCurrentProcessId() && IsWindowVisible(window) && lstrcmpA(className, "#32770") == 0
        && Text(window) == *search.caption) {
        search.found = window;
        return FALSE;
    }
    return TRUE;
}

}  // namespace

void RunWithDriver(const std::function<void()>& command, const std::function<void()>& drive)
{
    std::thread runner(command);
    drive();
    runner.join();
}

HWND WaitForDialog(const std::string& caption, DWORD timeoutMs)
{
    const DWORD start = GetTickCount();
    do {
        DialogSearch search = {&caption, nullptr};
        EnumWindows(FindDialog, reinterpret_cast<LPARAM>(&search));
        if (search.found != nullptr)
            return search.found;
        Sleep(kPollMs);
    } while (GetTickCount() - start < timeoutMs);
    return nullptr;
}

HWND FindTopLevel(DWORD processId, const char* className, const char* caption, bool shownOnly)
{
    for (HWND w = FindWindowExA(nullptr, nullptr, className, nullptr); w != nullptr;
         w = FindWindowExA(nullptr, w, className, nullptr)) {
        DWORD owner = 0;
        GetWindowThreadProcessId(w, &owner);
        if (owner == processId && (!shownOnly || IsWindowVisible(w)) && (caption == nullptr || Text(w) == caption))
            return w;
    }
    return nullptr;
}

HWND WaitForTopLevel(DWORD processId, const char* className, const char* caption, DWORD timeoutMs)
{
    const DWORD start = GetTickCount();
    do {
        if (HWND found = FindTopLevel(processId, className, caption, true))
            return found;
        Sleep(kPollMs);
    } while (GetTickCount() - start < timeoutMs);
    return nullptr;
}

HWND WaitForDialogOf(DWORD processId, int controlId, DWORD timeoutMs)
{
    const DWORD start = GetTickCount();
    do {
        for (HWND w = FindWindowExA(nullptr, nullptr, "#32770", nullptr); w != nullptr;
             w = FindWindowExA(nullptr, w, "#32770", nullptr)) {
            DWORD owner = 0;
            GetWindowThreadProcessId(w, &owner);
            if (owner == processId && IsWindowVisible(w) && GetDlgItem(w, controlId) != nullptr)
                return w;
        }
        Sleep(kPollMs);
    } while (GetTickCount() - start < timeoutMs);
    return nullptr;
}

bool WaitUntilClosed(HWND dialog, DWORD timeoutMs)
{
    const DWORD start = GetTickCount();
    while (IsWindow(dialog)) {
        if (GetTickCount() - start >= timeoutMs)
            return false;
        Sleep(kPollMs);
    }
    return true;
}

std::string Text(HWND window)
{
    char text[1024] = "";
    SendMessageA(window, WM_GETTEXT, sizeof(text), reinterpret_cast<LPARAM>(text));
    return text;
}

std::string ControlText(HWND dialog, int id)
{
    return Text(GetDlgItem(dialog, id));
}

bool IsEnabled(HWND dialog, int id)
{
    return IsWindowEnabled(GetDlgItem(dialog, id)) != FALSE;
}

bool IsDefaultButton(HWND dialog, int id)
{
    const LONG style = GetWindowLongA(GetDlgItem(dialog, id), GWL_STYLE);
    return (style & 0x0F) == BS_DEFPUSHBUTTON;
}

HWND Focused(HWND dialog)
{
    GUITHREADINFO info = {};
    info.cbSize = sizeof(info);
    GetGUIThreadInfo(GetWindowThreadProcessId(dialog, nullptr), &info);
    return info.hwndFocus;
}

void Click(HWND dialog, int id)
{
    PostMessageA(GetDlgItem(dialog, id), BM_CLICK, 0, 0);
}

void Type(HWND dialog, int id, const std::string& text)
{
    SendMessageA(GetDlgItem(dialog, id), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

namespace {

// The texts of a list box's rows or a combo box's items, by their messages.
std::vector<std::string> ItemTexts(HWND control, UINT countMessage, UINT lengthMessage, UINT textMessage)
{
    std::vector<std::string> items;
    const LRESULT count = SendMessageA(control, countMessage, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        const LRESULT length = SendMessageA(control, lengthMessage, i, 0);
        std::string item(static_cast<size_t>(length > 0 ? length : 0) + 1, '\0');
        SendMessageA(control, textMessage, i, reinterpret_cast<LPARAM>(&item[0]));
        item.resize(static_cast<size_t>(length > 0 ? length : 0));
        items.push_back(item);
    }
    return items;
}

}  // namespace

std::vector<std::string> ListItems(HWND dialog, int id)
{
    return ItemTexts(GetDlgItem(dialog, id), LB_GETCOUNT, LB_GETTEXTLEN, LB_GETTEXT);
}

int FindListItem(HWND dialog, int id, const std::string& text)
{
    const LRESULT row = SendDlgItemMessageA(dialog, id, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                            reinterpret_cast<LPARAM>(text.c_str()));
    return row == LB_ERR ? -1 : static_cast<int>(row);
}

std::vector<std::string> ComboItems(HWND dialog, int id)
{
    return ItemTexts(GetDlgItem(dialog, id), CB_GETCOUNT, CB_GETLBTEXTLEN, CB_GETLBTEXT);
}

void SelectListItem(HWND dialog, int id, int index, bool selected)
{
    SendMessageA(GetDlgItem(dialog, id), LB_SETSEL, selected, index);
}

std::vector<int> SelectedListItems(HWND dialog, int id)
{
    HWND list = GetDlgItem(dialog, id);
    std::vector<int> selected;
    const LRESULT count = SendMessageA(list, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        if (SendMessageA(list, LB_GETSEL, i, 0) > 0)
            selected.push_back(static_cast<int>(i));
    }
    return selected;
}

std::string AnswerMessageBox(const std::string& caption, int button, DWORD timeoutMs)
{
    HWND box = WaitForDialog(caption, timeoutMs);
    if (box == nullptr)
        return "";
    const std::string text = ControlText(box, kMessageBoxTextId);
    Click(box, button);
    WaitUntilClosed(box);
    return text;
}

void SaveScreenshot(HWND window, const std::string& name)
{
    RECT r;
    GetWindowRect(window, &r);
    SaveScreenshot(r, name);
}

void SaveScreenshot(const RECT& r, const std::string& name)
{
    const int width = r.right - r.left;
    const int height = r.bottom - r.top;
    if (width <= 0 || height <= 0)
        return;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, r.left, r.top, SRCCOPY);
    GdiFlush();

    char folder[MAX_PATH] = "";
    if (GetEnvironmentVariableA("QUIBRA_SCREENSHOTS", folder, MAX_PATH) == 0)
        lstrcpynA(folder, (ProgramDirectory() + "..\\screenshots").c_str(), MAX_PATH);
    CreateDirectoryA(folder, nullptr);
    const std::string path = std::string(folder) + "\\" + name + ".bmp";
    // Written aside, then put in place whole: programs that run side by
    // side (a suite of each bitness) take pictures of the same name.
    const std::string written = path + "." + std::to_string(GetCurrentProcessId());
    const DWORD stride = ((static_cast<DWORD>(width) * 3 + 3) & ~3u);
    const DWORD imageSize = stride * static_cast<DWORD>(height);
    BITMAPFILEHEADER file = {};
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof(file) + sizeof(info.bmiHeader);
    file.bfSize = file.bfOffBits + imageSize;
    if (FILE* out = fopen(written.c_str(), "wb")) {
        fwrite(&file, sizeof(file), 1, out);
        fwrite(&info.bmiHeader, sizeof(info.bmiHeader), 1, out);
        fwrite(bits, imageSize, 1, out);
        fclose(out);
        MoveFileExA(written.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING);
    }
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
}

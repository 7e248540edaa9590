// Quibra.exe: the host program. Its main window (class "Quibra") is handed to
// the library at start; the library is closed when the window goes.
#include <windows.h>

#include "library_binding.h"
#include "shared/fixed_texts.h"

namespace {

constexpr char kDefaultProfile[] = "Default";
constexpr char kWindowTitle[]    = "Quibra";

QuibraLibrary library;

LRESULT OnPaint(HWND window)
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    RECT area;
    GetClientRect(window, &area);
    const char* text = library.GetActive() ? "Windows are hidden. Alt+CapsLock brings them back."
                                           : "Quibra is running.";
    SetBkMode(dc, TRANSPARENT);
    SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    DrawTextA(dc, text, -1, &area, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    EndPaint(window, &paint);
    return 0;
}

LRESULT CALLBACK MainWindow(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT:
        return OnPaint(window);
    case WM_DESTROY:
        library.CloseQuibraDLL();
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

HWND CreateMainWindow(HINSTANCE instance)
{
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc   = MainWindow;
    windowClass.hInstance     = instance;
    windowClass.hIcon         = LoadIconA(nullptr, MAKEINTRESOURCEA(32512));
    windowClass.hCursor       = LoadCursorA(nullptr, MAKEINTRESOURCEA(32512));
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = kHostClassName;
    if (!RegisterClassA(&windowClass))
        return nullptr;
    return CreateWindowExA(0, kHostClassName, kWindowTitle, WS_OVERLAPPEDWINDOW,
                           CW_USEDEFAULT, CW_USEDEFAULT, 420, 200, nullptr, nullptr, instance, nullptr);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand)
{
    if (!LoadQuibraLibrary(library)) {
        MessageBoxA(nullptr, "QUIBRA.DLL is missing or damaged. Reinstall Quibra.", kWindowTitle,
                    MB_OK | MB_ICONERROR);
        return 1;
    }
    HWND window = CreateMainWindow(instance);
    if (window == nullptr)
        return 1;
    library.InitQuibraDLL(window, kDefaultProfile, kDefaultProfile);
    ShowWindow(window, showCommand);
    UpdateWindow(window);

    // The hooks of 64-bit programs run on this thread: keep pumping always.
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    FreeQuibraLibrary(library);
    return static_cast<int>(message.wParam);
}

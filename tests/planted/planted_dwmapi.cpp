// A dwmapi.dll as one might be planted beside a program: it answers that
// every window is cloaked, so a library that loaded it instead of the
// system's would leave every window alone.
#include <windows.h>
#include <dwmapi.h>

extern "C" HRESULT WINAPI DwmGetWindowAttribute(HWND, DWORD attribute, void* value, DWORD size)
{
    if (attribute != DWMWA_CLOAKED || size != sizeof(DWORD))
        return E_INVALIDARG;
    *static_cast<DWORD*>(value) = DWM_CLOAKED_SHELL;
    return S_OK;
}

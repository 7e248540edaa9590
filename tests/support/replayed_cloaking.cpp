#include "replayed_cloaking.h"

#include <dwmapi.h>

#include <map>
#include <mutex>

#include "import_slot.h"
#include "library.h"
#include "virtual_desktops/stand_in_desktops.h"

namespace {

using GetAttributeFunction = decltype(&DwmGetWindowAttribute);

std::mutex replayLock;
std::map<HWND, DWORD> replayed;
GetAttributeFunction systemGetAttribute = nullptr;
std::string boundFrom;
decltype(&GetProcAddress) systemGetProcAddress = nullptr;

std::string ModuleFile(HMODULE module)
{
    char path[MAX_PATH] = "";
    GetModuleFileNameA(module, path, MAX_PATH);
    return path;
}

HRESULT WINAPI ReplayedGetAttribute(HWND window, DWORD attribute, void* value, DWORD size)
{
    if (attribute == DWMWA_CLOAKED && size == sizeof(DWORD)) {
        const std::lock_guard<std::mutex> hold(replayLock);
        const auto found = replayed.find(window);
        if (found != replayed.end()) {
            *static_cast<DWORD*>(value) = found->second;
            return S_OK;
        }
    }
    // The windows of the person's other desktops, where the tests' stand-in
    // keeps them.
    if (attribute == DWMWA_CLOAKED && size == sizeof(DWORD)) {
        const DWORD cloaked = DesktopCloaking(window);
        if (cloaked != 0) {
            *static_cast<DWORD*>(value) = cloaked;
            return S_OK;
        }
    }
    return systemGetAttribute != nullptr ? systemGetAttribute(window, attribute, value, size) : E_NOTIMPL;
}

FARPROC WINAPI LibraryGetProcAddress(HMODULE module, LPCSTR name)
{
    const FARPROC found = systemGetProcAddress(module, name);
    if (IS_INTRESOURCE(name) || lstrcmpA(name, "DwmGetWindowAttribute") != 0 || found == nullptr)
        return found;
    const std::lock_guard<std::mutex> hold(replayLock);
    systemGetAttribute = reinterpret_cast<GetAttributeFunction>(reinterpret_cast<void*>(found));
    boundFrom = ModuleFile(module);
    return reinterpret_cast<FARPROC>(reinterpret_cast<void*>(&ReplayedGetAttribute));
}

// Once per process, for the library's whole life in it.
void StandBehindTheLibrary()
{
    if (systemGetProcAddress != nullptr)
        return;
    ULONG_PTR* slot = ImportSlot(Library().module, "kernel32.dll", "GetProcAddress");
    ULONG_PTR held = 0;
    if (slot != nullptr && ReplaceImport(slot, reinterpret_cast<ULONG_PTR>(&LibraryGetProcAddress), &held))
        systemGetProcAddress = reinterpret_cast<decltype(&GetProcAddress)>(held);
}

}  // namespace

ReplayedCloaking::ReplayedCloaking(const std::vector<std::pair<HWND, DWORD>>& cloaked) : cloaked_(cloaked)
{
    StandBehindTheLibrary();
    const std::lock_guard<std::mutex> hold(replayLock);
    replayed.insert(cloaked.begin(), cloaked.end());
}

ReplayedCloaking::~ReplayedCloaking()
{
    // Only this replay's windows: another may live beside it.
    const std::lock_guard<std::mutex> hold(replayLock);
    for (const auto& row : cloaked_)
        replayed.erase(row.first);
}

std::string ReplayedCloaking::BoundFrom()
{
    const std::lock_guard<std::mutex> hold(replayLock);
    return boundFrom;
}

std::string SystemDllFolder()
{
    // kernel32.dll is always the system's own, whichever folder that is for
    // this process's bitness.
    const std::string kernel = ModuleFile(GetModuleHandleA("kernel32.dll"));
    return kernel.substr(0, kernel.find_last_of('\\') + 1);
}

#include "import_slot.h"

ULONG_PTR* ImportSlot(HMODULE image, const char* dll, const char* function)
{
    auto* base = reinterpret_cast<BYTE*>(image);
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const DWORD imports = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
    for (auto* module = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + imports); module->Name != 0; ++module) {
        if (lstrcmpiA(reinterpret_cast<const char*>(base + module->Name), dll) != 0
            || module->OriginalFirstThunk == 0)
            continue;
        auto* names = reinterpret_cast<IMAGE_THUNK_DATA*>(base + module->OriginalFirstThunk);
        auto* slots = reinterpret_cast<ULONG_PTR*>(base + module->FirstThunk);
        for (int i = 0; names[i].u1.AddressOfData != 0; ++i) {
            if (IMAGE_SNAP_BY_ORDINAL(names[i].u1.Ordinal))
                continue;
            const auto* byName = reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + names[i].u1.AddressOfData);
            if (lstrcmpA(reinterpret_cast<const char*>(byName->Name), function) == 0)
                return &slots[i];
        }
    }
    return nullptr;
}

bool ReplaceImport(ULONG_PTR* slot, ULONG_PTR value, ULONG_PTR* held)
{
    DWORD protection = 0;
    if (!VirtualProtect(slot, sizeof(*slot), PAGE_READWRITE, &protection))
        return false;
    if (held != nullptr)
        *held = *slot;
    *slot = value;
    VirtualProtect(slot, sizeof(*slot), protection, &protection);
    return true;
}

namespace {

decltype(&GetProcAddress) heldGetProcAddress = nullptr;
decltype(&LoadLibraryExW) platformLoadLibraryExW = nullptr;
void (*onLoaded)(HMODULE) = nullptr;

HMODULE WINAPI WatchedLoadLibraryExW(LPCWSTR file, HANDLE reserved, DWORD flags)
{
    const HMODULE module = platformLoadLibraryExW(file, reserved, flags);
    if (module != nullptr)
        onLoaded(module);
    return module;
}

FARPROC WINAPI WatchedGetProcAddress(HMODULE module, LPCSTR name)
{
    const FARPROC found = heldGetProcAddress(module, name);
    if (found == nullptr || IS_INTRESOURCE(name) || lstrcmpA(name, "LoadLibraryExW") != 0)
        return found;
    platformLoadLibraryExW = reinterpret_cast<decltype(&LoadLibraryExW)>(reinterpret_cast<void*>(found));
    return reinterpret_cast<FARPROC>(reinterpret_cast<void*>(&WatchedLoadLibraryExW));
}

}  // namespace

bool WatchRunTimeLoads(HMODULE image, void (*loaded)(HMODULE module))
{
    if (onLoaded != nullptr)
        return true;
    ULONG_PTR* slot = ImportSlot(image, "kernel32.dll", "GetProcAddress");
    if (slot == nullptr)
        return false;
    // In place before the slot leads to the double.
    heldGetProcAddress = reinterpret_cast<decltype(&GetProcAddress)>(*slot);
    onLoaded = loaded;
    if (ReplaceImport(slot, reinterpret_cast<ULONG_PTR>(&WatchedGetProcAddress)))
        return true;
    onLoaded = nullptr;
    return false;
}

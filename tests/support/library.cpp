#include "library.h"

#include <string>

#include "helper_process.h"
#include "shared/fixed_texts.h"

namespace {

template <typename Function>
void Bind(HMODULE module, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

}  // namespace

const LoadedLibrary& Library()
{
    static LoadedLibrary library;
    if (library.module == nullptr) {
        library.module = LoadLibraryA((ProgramDirectory() + kLibraryFile).c_str());
        Bind(library.module, "InitQuibraDLL", library.InitQuibraDLL);
        Bind(library.module, "CloseQuibraDLL", library.CloseQuibraDLL);
        Bind(library.module, "GetActive", library.GetActive);
        Bind(library.module, "GetFilter", library.GetFilter);
        Bind(library.module, "GetMinimi", library.GetMinimi);
        Bind(library.module, "GetWorkin", library.GetWorkin);
        Bind(library.module, "InitCompanionHooks", library.InitCompanionHooks);
        Bind(library.module, "CloseCompanionHooks", library.CloseCompanionHooks);
        Bind(library.module, "TakeOverQuibraDLL", library.TakeOverQuibraDLL);
        Bind(library.module, "ReadPlacements", library.ReadPlacements);
        Bind(library.module, "WritePlacements", library.WritePlacements);
        Bind(library.module, "LoadProfileSettings", library.LoadProfileSettings);
    }
    return library;
}

HMODULE ManagerModuleData()
{
    static HMODULE module = nullptr;
    if (module == nullptr) {
        wchar_t path[MAX_PATH] = L"";
        GetModuleFileNameW(Library().module, path, MAX_PATH);
        std::wstring file = path;
        file.resize(file.find_last_of(L'\\') + 1);
        file += kManagerFile;
        module = LoadLibraryExW(file.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    }
    return module;
}

FARPROC Export(const char* name)
{
    return GetProcAddress(Library().module, name);
}

FARPROC Export(int ordinal)
{
    return GetProcAddress(Library().module, MAKEINTRESOURCEA(ordinal));
}

HWND HostWindow()
{
    static HWND window = nullptr;
    if (window == nullptr) {
        WNDCLASSA windowClass = {};
        windowClass.lpfnWndProc = DefWindowProcA;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.lpszClassName = kHostClassName;
        RegisterClassA(&windowClass);
        window = CreateWindowExA(0, kHostClassName, "Quibra test host", WS_OVERLAPPEDWINDOW, 0, 0, 200,
                                 100, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    }
    return window;
}

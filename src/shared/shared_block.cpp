// Attach and detach: map the shared block into this process, and unmap it.
#include "shared_block.h"

#include "fixed_texts.h"

SharedBlock* sharedBlock   = nullptr;
HINSTANCE    moduleHandle  = nullptr;
HANDLE       mappingHandle = nullptr;

BOOL AttachSharedBlock(HINSTANCE module)
{
    // The first process creates the mapping; every later one opens the same
    // mapping, with its content, by name.
    mappingHandle = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE,
                                       0, kSharedBlockSize, kMappingName);
    if (mappingHandle == nullptr)
        return FALSE;
    void* view = MapViewOfFile(mappingHandle, FILE_MAP_WRITE, 0, 0, 0);
    if (view == nullptr) {
        CloseHandle(mappingHandle);
        mappingHandle = nullptr;
        return FALSE;
    }
    sharedBlock  = static_cast<SharedBlock*>(view);
    moduleHandle = module;
    return TRUE;
}

void DetachSharedBlock()
{
    if (sharedBlock != nullptr)
        UnmapViewOfFile(sharedBlock);
    if (mappingHandle != nullptr)
        CloseHandle(mappingHandle);
    sharedBlock   = nullptr;
    mappingHandle = nullptr;
}

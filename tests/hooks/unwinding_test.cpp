// An x86-64 frame is unwound by the tables of its image, a hook procedure's
// as any other: the system's handler around every hook call, a debugger and
// a crash report all walk through the library's frames by them. Here a call
// that a hook procedure makes walks the stack back to the test, as the
// system's unwinder does, and then raises an exception that unwinds through
// the procedure to the test. The 32-bit library has no such tables, and
// needs none: a 32-bit exception unwinds by the chain of handlers on the
// stack, where its frames have none.
#include "running_library.h"

#include "support/import_slot.h"

namespace {

#if defined(_WIN64)

// The call-window-procedure hook as InitQuibraDLL installs it.
HOOKPROC callWndHook = nullptr;
ULONG_PTR installHook = 0;

HHOOK WINAPI NoteHook(int type, HOOKPROC procedure, HINSTANCE module, DWORD thread)
{
    if (type == WH_CALLWNDPROC)
        callWndHook = procedure;
    return reinterpret_cast<decltype(&SetWindowsHookExA)>(installHook)(type, procedure, module, thread);
}

bool InImage(HMODULE image, DWORD64 address)
{
    const auto base = reinterpret_cast<DWORD64>(image);
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(image);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    return address >= base && address < base + nt->OptionalHeader.SizeOfImage;
}

// What the walk from inside the hook procedure met.
struct Walk {
    int  libraryFrames = 0;
    bool everyLibraryFrameDescribed = true;
    bool backInTest = false;
};

// Walks from its caller out, frame by frame as the system's unwinder does,
// until it has passed the library's frames and is back in the test program.
__attribute__((noinline)) Walk WalkOut()
{
    Walk walk;
    CONTEXT context = {};
    RtlCaptureContext(&context);
    constexpr int kMostFrames = 32;
    for (int depth = 0; depth < kMostFrames && context.Rip != 0; ++depth) {
        DWORD64 imageBase = 0;
        PRUNTIME_FUNCTION function = RtlLookupFunctionEntry(context.Rip, &imageBase, nullptr);
        if (InImage(Library().module, context.Rip)) {
            ++walk.libraryFrames;
            if (function == nullptr) {
                walk.everyLibraryFrameDescribed = false;
                break;
            }
        } else if (walk.libraryFrames > 0 && InImage(GetModuleHandleA(nullptr), context.Rip)) {
            walk.backInTest = true;
            break;
        }
        if (function == nullptr) {
            // A function that has no frame of its own: its return address is on top.
            context.Rip = *reinterpret_cast<const DWORD64*>(context.Rsp);
            context.Rsp += sizeof(DWORD64);
            continue;
        }
        void* handlerData = nullptr;
        DWORD64 frame = 0;
        RtlVirtualUnwind(UNW_FLAG_NHANDLER, imageBase, context.Rip, function, &context, &handlerData, &frame,
                         nullptr);
    }
    return walk;
}

// Asked for the class name of `raisingWindow`, it walks out, and raises an
// exception if the walk came back.
struct Raised {};
HWND raisingWindow = nullptr;
ULONG_PTR readClassName = 0;
Walk walked;

int WINAPI WalkAndRaise(HWND window, LPSTR name, int size)
{
    if (window != raisingWindow)
        return reinterpret_cast<decltype(&GetClassNameA)>(readClassName)(window, name, size);
    walked = WalkOut();
    if (walked.backInTest)
        throw Raised();
    return 0;
}

class UnwindingTest : public RunningLibrary {
protected:
    void SetUp() override
    {
        ULONG_PTR* slot = ImportSlot(Library().module, "user32.dll", "SetWindowsHookExA");
        ASSERT_NE(slot, nullptr);
        ASSERT_TRUE(ReplaceImport(slot, reinterpret_cast<ULONG_PTR>(&NoteHook), &installHook));
        RunningLibrary::SetUp();
        ReplaceImport(slot, installHook);
    }
};

TEST_F(UnwindingTest, TheFramesOfAHookProcedureUnwindToItsCaller)
{
    ASSERT_NE(callWndHook, nullptr);
    raisingWindow = CreateWindowA("STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(raisingWindow, nullptr);
    ULONG_PTR* slot = ImportSlot(Library().module, "user32.dll", "GetClassNameA");
    ASSERT_NE(slot, nullptr);
    ASSERT_TRUE(ReplaceImport(slot, reinterpret_cast<ULONG_PTR>(&WalkAndRaise), &readClassName));
    // A retitled window: the hook asks for its class, to place it again if
    // it is an Explorer window.
    char title[] = "Retitled";
    CWPSTRUCT sent = {reinterpret_cast<LPARAM>(title), 0, WM_SETTEXT, raisingWindow};
    bool caught = false;
    try {
        callWndHook(HC_ACTION, 0, reinterpret_cast<LPARAM>(&sent));
    } catch (const Raised&) {
        caught = true;
    }
    ReplaceImport(slot, readClassName);
    DestroyWindow(raisingWindow);
    EXPECT_GE(walked.libraryFrames, 1);
    EXPECT_TRUE(walked.everyLibraryFrameDescribed) << "a frame of the library has no unwind data";
    EXPECT_TRUE(walked.backInTest) << "the library's frames do not unwind to the test";
    EXPECT_TRUE(caught);
}

#endif

}  // namespace

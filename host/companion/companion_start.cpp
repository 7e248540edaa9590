// The process entry of a companion built without a C runtime (the ARM64
// build: its toolchain here has none, and the companion needs none): what a
// runtime's start-up does for WinMain, and no more. WinMain's command line
// begins after the program's own name, as a runtime passes it.
#include <windows.h>

namespace {

LPSTR ArgumentsAfterProgram(LPSTR line)
{
    bool quoted = false;
    while (*line != '\0' && (quoted || (*line != ' ' && *line != '\t'))) {
        if (*line == '"')
            quoted = !quoted;
        ++line;
    }
    while (*line == ' ' || *line == '\t')
        ++line;
    return line;
}

}  // namespace

extern "C" void CompanionStart()
{
    const int code = WinMain(GetModuleHandleA(nullptr), nullptr, ArgumentsAfterProgram(GetCommandLineA()),
                             SW_SHOWDEFAULT);
    ExitProcess(static_cast<UINT>(code));
}

#include "keyboard.h"

namespace {

// Under Wine, the thread of a window that has just come to the foreground
// takes the foreground in, sets the X server's focus on its window, and on
// the X server's answer makes the modifier keys what the X server says they
// are: an Alt pressed through SendInput before then is released again. Two
// round trips to that thread, a moment apart, see it through both.
void LetTheForegroundSettle()
{
    constexpr UINT kRoundTripMs = 2000;
    for (int trip = 0; trip < 2; ++trip) {
        if (HWND foreground = GetForegroundWindow())
            SendMessageTimeoutA(foreground, WM_NULL, 0, 0, SMTO_NORMAL, kRoundTripMs, nullptr);
        if (trip == 0)
            Sleep(20);
    }
}

}  // namespace

void SendStrokes(const std::vector<Stroke>& strokes)
{
    LetTheForegroundSettle();
    std::vector<INPUT> inputs(strokes.size());
    for (size_t i = 0; i < strokes.size(); ++i) {
        inputs[i].type = INPUT_KEYBOARD;
        inputs[i].ki.wVk = strokes[i].vk;
        inputs[i].ki.wScan = static_cast<WORD>(MapVirtualKeyA(strokes[i].vk, 0));
        inputs[i].ki.dwFlags = strokes[i].up ? KEYEVENTF_KEYUP : 0;
    }
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

void SendAltChord(WORD vk)
{
    SendStrokes({{VK_MENU, false}, {vk, false}, {vk, true}, {VK_MENU, true}});
}

bool RunXdotool(const std::string& arguments)
{
    // Wine starts Unix programs by their path on drive Z:.
    std::string command = "Z:\\usr\\bin\\xdotool " + arguments;
    STARTUPINFOA startup = {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process = {};
    if (!CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process))
        return false;
    // A Unix program's end is not reported like a Windows program's: the
    // caller waits for what the keys do instead.
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    return true;
}

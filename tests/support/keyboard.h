// Typing as a person types: key presses and releases through SendInput, or
// through the X server with xdotool where the tests run under Wine.
#pragma once

#include <windows.h>
#include <string>
#include <vector>

struct Stroke {
    WORD vk;
    bool up;
};

// Sends the strokes in one SendInput call, once the foreground window's
// thread has taken its activation in.
void SendStrokes(const std::vector<Stroke>& strokes);
// Alt+key: Alt down, key down, key up, Alt up.
void SendAltChord(WORD vk);
// Starts `xdotool ARGUMENTS` on the X display the session runs on; false
// when it cannot be started.
bool RunXdotool(const std::string& arguments);

// Hot keys in words.
#include "hot_key_text.h"

#include <commctrl.h>
#include <stdio.h>
#include <stdlib.h>

#include "../base/host_text.h"
#include "../base/layout_texts.h"

namespace {

constexpr int kCodeBuffer = 8;

struct ModifierWord {
    const char* word;
    BYTE        flag;
};
constexpr ModifierWord kModifiers[] = {
    {kCtrlWord, HOTKEYF_CONTROL},
    {kShiftWord, HOTKEYF_SHIFT},
    {kAltWord, HOTKEYF_ALT},
};

struct KeyName {
    const char* name;
    BYTE        key;
    bool        extended;
};
constexpr KeyName kKeyNames[] = {
    {"F1", VK_F1, false},         {"F2", VK_F2, false},         {"F3", VK_F3, false},
    {"F4", VK_F4, false},         {"F5", VK_F5, false},         {"F6", VK_F6, false},
    {"F7", VK_F7, false},         {"F8", VK_F8, false},         {"F9", VK_F9, false},
    {"F10", VK_F10, false},       {"F11", VK_F11, false},       {"F12", VK_F12, false},
    {"F13", VK_F13, false},       {"F14", VK_F14, false},       {"F15", VK_F15, false},
    {"F16", VK_F16, false},       {"F17", VK_F17, false},       {"F18", VK_F18, false},
    {"F19", VK_F19, false},       {"F20", VK_F20, false},       {"F21", VK_F21, false},
    {"F22", VK_F22, false},       {"F23", VK_F23, false},       {"F24", VK_F24, false},
    {"Space", VK_SPACE, false},   {"Enter", VK_RETURN, false},  {"Tab", VK_TAB, false},
    {"Backspace", VK_BACK, false}, {"Pause", VK_PAUSE, false},  {"Scroll Lock", VK_SCROLL, false},
    {"Insert", VK_INSERT, true},  {"Delete", VK_DELETE, true},  {"Home", VK_HOME, true},
    {"End", VK_END, true},        {"Page Up", VK_PRIOR, true},  {"Page Down", VK_NEXT, true},
    {"Left", VK_LEFT, true},      {"Right", VK_RIGHT, true},    {"Up", VK_UP, true},
    {"Down", VK_DOWN, true},      {"Num 0", VK_NUMPAD0, false}, {"Num 1", VK_NUMPAD1, false},
    {"Num 2", VK_NUMPAD2, false}, {"Num 3", VK_NUMPAD3, false}, {"Num 4", VK_NUMPAD4, false},
    {"Num 5", VK_NUMPAD5, false}, {"Num 6", VK_NUMPAD6, false}, {"Num 7", VK_NUMPAD7, false},
    {"Num 8", VK_NUMPAD8, false}, {"Num 9", VK_NUMPAD9, false}, {"Num *", VK_MULTIPLY, false},
    {"Num +", VK_ADD, false},     {"Num -", VK_SUBTRACT, false}, {"Num .", VK_DECIMAL, false},
    {"Num /", VK_DIVIDE, true},
    // The library's own keys go with Alt; with other modifiers a layout may have them.
    {"CapsLock", VK_CAPITAL, false}, {"`", VK_OEM_3, false},
};

bool IsLetterOrDigit(BYTE key)
{
    return (key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9');
}

std::string KeyText(BYTE key)
{
    if (IsLetterOrDigit(key))
        return std::string(1, static_cast<char>(key));
    for (const KeyName& name : kKeyNames) {
        if (name.key == key)
            return name.name;
    }
    char code[kCodeBuffer];
    snprintf(code, sizeof(code), "0x%02X", key);
    return code;
}

// The key a word names, with the extended bit it has; false for none.
bool ReadKey(const std::string& word, WORD& key)
{
    if (word.size() == 1) {
        const char c = word[0] >= 'a' && word[0] <= 'z' ? static_cast<char>(word[0] - 'a' + 'A') : word[0];
        if (IsLetterOrDigit(static_cast<BYTE>(c))) {
            key = static_cast<BYTE>(c);
            return true;
        }
    }
    for (const KeyName& name : kKeyNames) {
        if (lstrcmpiA(name.name, word.c_str()) == 0) {
            key = static_cast<WORD>(name.key | (name.extended ? HOTKEYF_EXT << 8 : 0));
            return true;
        }
    }
    if (word.size() == 4 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X')) {
        char* end = nullptr;
        const unsigned long code = strtoul(word.c_str() + 2, &end, 16);
        if (*end == '\0' && code > 0 && code < 0xFF) {
            key = static_cast<WORD>(code);
            return true;
        }
    }
    return false;
}

}  // namespace

std::string HotKeyText(WORD hotKey)
{
    const BYTE modifiers = HIBYTE(hotKey);
    std::string text;
    for (const ModifierWord& modifier : kModifiers) {
        if (modifiers & modifier.flag)
            text += std::string(modifier.word) + kKeyJoin;
    }
    return text + KeyText(LOBYTE(hotKey));
}

bool ReadHotKeyText(const std::string& text, WORD& hotKey)
{
    // The key is after the last "+" but one that is the key itself ("Num +").
    size_t keyAt = text.rfind(kKeyJoin[0]);
    if (keyAt != std::string::npos && Trimmed(text.substr(keyAt + 1)).empty() && keyAt > 0)
        keyAt = text.rfind(kKeyJoin[0], keyAt - 1);
    const std::string keyWord = Trimmed(keyAt == std::string::npos ? text : text.substr(keyAt + 1));
    WORD key = 0;
    if (!ReadKey(keyWord, key))
        return false;
    BYTE modifiers = HIBYTE(key);
    size_t start = 0;
    while (keyAt != std::string::npos && start <= keyAt) {
        const size_t join = text.find(kKeyJoin[0], start);
        const std::string word = Trimmed(text.substr(start, join - start));
        bool known = false;
        for (const ModifierWord& modifier : kModifiers) {
            if (lstrcmpiA(modifier.word, word.c_str()) == 0 && (modifiers & modifier.flag) == 0) {
                modifiers |= modifier.flag;
                known = true;
            }
        }
        if (!known)
            return false;
        start = join + 1;
    }
    hotKey = MAKEWORD(LOBYTE(key), modifiers);
    return true;
}

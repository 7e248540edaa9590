#include "dialog_template.h"

#include <gtest/gtest.h>

#include "library.h"

namespace {

std::string WideToText(const WCHAR* text)
{
    char buffer[1024] = "";
    WideCharToMultiByte(1252, 0, text, -1, buffer, sizeof(buffer), nullptr, nullptr);
    return buffer;
}

// A name or number field of a template: text, "#number", or "" when absent.
std::string ReadNameOrNumber(const WORD*& at)
{
    if (*at == 0xFFFF) {
        const std::string number = "#" + std::to_string(at[1]);
        at += 2;
        return number;
    }
    const std::string text = WideToText(reinterpret_cast<const WCHAR*>(at));
    while (*at != 0)
        ++at;
    ++at;
    return text;
}

const WORD* AlignToDword(const WORD* at, const void* start)
{
    const size_t offset = reinterpret_cast<const BYTE*>(at) - static_cast<const BYTE*>(start);
    return reinterpret_cast<const WORD*>(static_cast<const BYTE*>(start) + ((offset + 3) & ~size_t(3)));
}

std::string PredefinedClass(const std::string& name)
{
    static const char* const kClasses[] = {"Button", "Edit", "Static", "ListBox", "ScrollBar",
                                           "ComboBox"};
    if (name.size() > 1 && name[0] == '#') {
        const int atom = std::stoi(name.substr(1));
        if (atom >= 0x80 && atom <= 0x85)
            return kClasses[atom - 0x80];
    }
    return name;
}

}  // namespace

DialogTemplate LibraryDialog(DWORD style, int width, int height, const char* caption)
{
    DialogTemplate dialog;
    dialog.style = style;
    dialog.width = width;
    dialog.height = height;
    dialog.caption = caption;
    dialog.pointSize = 8;
    dialog.font = "MS Sans Serif";
    return dialog;
}

bool ReadDialogTemplate(int templateId, DialogTemplate& result)
{
    // The library's own templates, or the manager module's.
    HRSRC found = nullptr;
    HMODULE module = nullptr;
    for (HMODULE holder : {Library().module, ManagerModuleData()}) {
        found = holder != nullptr ? FindResourceExA(holder, MAKEINTRESOURCEA(5), MAKEINTRESOURCEA(templateId),
                                                    MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US))
                                  : nullptr;
        module = holder;
        if (found != nullptr)
            break;
    }
    if (found == nullptr)
        return false;
    const void* start = LockResource(LoadResource(module, found));
    if (start == nullptr)
        return false;
    const DLGTEMPLATE& header = *static_cast<const DLGTEMPLATE*>(start);
    if (HIWORD(header.style) == 0xFFFF)  // an extended template
        return false;
    result = DialogTemplate();
    result.style = header.style;
    result.extendedStyle = header.dwExtendedStyle;
    result.x = header.x;
    result.y = header.y;
    result.width = header.cx;
    result.height = header.cy;
    const WORD* at = reinterpret_cast<const WORD*>(&header + 1);
    result.menu = ReadNameOrNumber(at);
    result.className = ReadNameOrNumber(at);
    result.caption = ReadNameOrNumber(at);
    if (header.style & DS_SETFONT) {
        result.pointSize = *at++;
        result.font = ReadNameOrNumber(at);
    }
    for (int i = 0; i < header.cdit; ++i) {
        at = AlignToDword(at, start);
        const DLGITEMTEMPLATE& item = *reinterpret_cast<const DLGITEMTEMPLATE*>(at);
        at = reinterpret_cast<const WORD*>(&item + 1);
        TemplateControl control;
        control.id = static_cast<short>(item.id);
        control.className = PredefinedClass(ReadNameOrNumber(at));
        control.text = ReadNameOrNumber(at);
        control.x = item.x;
        control.y = item.y;
        control.width = item.cx;
        control.height = item.cy;
        control.style = item.style;
        at = reinterpret_cast<const WORD*>(reinterpret_cast<const BYTE*>(at + 1) + *at);
        result.controls.push_back(control);
    }
    return true;
}

void ExpectTemplate(int templateId, const DialogTemplate& expected)
{
    DialogTemplate actual;
    ASSERT_TRUE(ReadDialogTemplate(templateId, actual)) << templateId;
    EXPECT_EQ(actual.style, expected.style) << std::hex << (actual.style ^ expected.style);
    EXPECT_EQ(actual.extendedStyle, expected.extendedStyle);
    EXPECT_EQ(actual.x, expected.x);
    EXPECT_EQ(actual.y, expected.y);
    EXPECT_EQ(actual.width, expected.width);
    EXPECT_EQ(actual.height, expected.height);
    EXPECT_EQ(actual.menu, expected.menu);
    EXPECT_EQ(actual.className, expected.className);
    EXPECT_EQ(actual.caption, expected.caption);
    EXPECT_EQ(actual.pointSize, expected.pointSize);
    EXPECT_EQ(actual.font, expected.font);
    ASSERT_EQ(actual.controls.size(), expected.controls.size());
    for (size_t i = 0; i < expected.controls.size(); ++i) {
        const TemplateControl& a = actual.controls[i];
        const TemplateControl& e = expected.controls[i];
        SCOPED_TRACE("control " + std::to_string(i) + " \"" + e.text + "\"");
        EXPECT_EQ(a.id, e.id);
        EXPECT_EQ(lstrcmpiA(a.className.c_str(), e.className.c_str()), 0) << a.className;
        EXPECT_EQ(a.text, e.text);
        EXPECT_EQ(a.x, e.x);
        EXPECT_EQ(a.y, e.y);
        EXPECT_EQ(a.width, e.width);
        EXPECT_EQ(a.height, e.height);
        EXPECT_EQ(a.style, e.style) << std::hex << (a.style ^ e.style);
    }
}


// The templates of the manager, Add and Edit dialogs as QUIBRA.DLL holds
// them: dialog style, size, caption and font, and every control in template
// (tab) order with its class, id, text, rectangle and exact style.
#include <gtest/gtest.h>

#include <windows.h>
#include <string>
#include <vector>

#include "resources/resource.h"
#include "support/library.h"

namespace {

struct Control {
    std::string kind;  // window class, lower case
    int         id;
    std::string text;
    short       x, y, cx, cy;
    DWORD       style;  // besides WS_CHILD | WS_VISIBLE
};

struct Template {
    DWORD style;
    short cx, cy;
    std::string caption;
    std::vector<Control> controls;
};

// Reads the classic DLGTEMPLATE format (text as UTF-16, ASCII here).
class Reader {
public:
    explicit Reader(const BYTE* at) : at_(at) {}
    template <typename T> T Take() { T value; memcpy(&value, at_, sizeof(T)); at_ += sizeof(T); return value; }
    std::string Text()
    {
        std::string text;
        for (WORD c = Take<WORD>(); c != 0; c = Take<WORD>())
            text += static_cast<char>(c);
        return text;
    }
    // A name or, after 0xFFFF, an ordinal.
    std::string NameOrOrdinal(WORD& ordinal)
    {
        ordinal = 0;
        if (Peek() == 0xFFFF) {
            Take<WORD>();
            ordinal = Take<WORD>();
            return "";
        }
        return Text();
    }
    void AlignToDword(const BYTE* base) { while ((at_ - base) % 4 != 0) ++at_; }
    WORD Peek() const { WORD value; memcpy(&value, at_, sizeof(value)); return value; }

private:
    const BYTE* at_;
};

std::string Lower(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
    return text;
}

bool Load(int id, Template& out, std::string& font, WORD& points)
{
    HMODULE module = Library().module;
    HRSRC resource = FindResourceExA(module, MAKEINTRESOURCEA(5) /* RT_DIALOG */, MAKEINTRESOURCEA(id),
                                     MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US));
    if (resource == nullptr)
        return false;
    const BYTE* base = static_cast<const BYTE*>(LockResource(LoadResource(module, resource)));
    Reader r(base);
    out.style = r.Take<DWORD>();
    if (r.Take<DWORD>() != 0)  // extended style
        return false;
    const WORD count = r.Take<WORD>();
    r.Take<short>();
    r.Take<short>();
    out.cx = r.Take<short>();
    out.cy = r.Take<short>();
    WORD ordinal;
    if (!r.NameOrOrdinal(ordinal).empty() || ordinal != 0)  // menu
        return false;
    if (!r.NameOrOrdinal(ordinal).empty() || ordinal != 0)  // class
        return false;
    out.caption = r.Text();
    points = r.Take<WORD>();
    font = r.Text();
    static const char* const kAtoms[] = {"button", "edit", "static", "listbox", "scrollbar", "combobox"};
    for (WORD i = 0; i < count; ++i) {
        r.AlignToDword(base);
        Control c;
        c.style = r.Take<DWORD>();
        if (r.Take<DWORD>() != 0)
            return false;
        c.x = r.Take<short>();
        c.y = r.Take<short>();
        c.cx = r.Take<short>();
        c.cy = r.Take<short>();
        c.id = static_cast<short>(r.Take<WORD>());
        c.kind = Lower(r.NameOrOrdinal(ordinal));
        if (ordinal >= 0x80 && ordinal <= 0x85)
            c.kind = kAtoms[ordinal - 0x80];
        c.text = r.NameOrOrdinal(ordinal);
        r.Take<WORD>();  // no creation data
        out.controls.push_back(c);
    }
    return true;
}

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
constexpr DWORD kButton = BS_PUSHBUTTON | WS_TABSTOP;
constexpr DWORD kField = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
constexpr DWORD kDropList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;

const Template kManager = {
    0x90C800C2, 278, 156, "Quibra", {
        {"static", -1, "&Window placements:", 10, 5, 200, 10, SS_LEFT | WS_GROUP},
        {"listbox", 1019, "", 10, 15, 200, 132,
         LBS_NOTIFY | LBS_WANTKEYBOARDINPUT | WS_BORDER | WS_VSCROLL | WS_TABSTOP},
        {"button", 1023, "Apply", 220, 15, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {"button", 2, "Close", 220, 30, 50, 14, kButton},
        {"button", 3, "&Add...", 220, 50, 50, 14, kButton},
        {"button", 4, "&Edit...", 220, 65, 50, 14, kButton},
        {"button", 5, "De&lete", 220, 80, 50, 14, kButton},
        {"button", 6, "&Clear All", 220, 95, 50, 14, kButton},
        {"button", 1022, "Move &Up", 220, 115, 50, 14, kButton},
        {"button", 1020, "Move &Down", 220, 129, 50, 14, kButton},
    }};

const Template kAdd = {
    0x90C800C0, 227, 61, "Add Window Placement", {
        {"static", -1, "Choose a window placement to add:", 5, 5, 120, 10, SS_LEFT | WS_GROUP},
        {"button", 1006, "&New", 10, 20, 80, 10, BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP},
        {"button", 1007, "&Capture from window:", 10, 30, 100, 10, BS_AUTORADIOBUTTON},  // room for the colon
        {"combobox", 1014, "", 20, 40, 200, 100, kDropList},
        {"button", 1, "OK", 170, 5, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {"button", 2, "Cancel", 170, 22, 50, 14, kButton},
    }};

const Template kEdit = {
    DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU, 277, 175,
    "Edit Window Placement", {
        {"static", -1, "N&ame:", 10, 10, 45, 10, SS_LEFT | WS_GROUP},
        {"edit", 1002, "", 60, 8, 150, 12, kField},
        {"static", -1, "&Shortcut key:", 10, 30, 45, 10, SS_LEFT | WS_GROUP},
        {"combobox", 1013, "", 60, 28, 35, 96, kDropList},
        {"static", 1027, "", 100, 30, 105, 10, SS_LEFTNOWORDWRAP},
        {"static", -1, "&Orientation:", 10, 50, 45, 10, SS_LEFT | WS_GROUP},
        {"combobox", 1021, "", 60, 48, 150, 58, kDropList},
        {"button", -1, "Position", 10, 75, 260, 90, BS_GROUPBOX},
        {"static", -1, "Left", 105, 88, 25, 10, SS_CENTER | WS_GROUP},
        {"static", -1, "Top", 145, 88, 25, 10, SS_CENTER | WS_GROUP},
        {"static", -1, "Right", 185, 88, 25, 10, SS_CENTER | WS_GROUP},
        {"static", -1, "Bottom", 225, 88, 25, 10, SS_CENTER | WS_GROUP},
        {"button", 1026, "Normal &window:", 25, 100, 70, 10, BS_AUTOCHECKBOX | WS_TABSTOP},
        {"edit", 1008, "", 105, 98, 25, 12, kField},
        {"edit", 1009, "", 145, 98, 25, 12, kField},
        {"edit", 1010, "", 185, 98, 25, 12, kField},
        {"edit", 1011, "", 225, 98, 25, 12, kField},
        {"button", 1025, "Mi&nimized:", 25, 120, 70, 10, BS_AUTOCHECKBOX | WS_TABSTOP},
        {"edit", 1017, "", 105, 118, 25, 12, kField},
        {"edit", 1018, "", 145, 118, 25, 12, kField},
        {"button", 1024, "Ma&ximized:", 25, 140, 70, 10, BS_AUTOCHECKBOX | WS_TABSTOP},
        {"edit", 1015, "", 105, 138, 25, 12, kField},
        {"edit", 1016, "", 145, 138, 25, 12, kField},
        {"button", 1, "OK", 220, 8, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {"button", 2, "Cancel", 220, 28, 50, 14, kButton},
    }};

TEST(PlacementTemplates, MatchTheirLayout)
{
    struct Row { int id; const Template* expected; };
    const Row rows[] = {{IDD_MANAGER, &kManager}, {IDD_ADD_PLACEMENT, &kAdd}, {IDD_EDIT_PLACEMENT, &kEdit}};
    ASSERT_NE(Library().module, nullptr);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        Template actual;
        std::string font;
        WORD points = 0;
        ASSERT_TRUE(Load(row.id, actual, font, points));
        const Template& expected = *row.expected;
        EXPECT_EQ(actual.style, expected.style);
        EXPECT_EQ(actual.cx, expected.cx);
        EXPECT_EQ(actual.cy, expected.cy);
        EXPECT_EQ(actual.caption, expected.caption);
        EXPECT_EQ(font, "MS Sans Serif");
        EXPECT_EQ(points, 8);
        ASSERT_EQ(actual.controls.size(), expected.controls.size());
        for (size_t i = 0; i < expected.controls.size(); ++i) {
            const Control& a = actual.controls[i];
            const Control& e = expected.controls[i];
            SCOPED_TRACE(e.text.empty() ? std::to_string(e.id) : e.text);
            EXPECT_EQ(a.kind, e.kind);
            EXPECT_EQ(a.id, e.id);
            EXPECT_EQ(a.text, e.text);
            EXPECT_EQ(a.x, e.x);
            EXPECT_EQ(a.y, e.y);
            EXPECT_EQ(a.cx, e.cx);
            EXPECT_EQ(a.cy, e.cy);
            EXPECT_EQ(a.style, kChild | e.style) << std::hex << a.style;
        }
    }
}

}  // namespace

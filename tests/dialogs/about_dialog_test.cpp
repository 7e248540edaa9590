// The About box: its template and picture, the version strings it reads
// from the library's own file, and how it ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/about_dialog.h"
#include "resources/resource.h"
#include "support/dialog_driver.h"
#include "shared/shared_block.h"
#include "support/library.h"
#include "window_dialog_fixture.h"

namespace {

constexpr char  kCaption[] = "About Quibra";

struct VersionField {
    int         id;
    const char* key;
};
constexpr VersionField kVersionFields[] = {
    {IDC_ABOUT_PRODUCT_NAME, "ProductName"},   {IDC_ABOUT_PRODUCT_VERSION, "ProductVersion"},
    {IDC_ABOUT_COPYRIGHT, "LegalCopyright"},   {IDC_ABOUT_COMPANY_NAME, "CompanyName"},
    {IDC_ABOUT_TRADEMARKS, "LegalTrademarks"}, {IDC_ABOUT_COMMENTS, "Comments"},
};

// A version string of a module's file, read with the platform's calls.
std::string VersionString(HMODULE module, const char* key)
{
    char path[MAX_PATH] = "";
    GetModuleFileNameA(module, path, MAX_PATH);
    DWORD handle = 0;
    std::vector<BYTE> data(GetFileVersionInfoSizeA(path, &handle));
    char* value = nullptr;
    UINT length = 0;
    const std::string query = std::string("\\StringFileInfo\\040904e4\\") + key;
    if (data.empty() || !GetFileVersionInfoA(path, handle, static_cast<DWORD>(data.size()), data.data())
        || !VerQueryValueA(data.data(), query.c_str(), reinterpret_cast<void**>(&value), &length))
        return "";
    return value;
}

class AboutDialogTest : public WindowDialogTest {
protected:
    AboutDialogTest() : WindowDialogTest("Test.About") {}

    // Runs About, which `drive` ends; its result.
    INT RunAbout(const std::function<void(HWND dialog)>& drive)
    {
        INT result = -2;
        RunDialog([&] { result = LibraryCommands().About(); }, kCaption, drive);
        return result;
    }
};

TEST_F(AboutDialogTest, TheThreeDialogCommandsAreExportedByNameAndOrdinal)
{
    struct Row { const char* name; int ordinal; };
    const Row rows[] = {{"About", 1}, {"Options", 10}, {"Unhide", 11}};
    for (const Row& row : rows) {
        EXPECT_NE(Export(row.name), nullptr) << row.name;
        EXPECT_EQ(Export(row.name), Export(row.ordinal)) << row.name;
    }
}

TEST_F(AboutDialogTest, TemplateMatchesItsTable)
{
    DialogTemplate expected = LibraryDialog(
        DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU, 282, 202, "About Quibra");
    const DWORD field = kChild | SS_LEFT | WS_GROUP;
    expected.controls = {
        {-1, "Static", "#108", 5, 5, 32, 70, kChild | SS_BITMAP},
        {IDC_ABOUT_COMPANY_NAME, "Static", "CompanyName", 50, 5, 25, 10, field},
        {IDC_ABOUT_PRODUCT_NAME, "Static", "ProductName", 77, 5, 148, 10, field},
        {-1, "Static", "Version", 50, 15, 25, 8, field},
        {IDC_ABOUT_PRODUCT_VERSION, "Static", "ProductVersion", 76, 15, 149, 10, field},
        {IDC_ABOUT_COMMENTS, "Static", "Comments", 50, 30, 225, 10, field},
        {IDC_ABOUT_COPYRIGHT, "Static", "LegalCopyright", 50, 40, 225, 10, field},
        {IDC_ABOUT_TRADEMARKS, "Static", "LegalTrademarks", 50, 50, 225, 10, field},
        {IDC_ABOUT_RULE, "Static", "", 5, 80, 270, 1, kChild | SS_BLACKRECT},
        {IDOK, "Button", "OK", 225, 5, 50, 15, kChild | BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP},
        // The box's own text: plain, left-aligned lines below the rule, set
        // as the box opens: the keys that work in every program, each beside
        // what it does.
        {IDC_ABOUT_KEYS, "Static", "", 10, 90, 62, 32, field},
        {IDC_ABOUT_KEY_WORK, "Static", "", 80, 90, 195, 32, field},
    };
    ExpectTemplate(IDD_ABOUT, expected);
}

// Stored uncompressed: the header, the 16 colours and the rows, each of
// 56 pixels two to a byte and padded to 32 bits.
TEST_F(AboutDialogTest, PictureIsAnUncompressed16ColourBitmapOf56By112)
{
    HRSRC found = FindResourceExA(Library().module, MAKEINTRESOURCEA(2), MAKEINTRESOURCEA(IDB_ABOUT),
                                  MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US));
    ASSERT_NE(found, nullptr);
    const auto* header =
        static_cast<const BITMAPINFOHEADER*>(LockResource(LoadResource(Library().module, found)));
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->biSize, sizeof(BITMAPINFOHEADER));
    EXPECT_EQ(header->biWidth, 56);
    EXPECT_EQ(header->biHeight, 112) << "rows run bottom-up";
    EXPECT_EQ(header->biPlanes, 1);
    EXPECT_EQ(header->biBitCount, 4);
    EXPECT_EQ(header->biCompression, static_cast<DWORD>(BI_RGB));
    EXPECT_TRUE(header->biClrUsed == 0 || header->biClrUsed == 16);
    constexpr DWORD kRowBytes = (56 * 4 + 31) / 32 * 4;
    EXPECT_TRUE(header->biSizeImage == 0 || header->biSizeImage == kRowBytes * 112) << header->biSizeImage;
    EXPECT_GE(SizeofResource(Library().module, found), sizeof(BITMAPINFOHEADER) + 16 * 4 + kRowBytes * 112);
}

// Points of the picture as make_about_bitmap.py draws it, from its top-left
// corner: its edges, the desktop, a title bar and the hidden window's dashes.
struct PicturePoint {
    int         x, y;
    COLORREF    colour;
    const char* what;
};
constexpr PicturePoint kPicturePoints[] = {
    {0, 0, RGB(0x80, 0x80, 0x80), "the panel's dark top edge"},
    {55, 0, RGB(0xFF, 0xFF, 0xFF), "its light right edge"},
    {0, 111, RGB(0xFF, 0xFF, 0xFF), "its light bottom edge"},
    {2, 2, RGB(0x00, 0x80, 0x80), "the desktop"},
    {32, 38, RGB(0x00, 0x00, 0x80), "the active window's title bar"},
    {20, 8, RGB(0x80, 0x80, 0x80), "an inactive window's title bar"},
    {10, 78, RGB(0xFF, 0xFF, 0xFF), "a dash of the hidden window's outline"},
    {12, 78, RGB(0x00, 0x80, 0x80), "the gap after it"},
};

TEST_F(AboutDialogTest, ThePictureShowsAsItIsDrawn)
{
    const INT result = RunAbout([&](HWND dialog) {
        // The first control of the template.
        HWND picture = GetWindow(dialog, GW_CHILD);
        ASSERT_NE(picture, nullptr);
        ASSERT_NE(GetWindowLongA(picture, GWL_STYLE) & SS_BITMAP, 0);
        RECT shown;
        GetClientRect(picture, &shown);
        EXPECT_EQ(shown.right, 56);
        EXPECT_EQ(shown.bottom, 112);
        WaitUntilDrawn(dialog);
        POINT origin = {0, 0};
        ClientToScreen(picture, &origin);
        HDC screen = GetDC(nullptr);
        for (const PicturePoint& point : kPicturePoints)
            EXPECT_EQ(GetPixel(screen, origin.x + point.x, origin.y + point.y), point.colour) << point.what;
        ReleaseDC(nullptr, screen);
        Click(dialog, IDOK);
        EXPECT_TRUE(WaitUntilClosed(dialog));
    });
    EXPECT_EQ(result, 1);
}

TEST_F(AboutDialogTest, ShowsTheLibrarysVersionStrings)
{
    const INT result = RunAbout([&](HWND dialog) {
        EXPECT_EQ(ControlText(dialog, IDC_ABOUT_PRODUCT_NAME), "Quibra");
        EXPECT_EQ(ControlText(dialog, IDC_ABOUT_PRODUCT_VERSION), "1.00.005");
        EXPECT_EQ(ControlText(dialog, IDC_ABOUT_KEYS), "Alt+CapsLock\nAlt+`\nAlt+0\nAlt+1 to Alt+9");
        EXPECT_EQ(ControlText(dialog, IDC_ABOUT_KEY_WORK),
                  "Hide or show all windows\nUnhide windows\nWindow placements\nApply a placement");
        for (const VersionField& field : kVersionFields) {
            const std::string value = VersionString(Library().module, field.key);
            EXPECT_FALSE(value.empty()) << field.key;
            EXPECT_EQ(ControlText(dialog, field.id), value) << field.key;
        }
        EXPECT_EQ(GetWindow(dialog, GW_OWNER), host->Window());
        EXPECT_EQ(Focused(dialog), GetDlgItem(dialog, IDOK));
        ExpectCentred(dialog);
        ExpectTextsFit(dialog);
        ExpectNoOverlaps(dialog);
        SaveDialogScreenshot(dialog, "about");
        Click(dialog, IDOK);
        EXPECT_TRUE(WaitUntilClosed(dialog));
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(Library().GetWorkin(), 0);
    EXPECT_FALSE(ProfileSaved()) << "About never saves";
}

TEST_F(AboutDialogTest, OkEnterEscAndTheCloseBoxAllEndWithOne)
{
    const char* const ways[] = {"OK", "Enter", "Esc", "close box"};
    for (const std::string way : ways) {
        SCOPED_TRACE(way);
        const INT result = RunAbout([&](HWND dialog) {
            if (way == "OK")
                ClickAt(GetDlgItem(dialog, IDOK), 10, 8);
            else if (way == "Enter")
                PressKey(VK_RETURN);
            else if (way == "Esc")
                PressKey(VK_ESCAPE);
            else
                CloseWithCloseBox(dialog);
            EXPECT_TRUE(WaitUntilClosed(dialog));
        });
        EXPECT_EQ(result, 1);
    }
    EXPECT_FALSE(ProfileSaved());
}

// The test program carries the library's code, and in it `moduleHandle` is
// the program itself, a file without a version resource.
TEST_F(AboutDialogTest, WithoutAVersionResourceTheFieldsKeepTheirKeyNames)
{
    ASSERT_EQ(moduleHandle, GetModuleHandleA(nullptr));
    ASSERT_EQ(VersionString(moduleHandle, "ProductName"), "");
    INT_PTR result = -2;
    RunDialog([&] {
        result = DialogBoxParamA(Library().module, MAKEINTRESOURCEA(IDD_ABOUT), host->Window(),
                                 AboutDialog, 0);
    }, kCaption, [&](HWND dialog) {
        for (const VersionField& field : kVersionFields)
            EXPECT_EQ(ControlText(dialog, field.id), field.key);
        PressKey(VK_ESCAPE);
        EXPECT_TRUE(WaitUntilClosed(dialog));
    });
    EXPECT_EQ(result, 1);
}

TEST_F(AboutDialogTest, OtherCommandsWaitWhileItIsOpen)
{
    const INT result = RunAbout([&](HWND dialog) {
        ExpectOtherCommandsRefused(dialog);
        Click(dialog, IDOK);
        EXPECT_TRUE(WaitUntilClosed(dialog));
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(Library().GetWorkin(), 0);
}

}  // namespace

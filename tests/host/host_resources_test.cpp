// What Quibra.exe carries: its version, its icon in both sizes and the
// manifest that asks for visual styles and DPI awareness.
#include <gtest/gtest.h>
#include <windows.h>
#include <string>
#include <vector>

#include "host/resources/host_resource.h"
#include "support/helper_process.h"

namespace {

const std::string kProgram = ProgramDirectory() + "Quibra.exe";

std::string VersionString(const std::vector<BYTE>& data, const char* name)
{
    char* value = nullptr;
    UINT length = 0;
    const std::string path = std::string("\\StringFileInfo\\040904e4\\") + name;
    if (!VerQueryValueA(data.data(), path.c_str(), reinterpret_cast<void**>(&value), &length) || length == 0)
        return "";
    return value;
}

TEST(HostResourcesTest, TheProgramNamesItsProductAndVersion)
{
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSizeA(kProgram.c_str(), &handle);
    ASSERT_GT(size, 0u);
    std::vector<BYTE> data(size);
    ASSERT_TRUE(GetFileVersionInfoA(kProgram.c_str(), 0, size, data.data()));
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueA(data.data(), "\\", reinterpret_cast<void**>(&fixed), &length));
    EXPECT_EQ(fixed->dwFileVersionMS, MAKELONG(0, 1));
    EXPECT_EQ(fixed->dwFileVersionLS, MAKELONG(5, 0));
    EXPECT_EQ(fixed->dwProductVersionMS, MAKELONG(0, 1));
    EXPECT_EQ(fixed->dwProductVersionLS, MAKELONG(5, 0));
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));
    EXPECT_EQ(VersionString(data, "ProductName"), "Quibra");
    EXPECT_EQ(VersionString(data, "OriginalFilename"), "Quibra.exe");
    EXPECT_EQ(VersionString(data, "CompanyName"), "Tolvenix");
}

TEST(HostResourcesTest, TheProgramCarriesItsIconInBothSizesAndItsManifest)
{
    HMODULE program = LoadLibraryExA(kProgram.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(program, nullptr);
    // The icon's directory: a 6-byte header, then 14 bytes per image, its
    // width first (RT_GROUP_ICON, 14).
    HRSRC group = FindResourceA(program, MAKEINTRESOURCEA(IDI_QUIBRA), MAKEINTRESOURCEA(14));
    ASSERT_NE(group, nullptr);
    const BYTE* directory = static_cast<const BYTE*>(LockResource(LoadResource(program, group)));
    std::vector<int> sizes;
    for (int i = 0; i < directory[4]; ++i)
        sizes.push_back(directory[6 + 14 * i]);
    EXPECT_EQ(sizes, std::vector<int>({16, 32}));
    for (int size : {16, 32}) {
        HICON icon = static_cast<HICON>(LoadImageA(program, MAKEINTRESOURCEA(IDI_QUIBRA), IMAGE_ICON, size, size, 0));
        ASSERT_NE(icon, nullptr) << size;
        ICONINFO info = {};
        ASSERT_TRUE(GetIconInfo(icon, &info));
        BITMAP colour = {};
        GetObjectA(info.hbmColor, sizeof(colour), &colour);
        EXPECT_EQ(colour.bmWidth, size);
        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
        DestroyIcon(icon);
    }

    HRSRC found = FindResourceA(program, MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(24));  // RT_MANIFEST
    ASSERT_NE(found, nullptr);
    const char* text = static_cast<const char*>(LockResource(LoadResource(program, found)));
    const std::string manifest(text, SizeofResource(program, found));
    EXPECT_NE(manifest.find("Microsoft.Windows.Common-Controls"), std::string::npos);
    EXPECT_NE(manifest.find("version=\"6.0.0.0\""), std::string::npos);
    EXPECT_NE(manifest.find("<dpiAware"), std::string::npos);
    FreeLibrary(program);
}

}  // namespace

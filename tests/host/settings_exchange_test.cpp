// Export and import as the host carries them out, through QUIBRA.DLL on the
// real block and registry: files that travel from one profile to another
// and back unchanged, an import that is whole or refused, and the wait for
// a command that holds Working.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "commands/command_frame.h"
#include "host/base/host_text.h"
#include "host/exchange/settings_exchange.h"
#include "host/layouts/layout_store.h"
#include "placements/placement_list.h"
#include "placements/placement_tests.h"
#include "shared/fixed_texts.h"
#include "support/folder_files.h"
#include "support/helper_process.h"
#include "support/import_slot.h"
#include "support/library.h"
#include "support/placement_records.h"
#include "support/placement_walk.h"
#include "support/registry_fixture.h"
#include "layout_records_compare.h"

namespace {

const char kProfile[] = "Test.Exchange";
const char kEmptyProfile[] = "Test.Exchange.Empty";
constexpr int kMutations = 300;

PlacementRecord Placement(const std::string& name, LONG left, uint32_t flags, uint8_t shortcutKey)
{
    PlacementRecord r = BlankRecord(name, flags & MinPositionSet ? SW_SHOWMINIMIZED : SW_SHOWNORMAL, flags,
                                    shortcutKey);
    if (flags & MinPositionSet)
        r.position.ptMinPosition = {left, 4};
    if (flags & MaxPositionSet)
        r.position.ptMaxPosition = {-left, 0};
    if (flags & NormalPositionSet)
        r.position.rcNormalPosition = {left, 10, left + 640, 490};
    return r;
}

// Every option, as a program that knows them all exchanges them.
SettingsOptions Options(int32_t filter, int32_t minimize, int32_t putWindowsBack = 1)
{
    return {sizeof(SettingsOptions), filter, minimize, putWindowsBack};
}
SettingsOptions AllOptions()
{
    return Options(-1, -1, -1);
}

std::vector<PlacementRecord> SampleList()
{
    return {Placement("Untitled - Notepad", 100, NormalPositionSet, 1),
            Placement("Calculator \"sci\"", -1200, NormalPositionSet | MaxPositionSet | 0x40, 0),
            Placement("Mail", 30, MinPositionSet, 9), Placement("Folder \\ C:", 0, 0, 4)};
}

// The tests of the sample list: a program and a class, a class alone, a
// program in a folder of a script no code page holds, and none.
std::vector<PlacementTests> SampleTests()
{
    std::vector<PlacementTests> tests(4);
    lstrcpynW(tests[0].program, L"notepad.exe", kProgramBuffer);
    lstrcpynA(tests[0].windowClass, "Notepad", kClassBuffer);
    lstrcpynA(tests[1].windowClass, "SciCalc", kClassBuffer);
    lstrcpynW(tests[2].program, L"C:\\\u041f\u043e\u0447\u0442\u0430\\mail.exe", kProgramBuffer);
    return tests;
}

bool SameTests(const PlacementTests& a, const PlacementTests& b)
{
    return lstrcmpW(a.program, b.program) == 0 && lstrcmpA(a.windowClass, b.windowClass) == 0;
}

std::string TextOf(const std::wstring& file)
{
    std::ifstream in(file.c_str(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteText(const std::wstring& file, const std::string& text)
{
    std::ofstream(file.c_str(), std::ios::binary | std::ios::trunc) << text;
}

const char kOldFile[] = "Quibra placements, version 1\r\n[Placement]\r\nName = \"Old\"\r\n";

class SettingsExchangeTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(Library().module, nullptr);
        ASSERT_TRUE(BindExchange(Library().module, exports));
        DeleteProfile(kProfile);
        DeleteProfile(kEmptyProfile);
        Library().InitQuibraDLL(HostWindow(), kProfile, kProfile);
        const std::string folder = ProgramDirectory() + BitnessFolder("exchange");
        CreateDirectoryA(folder.c_str(), nullptr);
        folder_ = std::wstring(folder.begin(), folder.end());
    }
    void TearDown() override
    {
        Library().CloseQuibraDLL();
        DeleteProfile(kProfile);
        DeleteProfile(kEmptyProfile);
    }

    std::wstring File(const wchar_t* name) const { return folder_ + name; }
    // An empty folder of the test's own, with a trailing backslash.
    std::wstring EmptyFolder(const wchar_t* name) const
    {
        const std::wstring folder = File(name) + L"\\";
        CreateDirectoryW(folder.c_str(), nullptr);
        for (const std::string& left : FilesIn(Narrowed(CP_ACP, folder)))
            DeleteFileW((folder + Widened(CP_ACP, left)).c_str());
        return folder;
    }
    // What an export of the list as it is writes.
    std::string ExportedText()
    {
        PlacementSettings settings;
        settings.hasOptions = true;
        settings.placements = List(&settings.options);
        return WritePlacementFile(settings);
    }

    // The list and the options as the library holds them now.
    std::vector<PlacementRecord> List(SettingsOptions* options = nullptr, std::vector<PlacementTests>* tests = nullptr)
    {
        std::vector<PlacementRecord> list(kPlacementSlots);
        std::vector<PlacementTests> read(kPlacementSlots);
        INT count = 0;
        EXPECT_EQ(exports.ReadPlacements(list.data(), read.data(), kPlacementSlots, options, &count, 0), 1);
        list.resize(count);
        read.resize(count);
        if (tests != nullptr)
            *tests = read;
        return list;
    }
    void SetList(const std::vector<PlacementRecord>& list, const SettingsOptions& options,
                 std::vector<PlacementTests> tests = {})
    {
        tests.resize(list.size());
        ASSERT_EQ(exports.WritePlacements(list.data(), tests.data(), static_cast<INT>(list.size()), &options), 1);
    }
    ExchangeOutcome ImportFile(const std::wstring& file, ImportMode mode)
    {
        PlacementSettings settings;
        const ExchangeOutcome read = ReadPlacementsFile(file, settings);
        return read.done ? ImportPlacements(exports, settings, mode) : read;
    }

    ExchangeExports exports = {};

private:
    std::wstring folder_;
};

TEST_F(SettingsExchangeTest, AFileExportedAndImportedIntoAnEmptyProfileExportsTheSame)
{
    SetList(SampleList(), Options(1, 1), SampleTests());
    UnlinkEntry(Entry(sharedBlock->head).next);  // the list as the manager leaves it, with a slot unused
    std::vector<PlacementTests> exportedTests;
    const std::vector<PlacementRecord> exported = List(nullptr, &exportedTests);
    const ExchangeOutcome first = ExportPlacements(exports, File(L"first.txt"));
    ASSERT_TRUE(first.done) << first.message;
    EXPECT_EQ(first.placements, 3);
    EXPECT_NE(first.message.find("3 placements"), std::string::npos) << first.message;

    Library().InitQuibraDLL(HostWindow(), kEmptyProfile, kEmptyProfile);
    ASSERT_TRUE(List().empty());
    const ExchangeOutcome imported = ImportFile(File(L"first.txt"), ImportMode::Replace);
    ASSERT_TRUE(imported.done) << imported.message;
    SettingsOptions options = AllOptions();
    std::vector<PlacementTests> tests;
    const std::vector<PlacementRecord> list = List(&options, &tests);
    ASSERT_EQ(list.size(), exported.size());
    for (size_t i = 0; i < list.size(); ++i) {
        EXPECT_TRUE(SameRecord(list[i], exported[i])) << i;
        EXPECT_TRUE(SameTests(tests[i], exportedTests[i])) << i;
    }
    // Each test went into the file and came back, the Unicode path whole.
    EXPECT_TRUE(SameTests(tests[0], SampleTests()[0]));
    EXPECT_TRUE(SameTests(tests[1], SampleTests()[2]));
    EXPECT_TRUE(SameTests(tests[2], SampleTests()[3]));
    EXPECT_EQ(options.filter, 1);
    EXPECT_EQ(options.minimize, 1);
    EXPECT_EQ(StoredNames(kEmptyProfile), RecordNames(exported)) << "not saved";

    ASSERT_TRUE(ExportPlacements(exports, File(L"second.txt")).done);
    EXPECT_EQ(TextOf(File(L"second.txt")), TextOf(File(L"first.txt")));
}

// The profile's layouts go into the file after the options and come back
// from it: Replace makes them the file's, Add puts the file's in place of
// those of their names or after them, and a file without layouts leaves
// them alone.
TEST_F(SettingsExchangeTest, LayoutsTravelWithThePlacementsIntoAnotherProfile)
{
    SetList(SampleList(), Options(1, 0));
    ASSERT_TRUE(WriteLayouts(kProfile, {SampleLayout(L"Work"), SampleLayout(L"Home")}));
    const ExchangeOutcome exported = ExportPlacements(exports, File(L"layouts.txt"), kProfile);
    ASSERT_TRUE(exported.done) << exported.message;
    EXPECT_NE(exported.message.find(" placements, 2 layouts and its options to"), std::string::npos) << exported.message;
    EXPECT_NE(TextOf(File(L"layouts.txt")).find("[Layout]\r\nName = \"Home\""), std::string::npos);

    Library().InitQuibraDLL(HostWindow(), kEmptyProfile, kEmptyProfile);
    Layout own = SampleLayout(L"Own");
    Layout home = SampleLayout(L"HOME");
    home.windows.resize(1);
    ASSERT_TRUE(WriteLayouts(kEmptyProfile, {own, home}));
    PlacementSettings settings;
    ASSERT_TRUE(ReadPlacementsFile(File(L"layouts.txt"), settings).done);
    const ExchangeOutcome added = ImportPlacements(exports, settings, ImportMode::Add, kEmptyProfile);
    ASSERT_TRUE(added.done) << added.message;
    EXPECT_NE(added.message.find(" placements and 2 layouts."), std::string::npos) << added.message;
    std::vector<Layout> layouts = ReadLayouts(kEmptyProfile);
    ASSERT_EQ(layouts.size(), 3u);
    ExpectSameLayout(layouts[0], own, true);
    ExpectSameLayout(layouts[1], SampleLayout(L"Home"), false);
    ExpectSameLayout(layouts[2], SampleLayout(L"Work"), false);

    ASSERT_TRUE(ImportPlacements(exports, settings, ImportMode::Replace, kEmptyProfile).done);
    layouts = ReadLayouts(kEmptyProfile);
    ASSERT_EQ(layouts.size(), 2u);
    EXPECT_EQ(layouts[0].name, L"Work");
    EXPECT_EQ(layouts[1].name, L"Home");

    WriteText(File(L"old.txt"), kOldFile);
    ASSERT_TRUE(ReadPlacementsFile(File(L"old.txt"), settings).done);
    ASSERT_TRUE(ImportPlacements(exports, settings, ImportMode::Replace, kEmptyProfile).done);
    EXPECT_EQ(ReadLayouts(kEmptyProfile).size(), 2u);
}

// Every option the profile keeps goes into the file and comes back from
// it, saved; a file without the option to put windows back, such as one
// that an earlier Quibra wrote, leaves that option as it is.
TEST_F(SettingsExchangeTest, EveryOptionTravelsThroughTheFileAndALaterOneLeftOutStays)
{
    SetList(SampleList(), Options(1, 0, 0));
    ASSERT_TRUE(ExportPlacements(exports, File(L"options.txt")).done);
    EXPECT_NE(TextOf(File(L"options.txt")).find("Put windows back when displays change = No\r\n"), std::string::npos);

    Library().InitQuibraDLL(HostWindow(), kEmptyProfile, kEmptyProfile);
    SettingsOptions options = AllOptions();
    List(&options);
    ASSERT_EQ(options.putWindowsBack, 1) << "a new profile puts windows back";
    ASSERT_TRUE(ImportFile(File(L"options.txt"), ImportMode::Replace).done);
    options = AllOptions();
    List(&options);
    EXPECT_EQ(options.putWindowsBack, 0);
    EXPECT_EQ(options.filter, 1);
    std::vector<BYTE> stored;
    DWORD type = 0;
    ASSERT_TRUE(ReadRegistryValue(ProfileKey(kEmptyProfile, kGeneralKey), kPutWindowsBackValue, stored, type));
    EXPECT_EQ(stored, std::vector<BYTE>({0, 0, 0, 0})) << "not saved";

    WriteText(File(L"earlier.txt"), "Quibra placements, version 1\r\n[Options]\r\n"
                                    "Default behavior = Hide all windows\r\nDon't affect Explorer windows = No\r\n");
    for (const int32_t kept : {0, 1}) {
        SetList({}, Options(1, 1, kept));
        ASSERT_TRUE(ImportFile(File(L"earlier.txt"), ImportMode::Replace).done);
        options = AllOptions();
        List(&options);
        EXPECT_EQ(options.putWindowsBack, kept);
        EXPECT_EQ(options.filter, 0);
        EXPECT_EQ(options.minimize, 0);
    }
}

TEST_F(SettingsExchangeTest, AHandWrittenFileKeepsEveryFieldThroughImportAndExport)
{
    const std::string written =
        "Quibra placements, version 1\n"
        "[Placement]\nName = \"Editor\"\nOrientation = Maximized\nNormal window = 10, 20, 810, 620\n"
        "Minimized = 0, 0\nMaximized = -4, -4\nShortcut key = Alt+5\nFlags = 0xF0\n"
        "[Placement]\nName = \"\\x09Tabbed\"\n"
        "[Options]\nDefault behavior = Minimize all windows\nDon't affect Explorer windows = Yes\n";
    WriteText(File(L"written.txt"), written);
    ASSERT_TRUE(ImportFile(File(L"written.txt"), ImportMode::Replace).done);
    ASSERT_TRUE(ExportPlacements(exports, File(L"exported.txt")).done);

    PlacementSettings before, after;
    FileProblem problem;
    ASSERT_TRUE(ReadPlacementFile(written, before, problem));
    ASSERT_TRUE(ReadPlacementFile(TextOf(File(L"exported.txt")), after, problem));
    ASSERT_EQ(after.placements.size(), 2u);
    for (size_t i = 0; i < 2; ++i)
        EXPECT_TRUE(SameRecord(after.placements[i], before.placements[i])) << i;
    EXPECT_EQ(after.options.filter, 1);
    EXPECT_EQ(after.options.minimize, 1);
    EXPECT_EQ(after.placements[0].flags, 0xF0u | NormalPositionSet | MinPositionSet | MaxPositionSet);
}

TEST_F(SettingsExchangeTest, AddingPutsTheFilesPlacementsAfterTheListAndKeepsTheOptions)
{
    SetList({Placement("Mine", 0, NormalPositionSet, 0), Placement("Gone", 0, 0, 0),
             Placement("Also mine", 0, 0, 0)}, Options(0, 1));
    UnlinkEntry(1);
    PlacementSettings file;
    file.placements = SampleList();
    file.hasOptions = true;
    file.options = Options(1, 0);
    const ExchangeOutcome added = ImportPlacements(exports, file, ImportMode::Add);
    ASSERT_TRUE(added.done) << added.message;
    SettingsOptions options = AllOptions();
    const std::vector<PlacementRecord> list = List(&options);
    EXPECT_EQ(RecordNames(list), std::vector<std::string>({"Mine", "Also mine", "Untitled - Notepad",
                                                     "Calculator \"sci\"", "Mail", "Folder \\ C:"}));
    EXPECT_TRUE(SameRecord(list[5], file.placements[3]));
    EXPECT_EQ(ListedSlots(), std::vector<int>({0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(options.filter, 0);
    EXPECT_EQ(options.minimize, 1);
    EXPECT_EQ(StoredNames(kProfile), RecordNames(list));
    EXPECT_EQ(sharedBlock->Working, 0);

    // The list and the file together must fit the list.
    SetList(std::vector<PlacementRecord>(kPlacementSlots - 3, Placement("Full", 0, 0, 0)), Options(0, 0));
    const ExchangeOutcome tooMany = ImportPlacements(exports, file, ImportMode::Add);
    EXPECT_FALSE(tooMany.done);
    EXPECT_NE(tooMany.message.find("4 placements of the file and your 451 placements"), std::string::npos)
        << tooMany.message;
    EXPECT_EQ(List().size(), static_cast<size_t>(kPlacementSlots - 3));
    EXPECT_EQ(StoredNames(kProfile).size(), static_cast<size_t>(kPlacementSlots - 3));
    EXPECT_EQ(sharedBlock->Working, 0);
}

// The desktops the placements name travel with them: into the file, back
// into another profile, saved there, and kept when a file is added after
// the list; a file without them, such as an earlier Quibra's, names none.
TEST_F(SettingsExchangeTest, DesktopsTravelThroughTheFileIntoTheRegistryAndBack)
{
    std::vector<DesktopChoice> desktops(3);
    const GUID music = {0x4C8E8B3A, 0x5E57, 0x4A44, {0x9C, 0x43, 0x2F, 0x1B, 0x1C, 0x3A, 0x7D, 0x10}};
    desktops[0].id = music;
    lstrcpynW(desktops[0].name, L"\x041c\x0443\x0437\x044b\x043a\x0430", kDesktopNameBuffer);
    lstrcpynW(desktops[2].name, L"Chat", kDesktopNameBuffer);
    exports.ExchangeDesktops(desktops.data());
    SetList({Placement("Player", 0, 0, 0), Placement("Editor", 0, 0, 0), Placement("Chat", 0, 0, 0)},
            Options(0, 0));
    exports.ExchangeDesktops(nullptr);
    ASSERT_TRUE(ExportPlacements(exports, File(L"desktops.txt")).done);
    const std::string text = TextOf(File(L"desktops.txt"));
    EXPECT_NE(text.find("Desktop = {4C8E8B3A-5E57-4A44-9C43-2F1B1C3A7D10}\r\n"
                        "Desktop name = \"\xD0\x9C\xD1\x83\xD0\xB7\xD1\x8B\xD0\xBA\xD0\xB0\"\r\n"),
              std::string::npos)
        << text;

    Library().InitQuibraDLL(HostWindow(), kEmptyProfile, kEmptyProfile);
    SetList({Placement("Mine", 0, 0, 0)}, Options(0, 0));
    ASSERT_TRUE(ImportFile(File(L"desktops.txt"), ImportMode::Add).done);
    // Read back as the profile loads at start-up.
    Library().InitQuibraDLL(HostWindow(), kEmptyProfile, kEmptyProfile);
    std::vector<DesktopChoice> read(kPlacementSlots);
    exports.ExchangeDesktops(read.data());
    const std::vector<PlacementRecord> list = List();
    exports.ExchangeDesktops(nullptr);
    ASSERT_EQ(RecordNames(list), std::vector<std::string>({"Mine", "Player", "Editor", "Chat"}));
    EXPECT_EQ(Entry(ListedSlots()[0]).tests, 0);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(IsEqualGUID(read[i + 1].id, desktops[i].id)) << i;
        EXPECT_STREQ(read[i + 1].name, desktops[i].name) << i;
    }
    std::vector<BYTE> stored;
    DWORD type = 0;
    ASSERT_TRUE(ReadRegistryValue(ProfileKey(kEmptyProfile, std::string(kPlacementsKey) + "\\1"), kDesktopValue,
                                  stored, type));
    EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
    EXPECT_STREQ(reinterpret_cast<const char*>(stored.data()), "{4C8E8B3A-5E57-4A44-9C43-2F1B1C3A7D10}");

    // An earlier file, and an exchange that carries no desktops, name none.
    WriteText(File(L"earlier.txt"), kOldFile);
    ASSERT_TRUE(ImportFile(File(L"earlier.txt"), ImportMode::Replace).done);
    EXPECT_EQ(Entry(ListedSlots()[0]).tests, 0);
    SetList({Placement("Plain", 0, 0, 0)}, Options(0, 0));
    EXPECT_EQ(Entry(ListedSlots()[0]).tests, 0);
}

// One change to the text of a good file, chosen by `random`.
std::string Mutated(std::string text, std::mt19937& random)
{
    static const char* const kNumbers[] = {"2147483648", "-2147483649", "99999999999999", "", "0x10", "1e3",
                                           "-0", "+7", "12", "4294967296", ",", "None"};
    static const char* const kLines[] = {"[Placement]", "[Options]", "Name = \"x\"", "garbage", "Flags = 1",
                                         "# note", "Shortcut key = Alt+10", "Orientation = Hidden", "=", "[",
                                         "Default behavior = Hide all windows", "Quibra placements, version 1"};
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    const size_t n = lines.size();
    auto pick = [&](size_t count) { return static_cast<size_t>(random() % count); };
    auto joined = [&] {
        std::string all;
        for (const std::string& line : lines)
            all += line + "\n";
        return all;
    };
    switch (random() % 9) {
    case 0:
        lines.erase(lines.begin() + pick(n));
        break;
    case 1: {
        const size_t at = pick(n);
        lines.insert(lines.begin() + at, lines[at]);
        break;
    }
    case 2:
        std::swap(lines[pick(n)], lines[pick(n)]);
        break;
    case 3:
        lines.insert(lines.begin() + pick(n + 1), kLines[pick(sizeof(kLines) / sizeof(kLines[0]))]);
        break;
    case 4: {  // a number, or a word after "=", replaced
        std::string& line = lines[pick(n)];
        const size_t equals = line.find('=');
        if (equals != std::string::npos)
            line = line.substr(0, equals + 2) + kNumbers[pick(sizeof(kNumbers) / sizeof(kNumbers[0]))];
        break;
    }
    default: {  // bytes changed, put in, or cut off
        std::string bytes = joined();
        const size_t at = pick(bytes.size());
        if (random() % 3 == 0)
            return bytes.substr(0, at);
        if (random() % 2)
            bytes[at] = static_cast<char>(random() % 256);
        else
            bytes.insert(at, 1, static_cast<char>(random() % 256));
        return bytes;
    }
    }
    return joined();
}

int LineCount(const std::string& text)
{
    return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

TEST_F(SettingsExchangeTest, EveryMutationOfAGoodFileIsRefusedWithItsLineOrImportedWhole)
{
    SetList(SampleList(), Options(1, 0));
    ASSERT_TRUE(ExportPlacements(exports, File(L"good.txt")).done);
    const std::string good = TextOf(File(L"good.txt"));
    const std::vector<PlacementRecord> before = {Placement("Before", 5, NormalPositionSet, 2)};
    int refused = 0, imported = 0;
    for (int round = 0; round < kMutations; ++round) {
        SCOPED_TRACE(testing::Message() << "mutation " << round);
        std::mt19937 random(static_cast<unsigned>(round) + 1);
        std::string text = good;
        for (int changes = 1 + random() % 3; changes > 0; --changes)
            text = Mutated(text, random);
        SetList(before, Options(0, 1));
        WriteText(File(L"mutated.txt"), text);

        PlacementSettings expected;
        FileProblem problem;
        const bool readable = ReadPlacementFile(text, expected, problem);
        const ExchangeOutcome outcome = ImportFile(File(L"mutated.txt"), ImportMode::Replace);
        ASSERT_EQ(outcome.done, readable) << outcome.message;
        SettingsOptions options = AllOptions();
        const std::vector<PlacementRecord> list = List(&options);
        if (!readable) {
            ++refused;
            ASSERT_GE(problem.line, 1) << problem.reason;
            ASSERT_LE(problem.line, LineCount(text)) << problem.reason;
            const std::string reason = Narrowed(CP_ACP, Widened(CP_UTF8, problem.reason));
            ASSERT_NE(outcome.message.find("Line " + std::to_string(problem.line) + ": " + reason),
                      std::string::npos) << outcome.message;
            ASSERT_EQ(list.size(), 1u) << "changed by a refused file";
            ASSERT_TRUE(SameRecord(list[0], before[0]));
            ASSERT_EQ(options.minimize, 1);
            ASSERT_EQ(StoredNames(kProfile), RecordNames(before));
            continue;
        }
        ++imported;
        ASSERT_EQ(list.size(), expected.placements.size()) << "imported in part";
        for (size_t i = 0; i < list.size(); ++i)
            ASSERT_TRUE(SameRecord(list[i], expected.placements[i])) << i;
        if (expected.hasOptions) {
            ASSERT_EQ(options.filter, expected.options.filter);
            ASSERT_EQ(options.minimize, expected.options.minimize);
        } else {
            ASSERT_EQ(options.minimize, 1) << "options taken from a file without them";
        }
        ASSERT_EQ(StoredNames(kProfile), RecordNames(list));
    }
    // The mix reaches both ends.
    EXPECT_GT(refused, kMutations / 4);
    EXPECT_GT(imported, kMutations / 20);
}

// A command of the library holds Working: the exchange waits a moment for
// it, and gives up with nothing changed when it does not end.
TEST_F(SettingsExchangeTest, AnExchangeWaitsForACommandAndGivesUpWithNothingChanged)
{
    SetList({Placement("Kept", 0, 0, 0)}, Options(0, 0));
    PlacementSettings file;
    file.placements = SampleList();
    DeleteFileW(File(L"busy.txt").c_str());
    ASSERT_TRUE(BeginCommand());  // as a dialog of the library that stays open
    const DWORD start = GetTickCount();
    const ExchangeOutcome refused = ImportPlacements(exports, file, ImportMode::Replace);
    EXPECT_GE(GetTickCount() - start, kWorkingWaitMs - 100) << "gave up without waiting";
    EXPECT_FALSE(refused.done);
    EXPECT_NE(refused.message.find("Nothing was changed."), std::string::npos) << refused.message;
    EXPECT_FALSE(ImportPlacements(exports, file, ImportMode::Add).done);
    const ExchangeOutcome notExported = ExportPlacements(exports, File(L"busy.txt"));
    EXPECT_FALSE(notExported.done);
    EXPECT_NE(notExported.message.find("Nothing was exported."), std::string::npos) << notExported.message;
    EXPECT_EQ(GetFileAttributesW(File(L"busy.txt").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(sharedBlock->Working, 1);
    EndCommand();
    EXPECT_EQ(RecordNames(List()), std::vector<std::string>({"Kept"}));

    // A command that ends within the wait: the import goes ahead after it.
    ASSERT_TRUE(BeginCommand());
    std::thread ending([] {
        Sleep(kWorkingWaitMs / 4);
        EndCommand();
    });
    const ExchangeOutcome done = ImportPlacements(exports, file, ImportMode::Add);
    ending.join();
    ASSERT_TRUE(done.done) << done.message;
    EXPECT_EQ(List().size(), 5u);
}

// Windows and Wine refuse to put a file in the place of one that another
// program holds open, as an editor or a viewer holds the file it shows. The
// new file is then complete, and cannot replace the old one: the old one
// stays as it was, and nothing is left beside it. Once the file is free
// the export replaces it whole.
TEST_F(SettingsExchangeTest, AnExportThatCannotReplaceTheFileLeavesItAsItWas)
{
    SetList(SampleList(), Options(1, 0));
    const std::wstring folder = EmptyFolder(L"held");
    const std::wstring file = folder + L"placements.txt";
    struct Holder {
        const char* what;
        DWORD share;
    };
    const Holder holders[] = {
        {"sharing reading", FILE_SHARE_READ},
        {"sharing reading and writing", FILE_SHARE_READ | FILE_SHARE_WRITE},
        {"sharing reading, writing and deleting", FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE},
    };
    for (const Holder& holder : holders) {
        SCOPED_TRACE(holder.what);
        WriteText(file, kOldFile);
        HANDLE held = CreateFileW(file.c_str(), GENERIC_READ, holder.share, nullptr, OPEN_EXISTING, 0, nullptr);
        ASSERT_NE(held, INVALID_HANDLE_VALUE);
        const ExchangeOutcome outcome = ExportPlacements(exports, file);
        CloseHandle(held);
        if (outcome.done) {
            // A system that lets a held file be replaced.
            EXPECT_EQ(TextOf(file), ExportedText());
        } else {
            EXPECT_EQ(outcome.fault, ExchangeFault::FileAccess);
            EXPECT_NE(outcome.message.find("Nothing was exported."), std::string::npos) << outcome.message;
            EXPECT_EQ(TextOf(file), kOldFile);
        }
        EXPECT_EQ(FilesIn(Narrowed(CP_ACP, folder)), std::vector<std::string>{"placements.txt"});
    }
    const ExchangeOutcome free = ExportPlacements(exports, file);
    ASSERT_TRUE(free.done) << free.message;
    EXPECT_EQ(TextOf(file), ExportedText());
}

// A disk that fills up while the export writes: this program's calls of
// WriteFile, through its own import slot, find room for a few bytes on the
// disk, and then fail as a full disk fails. Handles of other kinds are
// written as the system writes them.
class FullDisk {
public:
    static constexpr DWORD kRoom = 12;

    FullDisk() : slot_(ImportSlot(GetModuleHandleA(nullptr), "kernel32.dll", "WriteFile"))
    {
        room = kRoom;
        EXPECT_NE(slot_, nullptr);
        if (slot_ != nullptr && ReplaceImport(slot_, reinterpret_cast<ULONG_PTR>(&WriteUntilFull), &held_))
            systemWrite = reinterpret_cast<decltype(&WriteFile)>(held_);
    }
    ~FullDisk()
    {
        if (held_ != 0)
            ReplaceImport(slot_, held_);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    bool Filling() const { return held_ != 0; }

private:
    static BOOL WINAPI WriteUntilFull(HANDLE file, LPCVOID data, DWORD size, LPDWORD written, LPOVERLAPPED overlapped)
    {
        if (GetFileType(file) != FILE_TYPE_DISK)
            return systemWrite(file, data, size, written, overlapped);
        const DWORD fits = std::min(size, room);
        room -= fits;
        const BOOL wrote = systemWrite(file, data, fits, written, overlapped);
        if (!wrote || fits == size)
            return wrote;
        SetLastError(ERROR_DISK_FULL);
        return FALSE;
    }

    static decltype(&WriteFile) systemWrite;
    static DWORD room;
    ULONG_PTR* slot_;
    ULONG_PTR held_ = 0;
};

DWORD FullDisk::room = 0;
decltype(&WriteFile) FullDisk::systemWrite = nullptr;

std::string SystemText(DWORD error)
{
    char text[512] = "";
    FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0, text,
                   sizeof(text), nullptr);
    return text;
}

// The old file is read or replaced whole, never written over: an export
// that fails halfway leaves it as it was, byte for byte, takes what it
// wrote away with it, and says why it failed.
TEST_F(SettingsExchangeTest, AnExportThatFailsWhileItWritesLeavesTheOldFileAsItWas)
{
    SetList(SampleList(), Options(1, 0));
    const std::wstring folder = EmptyFolder(L"full");
    const std::wstring file = folder + L"placements.txt";
    WriteText(file, kOldFile);
    ExchangeOutcome outcome;
    {
        const FullDisk full;
        ASSERT_TRUE(full.Filling());
        outcome = ExportPlacements(exports, file);
    }
    EXPECT_FALSE(outcome.done);
    EXPECT_EQ(outcome.fault, ExchangeFault::FileAccess);
    EXPECT_NE(outcome.message.find(SystemText(ERROR_DISK_FULL)), std::string::npos) << outcome.message;
    EXPECT_NE(outcome.message.find("Nothing was exported."), std::string::npos) << outcome.message;
    EXPECT_EQ(TextOf(file), kOldFile);
    EXPECT_EQ(FilesIn(Narrowed(CP_ACP, folder)), std::vector<std::string>{"placements.txt"});
}

// The new file is made beside the old one under a name of its own, which
// neither takes another file's place nor needs a longer name than the
// file's: the files around keep what they hold, whatever their names, and
// a file whose name is as long as the folder allows is exported too.
TEST_F(SettingsExchangeTest, AnExportReplacesItsFileAloneWhateverItsNameAndTheNamesAround)
{
    SetList(SampleList(), Options(0, 1));
    const std::wstring folder = EmptyFolder(L"around");
    const std::wstring file = folder + L"placements.txt";
    const std::vector<std::string> around = {"placements.txt.part", "placements.txt.tmp", "placements.txt~",
                                             "~placements.txt"};
    for (const std::string& name : around)
        WriteText(folder + Widened(CP_ACP, name), "A file of the user's own");
    WriteText(file, kOldFile);
    const ExchangeOutcome outcome = ExportPlacements(exports, file);
    ASSERT_TRUE(outcome.done) << outcome.message;
    EXPECT_EQ(TextOf(file), ExportedText());
    for (const std::string& name : around)
        EXPECT_EQ(TextOf(folder + Widened(CP_ACP, name)), "A file of the user's own") << name;
    std::vector<std::string> all = around;
    all.push_back("placements.txt");
    std::sort(all.begin(), all.end());
    EXPECT_EQ(FilesIn(Narrowed(CP_ACP, folder)), all);

    // The longest name a file of this folder can have.
    std::wstring longest;
    for (size_t length = MAX_PATH; length > 8 && longest.empty(); --length) {
        const std::wstring name = folder + std::wstring(length - 4, L'n') + L".txt";
        HANDLE made = CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
        if (made != INVALID_HANDLE_VALUE) {
            CloseHandle(made);
            longest = name;
        }
    }
    ASSERT_FALSE(longest.empty());
    WriteText(longest, kOldFile);
    const ExchangeOutcome longExport = ExportPlacements(exports, longest);
    ASSERT_TRUE(longExport.done) << longExport.message;
    EXPECT_EQ(TextOf(longest), ExportedText());
}

}  // namespace

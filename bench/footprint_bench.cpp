// Footprint: what the library of the program's bitness (QUIBRA.DLL, or
// QUIBRA64.DLL) costs every process it is loaded into. Its size in the
// Release build (and its manager's module's, which only a process whose
// manager opens loads), the DLLs it imports (read from its import table), and, in
// fresh child processes, the time LoadLibrary takes to load and attach it
// and the private memory it adds, next to the reference hook DLL; the load
// also next to the reference's build that maps a block of the library's
// size as it attaches, and beside them what mapping the shared block alone
// takes, which attaching includes. The size and imports of either build's
// library can be read from its files by a program of the other bitness.
#include "benchmarks.h"

#include <windows.h>
#include <psapi.h>
#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include "measure.h"
#include "reference_hooks.h"
#include "results_table.h"
#include "shared/fixed_texts.h"
#include "shared/shared_block.h"
#include "support/helper_process.h"

namespace {

constexpr char  kProbeSwitch[] = "--probe";
// Given to a probe in place of a DLL: it maps the shared block as the
// library's DllMain does, and nothing else.
constexpr char  kSharedBlockProbe[] = "shared-block";
// Loading takes about a millisecond under Wine and varies by a quarter from
// one process to the next, and by far more on a machine busy with other
// work: enough runs for medians within a few per cent even there.
constexpr int   kProbeRuns     = 61;
constexpr DWORD kProbeTimeoutMs = 30000;
constexpr double kKiB = 1024;

// Each build's library, its manager's module and reference, by build
// (kBuild32, kBuild64).
struct BuildFiles {
    const char*    library;
    const wchar_t* manager;
    const char*    reference;
    double         sizeTargetKiB;
};
// The 64-bit build's code is larger: wider pointers and immediates, and
// unwind tables for every function.
constexpr BuildFiles kBuildFiles[] = {
    {kLibraryFile32, kManagerFile32, kReferenceHooksFile32, 48},
    {kLibraryFile64, kManagerFile64, kReferenceHooksFile64, 56},
};
// Every process that loads the library pays these, next to the reference.
constexpr double kLoadRatioTarget   = 1.15;
constexpr double kMemoryRatioTarget = 1.25;

// DLLs that a Windows installation of either bitness brings with it, other
// than its C runtime (msvcrt.dll), whose start-up would run in every process.
const char* const kSystemDlls[] = {"KERNEL32.dll", "USER32.dll", "GDI32.dll", "ADVAPI32.dll",
                                   "VERSION.dll", "SHELL32.dll", "COMCTL32.dll",
                                   "COMDLG32.dll", "ole32.dll", "OLEAUT32.dll", "ntdll.dll"};

// What a probe process writes back through its channel.
struct ProbeReport {
    int32_t loaded;
    double  loadSeconds;
    double  privateBefore, privateAfter;  // bytes
    double  workingBefore, workingAfter;  // bytes
};

std::vector<BYTE> FileBytes(const std::string& path)
{
    std::vector<BYTE> bytes;
    if (FILE* file = fopen(path.c_str(), "rb")) {
        BYTE block[4096];
        size_t got;
        while ((got = fread(block, 1, sizeof(block), file)) > 0)
            bytes.insert(bytes.end(), block, block + got);
        fclose(file);
    }
    return bytes;
}

template <typename Record>
const Record* RecordAt(const std::vector<BYTE>& image, size_t offset)
{
    return offset + sizeof(Record) <= image.size() ? reinterpret_cast<const Record*>(&image[offset]) : nullptr;
}

// Where a relative virtual address lies in the file, by the section table
// (which follows the optional header of either bitness); past the end when
// it lies in no section.
size_t FileOffset(const std::vector<BYTE>& image, const IMAGE_NT_HEADERS32& nt, DWORD rva)
{
    const size_t table = reinterpret_cast<const BYTE*>(IMAGE_FIRST_SECTION(&nt)) - image.data();
    for (WORD i = 0; i < nt.FileHeader.NumberOfSections; ++i) {
        const auto* section = RecordAt<IMAGE_SECTION_HEADER>(image, table + i * sizeof(IMAGE_SECTION_HEADER));
        if (section == nullptr)
            break;
        const DWORD size = section->SizeOfRawData > section->Misc.VirtualSize ? section->SizeOfRawData
                                                                             : section->Misc.VirtualSize;
        if (rva >= section->VirtualAddress && rva < section->VirtualAddress + size)
            return rva - section->VirtualAddress + section->PointerToRawData;
    }
    return image.size();
}

// The import table's address in a PE32 or PE32+ file, whose optional headers
// place the data directories differently; 0 when it cannot be read.
DWORD ImportTable(const std::vector<BYTE>& image, const IMAGE_NT_HEADERS32& nt, size_t headers)
{
    if (nt.OptionalHeader.Magic != IMAGE_NT_OPTIONAL_HDR64_MAGIC)
        return nt.OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
    const auto* nt64 = RecordAt<IMAGE_NT_HEADERS64>(image, headers);
    return nt64 != nullptr ? nt64->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress
                           : 0;
}

// The names in a PE file's import table, read from the file itself.
std::vector<std::string> ImportedDlls(const std::vector<BYTE>& image)
{
    std::vector<std::string> names;
    const auto* dos = RecordAt<IMAGE_DOS_HEADER>(image, 0);
    if (dos == nullptr || dos->e_magic != IMAGE_DOS_SIGNATURE)
        return names;
    const size_t headers = static_cast<size_t>(dos->e_lfanew);
    const auto* nt = RecordAt<IMAGE_NT_HEADERS32>(image, headers);
    if (nt == nullptr || nt->Signature != IMAGE_NT_SIGNATURE)
        return names;
    const DWORD imports = ImportTable(image, *nt, headers);
    for (size_t at = FileOffset(image, *nt, imports);; at += sizeof(IMAGE_IMPORT_DESCRIPTOR)) {
        const auto* descriptor = RecordAt<IMAGE_IMPORT_DESCRIPTOR>(image, at);
        if (descriptor == nullptr || descriptor->Name == 0)
            break;
        const size_t name = FileOffset(image, *nt, descriptor->Name);
        if (name >= image.size())
            break;
        const char* text = reinterpret_cast<const char*>(&image[name]);
        names.emplace_back(text, strnlen(text, image.size() - name));
    }
    return names;
}

bool IsSystemDll(const std::string& name)
{
    for (const char* system : kSystemDlls) {
        if (lstrcmpiA(name.c_str(), system) == 0)
            return true;
    }
    return false;
}

double FileKiB(const std::string& path)
{
    WIN32_FILE_ATTRIBUTE_DATA data = {};
    GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data);
    return data.nFileSizeLow / kKiB;
}

struct Memory {
    double privateBytes, workingBytes;
};

// Wine leaves PrivateUsage at 0 and reports the process's own memory as its
// page-file usage, which Windows gives the same value as PrivateUsage.
Memory ProcessMemory()
{
    PROCESS_MEMORY_COUNTERS_EX counters = {};
    counters.cb = sizeof(counters);
    GetProcessMemoryInfo(GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters),
                         sizeof(counters));
    const SIZE_T privateBytes = counters.PrivateUsage != 0 ? counters.PrivateUsage : counters.PagefileUsage;
    return {static_cast<double>(privateBytes), static_cast<double>(counters.WorkingSetSize)};
}

// Starts this program as a probe that loads `dll` (or maps the shared block,
// for kSharedBlockProbe), and waits for its report.
ProbeReport Probe(const std::string& dll)
{
    static LONG counter = 0;
    char channel[64];
    wsprintfA(channel, "QuibraBenchProbe-%lu-%ld", GetCurrentProcessId(), InterlockedIncrement(&counter));
    ProbeReport report = {};
    HANDLE mapping = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                        sizeof(ProbeReport), channel);
    auto* shared = static_cast<ProbeReport*>(MapViewOfFile(mapping, FILE_MAP_WRITE, 0, 0, 0));
    char program[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, program, MAX_PATH);
    std::string line = std::string("\"") + program + "\" " + kProbeSwitch + " \"" + dll + "\" " + channel;
    STARTUPINFOA startup = {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process = {};
    if (shared != nullptr && CreateProcessA(nullptr, &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                                            &startup, &process)) {
        if (WaitForSingleObject(process.hProcess, kProbeTimeoutMs) == WAIT_OBJECT_0)
            report = *shared;
        else
            TerminateProcess(process.hProcess, 1);
        CloseHandle(process.hProcess);
        CloseHandle(process.hThread);
    }
    if (shared != nullptr)
        UnmapViewOfFile(shared);
    if (mapping != nullptr)
        CloseHandle(mapping);
    return report;
}

void SizeAndImports(const std::string& directory, const BuildFiles& files)
{
    const std::string library = files.library;
    AddRow(library + " file size, Release build / reference hook DLL", FileKiB(directory + library), "KiB",
           FileKiB(directory + files.reference), FigureAtMost(files.sizeTargetKiB));
    // Only a process whose manager opens loads the module, and only while
    // it is open: no target.
    const std::wstring wideManager = files.manager;
    const std::string manager(wideManager.begin(), wideManager.end());
    AddRow(manager + " file size, Release build / " + library, FileKiB(directory + manager), "KiB",
           FileKiB(directory + library), kNoTarget);
    std::string list;
    bool systemOnly = true;
    for (const std::string& dll : ImportedDlls(FileBytes(directory + library))) {
        list += (list.empty() ? "" : ", ") + dll;
        systemOnly = systemOnly && IsSystemDll(dll);
    }
    AddTextRow(library + " imports", list.empty() ? "(none read)" : list, "DLLs",
               "system DLLs only, no C runtime", !list.empty() && systemOnly);
}

void LoadingIntoAProcess(const std::string& directory)
{
    std::vector<double> libraryLoad, referenceLoad, blockReferenceLoad, without, with, libraryAdded, referenceAdded;
    std::vector<double> libraryWorking, referenceWorking, mapping, imageLoad;
    int failed = 0;
    // This process holds the reference's block, as it holds the library's:
    // every probe opens a block that is there, as every program does once
    // the host runs.
    HANDLE referenceBlock = nullptr;
    void* referenceView = MapNamedMemory(kReferenceBlockName, kSharedBlockSize, referenceBlock);
    const std::string subjects[] = {directory + kLibraryFile, directory + kReferenceHooksFile,
                                    directory + kBlockReferenceHooksFile, kSharedBlockProbe};
    constexpr int kSubjects = sizeof(subjects) / sizeof(subjects[0]);
    for (int run = 0; run < kProbeRuns; ++run) {
        // Each run starts with another of the four, so that none always
        // follows the same one.
        ProbeReport reports[kSubjects];
        for (int i = 0; i < kSubjects; ++i) {
            const int subject = (run + i) % kSubjects;
            reports[subject] = Probe(subjects[subject]);
        }
        const ProbeReport& library = reports[0];
        const ProbeReport& reference = reports[1];
        const ProbeReport& blockReference = reports[2];
        const ProbeReport& block = reports[3];
        if (!library.loaded || !reference.loaded || !blockReference.loaded || !block.loaded) {
            ++failed;
            continue;
        }
        mapping.push_back(block.loadSeconds * 1e6);
        libraryLoad.push_back(library.loadSeconds * 1e6);
        imageLoad.push_back((library.loadSeconds - block.loadSeconds) * 1e6);
        referenceLoad.push_back(reference.loadSeconds * 1e6);
        blockReferenceLoad.push_back(blockReference.loadSeconds * 1e6);
        without.push_back(library.privateBefore / kKiB);
        with.push_back(library.privateAfter / kKiB);
        libraryAdded.push_back((library.privateAfter - library.privateBefore) / kKiB);
        referenceAdded.push_back((reference.privateAfter - reference.privateBefore) / kKiB);
        libraryWorking.push_back((library.workingAfter - library.workingBefore) / kKiB);
        referenceWorking.push_back((reference.workingAfter - reference.workingBefore) / kKiB);
    }
    UnmapNamedMemory(referenceView, referenceBlock);
    if (failed != 0)
        AddNote("Footprint: " + std::to_string(failed) + " probe runs did not report");
    const std::string name = kLibraryFile;
    // Like with like: the library maps its block as it attaches, and so
    // does this reference.
    AddRow("Loading and attaching " + name + " in a fresh process / reference hook DLL that maps a block of the "
           "same size", Median(libraryLoad), "us", Median(blockReferenceLoad), RatioAtMost(kLoadRatioTarget));
    AddRow("Loading and attaching " + name + " in a fresh process / reference hook DLL", Median(libraryLoad),
           "us", Median(referenceLoad), kNoTarget);
    AddRow("Loading and attaching the reference hook DLL that maps a block of the same size / reference hook DLL",
           Median(blockReferenceLoad), "us", Median(referenceLoad), kNoTarget);
    AddRow("Mapping the shared block in a fresh process, as attaching " + name + " does / loading and attaching "
           + name, Median(mapping), "us", Median(libraryLoad), kNoTarget);
    // What loading costs beside the block: the reference maps nothing.
    AddRow("Loading and attaching " + name + " less mapping the shared block, in the same run / reference hook DLL",
           Median(imageLoad), "us", Median(referenceLoad), kNoTarget);
    AddRow("Private memory of a process with " + name + " / without it", Median(with), "KiB", Median(without),
           kNoTarget);
    AddRow("Private memory added by " + name + " / by the reference hook DLL", Median(libraryAdded), "KiB",
           Median(referenceAdded), RatioAtMost(kMemoryRatioTarget));
    AddRow("Working set added by " + name + " / by the reference hook DLL", Median(libraryWorking), "KiB",
           Median(referenceWorking), kNoTarget);
}

}  // namespace

void BenchFootprint()
{
    const std::string directory = ProgramDirectory();
    SizeAndImports(directory, kBuildFiles[kThisBuild]);
    LoadingIntoAProcess(directory);
}

void BenchFootprintFiles(int build)
{
    SizeAndImports(ProgramDirectory(), kBuildFiles[build]);
}

int RunFootprintProbe(const char* dll, const char* channel)
{
    HANDLE mapping = OpenFileMappingA(FILE_MAP_WRITE, FALSE, channel);
    auto* report = mapping != nullptr
        ? static_cast<ProbeReport*>(MapViewOfFile(mapping, FILE_MAP_WRITE, 0, 0, 0)) : nullptr;
    if (report == nullptr)
        return 2;
    const bool mapsBlock = strcmp(dll, kSharedBlockProbe) == 0;
    const Memory before = ProcessMemory();
    const double start = Seconds();
    const bool loaded = mapsBlock ? AttachSharedBlock(GetModuleHandleA(nullptr)) : LoadLibraryA(dll) != nullptr;
    report->loadSeconds = Seconds() - start;
    const Memory after = ProcessMemory();
    report->privateBefore = before.privateBytes;
    report->privateAfter = after.privateBytes;
    report->workingBefore = before.workingBytes;
    report->workingAfter = after.workingBytes;
    report->loaded = loaded;
    return loaded ? 0 : 1;
}

bool IsFootprintProbe(int argc, char** argv)
{
    return argc == 4 && strcmp(argv[1], kProbeSwitch) == 0;
}

#include "watchdog.h"

#include <gtest/gtest.h>

#include <stdio.h>

#include "hooks/hook_table.h"

namespace {

constexpr int kWhatBuffer   = 512;
constexpr int kReportBuffer = 2048;

// One watched piece of code at a time: the tests run on one thread.
char watched[kWhatBuffer] = "";

// "Suite.Name" of the test that runs now, into a buffer: no allocation, for
// a program whose heap may be what broke.
const char* RunningTest(char (&name)[kWhatBuffer])
{
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    if (test == nullptr)
        return "no test";
    snprintf(name, sizeof(name), "%s.%s", test->test_suite_name(), test->name());
    return name;
}

// Writes a line to the program's error output without the C runtime's locks:
// the thread that holds them may be the one that faulted or hangs.
void WriteErrorLine(const char* text)
{
    const HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
    DWORD written = 0;
    WriteFile(error, text, static_cast<DWORD>(lstrlenA(text)), &written, nullptr);
    WriteFile(error, "\n", 1, &written, nullptr);
}

// Says why the program ends, and takes the library's hooks recorded in the
// block off the desktop: Wine keeps the hooks of a process that ends without
// removing them, and they would act in every program of the tests after it.
void ReportTheEnd(const char* report)
{
    WriteErrorLine(report);
    RemoveHooks();
    RemoveCompanionHooks();
}

const char* ExceptionName(DWORD code)
{
    struct Name { DWORD code; const char* text; };
    static const Name kNames[] = {
        {EXCEPTION_ACCESS_VIOLATION, "access violation"},
        {EXCEPTION_ARRAY_BOUNDS_EXCEEDED, "array bounds exceeded"},
        {EXCEPTION_DATATYPE_MISALIGNMENT, "misaligned access"},
        {EXCEPTION_ILLEGAL_INSTRUCTION, "illegal instruction"},
        {EXCEPTION_INT_DIVIDE_BY_ZERO, "division by zero"},
        {EXCEPTION_IN_PAGE_ERROR, "page error"},
        {EXCEPTION_PRIV_INSTRUCTION, "privileged instruction"},
        {EXCEPTION_STACK_OVERFLOW, "stack overflow"},
    };
    for (const Name& name : kNames) {
        if (name.code == code)
            return name.text;
    }
    return "exception";
}

// Where a code address lies: "module+offset", or the address alone.
void DescribeAddress(const void* address, char (&text)[MAX_PATH + 32])
{
    HMODULE module = nullptr;
    char path[MAX_PATH] = "";
    if (GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                           static_cast<const char*>(address), &module)
        && GetModuleFileNameA(module, path, MAX_PATH) != 0) {
        const char* file = strrchr(path, '\\');
        snprintf(text, sizeof(text), "%s+0x%lx", file != nullptr ? file + 1 : path,
                 static_cast<unsigned long>(static_cast<const char*>(address) - reinterpret_cast<char*>(module)));
    } else {
        snprintf(text, sizeof(text), "%p", address);
    }
}

LONG WINAPI ReportFault(EXCEPTION_POINTERS* fault)
{
    const EXCEPTION_RECORD& record = *fault->ExceptionRecord;
    char where[MAX_PATH + 32];
    DescribeAddress(record.ExceptionAddress, where);
    char access[64] = "";
    if (record.ExceptionCode == EXCEPTION_ACCESS_VIOLATION && record.NumberParameters >= 2)
        snprintf(access, sizeof(access), " %s %p", record.ExceptionInformation[0] == 0 ? "reading" : "writing",
                 reinterpret_cast<void*>(record.ExceptionInformation[1]));
    char test[kWhatBuffer];
    char report[kReportBuffer];
    snprintf(report, sizeof(report), "FAULT: %s (0x%08lX)%s at %s, in %s%s%s; the program ends here.",
             ExceptionName(record.ExceptionCode), static_cast<unsigned long>(record.ExceptionCode), access, where,
             RunningTest(test), WatchedNow() != nullptr ? ", while " : "",
             WatchedNow() != nullptr ? WatchedNow() : "");
    ReportTheEnd(report);
    return EXCEPTION_EXECUTE_HANDLER;
}

}  // namespace

Watchdog::Watchdog(const std::string& what, DWORD limitMs) : limitMs_(limitMs)
{
    lstrcpynA(watched, what.c_str(), kWhatBuffer);
    done_ = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    thread_ = CreateThread(nullptr, 0, Watch, this, 0, nullptr);
}

Watchdog::~Watchdog()
{
    SetEvent(done_);
    WaitForSingleObject(thread_, INFINITE);
    CloseHandle(thread_);
    CloseHandle(done_);
    watched[0] = '\0';
}

DWORD WINAPI Watchdog::Watch(void* self)
{
    const Watchdog& dog = *static_cast<Watchdog*>(self);
    if (WaitForSingleObject(dog.done_, dog.limitMs_) != WAIT_TIMEOUT)
        return 0;
    char test[kWhatBuffer];
    char report[kReportBuffer];
    snprintf(report, sizeof(report), "HUNG: %s did not end within %lu ms, in %s; the program ends here.", watched,
             static_cast<unsigned long>(dog.limitMs_), RunningTest(test));
    ReportTheEnd(report);
    TerminateProcess(GetCurrentProcess(), kHungExitCode);
    return 0;
}

const char* WatchedNow()
{
    return watched[0] != '\0' ? watched : nullptr;
}

void ReportFaults()
{
    SetUnhandledExceptionFilter(ReportFault);
}

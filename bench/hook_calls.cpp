#include "hook_calls.h"

#include "measure.h"
#include "results_table.h"
#include "support/import_slot.h"

namespace {

// Passing a call on is a round trip to the window server under Wine, tens
// of microseconds; a procedure's own work is some nanoseconds.
constexpr int kPassingCalls = 20000;
constexpr int kOwnWorkCalls = 5000000;
constexpr int kRuns         = 5;

constexpr char kUser32[]         = "USER32.dll";
constexpr char kCallNextHookEx[] = "CallNextHookEx";

LRESULT WINAPI AnsweredAtOnce(HHOOK, int, WPARAM, LPARAM)
{
    return 0;
}

// While one lives, CallNextHookEx called by this program's own code (the
// library's hook procedures linked into it, not the DLLs) returns 0 at
// once, through this program's import slot: what a procedure then costs is
// its own work. Passing the call on is a round trip to the window server
// under Wine and a kernel call on Windows, and would hide it.
class CallNextHookExAnsweredAtOnce {
public:
    CallNextHookExAnsweredAtOnce();
    ~CallNextHookExAnsweredAtOnce();
    CallNextHookExAnsweredAtOnce(const CallNextHookExAnsweredAtOnce&) = delete;
    CallNextHookExAnsweredAtOnce& operator=(const CallNextHookExAnsweredAtOnce&) = delete;

    bool Active() const { return slot_ != nullptr; }

private:
    ULONG_PTR* slot_ = nullptr;
    ULONG_PTR  original_ = 0;
};

CallNextHookExAnsweredAtOnce::CallNextHookExAnsweredAtOnce()
{
    ULONG_PTR* slot = ImportSlot(GetModuleHandleA(nullptr), kUser32, kCallNextHookEx);
    if (slot != nullptr && ReplaceImport(slot, reinterpret_cast<ULONG_PTR>(&AnsweredAtOnce), &original_))
        slot_ = slot;
}

CallNextHookExAnsweredAtOnce::~CallNextHookExAnsweredAtOnce()
{
    if (slot_ != nullptr)
        ReplaceImport(slot_, original_);
}

// The nanoseconds one call of `procedure` takes, called with each of `calls`
// in turn, `total` calls in all.
double NanosecondsPerCall(HOOKPROC procedure, const std::vector<HookCall>& calls, int total)
{
    HOOKPROC volatile target = procedure;
    long long sum = 0;
    const double seconds = TimeOf([&] {
        size_t at = 0;
        for (int i = 0; i < total; ++i) {
            const HookCall& call = calls[at];
            sum += target(call.code, call.wParam, call.lParam);
            if (++at == calls.size())
                at = 0;
        }
    });
    Consume(sum);
    return seconds * 1e9 / total;
}

LRESULT CALLBACK EmptyProcedure(int code, WPARAM, LPARAM)
{
    return code;
}

Measurement Calling(HOOKPROC procedure, const std::vector<HookCall>& calls, int total)
{
    return [=] { return NanosecondsPerCall(procedure, calls, total); };
}

}  // namespace

void CompareDirectCalls(const std::string& subject, HOOKPROC procedure, HOOKPROC reference,
                        const std::vector<HookCall>& calls, const std::string& unit)
{
    const std::vector<double> passing = MediansOf(kRuns, {Calling(procedure, calls, kPassingCalls),
                                                          Calling(reference, calls, kPassingCalls)});
    AddRow(subject + " / reference procedure", passing[0], unit, passing[1], kNoTarget);

    CallNextHookExAnsweredAtOnce answered;
    if (!answered.Active()) {
        AddNote(subject + ": CallNextHookEx could not be answered at once, so no figure of its own work");
        return;
    }
    const std::vector<double> own = MediansOf(kRuns, {Calling(procedure, calls, kOwnWorkCalls),
                                                      Calling(EmptyProcedure, calls, kOwnWorkCalls)});
    AddRow(subject + ", own work (CallNextHookEx answered at once) / empty procedure", own[0], unit, own[1],
           kNoTarget);
}

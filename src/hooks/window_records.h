// Fixed per-process tables of records about windows, for the hooks. Every
// record starts with `HWND volatile window` (null: free). The threads of the
// process claim and release records with interlocked operations on
// `window`; the rest of a record belongs to its claimer until release. The
// count of records in use lets every other window pass without a look at
// the table.
#pragma once

#include <windows.h>

template <typename Record, int Size>
struct WindowRecords {
    Record records[Size];
    volatile LONG inUse;
};

template <typename Record, int Size>
Record* FindWindowRecord(WindowRecords<Record, Size>& table, HWND window)
{
    if (table.inUse == 0)
        return nullptr;
    for (Record& record : table.records) {
        if (record.window == window)
            return &record;
    }
    return nullptr;
}

template <typename Record, int Size>
void ReleaseWindowRecord(WindowRecords<Record, Size>& table, Record& record)
{
    if (InterlockedExchangePointer(reinterpret_cast<PVOID volatile*>(&record.window), nullptr) != nullptr)
        InterlockedDecrement(&table.inUse);
}

template <typename Record, int Size>
Record* TryClaimWindowRecord(WindowRecords<Record, Size>& table, HWND window)
{
    for (Record& record : table.records) {
        if (InterlockedCompareExchangePointer(reinterpret_cast<PVOID volatile*>(&record.window), window,
                                              nullptr) == nullptr) {
            InterlockedIncrement(&table.inUse);
            return &record;
        }
    }
    return nullptr;
}

// A full table may hold windows that went without the hooks seeing them go
// (a creation that failed after the hook, a thread that ended): those
// records are freed before the table is given up as full. Null when full.
template <typename Record, int Size>
Record* ClaimWindowRecord(WindowRecords<Record, Size>& table, HWND window)
{
    Record* record = TryClaimWindowRecord(table, window);
    if (record != nullptr)
        return record;
    for (Record& stale : table.records) {
        HWND held = stale.window;
        if (held != nullptr && !IsWindow(held))
            ReleaseWindowRecord(table, stale);
    }
    return TryClaimWindowRecord(table, window);
}

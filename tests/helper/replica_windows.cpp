#include "replica_windows.h"

#include "shared/shared_block.h"
#include "support/replica_windows.h"

namespace {

void RegisterRowClass(const char* name)
{
    WNDCLASSA existing;
    if (GetClassInfoA(GetModuleHandleA(nullptr), name, &existing))
        return;
    WNDCLASSA rowClass = {};
    rowClass.lpfnWndProc   = DefWindowProcA;
    rowClass.hInstance     = GetModuleHandleA(nullptr);
    rowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    rowClass.lpszClassName = name;
    RegisterClassA(&rowClass);
}

}  // namespace

void OnCreateReplicaWindow(const helper::Request& q, helper::Reply& r)
{
    if (q.values[0] < 0 || q.values[0] >= replica::RowCount)
        return;
    const replica::Row& row = replica::kRows[q.values[0]];
    RegisterRowClass(row.className);
    HWND window = CreateWindowExA(row.exStyle, row.className, row.title, row.style, row.at.left, row.at.top,
                                  row.at.right - row.at.left, row.at.bottom - row.at.top,
                                  WindowFromWord(q.window), nullptr, GetModuleHandleA(nullptr), nullptr);
    r.window = HandleWord(window);
    r.result = window != nullptr;
}

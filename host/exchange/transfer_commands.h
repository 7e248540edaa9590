// "Export placements..." and "Import placements..." as the host's window
// and its notification area's menu offer them: the system's file dialogs,
// then for an import the question whether the file's placements replace
// the list or are added to it, and a message on what came of it. Offered
// while no command of the library runs, and only with a library that has
// the exchange's exports.
#pragma once

#include <windows.h>

#include "../base/host_texts.h"
#include "../binding/commands.h"

struct TransferRow {
    UINT        id;     // the button's and the menu item's
    const char* label;
};

inline constexpr TransferRow kTransferCommands[] = {
    {IDC_EXPORT, kExportItemText},
    {IDC_IMPORT, kImportItemText},
};

// Binds the library's exports for the exchange.
void BindTransfers(HMODULE library);

const TransferRow* FindTransfer(UINT id);
// Bound, and no command of the library running.
bool CanTransfer(const DesktopState& state);
// Runs the export or import with its dialogs, owned by `owner`.
void RunTransfer(HWND owner, const TransferRow& transfer);

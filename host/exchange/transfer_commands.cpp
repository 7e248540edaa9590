// Export and import from the window and the menu.
#include "transfer_commands.h"

#include <commdlg.h>

#include <string>

#include "settings_exchange.h"
#include "../base/host_text.h"
#include "../base/host_texts.h"
#include "../startup/profile_choice.h"

namespace {

constexpr int kPathBuffer = 4096;

ExchangeExports exchange;
bool exchangeBound = false;

// The file to write or to read, chosen in the system's dialog; false when
// the user cancelled it.
bool ChooseFile(HWND owner, bool saving, std::wstring& file)
{
    wchar_t path[kPathBuffer] = L"";
    if (saving)
        lstrcpynW(path, kPlacementFileName, kPathBuffer);
    OPENFILENAMEW dialog = {};
    dialog.lStructSize = sizeof(dialog);
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = kPlacementFileFilter;
    dialog.lpstrFile = path;
    dialog.nMaxFile = kPathBuffer;
    const std::wstring title = Widened(CP_ACP, saving ? kExportCaption : kImportCaption);
    dialog.lpstrTitle = title.c_str();
    dialog.lpstrDefExt = kPlacementFileExtension;
    dialog.Flags = OFN_EXPLORER | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR
        | (saving ? OFN_OVERWRITEPROMPT : OFN_FILEMUSTEXIST);
    if (!(saving ? GetSaveFileNameW(&dialog) : GetOpenFileNameW(&dialog)))
        return false;
    file = path;
    return true;
}

void Tell(HWND owner, const char* caption, const ExchangeOutcome& outcome)
{
    MessageBoxA(owner, outcome.message.c_str(), caption,
                MB_OK | MB_SETFOREGROUND | (outcome.done ? MB_ICONINFORMATION : MB_ICONWARNING));
}

BOOL OnInitImportChoice(HWND dialog, LPARAM question)
{
    SetWindowTextA(dialog, kImportCaption);
    SetDlgItemTextA(dialog, IDC_IMPORT_QUESTION, reinterpret_cast<const char*>(question));
    // Enter adds, which loses nothing; replacing takes a choice of its own.
    SetFocus(GetDlgItem(dialog, IDC_IMPORT_ADD));
    return FALSE;
}

INT_PTR CALLBACK ImportChoiceDialog(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        return OnInitImportChoice(dialog, lParam);
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDC_IMPORT_REPLACE:
        case IDC_IMPORT_ADD:
        case IDCANCEL:
            EndDialog(dialog, LOWORD(wParam));
            return TRUE;
        }
        break;
    }
    return FALSE;
}

// IDC_IMPORT_REPLACE, IDC_IMPORT_ADD, or IDCANCEL.
INT_PTR AskImportMode(HWND owner, const std::wstring& file, const PlacementSettings& settings)
{
    const std::wstring name = file.substr(file.find_last_of(L"\\/") + 1);
    const std::string question = Formatted(kImportQuestionTexts[settings.hasOptions], Narrowed(CP_ACP, name).c_str(),
                                           CountedPlacements(static_cast<int>(settings.placements.size())).c_str());
    const INT_PTR choice = DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_IMPORT_CHOICE), owner,
                                           ImportChoiceDialog, reinterpret_cast<LPARAM>(question.c_str()));
    return choice == IDC_IMPORT_REPLACE || choice == IDC_IMPORT_ADD ? choice : IDCANCEL;
}

// The profile of this Quibra, which it remembered as it started.
std::string OwnProfile()
{
    char profile[kTextBuffer];
    ReadLastUsedProfile(profile);
    return profile;
}

void ExportToChosenFile(HWND owner)
{
    std::wstring file;
    if (ChooseFile(owner, true, file))
        Tell(owner, kExportCaption, ExportPlacements(exchange, file, OwnProfile().c_str()));
}

void ImportChosenFile(HWND owner)
{
    std::wstring file;
    if (!ChooseFile(owner, false, file))
        return;
    PlacementSettings settings;
    const ExchangeOutcome read = ReadPlacementsFile(file, settings);
    if (!read.done) {
        Tell(owner, kImportCaption, read);
        return;
    }
    const INT_PTR choice = AskImportMode(owner, file, settings);
    if (choice != IDCANCEL)
        Tell(owner, kImportCaption,
             ImportPlacements(exchange, settings, choice == IDC_IMPORT_REPLACE ? ImportMode::Replace : ImportMode::Add,
                              OwnProfile().c_str()));
}

}  // namespace

void BindTransfers(HMODULE library)
{
    exchangeBound = BindExchange(library, exchange);
}

const TransferRow* FindTransfer(UINT id)
{
    for (const TransferRow& transfer : kTransferCommands) {
        if (transfer.id == id)
            return &transfer;
    }
    return nullptr;
}

bool CanTransfer(const DesktopState& state)
{
    return exchangeBound && state.working == 0;
}

void RunTransfer(HWND owner, const TransferRow& transfer)
{
    if (transfer.id == IDC_EXPORT)
        ExportToChosenFile(owner);
    else
        ImportChosenFile(owner);
}

#include "commands.h"

namespace {

constexpr int kCommandCount = sizeof(kCommands) / sizeof(kCommands[0]);

CommandExport boundCommands[kCommandCount];

// Hide-all's label by [Active][Minimize]: what pressing it will do.
constexpr const char* kActivateLabels[2][2] = {
    {"&Hide all windows", "&Minimize all windows"},
    {"&Show all windows", "&Restore all windows"},
};

int IndexOf(const CommandRow& command)
{
    return static_cast<int>(&command - kCommands);
}

}  // namespace

void BindCommands(const QuibraLibrary& library)
{
    for (int i = 0; i < kCommandCount; ++i)
        boundCommands[i] = BindCommand(library, kCommands[i].exportName);
}

const CommandRow* FindCommand(UINT id)
{
    for (const CommandRow& command : kCommands) {
        if (command.id == id)
            return &command;
    }
    return nullptr;
}

const char* CommandLabel(const CommandRow& command, const DesktopState& state)
{
    if (command.label != nullptr)
        return command.label;
    return kActivateLabels[state.active != 0][state.minimize != 0];
}

bool CanRun(const CommandRow& command, const DesktopState& state)
{
    return boundCommands[IndexOf(command)] != nullptr && state.working == 0;
}

void RunCommand(const CommandRow& command)
{
    if (CommandExport run = boundCommands[IndexOf(command)])
        run();
}

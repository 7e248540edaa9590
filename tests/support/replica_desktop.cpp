#include "replica_desktop.h"

#include "shared/shared_block.h"

ReplicaDesktop::ReplicaDesktop(HelperProcess& helper) : helper_(helper)
{
    std::vector<std::pair<HWND, DWORD>> cloaked;
    for (int row = 0; row < replica::RowCount; ++row) {
        helper::Request request = {};
        request.command = helper::CreateReplicaWindow;
        request.values[0] = row;
        const int owner = replica::kRows[row].owner;
        request.window = HandleWord(owner >= 0 ? windows_[owner] : nullptr);
        helper::Reply reply = {};
        const bool made = helper_.Call(request, reply) && reply.result != 0;
        windows_.push_back(made ? WindowFromWord(reply.window) : nullptr);
        if (replica::kRows[row].cloaked != 0)
            cloaked.emplace_back(windows_.back(), replica::kRows[row].cloaked);
    }
    cloaking_ = std::make_unique<ReplayedCloaking>(cloaked);
}

ReplicaDesktop::~ReplicaDesktop()
{
    // Owned windows before their owners, which would take them along.
    for (auto window = windows_.rbegin(); window != windows_.rend(); ++window) {
        if (*window != nullptr)
            helper_.Destroy(*window);
    }
}

bool ReplicaDesktop::Made() const
{
    for (HWND window : windows_) {
        if (window == nullptr)
            return false;
    }
    return true;
}

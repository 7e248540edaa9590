// The helper's part of the replica desktop (support/replica_windows.h):
// makes one row's window, its class registered on first use.
#pragma once

#include "support/helper_protocol.h"

// values[0]: the row; window: its owner or 0 -> window, result.
void OnCreateReplicaWindow(const helper::Request& q, helper::Reply& r);

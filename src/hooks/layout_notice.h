// The host's layout requests (src/shared/layout_requests.h), carried out in
// the thread of the window they are for. The request's window must be the
// window that the notice came to: a request for another window, an index
// beyond the requests in use, or a mapping that is gone is left as it is.
// A read fills the request in with the window's placement, a go-to puts the
// window there (GoToPlace, remembered_places.h); either marks the request
// done, or failed when the placement cannot be read or the request makes no
// sense. Nothing is allocated: the mapping is open only while the request
// is carried out.
#pragma once

#include <windows.h>

#include "../shared/whole_program.h"

// The notice kLayoutNotice came to `window` for the request at `index`:
// carried out when the window is of this process.
HOOK_HANDLER void CarryOutLayoutRequest(HWND window, LPARAM index);

// The helper's calls of the system's virtual desktop manager
// (helper::DesktopCall), in its own process, as a program calls it.
#pragma once

#include "support/helper_protocol.h"

void OnDesktopCall(const helper::Request& q, helper::Reply& r);

// Which monitors are attached, each known by what stays the same while it
// is attached: the device path of the monitor itself (QueryDisplayConfig's
// target, DISPLAYCONFIG_TARGET_DEVICE_NAME.monitorDevicePath, made from its
// EDID), not the display's name ("\\.\DISPLAY2"), which changes when a
// monitor sleeps or a TV is switched off. Two monitors of the same model
// may have the same path: among equals, their place in order of their
// rectangles (top, then left) tells them apart. Where the system has no
// such path for a monitor (before Windows 7, Wine where it gives none) the
// display's name stands in.
//
// The functions of QueryDisplayConfig are looked up at run time; rectangles
// are as the calling thread's awareness sees them (the library reads them
// inside a PerMonitorPositions).
#pragma once

#include <windows.h>
#include <stdint.h>

constexpr int kIdentityMonitors = 16;  // monitors beyond these are not told apart
constexpr int kMonitorPathBuffer = 128;

struct MonitorIdentity {
    HMONITOR monitor;
    RECT     rect;                        // the monitor's rectangle
    wchar_t  path[kMonitorPathBuffer];    // the device path, or the display's name
    int      ordinal;                     // its place among monitors of the same path, from 0
    char     device[CCHDEVICENAME];       // the display's name now ("\\.\DISPLAY2")
};

// The monitors attached now, as many as `identities` holds; their count.
int ReadMonitorIdentities(MonitorIdentity (&identities)[kIdentityMonitors]);

// A 32-bit digest of a monitor's path and ordinal: equal for the same
// monitor whatever its display's name.
uint32_t IdentityDigest(const MonitorIdentity& identity);

// The hash the digests are made with (FNV-1a): `digest`, begun with
// kDigestStart, carried on over `count` bytes.
constexpr uint32_t kDigestStart = 2166136261u;
uint32_t DigestBytes(uint32_t digest, const void* bytes, int count);

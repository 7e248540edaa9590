// The benchmark families of `make bench`. Each measures its subject and the
// subject's reference in the same run and adds its rows to the table.
#pragma once

void BenchSentMessages();   // unhandled messages through the hooks, and the hook called directly
void BenchMatching();       // matching a new window's title against the placement list
void BenchKeystrokes();     // the keyboard hook called directly on keys that are not hot keys
void BenchHideAll();        // Activate hiding and bringing back a helper's windows
void BenchSettings();       // saving and loading a full placement list
void BenchFootprint();      // the DLL's size, imports, load time and memory
// The size and imports of one build's library (kBuild32, kBuild64), read
// from its files: a program of the other bitness can read them.
void BenchFootprintFiles(int build);
void BenchFirstSight();     // placement applied before a new window is first seen
void BenchCreation();       // creating windows under the library's CBT hook
void BenchLayouts();        // bringing back a layout of 50 windows of 5 programs
// Windows put back after a monitor has come back: run on its own
// (`--displays`) on the session's display of two monitors, in its prefix.
void BenchDisplayChanges();
bool IsDisplaysRun(int argc, char** argv);

// This program started by BenchFootprint as a probe: loads one DLL into a
// fresh process, or maps the shared block there, and reports through the
// named channel.
bool IsFootprintProbe(int argc, char** argv);  // argv: --probe DLL CHANNEL
int  RunFootprintProbe(const char* dll, const char* channel);

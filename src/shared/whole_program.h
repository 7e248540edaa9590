// Each of the library's DLLs is compiled as one whole program (CMakeLists.txt),
// in which the compiler sees every call. Two marks tell it what it cannot
// see from the code alone.
#pragma once

#if defined(__GNUC__) && !defined(__clang__)
// Called from outside the DLL, so it keeps its name for the linker: the
// exports, the entry point, and the memory functions that the compiler's
// own calls reach. Every other function is the DLL's own.
#define CALLED_FROM_OUTSIDE __attribute__((externally_visible))
// A function that a hook procedure calls for the few calls it acts on: kept
// a function of its own, never folded into the procedure, so that the path
// that every other call takes saves no more registers and stack than the
// procedure's own few lines need.
#define HOOK_HANDLER __attribute__((noinline))
#elif defined(__clang__)
// Clang (the ARM64 build) keeps every function with external linkage; the
// linker keeps what the exports, the entry point and the compiler's calls
// reach, and drops the rest.
#define CALLED_FROM_OUTSIDE
#define HOOK_HANDLER __attribute__((noinline))
#else
#define CALLED_FROM_OUTSIDE
#define HOOK_HANDLER
#endif

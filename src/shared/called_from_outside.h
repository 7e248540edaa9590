// What is called in the library's DLLs from outside them: the exports, the
// entry point, and the memory functions that the compiler's own calls reach.
// A DLL is compiled as one whole program (CMakeLists.txt), in which every
// other function is its own; these keep their names for the linker.
#pragma once

#if defined(__GNUC__)
#define CALLED_FROM_OUTSIDE __attribute__((externally_visible))
#else
#define CALLED_FROM_OUTSIDE
#endif

# Cross-build for ARM64 Windows with Clang and LLD: QUIBRAA64.DLL and
# QuibraA64.exe. Nothing here runs them. Debian has no C runtime or import
# libraries for this target, and the two files need neither: they link no
# runtime, and their import libraries are made from the lists in
# cmake/arm64 (arm64_imports.cmake). The headers are mingw-w64's.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ARM64)

set(QUIBRA_ARM64_TARGET aarch64-w64-windows-gnu)
set(CMAKE_C_COMPILER   clang-14)
set(CMAKE_CXX_COMPILER clang++-14)
set(CMAKE_C_COMPILER_TARGET   ${QUIBRA_ARM64_TARGET})
set(CMAKE_CXX_COMPILER_TARGET ${QUIBRA_ARM64_TARGET})
# The resource scripts compile to .res files (CMakeLists.txt).
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(QUIBRA_MINGW_HEADERS /usr/share/mingw-w64/include)
set(CMAKE_C_STANDARD_INCLUDE_DIRECTORIES   ${QUIBRA_MINGW_HEADERS})
set(CMAKE_CXX_STANDARD_INCLUDE_DIRECTORIES ${QUIBRA_MINGW_HEADERS})
set(CMAKE_EXE_LINKER_FLAGS_INIT    "-fuse-ld=lld -nostdlib")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-fuse-ld=lld -nostdlib")
# Nothing is linked while CMake tries the compilers: there is no runtime.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)

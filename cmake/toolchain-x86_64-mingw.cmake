# Cross-build for 64-bit Windows with mingw-w64: QUIBRA64.DLL, Quibra64.exe
# and the 64-bit tests. The results run under Wine in the test session's
# 64-bit prefix.
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(MINGW_PREFIX x86_64-w64-mingw32)
set(QUIBRA_WINE_RUNNER wine64-run.sh)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-toolchain.cmake)

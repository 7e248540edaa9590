# Cross-build for 32-bit Windows with mingw-w64: the host's build. The
# results run under Wine in the test session's 32-bit prefix.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(MINGW_PREFIX i686-w64-mingw32)
set(QUIBRA_WINE_RUNNER wine-run.sh)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-toolchain.cmake)

# The ARM64 build inside the 32-bit one, when cross-building and Clang 14
# with LLD is there (scripts/install-deps.sh installs them): its tree lies
# inside this one (arm64/), its files go into this one's bin folder. It
# builds QUIBRAA64.DLL, QUIBRAVDA64.DLL and QuibraA64.exe alone, always as
# released: nothing here runs ARM64 Windows code, so it has no tests of its
# own; this tree's tests read its files (tests/arm64). On Windows, configure a tree with an
# ARM64 toolchain and QUIBRA_BIN_DIR set to this tree's bin folder.
if(NOT CMAKE_CROSSCOMPILING OR NOT MINGW)
    return()
endif()
find_program(QUIBRA_ARM64_COMPILER clang++-14)
find_program(QUIBRA_ARM64_LINKER ld.lld-14)
option(QUIBRA_BUILD_ARM64 "Build QUIBRAA64.DLL, QUIBRAVDA64.DLL and QuibraA64.exe too" ON)
if(NOT QUIBRA_BUILD_ARM64 OR NOT QUIBRA_ARM64_COMPILER OR NOT QUIBRA_ARM64_LINKER)
    message(WARNING "No clang++-14 and ld.lld-14: the ARM64 build is left out")
    return()
endif()

set(QUIBRA_ARM64_TREE ${CMAKE_BINARY_DIR}/arm64)
include(${CMAKE_CURRENT_LIST_DIR}/inner_tree.cmake)
quibra_add_inner_tree(quibra_arm64 arm64 toolchain-aarch64-clang.cmake
    ARGS -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF)
set(QUIBRA_ARM64_BUILT ON)

# The 64-bit build inside the 32-bit one, when cross-building with mingw-w64
# and the x86-64 compiler is there (on Windows, configure a second tree with
# a 64-bit toolchain and QUIBRA_BIN_DIR set to this tree's bin folder).
# `cmake --build` of this tree builds both; its tests join this tree's CTest.
if(NOT CMAKE_CROSSCOMPILING OR NOT MINGW)
    return()
endif()
find_program(QUIBRA_X64_COMPILER x86_64-w64-mingw32-g++-posix)
option(QUIBRA_BUILD_X64 "Build QUIBRA64.DLL and Quibra64.exe too" ON)
if(NOT QUIBRA_BUILD_X64 OR NOT QUIBRA_X64_COMPILER)
    message(WARNING "No x86_64-w64-mingw32 compiler: the 64-bit build is left out")
    return()
endif()

set(QUIBRA_X64_TREE ${CMAKE_BINARY_DIR}/x64)
include(${CMAKE_CURRENT_LIST_DIR}/inner_tree.cmake)
quibra_add_inner_tree(quibra_x64 x64 toolchain-x86_64-mingw.cmake
    ARGS -DCMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE} -DBUILD_TESTING=${BUILD_TESTING}
         -DQUIBRA_BENCHMARKS=${QUIBRA_BENCHMARKS})
set(QUIBRA_X64_BUILT ON)

# CTest of this tree runs the 64-bit tree's tests after its own.
file(WRITE ${CMAKE_BINARY_DIR}/x64_tests.cmake "subdirs(\"${QUIBRA_X64_TREE}\")\n")
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY TEST_INCLUDE_FILES ${CMAKE_BINARY_DIR}/x64_tests.cmake)

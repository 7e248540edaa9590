# The import libraries of the ARM64 build, made by llvm-dlltool from the
# lists in cmake/arm64: one .def file per system DLL, naming exactly the
# functions that QUIBRAA64.DLL, QUIBRAVDA64.DLL and QuibraA64.exe call (a
# test checks that each of them is imported). Each becomes the target of
# its DLL's name, so that `target_link_libraries(... kernel32)` links it as
# on the other builds.
find_program(QUIBRA_DLLTOOL NAMES llvm-dlltool-14 llvm-dlltool REQUIRED)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/lib)
file(GLOB import_lists CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/cmake/arm64/*.def)
foreach(list IN LISTS import_lists)
    get_filename_component(dll ${list} NAME_WE)
    set(library ${CMAKE_BINARY_DIR}/lib/lib${dll}.a)
    add_custom_command(OUTPUT ${library}
        COMMAND ${QUIBRA_DLLTOOL} -m arm64 -d ${list} -l ${library}
        DEPENDS ${list}
        COMMENT "Import library of ${dll}.dll for ARM64")
    add_custom_target(${dll}_imports DEPENDS ${library})
    add_library(${dll} STATIC IMPORTED GLOBAL)
    set_target_properties(${dll} PROPERTIES IMPORTED_LOCATION ${library})
    add_dependencies(${dll} ${dll}_imports)
endforeach()

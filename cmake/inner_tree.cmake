# A build of another architecture inside this one: its tree lies inside
# this one (`folder`), its files go into this one's bin folder, and
# `cmake --build` of this tree builds it too. The arguments after ARGS are
# its further cache settings.
include(ExternalProject)
function(quibra_add_inner_tree target folder toolchain)
    cmake_parse_arguments(PARSE_ARGV 3 tree "" "" "ARGS")
    ExternalProject_Add(${target}
        SOURCE_DIR ${PROJECT_SOURCE_DIR}
        BINARY_DIR ${CMAKE_BINARY_DIR}/${folder}
        CMAKE_GENERATOR ${CMAKE_GENERATOR}
        CMAKE_ARGS
            -DCMAKE_TOOLCHAIN_FILE=${PROJECT_SOURCE_DIR}/cmake/${toolchain}
            -DQUIBRA_BIN_DIR=${QUIBRA_BIN_DIR}
            ${tree_ARGS}
        BUILD_ALWAYS ON
        INSTALL_COMMAND ""
        USES_TERMINAL_CONFIGURE ON
        USES_TERMINAL_BUILD ON)
endfunction()

# Makes the release packages from the build tree as `make package` does, and
# unpacks the portable one into a fresh folder, for the package tests.
#   cmake -DCPACK=<cpack> -DBUILD_DIR=<build tree> -DPORTABLE_ZIP=<zip>
#         -DPORTABLE_FOLDER=<folder> -P make_packages.cmake
execute_process(COMMAND ${CPACK} --config CPackConfig.cmake
                WORKING_DIRECTORY ${BUILD_DIR} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cpack failed (${result})")
endif()
file(REMOVE_RECURSE ${PORTABLE_FOLDER})
file(MAKE_DIRECTORY ${PORTABLE_FOLDER})
file(ARCHIVE_EXTRACT INPUT ${PORTABLE_ZIP} DESTINATION ${PORTABLE_FOLDER})

# Read by CPack once for each generator: the installer gets its own file name.
if(CPACK_GENERATOR STREQUAL "NSIS")
    set(CPACK_PACKAGE_FILE_NAME "${CPACK_NSIS_SETUP_NAME}")
endif()

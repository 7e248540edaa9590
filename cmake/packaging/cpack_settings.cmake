# The release packages, both made by CPack from the installed tree:
#   Quibra-<version>-portable.zip  Quibra.exe, QUIBRA.DLL with its modules
#                                  QUIBRAPM.DLL and QUIBRAVD.DLL, and
#                                  README.txt, to run from any folder,
#                                  Quibra64.exe, QUIBRA64.DLL, QUIBRAPM64.DLL
#                                  and QUIBRAVD64.DLL for x64 programs, and
#                                  QuibraA64.exe, QUIBRAA64.DLL,
#                                  QUIBRAPMA64.DLL and QUIBRAVDA64.DLL for
#                                  ARM64 programs;
#   Quibra-<version>-setup.exe     the NSIS installer (NSIS.template.in here).
# Included by the top CMakeLists.txt just before include(CPack).

set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_NAME Quibra)
set(CPACK_PACKAGE_VENDOR Tolvenix)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Window placements, hide-all and unhide for every program")
set(CPACK_PACKAGE_INSTALL_DIRECTORY Quibra)
# Add/Remove Programs entry: "Software\Microsoft\Windows\CurrentVersion\Uninstall\Quibra".
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Quibra)
set(CPACK_STRIP_FILES ON)
# Each tree installs its own architecture's files, stripped by its own tools
# (the ARM64 tree's by LLD as it links them).
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};Quibra;ALL;/")
if(QUIBRA_X64_BUILT)
    list(APPEND CPACK_INSTALL_CMAKE_PROJECTS "${QUIBRA_X64_TREE};Quibra;ALL;/")
endif()
if(QUIBRA_ARM64_BUILT)
    list(APPEND CPACK_INSTALL_CMAKE_PROJECTS "${QUIBRA_ARM64_TREE};Quibra;ALL;/")
endif()
# The archive holds the files themselves, not a folder around them.
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)

set(QUIBRA_PORTABLE_NAME Quibra-${PROJECT_VERSION}-portable)
set(QUIBRA_SETUP_NAME Quibra-${PROJECT_VERSION}-setup)
set(CPACK_PACKAGE_FILE_NAME ${QUIBRA_PORTABLE_NAME})
set(CPACK_NSIS_SETUP_NAME ${QUIBRA_SETUP_NAME})
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/per_generator.cmake)
# Our NSIS.template.in replaces CPack's own.
set(CPACK_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR})

# The installer closes a running Quibra by its window class and removes the
# settings key: both names come from the library's fixed texts.
file(STRINGS ${PROJECT_SOURCE_DIR}/src/shared/fixed_texts.h fixed_texts
     REGEX "^constexpr char k(HostClassName|SettingsRoot)\\[\\]")
foreach(line IN LISTS fixed_texts)
    string(REGEX MATCH "k([A-Za-z]+)\\[\\] *= *\"([^\"]*)\"" found "${line}")
    # Kept as the C text has it, backslashes doubled: CPack writes the value
    # into CPackConfig.cmake as it stands and reads it back from there.
    set(CPACK_NSIS_QUIBRA_${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
endforeach()
if(NOT CPACK_NSIS_QUIBRA_HostClassName OR NOT CPACK_NSIS_QUIBRA_SettingsRoot)
    message(FATAL_ERROR "src/shared/fixed_texts.h no longer names kHostClassName and kSettingsRoot")
endif()
# "Software\Tolvenix": removed with the settings when nothing else is left in it.
string(REGEX REPLACE "\\\\\\\\[^\\\\]*$" "" CPACK_NSIS_QUIBRA_VendorKey "${CPACK_NSIS_QUIBRA_SettingsRoot}")

# The host's Exit command (IDC_EXIT in host/resources/host_resource.h), once the host
# has one: Setup and the uninstaller ask a running Quibra to exit with it.
set(CPACK_NSIS_QUIBRA_ExitCommand "")
if(EXISTS ${PROJECT_SOURCE_DIR}/host/resources/host_resource.h)
    file(STRINGS ${PROJECT_SOURCE_DIR}/host/resources/host_resource.h exit_line REGEX "^#define +IDC_EXIT +[0-9]+")
    string(REGEX MATCH "[0-9]+" CPACK_NSIS_QUIBRA_ExitCommand "${exit_line}")
endif()

# The start with Windows starts Quibra in the notification area, with the
# host's switch for it (kTrayOption in host/base/host_texts.h).
file(STRINGS ${PROJECT_SOURCE_DIR}/host/base/host_texts.h tray_line REGEX "^constexpr char kTrayOption\\[\\]")
string(REGEX MATCH "\"([^\"]+)\"" tray_text "${tray_line}")
if(NOT CMAKE_MATCH_1)
    message(FATAL_ERROR "host/base/host_texts.h no longer names kTrayOption")
endif()
set(CPACK_NSIS_QUIBRA_TraySwitch "/${CMAKE_MATCH_1}")

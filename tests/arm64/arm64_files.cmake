# Checks the ARM64 build's files, which nothing here can run, by reading
# them with llvm-readobj (READOBJ):
#   - QUIBRAA64.DLL (LIBRARY), the modules beside it (MODULES, a list:
#     QUIBRAPMA64.DLL, QUIBRAVDA64.DLL) and QuibraA64.exe (COMPANION) are
#     ARM64 images;
#   - each DLL exports what the other builds' DLLs of its kind beside it
#     export (QUIBRA.DLL and QUIBRA64.DLL for QUIBRAA64.DLL, and so on for
#     each module), each name at the same ordinal;
#   - all import only system DLLs that cmake/arm64 (IMPORT_LISTS) holds a
#     list for, and every function of those lists is imported by one of
#     them: the lists are the functions the code calls, no more;
#   - the library's file is at most SIZE_LIMIT bytes.
# What they must not import (a C runtime) is runtime_imports.cmake's check.
#   cmake -DREADOBJ=... -DLIBRARY=... -DMODULES=a;b -DCOMPANION=...
#         -DIMPORT_LISTS=dir -DSIZE_LIMIT=n -P arm64_files.cmake

cmake_minimum_required(VERSION 3.20)

function(read_image file option result)
    execute_process(COMMAND ${READOBJ} ${option} ${file} OUTPUT_VARIABLE text RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${file}: ${READOBJ} ${option} failed")
    endif()
    set(${result} "${text}" PARENT_SCOPE)
endfunction()

# "ORDINAL NAME" for each export of `file`, in ordinal order.
function(read_exports file result)
    read_image(${file} --coff-exports text)
    string(REGEX MATCHALL "Ordinal: [0-9]+[\r\n]+ *Name: [^\r\n]+" entries "${text}")
    set(rows "")
    foreach(entry IN LISTS entries)
        string(REGEX REPLACE "Ordinal: ([0-9]+)[\r\n]+ *Name: ([^\r\n]+)" "\\1 \\2" row "${entry}")
        list(APPEND rows "${row}")
    endforeach()
    list(SORT rows COMPARE NATURAL)
    set(${result} "${rows}" PARENT_SCOPE)
endfunction()

foreach(image IN ITEMS ${LIBRARY} ${MODULES} ${COMPANION})
    read_image(${image} --file-headers headers)
    if(NOT headers MATCHES "Machine: IMAGE_FILE_MACHINE_ARM64 ")
        string(REGEX MATCH "Machine: [^\r\n]+" machine "${headers}")
        message(SEND_ERROR "${image} is no ARM64 image: ${machine}")
    endif()
endforeach()

# `image` exports something, and what each other build's DLL of its kind
# beside it exports (the same name without A64, and with 64 in its place).
function(check_exports image)
    read_exports(${image} exports)
    if(NOT exports)
        message(SEND_ERROR "${image} exports nothing")
    endif()
    list(LENGTH exports count)
    message(STATUS "${image}: ${count} exports")
    string(REGEX REPLACE "A64\\.DLL$" "" base "${image}")
    foreach(other IN ITEMS ${base}.DLL ${base}64.DLL)
        if(NOT EXISTS ${other})
            continue()
        endif()
        read_exports(${other} expected)
        if(NOT exports STREQUAL expected)
            message(SEND_ERROR "${image} exports\n  ${exports}\nwhere ${other} exports\n  ${expected}")
        endif()
    endforeach()
endfunction()
foreach(image IN ITEMS ${LIBRARY} ${MODULES})
    check_exports(${image})
endforeach()

# The functions of each list, as "dll:function".
file(GLOB lists ${IMPORT_LISTS}/*.def)
set(listed "")
set(listed_dlls "")
foreach(list IN LISTS lists)
    get_filename_component(dll ${list} NAME_WE)
    list(APPEND listed_dlls ${dll}.dll)
    file(STRINGS ${list} lines REGEX "^    [A-Za-z_]")
    foreach(line IN LISTS lines)
        string(STRIP "${line}" function)
        list(APPEND listed "${dll}.dll:${function}")
    endforeach()
endforeach()

set(imported "")
foreach(image IN ITEMS ${LIBRARY} ${MODULES} ${COMPANION})
    read_image(${image} --coff-imports text)
    string(REGEX MATCHALL "Import {[^}]*}" blocks "${text}")
    if(NOT blocks)
        message(SEND_ERROR "${image}: no import table read")
    endif()
    set(dlls "")
    foreach(block IN LISTS blocks)
        string(REGEX MATCH "Name: ([^\r\n]+)" line "${block}")
        string(TOLOWER "${CMAKE_MATCH_1}" dll)
        list(APPEND dlls ${dll})
        if(NOT dll IN_LIST listed_dlls)
            message(SEND_ERROR "${image} imports ${dll}, which is none of the system DLLs of ${IMPORT_LISTS}")
        endif()
        string(REGEX MATCHALL "Symbol: [A-Za-z_0-9]+" symbols "${block}")
        foreach(symbol IN LISTS symbols)
            string(REPLACE "Symbol: " "" function "${symbol}")
            list(APPEND imported "${dll}:${function}")
        endforeach()
    endforeach()
    message(STATUS "${image}: ARM64, importing from ${dlls}")
endforeach()
foreach(function IN LISTS listed)
    if(NOT function IN_LIST imported)
        message(SEND_ERROR "${function} is listed in ${IMPORT_LISTS} but nothing imports it")
    endif()
endforeach()

file(SIZE ${LIBRARY} size)
if(size GREATER SIZE_LIMIT)
    message(SEND_ERROR "${LIBRARY} has ${size} bytes, more than the ${SIZE_LIMIT} of its target")
endif()
message(STATUS "${LIBRARY}: ${size} bytes of at most ${SIZE_LIMIT}")

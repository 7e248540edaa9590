# Fails when a DLL in LIBRARIES (a list) imports a C or C++ runtime, read
# from its import table with OBJDUMP: the library's DLLs bring their own
# entry point and memory functions, and every program that loads them would
# otherwise start that runtime too. (The ARM64 companion, which has no
# runtime to link, is checked here as well.) Nor may they import
# VERSION.dll, which only the About box needs and loads while it opens, nor
# COM's ole32.dll and combase.dll, which the desktops module binds when it
# moves a window: an import would load them into every program.
#   cmake -DOBJDUMP=... -DLIBRARIES=a.dll;b.dll -P runtime_imports.cmake
set(runtime_names "^(msvcr|msvcp|ucrtbase|api-ms-win-crt-|vcruntime|libgcc|libstdc|libwinpthread|libc\\+\\+)")
set(loaded_when_needed "^(version|ole32|combase)\\.dll$")
foreach(library IN LISTS LIBRARIES)
    execute_process(COMMAND ${OBJDUMP} -p ${library} OUTPUT_VARIABLE table RESULT_VARIABLE status)
    string(REGEX MATCHALL "DLL Name: [^\r\n]+" imports "${table}")
    if(NOT status EQUAL 0 OR NOT imports)
        message(FATAL_ERROR "${library}: no import table read")
    endif()
    foreach(import IN LISTS imports)
        string(REPLACE "DLL Name: " "" dll "${import}")
        string(TOLOWER "${dll}" name)
        if(name MATCHES "${runtime_names}")
            message(SEND_ERROR "${library} imports the runtime ${dll}")
        elseif(name MATCHES "${loaded_when_needed}")
            message(SEND_ERROR "${library} imports ${dll}, which it loads only when it needs it")
        endif()
    endforeach()
    message(STATUS "${library}: ${imports}")
endforeach()

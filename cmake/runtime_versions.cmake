# The versions of the compiler's runtime that is linked into the module, for the list that ships beside it.

# GCC's own macros can name no more than its major version (Debian's MinGW-w64 GCC says 12.0.0), so the package that
# holds its C++ library is asked first, where there is a package manager to ask.
function(wm_gcc_version out)
    set(version "GCC ${CMAKE_CXX_COMPILER_VERSION}")
    find_program(WM_DPKG_QUERY dpkg-query)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++.a
        OUTPUT_VARIABLE library OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed ERROR_QUIET)
    if(WM_DPKG_QUERY AND NOT failed AND IS_ABSOLUTE "${library}" AND EXISTS "${library}")
        file(REAL_PATH "${library}" library)
        execute_process(COMMAND ${WM_DPKG_QUERY} -S "${library}" OUTPUT_VARIABLE owner RESULT_VARIABLE failed ERROR_QUIET)
        # "package: path"
        if(NOT failed AND owner MATCHES "^([^:, ]+)")
            set(package ${CMAKE_MATCH_1})
            execute_process(COMMAND ${WM_DPKG_QUERY} -W -f=\${Version} ${package}
                OUTPUT_VARIABLE package_version RESULT_VARIABLE failed ERROR_QUIET)
            # An epoch, then the upstream version.
            if(NOT failed AND package_version MATCHES "^([0-9]+:)?([0-9]+(\\.[0-9]+)*)")
                set(version "GCC ${CMAKE_MATCH_2} (${package} ${package_version})")
            endif()
        endif()
    endif()
    set(${out} "${version}" PARENT_SCOPE)
endfunction()

# From the runtime's headers, as the compiler reads them.
function(wm_mingw_runtime_version out)
    set(version "unknown")
    set(probe ${CMAKE_CURRENT_BINARY_DIR}/mingw_runtime_version.cpp)
    file(WRITE ${probe} "#include <_mingw.h>\n__MINGW64_VERSION_STR\n")
    separate_arguments(flags NATIVE_COMMAND "${CMAKE_CXX_FLAGS}")
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} ${flags} -E -P -x c++ ${probe}
        OUTPUT_VARIABLE expanded RESULT_VARIABLE failed ERROR_QUIET)
    # The macro expands to pieces of a string: "10" "." "0" "." "0".
    string(REGEX REPLACE "[\" \t]" "" expanded "${expanded}")
    if(NOT failed AND expanded MATCHES "([0-9]+\\.[0-9]+\\.[0-9]+)")
        set(version ${CMAKE_MATCH_1})
    endif()
    set(${out} "${version}" PARENT_SCOPE)
endfunction()

# The lines of the list, each ending in a newline.
function(wm_runtime_versions out)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        wm_gcc_version(compiler)
        set(lines "libstdc++ and libgcc of ${compiler}\n")
    else()
        set(lines "the runtime of ${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION}\n")
    endif()
    wm_mingw_runtime_version(runtime)
    string(APPEND lines "MinGW-w64 runtime ${runtime}\n")
    set(${out} "${lines}" PARENT_SCOPE)
endfunction()

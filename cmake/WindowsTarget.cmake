# Options of everything that is compiled for Windows.
set(WINDOWS_OPTIONS -fms-extensions -DUNICODE -D_UNICODE -DNOMINMAX -D_WIN32_WINNT=0x0A00)
add_compile_options(${WINDOWS_OPTIONS})
include_directories(${PROJECT_SOURCE_DIR}/resources)
set(CMAKE_SHARED_LIBRARY_PREFIX "")

# The linker imports only from those that are used.
set(SYSTEM_LIBRARIES
    winspool comctl32 comdlg32 gdi32 msimg32 user32 advapi32 shell32 shlwapi ole32 oleaut32 oleacc uuid
    crypt32 secur32 netapi32 version ws2_32 wininet mscms wbemuuid mgmtapi snmpapi)

# The platform and standard headers are compiled once, at configure time. The result depends on nothing in the source
# tree, so checkouts that name one QTRX_CACHE_DIR share it, and with it their ccache entries.
function(precompile_platform_headers result)
    string(TOUPPER "${CMAKE_BUILD_TYPE}" type)
    separate_arguments(options UNIX_COMMAND "${CMAKE_CXX_FLAGS_${type}}")
    list(APPEND options --target=${CMAKE_CXX_COMPILER_TARGET} ${CMAKE_CXX23_STANDARD_COMPILE_OPTION} ${WINDOWS_OPTIONS})

    set(source ${PROJECT_SOURCE_DIR}/cmake/Precompiled.h)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
    file(READ ${source} text)
    string(MD5 key "${CMAKE_CXX_COMPILER_VERSION};${options};${text}")

    set(folder ${CMAKE_BINARY_DIR}/precompiled-${key})
    if(DEFINED ENV{QTRX_CACHE_DIR})
        set(folder $ENV{QTRX_CACHE_DIR}/precompiled-${key})
    endif()

    file(LOCK ${folder} DIRECTORY GUARD FUNCTION)
    if(NOT EXISTS ${folder}/Precompiled.pch)
        file(WRITE ${folder}/Precompiled.h "${text}")
        execute_process(
            COMMAND ${CMAKE_CXX_COMPILER} ${options} -fpch-instantiate-templates -Xclang -fno-pch-timestamp
                    -x c++-header ${folder}/Precompiled.h -o ${folder}/Precompiled.pch
            COMMAND_ERROR_IS_FATAL ANY)
    endif()
    set(${result} ${folder}/Precompiled.pch PARENT_SCOPE)
endfunction()

# Targets opt in by linking `precompiled`.
precompile_platform_headers(precompiledHeader)
add_library(precompiled INTERFACE)
target_compile_options(precompiled INTERFACE "SHELL:-include-pch ${precompiledHeader}")

# Compiles the resource script `script` and links it into `target`. Further arguments are files that it reads.
function(target_resource_script target script)
    cmake_path(ABSOLUTE_PATH script)
    cmake_path(GET script PARENT_PATH folder)
    set(object ${CMAKE_CURRENT_BINARY_DIR}/${target}.res.obj)
    add_custom_command(
        OUTPUT ${object}
        COMMAND llvm-windres-19 --target=x86_64-w64-mingw32 --codepage=65001
                -I ${folder} -I ${CMAKE_CURRENT_SOURCE_DIR} -I ${CMAKE_CURRENT_BINARY_DIR} -i ${script} -o ${object}
        DEPENDS ${script} ${ARGN}
        COMMENT "Compiling the resources of ${target}"
        VERBATIM)
    target_sources(${target} PRIVATE ${object})
endfunction()

# Makes `target` load each of the system libraries named after it on its first call of one of the library's functions,
# not as the target itself is loaded. The linker delays only what it imports through a short import library, which
# the MinGW-w64 libraries are not, so each of these gets one made from the names that its MinGW-w64 library imports.
function(target_delay_load target)
    set(folder ${CMAKE_BINARY_DIR}/delay-loaded)
    file(MAKE_DIRECTORY ${folder})
    foreach(library IN LISTS ARGN)
        execute_process(
            COMMAND ${CMAKE_CXX_COMPILER} --target=${CMAKE_CXX_COMPILER_TARGET} -print-file-name=lib${library}.a
            OUTPUT_VARIABLE mingwLibrary OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
        set(definition ${folder}/${library}.def)
        set(importLibrary ${folder}/lib${library}.a)
        add_custom_command(
            OUTPUT ${importLibrary}
            COMMAND sh -c "printf 'LIBRARY ${library}.dll\\nEXPORTS\\n' >'${definition}' && llvm-nm-19 '${mingwLibrary}' | sed -n 's/^[0-9a-f]* I __imp_//p' | sort -u >>'${definition}'"
            COMMAND llvm-dlltool-19 -m i386:x86-64 -D ${library}.dll -d ${definition} -l ${importLibrary}
            DEPENDS ${mingwLibrary}
            COMMENT "Making the delayed import library of ${library}"
            VERBATIM)
        add_custom_target(${target}-delay-${library} DEPENDS ${importLibrary})
        add_dependencies(${target} ${target}-delay-${library})
        target_link_libraries(${target} PRIVATE ${importLibrary})
        target_link_options(${target} PRIVATE -Wl,--delayload=${library}.dll)
    endforeach()
endfunction()

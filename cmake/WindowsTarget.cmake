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

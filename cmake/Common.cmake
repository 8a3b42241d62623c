# What the Windows and the native configurations share.
set(CMAKE_CXX_STANDARD 23)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

# A launcher given when the build is configured, as the mutation check gives its own, stays.
find_program(CCACHE ccache)
if(CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

# Table rows name only the columns that differ from their defaults, so unnamed fields are not a warning.
set(WARNING_OPTIONS -Wall -Wextra -Werror -Wimplicit-fallthrough -Wnon-virtual-dtor -Wno-missing-field-initializers)
add_compile_options(${WARNING_OPTIONS})
include_directories(${PROJECT_SOURCE_DIR}/src)

# Sets `result` to every source file below the given folders, so that a new file needs no edit to a list.
function(find_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

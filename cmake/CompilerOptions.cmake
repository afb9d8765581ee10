option(GLITMORA_WERROR "Treat warnings in our own files as errors" OFF)
set(GLITMORA_SANITIZERS "" CACHE STRING "What to pass to -fsanitize=")

set(CMAKE_CXX_STANDARD 17)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

# The module shares a process with other plug-ins, and must share no symbols with them.
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)

# The filter is chaotic, so a project sounds as it was saved only while every operation rounds as written:
# no fast-math and no fused multiply-add, on any platform.
if(MSVC)
    add_compile_options("$<$<COMPILE_LANGUAGE:C,CXX>:/fp:precise>")
    set(GLITMORA_WARNINGS /W4 $<$<BOOL:${GLITMORA_WERROR}>:/WX>)
else()
    add_compile_options($<$<COMPILE_LANGUAGE:C,CXX>:-ffp-contract=off>)
    set(GLITMORA_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion -Woverloaded-virtual
        $<$<BOOL:${GLITMORA_WERROR}>:-Werror>)
endif()

if(GLITMORA_SANITIZERS)
    # Line numbers are all that a report needs, and full debug information makes JUCE very slow to compile.
    add_compile_options(-fsanitize=${GLITMORA_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer -g1)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${GLITMORA_SANITIZERS})
endif()

find_program(CCACHE ccache)

if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

# Adds files of our own to a target. JUCE's sources share these targets, so the warnings go on the files.
function(glitmora_sources target)
    target_sources(${target} PRIVATE ${ARGN})
    set_property(SOURCE ${ARGN} APPEND PROPERTY COMPILE_OPTIONS ${GLITMORA_WARNINGS})
endfunction()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

add_compile_options(-Wall -Wextra -Wpedantic -Werror -fno-semantic-interposition)

find_program(CCACHE ccache)
if(CCACHE)
    # The sloppiness lets sources that use a precompiled header be cached: that header is made just before them, and
    # ccache can't see the macros or clock macros inside it.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

set(KREVELON_SANITIZE "" CACHE STRING "Sanitizers to build with, as -fsanitize takes them")
if(KREVELON_SANITIZE)
    # Line tables are all that a sanitizer's report needs, inlined frames included; full debug information made
    # these builds a quarter slower.
    add_compile_options(-fsanitize=${KREVELON_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer -O1 -g1)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${KREVELON_SANITIZE})
endif()

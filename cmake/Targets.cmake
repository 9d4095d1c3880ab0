include(GoogleTest)

# What the sanitizer presets build: only the test programs that they run.
add_custom_target(asan-tests)
add_custom_target(tsan-tests)

# krevelon_add_layer(<name> SOURCES <file>... [LINKS <library>...])
function(krevelon_add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINKS")
    add_library(${name} STATIC ${arg_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${arg_LINKS})
endfunction()

# krevelon_add_tests(<name> SOURCES <file>... LINKS <library>... [ALSO_UNDER asan tsan] [OWN_MAIN] [COST <seconds>])
#
# COST is about how long the program's longest test takes under a sanitizer. Until ctest has timings of its own, it
# starts the costliest tests first, so that no long one is left running alone at the end.
function(krevelon_add_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "OWN_MAIN" "COST" "SOURCES;LINKS;ALSO_UNDER")
    add_executable(${name} ${arg_SOURCES})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name} PRIVATE ${arg_LINKS} GTest::gmock)
    if(NOT arg_OWN_MAIN)
        target_link_libraries(${name} PRIVATE GTest::gtest_main)
    endif()
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests/bin)
    # Tests of Qt Quick code share the precompiled headers of its family, with the test library's added.
    foreach(link IN LISTS arg_LINKS)
        if(TARGET ${link})
            get_target_property(family ${link} KREVELON_HEADERS)
            if(family MATCHES "^Quick")
                krevelon_precompile(${name} QuickTestHeaders)
                break()
            endif()
        endif()
    endforeach()

    foreach(sanitizer IN LISTS arg_ALSO_UNDER)
        add_dependencies(${sanitizer}-tests ${name})
    endforeach()
    # One joined label, since test discovery flattens lists; the presets match it by pattern.
    string(JOIN "+" label release ${arg_ALSO_UNDER})
    set(cost 0)
    if(arg_COST)
        set(cost ${arg_COST})
    endif()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ${label} COST ${cost})
endfunction()

find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Qml Quick)

# krevelon_add_scene_layer(<name> SOURCES <file>... [QML <file>...] [LINKS <library>...])
#
# A layer that is also the QML module Krevelon.<name>. The header beside each source is found by itself. Linking the
# layer is all it takes to use its types and to load its scenes by name.
function(krevelon_add_scene_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;QML;LINKS")
    krevelon_add_layer(${name} SOURCES ${arg_SOURCES} LINKS ${arg_LINKS} Qt6::Quick)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    # Qt's lower-case macros, such as slots and emit, would break code that knows nothing of Qt.
    target_compile_definitions(${name} PUBLIC QT_NO_KEYWORDS)
    krevelon_precompile(${name} QuickHeaders)

    # The generated type registration includes headers by their bare names.
    foreach(source IN LISTS arg_SOURCES)
        cmake_path(ABSOLUTE_PATH source)
        cmake_path(GET source PARENT_PATH folder)
        target_include_directories(${name} PRIVATE ${folder})
    endforeach()

    foreach(file IN LISTS arg_QML)
        file(STRINGS ${file} is_singleton REGEX "^pragma Singleton")
        if(is_singleton)
            set_source_files_properties(${file} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
        endif()
    endforeach()

    # Scenes hold no logic, so compiling them ahead would cost seconds of build for each and gain little.
    qt_add_qml_module(${name}
        URI Krevelon.${name}
        VERSION 1.0
        RESOURCE_PREFIX /qml
        OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml/Krevelon/${name}
        QML_FILES ${arg_QML}
        NO_PLUGIN NO_CACHEGEN NO_LINT)

    # Only QML refers to the registration, so the linker has to be told to keep it.
    set(registration qml_register_types_Krevelon_${name})
    string(LENGTH ${registration} length)
    target_link_options(${name} INTERFACE LINKER:--undefined=_Z${length}${registration}v)
endfunction()

# Ships everything in assets/ inside the programs that link <layer>.
function(krevelon_ship_assets layer)
    set(folder ${PROJECT_SOURCE_DIR}/assets)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${folder}/*)
    qt_add_resources(${layer} assets PREFIX /assets BASE ${folder} FILES ${files})
endfunction()

include(GNUInstallDirs)

# A player's machine gets the game and the server. Everything that they read is built into them, so they run from
# wherever they are put.
install(TARGETS krevelon krevelon-server RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The desktop entry speaks every language of the game, in the game's own words.
set(desktop_fields GenericName desktop_genericName Comment desktop_comment Keywords desktop_keywords)
set(desktop_texts "")
while(desktop_fields)
    list(POP_FRONT desktop_fields field key)
    foreach(language en es fr it pt)
        set(file ${PROJECT_SOURCE_DIR}/assets/data/localizedText_${language}.json)
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
        # The language files hold one item to a line.
        file(STRINGS ${file} item ENCODING UTF-8 REGEX "\"key\": \"${key}\"")
        # It gives a semicolon escaped, as in a list.
        string(REPLACE "\\;" ";" item "${item}")
        string(REGEX REPLACE ",$" "" item "${item}")
        string(JSON text ERROR_VARIABLE error GET "${item}" value)
        if(error)
            message(FATAL_ERROR "${file} has no text \"${key}\" for the desktop entry.")
        endif()
        if(language STREQUAL en)
            string(APPEND desktop_texts "${field}=${text}\n")
        else()
            string(APPEND desktop_texts "${field}[${language}]=${text}\n")
        endif()
    endforeach()
endwhile()
configure_file(cmake/krevelon.desktop.in ${PROJECT_BINARY_DIR}/krevelon.desktop @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/krevelon.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# The icon at each size that desktops look for, drawn from the same art as the window's.
set(icon_sizes 16 22 24 32 48 64 128 256 512)
set(icon_theme ${PROJECT_BINARY_DIR}/icons/hicolor)
list(TRANSFORM icon_sizes REPLACE "(.+)" "${icon_theme}/\\1x\\1/apps/krevelon.png" OUTPUT_VARIABLE icons)
add_custom_command(OUTPUT ${icons}
    COMMAND krevelon-icon ${icon_theme} ${icon_sizes}
    DEPENDS krevelon-icon ${PROJECT_SOURCE_DIR}/assets/art/app/icon.svg ${PROJECT_SOURCE_DIR}/assets/art/app/icon-small.svg
    COMMENT "Drawing the icons")
add_custom_target(icons ALL DEPENDS ${icons})
install(DIRECTORY ${icon_theme} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES assets/art/app/icon.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME krevelon.svg)

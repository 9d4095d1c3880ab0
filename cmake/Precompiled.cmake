# Library headers that most sources include, parsed once for each family of targets instead of once for each source.
# A family shares one precompiled header, since GCC's take seconds to make and a hundred megabytes each to keep, and
# it can only be shared by targets built with the same flags: a mismatch fails the build through -Winvalid-pch.
#
# Clang's tools can't read GCC's precompiled headers: give them a compile database without the
# "-Winvalid-pch -include .../cmake_pch.hxx" that the header adds, or one configured with KREVELON_PRECOMPILE=OFF.
option(KREVELON_PRECOMPILE "Precompile the library headers that most sources include" ON)

set(krevelon_standard_headers
    <algorithm> <array> <atomic> <chrono> <functional> <list> <map> <memory> <mutex> <optional> <set> <sstream>
    <string> <string_view> <unordered_map> <variant> <vector>)
set(krevelon_quick_headers
    ${krevelon_standard_headers} <nlohmann/json.hpp>
    <QColor> <QDateTime> <QHash> <QImage> <QList> <QObject> <QPointer> <QQmlComponent> <QQmlListProperty> <QQuickItem>
    <QSqlDatabase> <QSqlError> <QString> <QStringList> <QTimer> <QUrl> <QVariant>)
set(krevelon_test_headers <gmock/gmock.h> <gtest/gtest.h>)

# The family's target: it holds the precompiled header, and its links give the flags that the header is made with.
function(krevelon_add_header_family family)
    set(source ${PROJECT_BINARY_DIR}/${family}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "// The precompiled header's own target needs a source.\n")
    add_library(${family} OBJECT ${source})
    if(family STREQUAL QuickHeaders OR family STREQUAL QuickTestHeaders)
        find_package(Qt6 REQUIRED COMPONENTS Quick Sql)
        find_package(nlohmann_json REQUIRED)
        target_link_libraries(${family} PRIVATE Qt6::Quick Qt6::Sql nlohmann_json::nlohmann_json)
        target_compile_definitions(${family} PRIVATE QT_NO_KEYWORDS)
        set(headers ${krevelon_quick_headers})
    endif()
    if(family STREQUAL QuickTestHeaders)
        target_link_libraries(${family} PRIVATE GTest::gmock)
        list(APPEND headers ${krevelon_test_headers})
    endif()
    target_precompile_headers(${family} PRIVATE ${headers})
endfunction()

# krevelon_precompile(<target> QuickHeaders|QuickTestHeaders)
function(krevelon_precompile target family)
    if(NOT KREVELON_PRECOMPILE)
        return()
    endif()
    if(NOT TARGET ${family})
        krevelon_add_header_family(${family})
    endif()
    target_precompile_headers(${target} REUSE_FROM ${family})
    set_target_properties(${target} PROPERTIES KREVELON_HEADERS ${family})
endfunction()

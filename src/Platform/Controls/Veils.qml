pragma Singleton
import QtQuick

// A scene's veil stops at the edge of its column, so the root dims the rest of a wide window as much as the veils
// that show there dim the column, one over another.
QtObject {
    readonly property color shade: "#a6080812"
    readonly property color solidShade: Qt.rgba(shade.r, shade.g, shade.b, 1)
    // From 0 to 1: how much of the solid shade covers the window beyond the column.
    property real level: 0

    property int enrolled: 0
    property var levels: ({})

    function enrol() {
        return ++enrolled
    }

    function report(veil, veilLevel) {
        if (veilLevel > 0)
            levels[veil] = veilLevel
        else
            delete levels[veil]
        let clear = 1
        for (const shown of Object.values(levels))
            clear *= 1 - shade.a * shown
        level = 1 - clear
    }
}

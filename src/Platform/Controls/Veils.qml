pragma Singleton
import QtQuick

// A scene's veil stops at the edge of its column, so the root dims the rest of a wide window as much as the
// dimmest veil that shows there.
QtObject {
    readonly property color shade: "#a6080812"
    // From 0 to 1: how dim the window beyond the column is.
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
        level = Math.max(0, ...Object.values(levels))
    }
}

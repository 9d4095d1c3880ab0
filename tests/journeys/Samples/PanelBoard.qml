import QtQuick
import Krevelon.Platform

// A board without pieces, square and as wide as its parent, in the middle, for the panels to stand around.
Grid {
    property color light
    property color dark

    anchors.centerIn: parent
    columns: 8

    Repeater {
        model: 64

        Picture {
            required property int index
            width: 135
            height: 135
            color: (index + Math.floor(index / 8)) % 2 ? parent.dark : parent.light
        }
    }
}

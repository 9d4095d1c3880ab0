import QtQuick
import Krevelon.Platform

// A king of the result, which can rise and topple. It is the picture that the panel colours.
Picture {
    id: king

    property real rise
    property real fall
    // The side it topples to: −1 to the left, 1 to the right.
    property int leans: 1
    // What lies behind, which sets the king off from its neighbour.
    property color outline: "transparent"

    // Where it stands until it rises.
    readonly property real restY: 40

    y: restY - 36 * king.rise
    width: 200
    height: 200
    source: "pieces/king"
    cached: true
    opacity: 1 - 0.3 * king.fall
    scale: 1 + 0.15 * king.rise
    // Over the outer edge of its foot, so that it comes to lie on the floor, crown down, as a tipped piece does.
    transform: Rotation {
        origin { x: king.width * (0.5 + 0.25 * king.leans); y: 0.89 * king.height }
        angle: 90 * king.fall * king.leans
    }

    Picture {
        z: -1
        anchors.fill: parent
        source: "pieces/king-outline"
        color: king.outline
        cached: true
    }
}

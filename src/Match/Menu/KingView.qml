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

    y: 40 - 36 * rise + 40 * fall
    width: 200
    height: 200
    source: "pieces/king"
    cached: true
    opacity: 1 - 0.45 * fall
    scale: 1 + 0.15 * rise
    transform: Rotation { origin { x: king.width / 2; y: 0.89 * king.height } angle: 80 * king.fall * king.leans }

    Picture {
        z: -1
        anchors.fill: parent
        source: "pieces/king-outline"
        color: king.outline
        cached: true
    }
}

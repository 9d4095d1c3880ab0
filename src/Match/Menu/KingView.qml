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
    // A king laid flat reads as a horn, so a beaten one only reels, off balance on the outer edge of its foot.
    readonly property real reel: 32 * king.fall * king.leans
    // The top of its crown, in its parent's terms, where the stars of a daze circle.
    readonly property point crown: Qt.point(
        king.x + king.width * (0.5 + 0.25 * king.leans) - 0.25 * king.leans * king.width * Math.cos(reel * Math.PI / 180)
            + 0.79 * king.height * Math.sin(reel * Math.PI / 180),
        king.y + 0.89 * king.height - 0.25 * king.leans * king.width * Math.sin(reel * Math.PI / 180)
            - 0.79 * king.height * Math.cos(reel * Math.PI / 180))

    y: restY - 36 * king.rise + 30 * king.fall
    width: 200
    height: 200
    source: "pieces/king"
    cached: true
    opacity: 1 - 0.35 * king.fall
    scale: 1 + 0.15 * king.rise - 0.1 * king.fall
    transform: Rotation {
        origin { x: king.width * (0.5 + 0.25 * king.leans); y: 0.89 * king.height }
        angle: king.reel
    }

    Picture {
        z: -1
        anchors.fill: parent
        source: "pieces/king-outline"
        color: king.outline
        cached: true
    }
}

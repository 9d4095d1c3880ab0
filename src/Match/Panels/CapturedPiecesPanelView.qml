import QtQuick
import Krevelon.Match
import Krevelon.Platform

// A row as wide as its parent that holds fifteen pieces, the most that a side can lose before its king.
CapturedPiecesPanel {
    id: panel

    // The row's pieces are laid out 980 across, around the middle.
    readonly property real fit: Math.min(1, width / 980)

    implicitWidth: 980
    implicitHeight: 140 * fit + 16
    bottomLine: line
    piece: Component { CapturedPieceView {} }
    piecesContainer: container

    Item {
        id: container
        x: panel.width / 2
        width: 0
        height: 140
        scale: panel.fit
        transformOrigin: Item.TopLeft
    }
    Picture {
        id: line
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        width: parent.width
        height: 6
        radius: 3
        opacity: 0.5
    }
}

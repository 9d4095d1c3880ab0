import QtQuick
import Krevelon.Learn
import Krevelon.Platform

// One square of the editor. A picked piece stands on a fill of the highlight colour inside a ring, which reads on
// every theme, also under a dark piece.
EditorUISquare {
    id: square

    width: 135
    height: 135
    squareImage: fill
    highlightImage: mark
    piece: pieceItem
    pieceBkg: outline
    pieceImage: body

    Picture { id: fill; anchors.fill: parent }
    Picture {
        id: mark
        anchors.fill: parent
        visible: false

        Picture {
            anchors { fill: parent; margins: 6 }
            radius: 18
            color: "transparent"
            outlineColor: Qt.darker(mark.color, 1.6)
            outlineWidth: 10
        }
    }
    Item {
        id: pieceItem
        anchors.fill: parent
        visible: false

        Picture { id: outline; anchors.fill: parent }
        Picture { id: body; anchors.fill: parent }
    }
    TapArea {
        anchors.fill: parent
        Accessible.name: square.objectName
        onPressed: square.Select()
    }
}

import QtQuick
import Krevelon.Learn
import Krevelon.Platform

// One palette piece on its tile. Armed, the tile takes the highlight colour and the piece lifts a little.
EditorUIPiece {
    id: piece

    width: 124
    height: 124
    bkgImage: tile
    highlightImage: mark
    outlineImage: outline
    pieceImage: body

    Picture { id: tile; anchors.fill: parent; radius: 22 }
    Picture { id: mark; anchors.fill: parent; radius: 22; visible: false }
    Item {
        anchors.fill: parent
        scale: mark.visible ? 1.08 : 1

        Picture { id: outline; anchors.fill: parent }
        Picture { id: body; anchors.fill: parent }
    }
    TapArea {
        anchors.fill: parent
        Accessible.name: piece.objectName
        onPressed: piece.Select()
    }
}

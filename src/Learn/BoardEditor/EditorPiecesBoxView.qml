import QtQuick
import Krevelon.Learn
import Krevelon.Platform

// One colour's palette across its parent: the count of that colour on the board, the six pieces from king to pawn,
// and the trash. `black` picks the colour; `prefix` names the controls.
EditorPiecesBox {
    id: box

    property bool black: false
    readonly property string prefix: black ? "black" : "white"
    readonly property int first: black ? 7 : 1

    width: parent.width
    height: 172
    bkgImage: strip
    piecesPanel: row
    trashButton: trash
    topLine: lineTop
    bottomLine: lineBottom
    numPiecesLabel: count

    Picture { id: strip; anchors.fill: parent }
    Picture { id: lineTop; anchors { left: parent.left; right: parent.right; top: parent.top } height: 4 }
    Picture { id: lineBottom; anchors { left: parent.left; right: parent.right; bottom: parent.bottom } height: 4 }
    Row {
        anchors.centerIn: parent
        spacing: 10

        Label {
            id: count
            objectName: box.prefix + "Count"
            width: 96
            height: 124
            alignment: Qt.AlignCenter
            fontSize: Sizes.heading
            bold: true
            maxLines: 1
        }
        Row {
            id: row
            spacing: 10

            EditorUIPieceView { objectName: box.prefix + "King"; pieceSquare: box.first }
            EditorUIPieceView { objectName: box.prefix + "Queen"; pieceSquare: box.first + 1 }
            EditorUIPieceView { objectName: box.prefix + "Rook"; pieceSquare: box.first + 2 }
            EditorUIPieceView { objectName: box.prefix + "Bishop"; pieceSquare: box.first + 3 }
            EditorUIPieceView { objectName: box.prefix + "Knight"; pieceSquare: box.first + 4 }
            EditorUIPieceView { objectName: box.prefix + "Pawn"; pieceSquare: box.first + 5 }
        }
        EditorTrashButton {
            id: trash
            objectName: box.prefix + "Trash"
            width: 124
            height: 124
            bkgImage: trashTile
            trashImage: trashIcon
            highlightImage: trashMark

            Picture { id: trashTile; anchors.fill: parent; radius: 22 }
            Picture { id: trashMark; anchors.fill: parent; radius: 22; visible: false }
            Picture {
                id: trashIcon
                anchors.centerIn: parent
                width: 76
                height: 76
                source: "icons/trash"
            }
            TapArea {
                anchors.fill: parent
                Accessible.name: "trash"
                onPressed: box.SelectTrash()
            }
        }
    }
}

import QtQuick
import Krevelon.Learn

// The editor's 64 squares, laid out by the board on a panel of 1080 units, scaled to `boardWidth`.
EditorUIBoard {
    id: board

    property real boardWidth: 1080
    width: boardWidth
    height: boardWidth
    squaresPanel: panel

    Item {
        id: panel
        width: 1080
        height: 1080
        scale: board.boardWidth / 1080
        transformOrigin: Item.TopLeft

        Repeater { model: 64; EditorUISquareView {} }
    }
}

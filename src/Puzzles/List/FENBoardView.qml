import QtQuick
import Krevelon.Platform
import Krevelon.Puzzles

// A preview of a position. Set `boardWidth`; the squares and the 32 pieces are made once, with the board.
FENBoard {
    id: board

    width: boardWidth
    height: boardWidth
    squaresPanel: squares
    piecesPanel: pieces
    Accessible.role: Accessible.Graphic

    Item {
        id: squares
        anchors.fill: parent

        Repeater { model: 64; Picture {} }
    }
    Item {
        id: pieces
        anchors.fill: parent

        Repeater { model: 32; BasicPieceView {} }
    }
}

import QtQuick
import Krevelon.Match
import Krevelon.Shell

// The board, its anchor in the middle: squares, the pieces above them, and the bursts above both.
UIBoard {
    width: 1080
    height: 1080
    squarePrefab: Component { UISquareView {} }
    piecePrefab: Component { UIPieceView {} }
    pieceExplodePrefab: Component { PieceExplodeView {} }
    squaresPanel: squares
    piecesPanel: pieces
    wordsPanel: words

    Item { id: squares; anchors.fill: parent }
    Item { id: pieces; anchors.fill: parent }
    // The bursts come in between, as they are made.
    Item { id: words; anchors.fill: parent; z: 1 }
}

import QtQuick
import Krevelon.Platform
import Krevelon.Puzzles

// A body over its outline, both masks of a whole square. Hidden until it is set up.
BasicPiece {
    id: piece
    width: 135
    height: 135
    outlineImage: outline
    pieceImage: body

    Picture { id: outline; anchors.fill: parent; visible: false }
    Picture { id: body; anchors.fill: parent; visible: false }
}

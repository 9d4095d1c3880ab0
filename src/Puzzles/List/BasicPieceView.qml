import QtQuick
import Krevelon.Platform
import Krevelon.Puzzles

// A body over its outline, both masks of a whole square, and an open piece's pale inside. Hidden until it is set up.
// On a small square it fills more of it, so that it still reads at 16 pixels.
BasicPiece {
    id: piece
    width: 135
    height: 135
    outlineImage: outline
    pieceImage: body
    insideImage: inside
    cutsImage: cuts

    readonly property real fullness: width <= 60 ? 1.16 : 1

    Picture { id: outline; anchors.fill: parent; visible: false; scale: piece.fullness }
    Picture { id: cuts; anchors.fill: parent; visible: false; scale: piece.fullness }
    Picture { id: body; objectName: "body"; anchors.fill: parent; visible: false; scale: piece.fullness }
    Picture { id: inside; anchors.fill: parent; visible: false; scale: piece.fullness }
}

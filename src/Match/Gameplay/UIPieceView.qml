import QtQuick
import Krevelon.Match
import Krevelon.Platform

// A body over a slightly larger outline, both masks of a whole square; an open piece's pale inside over both.
UIPiece {
    id: piece
    width: 135
    height: 135
    outlineImage: outline
    pieceImage: body
    insideImage: inside
    cutsImage: cuts
    transform: Scale { origin.x: piece.width / 2; origin.y: piece.height / 2; yScale: piece.inverted ? -1 : 1 }

    Picture { id: outline; anchors.fill: parent }
    Picture { id: cuts; anchors.fill: parent; visible: false }
    Picture { id: body; anchors.fill: parent }
    Picture { id: inside; anchors.fill: parent; visible: false }
}

import QtQuick
import Krevelon.Match
import Krevelon.Platform

// A whole square's art, as the board draws it; the row overlaps them, since a piece fills only its middle.
CapturedPiece {
    width: 140
    height: 140
    image: body
    outlineImage: outline

    Picture { id: outline; anchors.fill: parent; color: "transparent"; cached: true }
    Picture { id: body; anchors.fill: parent; color: "transparent"; cached: true }
}

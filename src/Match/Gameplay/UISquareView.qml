import QtQuick
import Krevelon.Match
import Krevelon.Platform

// One square. The marks take their colour from the manager; what each looks like is here.
UISquare {
    id: square

    // A mark's own colour at the strength that reads on every theme: deepened on a light board, where the pale
    // accents of the light themes would fade into the squares.
    function strong(color, alpha) {
        const shown = fill.color.hslLightness > 0.75 ? Qt.darker(color, 1.45) : color
        return Qt.rgba(shown.r, shown.g, shown.b, alpha)
    }

    width: 135
    height: 135
    background: fill
    mTraceImage: trace
    mHighlightImage: highlight
    mCaptureImage: capture
    mOriginImage: origin

    Picture { id: fill; anchors.fill: parent }
    // The capture's rank and file, which together light up as a cross.
    Picture { id: trace; objectName: "trace"; anchors.fill: parent; visible: false }
    // The path of the last move; for the selected piece's targets, a dot on an empty square and a ring on a piece.
    Picture {
        id: highlight
        objectName: "highlight"
        anchors.fill: parent
        visible: false

        Picture {
            anchors.centerIn: parent
            width: 44
            height: width
            radius: width / 2
            color: square.strong(highlight.color, 0.85)
            visible: square.isTarget && !square.isOccupied
        }
        Picture {
            anchors { fill: parent; margins: 5 }
            radius: width / 2
            color: "transparent"
            outlineColor: square.strong(highlight.color, 0.9)
            outlineWidth: 11
            visible: square.isTarget && square.isOccupied
        }
    }
    // A removed piece's square, and the king in check: a disc behind the king that no one can miss.
    Picture {
        id: capture
        objectName: "capture"
        anchors.fill: parent
        visible: false

        Picture {
            anchors { fill: parent; margins: 10 }
            radius: width / 2
            color: square.strong(capture.color, 0.75)
            visible: square.isCheck
        }
        Picture {
            anchors { fill: parent; margins: 6 }
            radius: 24
            color: "transparent"
            outlineColor: square.strong(capture.color, 1)
            outlineWidth: 9
        }
    }
    // The selected piece's own square.
    Picture {
        id: origin
        objectName: "origin"
        anchors.fill: parent
        visible: false

        Picture {
            anchors.fill: parent
            color: "transparent"
            outlineColor: square.strong(origin.color, 1)
            outlineWidth: 10
        }
    }
    TapArea { anchors.fill: parent; onPressed: square.SelectTouch() }
}

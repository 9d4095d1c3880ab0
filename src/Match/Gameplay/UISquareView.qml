import QtQuick
import Krevelon.Match
import Krevelon.Platform

// One square. The marks take their tones from the board; each kind has a shape of its own, so that a selection, a
// target, the last move, a check and a cleared square never look alike. None is drawn over a piece.
UISquare {
    id: square

    function solid(color) {
        return Qt.rgba(color.r, color.g, color.b, 1)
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
    // These three only carry their mark's tone; what shows is drawn inside them.
    // The path of the last move, tinted; for the selected piece's targets, a dot on an empty square and corners
    // around a piece.
    Picture {
        id: highlight
        objectName: "highlight"
        anchors.fill: parent
        visible: false
        fillAmount: 0

        Picture { anchors.fill: parent; color: highlight.color; visible: !square.isTarget }
        Picture {
            anchors.centerIn: parent
            width: 42
            height: width
            radius: width / 2
            color: square.solid(highlight.color)
            visible: square.isTarget && !square.isOccupied
        }
        Picture {
            anchors.fill: parent
            source: "marks/corners"
            color: square.solid(highlight.color)
            visible: square.isTarget && square.isOccupied
        }
    }
    // The king in check: a ring around it, which leaves the king itself alone. A cleared square: the mark of a burst.
    Picture {
        id: capture
        objectName: "capture"
        anchors.fill: parent
        visible: false
        fillAmount: 0

        Picture {
            anchors { fill: parent; margins: 4 }
            radius: width / 2
            color: "transparent"
            outlineColor: square.solid(capture.color)
            outlineWidth: 10
            visible: square.isCheck
        }
        Picture {
            anchors.centerIn: parent
            width: 64
            height: width
            source: "burst/star"
            color: square.solid(capture.color)
            visible: !square.isCheck
        }
    }
    // The selected piece's own square: a frame, with the square itself left as it is under the piece.
    Picture {
        id: origin
        objectName: "origin"
        anchors.fill: parent
        visible: false
        fillAmount: 0

        Picture {
            anchors { fill: parent; margins: 3 }
            radius: 14
            color: "transparent"
            outlineColor: square.solid(origin.color)
            outlineWidth: 9
        }
    }
    TapArea { anchors.fill: parent; onPressed: square.SelectTouch() }
}

import QtQuick
import Krevelon.Match
import Krevelon.Platform

// A line above the board and one below it; the one on the side to move shows, broad and with an arrow at the board,
// and it sweeps out from the middle when the turn comes to its side, so that the eye is drawn to it. Give it the
// board's width and the height from the top line to the bottom one.
TurnsPanel {
    id: panel

    topTurnLinePanel: top
    bottomTurnLinePanel: bottom

    component Line: TurnLinePanel {
        id: line

        property bool pointsDown: false

        width: panel.width
        height: 40
        lineImage: bar
        arrowImage: arrow
        onVisibleChanged: if (visible) arrival.restart()

        ParallelAnimation {
            id: arrival

            NumberAnimation { target: bar; property: "scale"; from: 0.2; to: 1; duration: 320; easing.type: Easing.OutCubic }
            NumberAnimation { target: knob; property: "scale"; from: 0.4; to: 1; duration: 320; easing { type: Easing.OutBack; overshoot: 2 } }
        }
        Picture {
            id: bar
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
            height: 22
            radius: height / 2
        }
        // The arrow cut out of a disc in the line's colour.
        Picture {
            id: knob
            anchors.centerIn: parent
            width: 60
            height: width
            radius: width / 2
            color: bar.color

            Picture {
                id: arrow
                anchors { fill: parent; margins: 10 }
                source: line.pointsDown ? "icons/down" : "icons/up"
            }
        }
    }

    Line { id: top; objectName: "topTurnLine"; anchors.top: parent.top; pointsDown: true }
    Line { id: bottom; objectName: "bottomTurnLine"; anchors.bottom: parent.bottom }
}

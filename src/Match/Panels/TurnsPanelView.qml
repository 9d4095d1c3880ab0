import QtQuick
import Krevelon.Match
import Krevelon.Platform

// A line above the board and one below it; the one on the side to move shows. Give it the board's width and the
// height from the top line to the bottom one.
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

        Picture { id: bar; anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter } height: 12; radius: 6 }
        Picture {
            id: arrow
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.verticalCenter }
            width: 40
            height: 40
            source: line.pointsDown ? "icons/down" : "icons/up"
        }
    }

    Line { id: top; objectName: "topTurnLine"; anchors.top: parent.top; pointsDown: true }
    Line { id: bottom; objectName: "bottomTurnLine"; anchors.bottom: parent.bottom }
}

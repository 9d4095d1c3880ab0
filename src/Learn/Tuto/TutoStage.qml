import QtQuick
import Krevelon.Learn
import Krevelon.Match
import Krevelon.Platform

// What the course and the tutorial lay out alike: the backdrop, and over it the board with the step's words above,
// which fade as one. The board keeps to the middle, lower when the words need the room, and leaves the bottom for
// the buttons.
Item {
    id: stage

    required property GameManager manager
    // Kept free at the top for the screen's own bar.
    property real topSpace: Sizes.margin
    readonly property alias content: content
    readonly property alias bkgTop: top
    readonly property alias bkgBottom: bottom
    readonly property alias board: boardView
    readonly property alias turns: turns
    readonly property alias infoPlayer: infoPlayer
    readonly property alias infoEnemy: infoEnemy
    readonly property alias tutoInfo: info

    readonly property real turnLine: 40 + Sizes.gap / 2
    readonly property real bubbleSpace: 112
    readonly property real bottomSpace: Sizes.buttonHeight + 2 * Sizes.margin + turnLine
    readonly property real boardTop: Math.max(topSpace + 240 + bubbleSpace + turnLine,
                                              Math.min((height - boardView.height) / 2,
                                                       height - boardView.height - bottomSpace))

    anchors.fill: parent

    Picture { id: top; anchors { left: parent.left; right: parent.right; top: parent.top } height: parent.height / 2 }
    Picture {
        id: bottom
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: parent.height - top.height
    }
    Item {
        id: content
        anchors.fill: parent

        UIBoardView {
            id: boardView
            objectName: "board"
            anchors.horizontalCenter: parent.horizontalCenter
            y: stage.boardTop
            gameManager: stage.manager
        }
        TurnsPanelView {
            id: turns
            anchors.centerIn: boardView
            width: boardView.width
            height: boardView.height + 2 * stage.turnLine
        }
        InfoGamePanelView {
            id: infoEnemy
            objectName: "infoEnemy"
            anchors { bottom: turns.top; horizontalCenter: parent.horizontalCenter }
        }
        InfoGamePanelView {
            id: infoPlayer
            objectName: "infoPlayer"
            anchors { top: turns.bottom; horizontalCenter: parent.horizontalCenter }
            below: true
        }
        TutoInfoPanelView {
            id: info
            objectName: "stepPanel"
            anchors {
                left: parent.left; right: parent.right; top: parent.top; bottom: turns.top
                leftMargin: Sizes.margin; rightMargin: Sizes.margin
                topMargin: stage.topSpace; bottomMargin: stage.bubbleSpace
            }
        }
    }
}

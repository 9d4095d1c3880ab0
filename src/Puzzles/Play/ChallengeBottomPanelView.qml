import QtQuick
import Krevelon.Match
import Krevelon.Puzzles
import Krevelon.Platform
import Krevelon.Shell

// The level bar of a challenge: its retry tells the attempts left. The screen answers the signals.
ChallengeBottomPanel {
    id: panel

    signal undoClicked
    signal hintClicked
    signal endGameClicked
    signal retryClicked

    property alias endGameKey: endGame.key

    width: parent.width
    height: 2 * Sizes.buttonHeight
    animator: SlideAnimator { name: "LevelBottomPanel"; target: panel; from: Qt.BottomEdge }
    undoBtnText: undo
    hintButton: hint
    endGameButton: endGame
    retryButton: retry
    attemptsButton: retry
    bestMovesText: best
    movesText: moves
    movesTitleLabel: movesTitle

    Column {
        id: count
        anchors { left: parent.left; leftMargin: Sizes.margin; verticalCenter: parent.verticalCenter }
        width: 260

        Row {
            spacing: 12

            Label { id: moves; objectName: "moves"; fontSize: Sizes.title; bold: true; text: "0" }
            Label {
                id: movesTitle
                objectName: "movesTitle"
                anchors { bottom: moves.bottom; bottomMargin: 10 }
                width: Math.min(implicitWidth, count.width - moves.width - parent.spacing)
                fontSize: Sizes.body
                maxLines: 1
            }
        }
        Label { id: best; objectName: "bestMoves"; width: parent.width; fontSize: Sizes.caption; bold: true; maxLines: 1 }
    }
    Row {
        id: actions
        anchors { right: parent.right; rightMargin: Sizes.margin; verticalCenter: parent.verticalCenter }
        spacing: Sizes.gap

        ButtonTextView {
            id: undo
            objectName: "undoButton"
            width: 330
            visible: false
            key: "levels_undo"
            onClicked: panel.undoClicked()
        }
        ButtonImageView {
            id: hint
            objectName: "hintButton"
            icon: "icons/hint"
            key: "levels_hint"
            onClicked: panel.hintClicked()
        }
        ButtonTextSubtitleView {
            id: retry
            objectName: "retryButton"
            width: 420
            visible: false
            onClicked: panel.retryClicked()
        }
        ButtonTextView {
            id: endGame
            objectName: "endGameButton"
            width: 486
            visible: false
            key: "levels_next"
            onClicked: panel.endGameClicked()
        }
    }
}

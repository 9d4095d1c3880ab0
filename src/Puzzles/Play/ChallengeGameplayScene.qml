import QtQuick
import Krevelon.Match
import Krevelon.Platform
import Krevelon.Puzzles
import Krevelon.Shell

// A challenge: the computer's header on top, the board in the middle, and the count, take-back and retry with the
// attempts left at the bottom.
ChallengeGameplayController {
    id: screen

    animator: FadeAnimator { name: "Gameplay"; target: content }
    gameManager: manager
    enemyTopPanel: header
    turnsPanel: turns
    menuPanel: menu
    infoPlayerPanel: infoPlayer
    infoEnemyPanel: infoEnemy
    resultPanel: result
    bkgTop: top
    bkgBottom: bottom
    levelBottomPanel: bar
    mainCanvas: content
    audioSource: sound
    shareButton: share

    ChallengeGameManager { id: manager; board: boardView }
    SoundSource { id: sound }
    SFXOnOffController { audioSources: [sound] }

    Item {
        id: content
        anchors.fill: parent

        Picture { id: top; anchors { left: parent.left; right: parent.right; top: parent.top; bottom: boardView.top } }
        Picture {
            id: bottom
            anchors { left: parent.left; right: parent.right; top: boardView.bottom; bottom: parent.bottom }
        }
        UIBoardView { id: boardView; objectName: "board"; anchors.centerIn: parent; gameManager: manager }
        TurnsPanelView {
            id: turns
            anchors.centerIn: boardView
            width: boardView.width
            height: boardView.height + 2 * (40 + Sizes.gap / 2)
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
        Row {
            anchors { bottom: turns.top; right: parent.right; rightMargin: Sizes.margin }
            spacing: Sizes.gap

            ButtonImageView {
                id: share
                objectName: "shareButton"
                visible: false
                radius: height / 2
                icon: "icons/share"
                key: "gameplay_share"
                onClicked: screen.SelectShare()
            }
        }
        ChallengeBottomPanelView {
            id: bar
            objectName: "bottomPanel"
            anchors.bottom: parent.bottom
            onUndoClicked: screen.SelectUndo()
            onEndGameClicked: screen.SelectNext()
            onRetryClicked: screen.SelectRetry()
        }
    }
    ComputerTopPanelView {
        id: header
        objectName: "header"
        onBackClicked: screen.SelectBack()
        onMenuClicked: screen.SelectMenu()
    }
    ChallengeMenuPanelView { id: menu }
    ResultPanelView { id: result }
}

import QtQuick
import Krevelon.Learn
import Krevelon.Match
import Krevelon.Platform
import Krevelon.Shell

// The editor's position against the computer: its header on top, the board in the middle, and the count with
// take-back, then submit or retry, at the bottom.
EditorGameplayController {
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
    loadingPanel: loading

    EditorGameManager { id: manager; board: boardView }
    SoundSource { id: sound }
    SFXOnOffController { audioSources: [sound] }

    Item {
        id: content
        anchors.fill: parent

        Picture { anchors.fill: parent; color: top.color }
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
        LevelBottomPanelView {
            id: bar
            objectName: "bottomPanel"
            anchors.bottom: parent.bottom
            endGameKey: "editorgameplay_submit"
            onUndoClicked: screen.SelectUndo()
            onEndGameClicked: screen.SelectSubmit()
            onRetryClicked: screen.SelectRetry()
        }
    }
    ComputerTopPanelView {
        id: header
        objectName: "header"
        onBackClicked: screen.SelectBack()
        onMenuClicked: screen.SelectMenu()
    }
    LevelMenuPanelView { id: menu }
    ResultPanelView { id: result }
    LoadingInfoPanelView { id: loading; anchors.fill: parent }
}

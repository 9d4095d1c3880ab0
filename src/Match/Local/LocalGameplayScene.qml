import QtQuick
import Krevelon.Match
import Krevelon.Platform
import Krevelon.Shell

// Two players on one device: the header, the board between the two turn lines with a bubble beyond each, and the
// menu and the result over everything. Black's side is on top, and its bubble reads from across the table.
LocalGameplayController {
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
    movePieceClip: "move"
    selectPieceClip: "select"
    soundSource: sound

    LocalGameManager { id: manager; board: boardView }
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
        UIBoardView {
            id: boardView
            objectName: "board"
            anchors.horizontalCenter: parent.horizontalCenter
            // In the middle of what the header leaves.
            y: header.height + Math.max(0, (parent.height - header.height - height) / 2)
            gameManager: manager
        }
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
            below: true
            rotation: 180
        }
        InfoGamePanelView {
            id: infoPlayer
            objectName: "infoPlayer"
            anchors { top: turns.bottom; horizontalCenter: parent.horizontalCenter }
            below: true
        }
    }
    EnemyTopPanelView {
        id: header
        objectName: "header"
        onBackClicked: screen.SelectBack()
        onMenuClicked: screen.SelectMenu()
    }
    LevelMenuPanelView { id: menu }
    ResultPanelView { id: result }
}

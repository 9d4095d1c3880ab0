import QtQuick
import Krevelon.Match
import Krevelon.Online
import Krevelon.Platform
import Krevelon.Shell

// The online game: the opponent's name on top, the board in the middle, the actions at the bottom; the spinner over
// the board while a write runs, and the points at the end.
OnlineGameplayController {
    id: screen

    gameManager: manager
    animator: FadeAnimator { name: "Gameplay"; target: column }
    bkgTop: topBar
    bkgBottom: bottomBar
    backdrop: background
    messageSelectionPanel: chooser
    enemyTopPanel: header
    submitPanel: submit
    messagePanel: sent
    analyzePanel: analyze
    historyPanel: history
    offerDrawPanel: offer
    infoPlayerPanel: infoPlayer
    infoEnemyPanel: infoEnemy
    turnsPanel: turns
    resultPanel: result
    menuPanel: menu
    audioSource: sound
    loadingPanel: loading
    xpNotification: xp

    OnlineGameManager { id: manager; board: board }
    SoundSource { id: sound }
    SFXOnOffController { audioSources: [sound] }

    Picture { id: background; anchors.fill: parent }
    Picture { id: topBar; anchors { left: parent.left; right: parent.right; top: parent.top } height: header.height }
    Picture {
        id: bottomBar
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: Sizes.buttonHeight + 2 * Sizes.margin
    }

    Item {
        id: column
        anchors { top: parent.top; bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        width: 1080

        EnemyTopPanelView {
            id: header
            objectName: "header"
            onBackClicked: screen.SelectBack()
            onMenuClicked: screen.SelectMenu()
        }
        TurnsPanelView {
            id: turns
            anchors.centerIn: board
            width: board.width
            height: board.height + 2 * Sizes.gap + 80
        }
        UIBoardView { id: board; objectName: "board"; anchors.centerIn: parent; gameManager: manager }
        LinkNoticeView {
            anchors { top: header.bottom; topMargin: Sizes.gap; horizontalCenter: parent.horizontalCenter }
        }
        InfoGamePanelView {
            id: infoEnemy
            objectName: "infoEnemy"
            anchors { bottom: turns.top; bottomMargin: Sizes.gap / 2; horizontalCenter: parent.horizontalCenter }
        }
        InfoGamePanelView {
            id: infoPlayer
            objectName: "infoPlayer"
            anchors { top: turns.bottom; topMargin: Sizes.gap / 2; horizontalCenter: parent.horizontalCenter }
            below: true
        }
        MessagePanelView {
            id: sent
            objectName: "messagePanel"
            anchors { top: turns.bottom; topMargin: Sizes.gap / 2; right: parent.right; rightMargin: Sizes.margin }
        }
        HistoryPanelView {
            id: history
            objectName: "history"
            anchors { bottom: parent.bottom; bottomMargin: Sizes.margin; horizontalCenter: parent.horizontalCenter }
            width: 984
            gameManager: manager
            startOffset: -170
        }
        AnalyzePanelView {
            id: analyze
            objectName: "analyze"
            anchors { bottom: parent.bottom; bottomMargin: Sizes.margin; horizontalCenter: parent.horizontalCenter }
            width: 984
            gameManager: manager
            startOffset: 170
        }
        SubmitPanelView {
            id: submit
            objectName: "submitPanel"
            anchors { bottom: parent.bottom; bottomMargin: Sizes.margin; horizontalCenter: parent.horizontalCenter }
            onSubmitClicked: screen.SelectSubmit()
            onCancelClicked: screen.SelectUndo()
            onMessageClicked: screen.SelectMessage()
        }
        MessageSelectionPanelView {
            id: chooser
            objectName: "chooser"
            anchors { bottom: submit.top; bottomMargin: Sizes.gap; horizontalCenter: parent.horizontalCenter }
            pointerX: width - Sizes.buttonHeight / 2
        }
    }
    Item {
        // Over the board alone: the header and its back button stay usable while a write runs.
        anchors.fill: parent
        anchors.topMargin: header.height
        LoadingPanelView { id: loading; objectName: "loadingPanel" }
    }
    OfferDrawPanelView { id: offer }
    MenuPanelView { id: menu; objectName: "menu" }
    ResultPanelView { id: result; objectName: "result" }
    PlayerXPNotificationView { id: xp; objectName: "xpNotification" }
}

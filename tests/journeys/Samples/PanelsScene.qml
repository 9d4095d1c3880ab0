import QtQuick
import Krevelon.Match
import Krevelon.Platform
import Krevelon.Samples

// The panels of a game against the computer or online, where a game screen puts them.
PanelSampler {
    id: screen

    bkgImage: background
    report: reportLabel
    samples: sampleRow
    topPanel: header
    resultPanel: result
    levelMenuPanel: levelMenu
    menuPanel: menu
    submitPanel: submit
    messageSelectionPanel: chooser
    messagePanel: sent
    offerDrawPanel: offer
    infoPlayerPanel: infoPlayer
    infoEnemyPanel: infoEnemy

    Picture { id: background; anchors.fill: parent }
    PanelBoard { id: board; objectName: "board"; light: screen.lightColor; dark: screen.darkColor }
    ComputerTopPanelView { id: header; onBackClicked: screen.SelectBack(); onMenuClicked: screen.SelectMenu() }
    InfoGamePanelView {
        id: infoEnemy
        objectName: "infoEnemy"
        anchors { bottom: board.top; bottomMargin: Sizes.gap; horizontalCenter: parent.horizontalCenter }
    }
    InfoGamePanelView {
        id: infoPlayer
        objectName: "infoPlayer"
        anchors { top: board.bottom; topMargin: Sizes.gap; horizontalCenter: parent.horizontalCenter }
        below: true
    }
    MessagePanelView {
        id: sent
        objectName: "messagePanel"
        anchors { top: board.bottom; topMargin: Sizes.gap; right: parent.right; rightMargin: Sizes.margin }
    }
    Label {
        id: reportLabel
        objectName: "report"
        anchors { bottom: submit.top; bottomMargin: Sizes.gap; horizontalCenter: parent.horizontalCenter }
        width: 984
        alignment: Qt.AlignHCenter
        fontSize: Sizes.caption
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
    Samples {
        id: sampleRow
        names: ["menuOnline", "menuOffered", "menuTheirTurn", "menuWaiting", "menuFirstMove", "menuFinished",
            "menuResigned", "menuComputer", "menuComputerNew", "menuDelete", "menuTwice", "levelMenu", "win", "lose",
            "draw", "none", "move", "drawOffer", "think", "thinkTinted", "stop", "theirMessage", "unknownMessage",
            "hideMessage", "ourMessage", "noMessage", "nameW", "nameTyped", "nameNone", "info"]
        onPicked: (name) => screen.Select(name)
    }
    MenuPanelView { id: menu }
    LevelMenuPanelView { id: levelMenu }
    OfferDrawPanelView { id: offer }
    ResultPanelView { id: result }
}

import QtQuick
import Krevelon.Localization
import Krevelon.Online
import Krevelon.Platform
import Krevelon.Shell

// The older online menu: back and the title on top, the new-game and info buttons, the switch, and the two lists;
// the chooser and the search's veil over everything.
OnlineMenuController {
    id: menu

    objectName: "OnlineMenuScene"
    anchors.fill: parent
    animator: FadeAnimator { name: "OnlineMenu"; target: content }
    bkgImage: backdrop
    backBtnImage: back
    newGameBtnText: newGame
    infoBtnText: info
    onlineBoxPanel: chooser
    canvas: alerts
    gameMatchCell: Component { GameMatchCellView { withAvatar: false } }
    scrollViewActive: activeList
    scrollViewComplete: completedList
    scrollViewContent: activeColumn
    scrollViewCompleteContent: completedColumn
    switcherButton: switcher
    loadingPanel: loading
    loadingText: searching

    component CellColumn: Column { leftPadding: Sizes.margin; spacing: Sizes.gap / 2 }

    Picture { id: backdrop; anchors.fill: parent }
    Item {
        id: content
        anchors.fill: parent

        Column {
            id: top
            x: Sizes.margin
            y: Sizes.margin
            width: parent.width - 2 * Sizes.margin
            spacing: Sizes.gap

            Item {
                width: parent.width
                height: back.height

                ButtonImageView {
                    id: back
                    objectName: "backButton"
                    radius: height / 2
                    icon: "icons/back"
                    key: "gameplay_back"
                    onClicked: menu.SelectBack()
                }
                LocalizedText {
                    anchors { left: back.right; right: parent.right; leftMargin: Sizes.gap; verticalCenter: parent.verticalCenter }
                    height: 96
                    fontSize: Sizes.title
                    bold: true
                    maxLines: 1
                    key: "default_multiplayer"
                }
            }
            Row {
                width: parent.width
                spacing: Sizes.gap

                ButtonTextView {
                    id: newGame
                    objectName: "newGameButton"
                    width: (parent.width - Sizes.gap) * 3 / 5
                    height: 156
                    fontSize: Sizes.heading
                    key: "online_newgame"
                    onClicked: menu.SelectNewGame()
                }
                ButtonTextView {
                    id: info
                    objectName: "infoButton"
                    width: parent.width - newGame.width - Sizes.gap
                    height: 156
                    key: "online_info_button"
                    onClicked: menu.SelectInfo()
                }
            }
            SwitcherButtonView { id: switcher; objectName: "switcher"; width: parent.width }
        }
        Item {
            id: lists
            anchors { left: parent.left; right: parent.right; top: top.bottom; bottom: parent.bottom }
            anchors { topMargin: Sizes.gap; bottomMargin: Sizes.margin }

            ScrollRectEx {
                id: activeList
                objectName: "activeMatches"
                anchors.fill: parent
                clip: true

                CellColumn { id: activeColumn; width: lists.width }
            }
            ScrollRectEx {
                id: completedList
                objectName: "completedMatches"
                anchors.fill: parent
                clip: true
                visible: false

                CellColumn { id: completedColumn; width: lists.width }
            }
        }
    }
    OnlineBoxPanelView {
        id: chooser
        onClassicChosen: menu.SelectNewClassicGame()
        onRandomChosen: menu.SelectNewRandomGame()
        onUnfairChosen: menu.SelectNewUnfairGame()
    }
    LoadingPanelView {
        id: loading
        objectName: "loadingPanel"

        Label {
            id: searching
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.verticalCenter; topMargin: 180 }
            width: parent.width - 2 * Sizes.margin
            height: 72
            alignment: Qt.AlignHCenter
            fontSize: Sizes.heading
            bold: true
            maxLines: 1
        }
    }
    Item { id: alerts; anchors.fill: parent }
}

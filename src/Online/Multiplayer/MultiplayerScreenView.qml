import QtQuick
import Krevelon.Online
import Krevelon.Platform
import Krevelon.Shell

// The menu's online page: the title, a wide new-game button beside the info button, and the switch on top; below,
// the active or the completed matches, with a line when the list shown has none.
MultiplayerScreenController {
    id: page

    objectName: "multiPage"
    titleLabel: title
    titleSeparator: separator
    topBkgImage: topBackground
    switcherButton: switcher
    emptyCaseLabel: emptyCase
    buttonBkg: newGame.fill
    buttonLabel: newGameLabel
    lockImage: lock
    infoButton: info
    gameMatchCell: Component { GameMatchCellView {} }
    scrollViewActive: activeList
    scrollViewComplete: completedList
    scrollViewContent: activeColumn
    scrollViewCompleteContent: completedColumn

    component CellColumn: Column { leftPadding: Sizes.margin; spacing: Sizes.gap / 2 }

    Picture {
        id: topBackground
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: top.height + 2 * Sizes.margin
    }
    Column {
        id: top
        x: Sizes.margin
        y: Sizes.margin
        width: parent.width - 2 * Sizes.margin
        spacing: Sizes.gap

        Label {
            id: title
            objectName: "title"
            width: parent.width
            height: 96
            fontSize: Sizes.title
            bold: true
            maxLines: 1
        }
        Picture { id: separator; width: parent.width; height: 6; radius: 3 }
        Item {
            width: parent.width
            height: 156

            Button {
                id: newGameButton
                objectName: "newGameButton"
                anchors { left: parent.left; right: info.left; rightMargin: Sizes.gap }
                height: parent.height
                key: "online_newgame"
                onClicked: page.SelectNewGame()

                FilledButtonFace {
                    id: newGame

                    Label {
                        id: newGameLabel
                        anchors { fill: parent; leftMargin: Sizes.gap; rightMargin: Sizes.gap }
                        alignment: Qt.AlignCenter
                        text: newGameButton.title
                        fontSize: Sizes.heading
                        bold: true
                        maxLines: 1
                    }
                    Picture {
                        id: lock
                        objectName: "lockImage"
                        anchors.centerIn: parent
                        width: 76
                        height: 76
                        source: "icons/lock"
                    }
                }
            }
            ButtonImageView {
                id: info
                objectName: "infoButton"
                anchors.right: parent.right
                width: parent.height
                height: parent.height
                radius: height / 2
                iconSize: 80
                icon: "icons/info"
                key: "online_info_button"
                onClicked: page.SelectInfo()
            }
        }
        SwitcherButtonView { id: switcher; objectName: "switcher"; width: parent.width }
    }

    Item {
        id: lists
        anchors { left: parent.left; right: parent.right; top: topBackground.bottom; bottom: parent.bottom }
        anchors.topMargin: Sizes.gap / 2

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
        Label {
            id: emptyCase
            objectName: "emptyCase"
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
            anchors { leftMargin: 2 * Sizes.margin; rightMargin: 2 * Sizes.margin }
            alignment: Qt.AlignHCenter
            fontSize: Sizes.body
            maxLines: 5
        }
    }
}

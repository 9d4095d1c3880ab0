import QtQuick
import Krevelon.Match
import Krevelon.Platform
import Krevelon.Shell

// The layout of the opponent's header: back, the name or the emoji message in the middle, and the menu.
// What is given as children stands in the middle too.
Item {
    id: bar

    signal backClicked
    signal menuClicked

    default property alias middle: centre.data
    readonly property alias backButton: back
    readonly property alias menuButton: menu
    readonly property alias nameLabel: name
    readonly property alias messageContent: content

    width: parent.width
    height: 168

    SimplyButtonView {
        id: back
        objectName: "backButton"
        anchors { left: parent.left; leftMargin: Sizes.gap; verticalCenter: parent.verticalCenter }
        icon: "icons/back"
        key: "gameplay_back"
        onClicked: bar.backClicked()
    }
    Item {
        id: centre
        anchors {
            left: back.right; right: menu.left; leftMargin: Sizes.gap; rightMargin: Sizes.gap
            verticalCenter: parent.verticalCenter
        }
        height: 120

        Label {
            id: name
            objectName: "opponentName"
            anchors.fill: parent
            alignment: Qt.AlignHCenter
            fontSize: Sizes.heading
            bold: true
            maxLines: 1
        }
        UserMessageContentView { id: content; objectName: "opponentMessage"; anchors.fill: parent }
    }
    SimplyButtonView {
        id: menu
        objectName: "menuButton"
        anchors { right: parent.right; rightMargin: Sizes.gap; verticalCenter: parent.verticalCenter }
        icon: "icons/menu"
        key: "gameplay_menu"
        onClicked: bar.menuClicked()
    }
}

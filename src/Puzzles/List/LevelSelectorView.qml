import QtQuick
import Krevelon.Platform
import Krevelon.Puzzles
import Krevelon.Shell

// The level between its two arrows, the best count below, a bar above and below.
LevelSelector {
    id: selector

    signal previousClicked
    signal nextClicked

    implicitWidth: 720
    implicitHeight: 240
    previousBtn: previous
    nextBtn: next
    levelText: levelLabel
    bestMovesText: bestLabel
    topBar: top
    bottomBar: bottom
    bkgImage: background

    Picture { id: background; anchors.fill: parent; radius: Sizes.radius }
    Picture {
        id: top
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Sizes.gap }
        height: 6
        radius: 3
    }
    Picture {
        id: bottom
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Sizes.gap }
        height: 6
        radius: 3
    }
    SimplyButtonView {
        id: previous
        objectName: "previousLevelButton"
        anchors { left: parent.left; leftMargin: Sizes.gap; verticalCenter: parent.verticalCenter }
        icon: "icons/back"
        key: "levellist_previous"
        onClicked: selector.previousClicked()
    }
    Column {
        anchors { left: previous.right; right: next.left; verticalCenter: parent.verticalCenter }

        Label {
            id: levelLabel
            width: parent.width
            alignment: Qt.AlignHCenter
            fontSize: Sizes.heading
            bold: true
            maxLines: 1
        }
        Label { id: bestLabel; width: parent.width; alignment: Qt.AlignHCenter; fontSize: Sizes.caption; maxLines: 1 }
    }
    SimplyButtonView {
        id: next
        objectName: "nextLevelButton"
        anchors { right: parent.right; rightMargin: Sizes.gap; verticalCenter: parent.verticalCenter }
        icon: "icons/forward"
        key: "levellist_next"
        onClicked: selector.nextClicked()
    }
}

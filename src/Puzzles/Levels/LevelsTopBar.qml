import QtQuick
import Krevelon.Platform
import Krevelon.Shell

// The layout of the levels screens' headers: back, the title between two laurels, and under it the count to beat
// (when `showsBest`) and the player's own.
Item {
    id: bar

    signal backClicked

    property bool showsBest: true
    readonly property alias backButton: back
    readonly property alias titleLabel: title
    readonly property alias bestMovesLabel: best
    readonly property alias yourMovesLabel: yours
    readonly property alias laurelLeft: left
    readonly property alias laurelRight: right
    readonly property alias separator: line

    anchors.fill: parent

    SimplyButtonView {
        id: back
        objectName: "backButton"
        anchors { left: parent.left; leftMargin: Sizes.gap; top: parent.top; topMargin: (168 - height) / 2 }
        icon: "icons/back"
        key: "gameplay_back"
        onClicked: bar.backClicked()
    }
    Row {
        id: heading
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 40 }
        spacing: Sizes.gap

        Picture { id: left; width: 72; height: 72; source: "icons/laurel"; anchors.verticalCenter: parent.verticalCenter }
        Label { id: title; objectName: "levelTitle"; fontSize: Sizes.title; bold: true; maxLines: 1 }
        Picture {
            id: right
            width: 72
            height: 72
            source: "icons/laurel"
            anchors.verticalCenter: parent.verticalCenter
            transform: Scale { origin.x: 36; xScale: -1 }
        }
    }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; top: heading.bottom; topMargin: Sizes.gap }
        spacing: Sizes.gap

        Label { id: best; objectName: "levelBest"; visible: bar.showsBest; fontSize: Sizes.body; bold: true }
        Picture {
            id: line
            visible: bar.showsBest
            width: 4
            height: 48
            radius: 2
            anchors.verticalCenter: parent.verticalCenter
        }
        Label { id: yours; objectName: "levelYours"; fontSize: Sizes.body; bold: true }
    }
}

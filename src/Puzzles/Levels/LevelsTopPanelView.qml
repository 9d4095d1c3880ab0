import QtQuick
import Krevelon.Platform
import Krevelon.Puzzles
import Krevelon.Shell

// Across the top of its parent: back, the level between two laurels, and under it the count to beat and the
// player's own. The screen answers `backClicked`.
LevelsTopPanel {
    id: panel

    signal backClicked

    // The basic levels have no count to beat.
    property bool showsBest: true

    width: parent.width
    height: 260
    backButton: back
    titleLabel: title
    bestMovesLabel: showsBest ? best : null
    yourMovesLabel: yours
    laurelLeft: left
    laurelRight: right
    separator: line

    SimplyButtonView {
        id: back
        objectName: "backButton"
        anchors { left: parent.left; leftMargin: Sizes.gap; top: parent.top; topMargin: (168 - height) / 2 }
        icon: "icons/back"
        key: "gameplay_back"
        onClicked: panel.backClicked()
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

        Label { id: best; objectName: "levelBest"; visible: panel.showsBest; fontSize: Sizes.body; bold: true }
        Picture { id: line; visible: panel.showsBest; width: 4; height: 48; radius: 2; anchors.verticalCenter: parent.verticalCenter }
        Label { id: yours; objectName: "levelYours"; fontSize: Sizes.body; bold: true }
    }
}

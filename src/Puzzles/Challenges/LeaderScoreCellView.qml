import QtQuick
import Krevelon.Platform
import Krevelon.Puzzles
import Krevelon.Shell

// One row: the place, the initials, the name and the score, over a faint line.
LeaderScoreCell {
    id: cell

    property bool separated: true

    width: parent ? parent.width : 984
    height: 156
    positionLabel: place
    usernameLabel: name
    scoreLabel: score
    avatar: initials
    separator: separated ? line : null

    Label {
        id: place
        objectName: "position"
        anchors { left: parent.left; leftMargin: Sizes.gap; verticalCenter: parent.verticalCenter }
        width: 132
        height: 96
        alignment: Qt.AlignHCenter
        fontSize: Sizes.heading
        bold: true
        maxLines: 1
    }
    AvatarUIView {
        id: initials
        anchors { left: place.right; leftMargin: Sizes.gap / 2; verticalCenter: parent.verticalCenter }
        width: 104
        showsRank: false
    }
    Label {
        id: name
        objectName: "username"
        anchors {
            left: initials.right; right: score.left; leftMargin: Sizes.gap; rightMargin: Sizes.gap
            verticalCenter: parent.verticalCenter
        }
        height: 112
        fontSize: Sizes.body
        // A long name takes a second line rather than shrink to half its size.
        maxLines: 2
    }
    Label {
        id: score
        objectName: "score"
        anchors { right: parent.right; rightMargin: Sizes.margin; verticalCenter: parent.verticalCenter }
        width: 150
        height: 96
        alignment: Qt.AlignRight
        fontSize: Sizes.heading
        bold: true
        maxLines: 1
    }
    Picture {
        id: line
        visible: cell.separated
        anchors { left: place.right; right: parent.right; bottom: parent.bottom; rightMargin: Sizes.margin }
        height: 3
        radius: 1.5
    }
}

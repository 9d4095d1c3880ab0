import QtQuick
import Krevelon.Match
import Krevelon.Platform

// A bubble as wide as its words, whose tail points at its side of the board: down when `below` is false.
InfoGamePanel {
    id: panel

    property bool below: false

    implicitWidth: 984
    implicitHeight: bubble.height + 24
    textLabel: label
    containerImage: bubble
    tailImage: tail
    animator: PopAnimator { name: "InfoGamePanel"; target: panel }

    Picture {
        id: tail
        anchors { horizontalCenter: bubble.horizontalCenter }
        y: panel.below ? 6 : bubble.height - width / 2 - 6
        width: 40
        height: 40
        radius: 6
        rotation: 45
    }
    Picture {
        id: bubble
        anchors.horizontalCenter: parent.horizontalCenter
        y: panel.below ? 24 : 0
        width: Math.min(panel.width, label.implicitWidth + 2 * Sizes.margin)
        height: label.height + 2 * Sizes.gap
        radius: height / 2

        Label {
            id: label
            objectName: "infoText"
            anchors.centerIn: parent
            width: panel.width - 2 * Sizes.margin
            alignment: Qt.AlignHCenter
            bold: true
            maxLines: 2
        }
    }
}

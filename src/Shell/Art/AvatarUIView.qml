import QtQuick
import Krevelon.Platform
import Krevelon.Shell

// Give it a width; the rest follows. The badge hangs a little over the lower right corner.
AvatarUI {
    id: avatar

    property alias showsRank: badge.visible

    width: 132
    height: width
    outsideImage: ring
    bkgImage: circleInside
    nameLabel: letters
    rankImage: badge

    Picture { id: ring; anchors.fill: parent; radius: width / 2 }
    Picture {
        id: circleInside
        anchors { centerIn: parent; alignWhenCentered: false }
        width: 0.9176 * avatar.width
        height: width
        radius: width / 2
    }
    Label {
        id: letters
        anchors { fill: parent; margins: 0.15 * avatar.width }
        alignment: Qt.AlignHCenter
        fontSize: 0.36 * avatar.width
        bold: true
        maxLines: 1
    }
    Picture {
        id: badge
        x: 0.6 * avatar.width
        y: x
        width: 0.5 * avatar.width
        height: width
        ownColors: true
        // Without a source it would be a box.
        opacity: source ? 1 : 0
    }
}

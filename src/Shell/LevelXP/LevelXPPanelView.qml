import QtQuick
import Krevelon.Platform
import Krevelon.Shell

// The level and the points over a bar. Give it a width. As a `card`, it has a background and the rank's badge.
LevelXPPanel {
    id: panel

    property bool card: false

    height: card ? 200 : 84
    bkgImage: background
    rankImage: badge
    expInfoLabel: points
    expInfoCounter: counter
    levelLabel: level
    levelBar: bar
    xpLabel: gain

    Picture { id: background; anchors.fill: parent; radius: 1.5 * Sizes.radius; visible: panel.card }
    Picture {
        id: badge
        x: 32
        anchors.verticalCenter: parent.verticalCenter
        width: 144
        height: width
        ownColors: true
        visible: panel.card && source !== ""
    }
    Item {
        x: panel.card ? badge.x + badge.width + Sizes.gap : 0
        anchors.verticalCenter: parent.verticalCenter
        width: panel.width - x - (panel.card ? Sizes.margin : 0)
        height: panel.card ? 96 : 84

        Label {
            id: level
            objectName: "level"
            width: 0.42 * parent.width
            height: parent.height - bar.height - 12
            fontSize: panel.card ? Sizes.body : Sizes.caption
            bold: true
            maxLines: 1
        }
        Label {
            id: points
            objectName: "points"
            anchors.right: parent.right
            width: 0.55 * parent.width
            height: level.height
            alignment: Qt.AlignRight
            transformOrigin: Item.Right
            fontSize: Sizes.caption
            maxLines: 1

            ValueAnimLabel { id: counter; valueLabel: points }
        }
        FullBarView { id: bar; anchors.bottom: parent.bottom; width: parent.width }
        Label {
            id: gain
            objectName: "gain"
            anchors { fill: parent; leftMargin: Sizes.margin; rightMargin: Sizes.margin }
            alignment: Qt.AlignHCenter
            fontSize: Sizes.title
            bold: true
            maxLines: 1
        }
    }
    TapArea { anchors.fill: parent; Accessible.name: level.text; onClicked: panel.SelectPanel() }
}

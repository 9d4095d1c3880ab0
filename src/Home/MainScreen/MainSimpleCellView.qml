import QtQuick
import Krevelon.Platform
import Krevelon.Shell
import Krevelon.Home

// A plain tile: an icon over its title.
MainSimpleCell {
    id: cell

    property alias icon: image.source

    width: 312
    height: 240
    titleLabel: title
    bkgImage: background
    borderImage: line
    iconImage: image

    Button {
        anchors.fill: parent
        title: title.text
        onClicked: cell.OnClick()

        ButtonFace {
            Picture { id: background; anchors.fill: parent; radius: Sizes.radius }
            Picture {
                id: image
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 36 }
                width: 88
                height: 88
            }
            Picture {
                id: line
                anchors { horizontalCenter: parent.horizontalCenter; top: image.bottom; topMargin: 14 }
                width: 48
                height: 4
                radius: 2
                // Air rather than a rule between the icon and its title.
                visible: false
            }
            Label {
                id: title
                objectName: "title"
                anchors {
                    left: parent.left; right: parent.right; top: line.bottom; bottom: parent.bottom
                    leftMargin: 16; rightMargin: 16; topMargin: 8; bottomMargin: 16
                }
                alignment: Qt.AlignHCenter | Qt.AlignVCenter
                fontSize: Sizes.caption
                bold: true
                maxLines: 2
            }
        }
    }
}

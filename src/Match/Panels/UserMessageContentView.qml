import QtQuick
import Krevelon.Match
import Krevelon.Platform

// The name, and after it the emoji; both shrink to the width they are given.
UserMessageContent {
    id: content

    property int fontSize: Sizes.heading

    implicitWidth: label.implicitWidth + Sizes.gap + icon.width
    implicitHeight: icon.height
    nameLabel: label
    messageButton: icon

    Row {
        anchors.centerIn: parent
        spacing: Sizes.gap

        Label {
            id: label
            objectName: "messageName"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, content.width - icon.width - parent.spacing)
            fontSize: content.fontSize
            bold: true
            maxLines: 1
        }
        MessageButtonView { id: icon; objectName: "receivedMessage"; width: 104; height: 104; enabled: false }
    }
}

import QtQuick
import Krevelon.Match
import Krevelon.Platform
import Krevelon.Shell

// A speech bubble whose tail points down and to the left, at the one who speaks.
MessageButton {
    id: button

    implicitWidth: 132
    implicitHeight: 132
    key: "gameplay_message"
    circleImage: circle
    arrowImage: tail
    msgEmptyImage: empty
    msgImage: emoji

    ButtonFace {
        Picture {
            id: tail
            x: 0.06 * button.width
            y: 0.62 * button.height
            width: 0.36 * button.width
            height: width
            radius: 0.08 * width
            rotation: 45
        }
        Picture { id: circle; anchors.fill: parent; radius: width / 2 }
        Picture { id: empty; anchors { fill: parent; margins: 0.24 * button.width } source: "icons/message" }
        Picture {
            id: emoji
            objectName: "emoji"
            anchors { fill: parent; margins: 0.12 * button.width }
            ownColors: true
            visible: false
        }
    }
}

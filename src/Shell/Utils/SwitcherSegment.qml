import QtQuick
import Krevelon.Platform
import Krevelon.Shell

Button {
    id: segment

    readonly property alias label: caption
    readonly property alias badge: dot
    readonly property alias circleBadge: circle

    ButtonFace {
        ButtonLabel {
            id: caption
            anchors { fill: parent; leftMargin: 36; rightMargin: 36 }
            text: segment.title
        }
    }
    Picture {
        id: circle
        anchors { right: parent.right; top: parent.top; rightMargin: 6; topMargin: -8 }
        width: 48
        height: 48
        radius: 24
        visible: false

        Picture { id: dot; anchors { fill: parent; margins: 8 } radius: 16 }
    }
}

import QtQuick
import Krevelon.Platform

TapArea {
    required property var sheet

    objectName: "closeButton"
    implicitWidth: Sizes.smallestTap
    implicitHeight: Sizes.smallestTap
    tinted: cross
    pressedColor: "#66ffffff"
    onClicked: sheet.Close()
    Accessible.role: Accessible.Button
    Accessible.name: sheet.texts.close
    Accessible.onPressAction: clicked()

    Picture {
        anchors { fill: parent; margins: 12 }
        radius: width / 2
        color: Qt.alpha(cross.color, 0.1)
    }
    Picture {
        id: cross
        anchors { fill: parent; margins: 32 }
        source: "icons/close"
        color: parent.sheet.colors.text
    }
}

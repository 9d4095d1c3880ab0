import QtQuick
import Krevelon.Platform

TapArea {
    id: button

    property alias text: label.text
    property alias color: box.color
    property alias textColor: label.color

    implicitHeight: Sizes.buttonHeight
    tinted: box
    pressedColor: "#99ffffff"
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: clicked()

    Picture { id: box; anchors.fill: parent; radius: Sizes.radius }
    Label {
        id: label
        anchors { fill: parent; leftMargin: Sizes.gap; rightMargin: Sizes.gap }
        alignment: Qt.AlignHCenter
        bold: true
        maxLines: 1
    }
}

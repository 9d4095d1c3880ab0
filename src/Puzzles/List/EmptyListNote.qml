import QtQuick
import Krevelon.Localization
import Krevelon.Platform

// What a list says while it has no row: an icon over a line.
Column {
    id: note

    required property string key
    property alias icon: picture.source
    property color color: "white"

    width: parent ? parent.width - 2 * Sizes.margin : 984
    topPadding: 2 * Sizes.margin
    spacing: Sizes.margin

    Picture {
        id: picture
        anchors.horizontalCenter: parent.horizontalCenter
        width: 144
        height: 144
        color: note.color
        opacity: 0.6
    }
    LocalizedText {
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 2 * Sizes.margin
        key: note.key
        alignment: Qt.AlignHCenter
        color: note.color
    }
}

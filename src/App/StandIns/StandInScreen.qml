import QtQuick
import Krevelon.Localization
import Krevelon.Platform

// What the screens that are still to come show in their place: the title, and that there is nothing to play yet.
Item {
    Picture { anchors.fill: parent; color: "#353769" }

    Column {
        anchors.centerIn: parent
        width: 840
        spacing: Sizes.margin

        CaptureFilm {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 640
            progress: 0.475
            color: "#ececec"
            playerColor: "#fc74a6"
            enemyColor: "#83cee8"
        }
        Label {
            width: parent.width
            height: 200
            text: "Krevelon"
            alignment: Qt.AlignHCenter | Qt.AlignBottom
            color: "#ececec"
            fontSize: 132
            bold: true
        }
        LocalizedText {
            width: parent.width
            key: "app_tagline"
            alignment: Qt.AlignHCenter
            color: "#ececec"
        }
    }
    LocalizedText {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 2 * Sizes.margin }
        key: "app_nothingToPlay"
        color: "#99ececec"
        fontSize: Sizes.caption
    }
}

import QtQuick
import Krevelon.Platform

// Stays loaded for the whole run. Screens are loaded over its children, and under those with a z above 0.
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
        Label {
            width: parent.width
            markedText: "Chess in which a capture clears\n"
                + "the <color=#FC74A6><b>rank</b></color> and the <color=#FC74A6><b>file</b></color>."
            alignment: Qt.AlignHCenter
            color: "#ececec"
        }
    }
    Label {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 2 * Sizes.margin }
        text: "There is nothing to play in this build yet."
        color: "#99ececec"
        fontSize: Sizes.caption
    }
}

import QtQuick
import Krevelon.Localization
import Krevelon.Online
import Krevelon.Platform
import Krevelon.PlayerInfo
import Krevelon.Shell

// Stays loaded for the whole run. Screens are loaded over its children, and under those with a z above 0.
Item {
    LocalizationManager {}
    PlayerInfoController {}
    AvatarManager {}
    RankImageManager {}
    EmojiManager {}
    AuthenticationController {}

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

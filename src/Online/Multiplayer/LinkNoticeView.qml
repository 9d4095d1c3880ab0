import QtQuick
import Krevelon.Localization
import Krevelon.Platform
import Krevelon.Online

// A pill that says the game is offline; it is there only while the link to the server is down.
LinkNotice {
    id: notice

    surface: pill
    label: words
    width: pill.width
    height: pill.height

    Picture {
        id: pill
        objectName: "linkNotice"
        width: words.width + 2 * Sizes.margin
        height: Sizes.buttonHeight * 0.75
        radius: height / 2

        LocalizedText {
            id: words
            anchors.centerIn: parent
            key: "default_no_internet"
            fontSize: Sizes.caption
            bold: true
        }
    }
}

import QtQuick
import Krevelon.Home
import Krevelon.Localization
import Krevelon.Platform
import Krevelon.Shell

// Who made the game, over the settings panel. It fills the panel and starts hidden.
AboutBoxPanel {
    id: box

    anchors.fill: parent
    animator: frame.animator
    bkgImage: frame.card
    nameLabel: name
    okBtnText: ok
    mailBtnText: mail
    twitterBtnText: twitter
    appsBtnText: apps

    DialogFrame {
        id: frame

        name: "AlertPanel"

        LocalizedText {
            id: name
            objectName: "aboutName"
            width: parent.width
            alignment: Qt.AlignHCenter
            key: "about_text"
        }
        Item { width: 1; height: Sizes.gap / 2 }
        ButtonTextView { id: mail; objectName: "aboutMailButton"; width: parent.width; key: "settings_support"; onClicked: box.SelectMail() }
        ButtonTextView { id: twitter; objectName: "aboutFollowButton"; width: parent.width; key: "about_follow"; onClicked: box.SelectTwitter() }
        ButtonTextView { id: apps; objectName: "aboutAppsButton"; width: parent.width; key: "about_apps"; onClicked: box.SelectApps() }
        ButtonTextView { id: ok; objectName: "aboutOkButton"; width: parent.width; key: "default_ok"; onClicked: box.SelectOk() }
    }
}

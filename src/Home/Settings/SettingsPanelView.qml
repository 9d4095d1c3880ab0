import QtQuick
import Krevelon.Home
import Krevelon.Platform
import Krevelon.Shell

// The older settings panel: a card over the dimmed screen, with the about box over it. The scene that holds it
// shows it, and it starts hidden.
SettingsPanelController {
    id: panel

    objectName: "settingsPanel"
    anchors.fill: parent
    visible: false
    aboutBtn: about
    twitterBtn: twitter
    mailBtn: mail
    themeBtn: theme
    soundBtn: sound
    vibrationBtn: vibration
    tutorialBtn: tutorial
    closeBtn: close
    aboutPanel: aboutBox
    themeBoardPanel: preview
    bkgImage: card
    // The first theme's, until the panel is first painted.
    onColor: "#fc74a6"
    offColor: "#83cee8"
    bkgColor: "#353769"

    component Switch: ButtonTextView { width: (parent.width - Sizes.gap) / 2; height: 184; fontSize: Sizes.heading }

    Veil { anchors.fill: parent }
    Picture {
        id: card
        anchors.centerIn: parent
        width: 984
        height: rows.height + 2 * Sizes.margin
        radius: 2 * Sizes.radius
        Accessible.role: Accessible.Dialog

        Column {
            id: rows
            x: Sizes.margin
            y: Sizes.margin
            width: parent.width - 2 * x
            spacing: Sizes.gap

            Row {
                width: parent.width
                spacing: Sizes.gap

                Switch { id: sound; objectName: "soundButton"; onClicked: panel.SelectSFX() }
                Switch { id: vibration; objectName: "vibrationButton"; onClicked: panel.SelectVibration() }
            }
            Item {
                width: parent.width
                height: preview.height

                ButtonTextView {
                    id: theme
                    objectName: "themeButton"
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - preview.width - Sizes.gap
                    key: "settings_theme"
                    onClicked: panel.SelectTheme()
                }
                ThemeBoardPanelView { id: preview; objectName: "themePreview"; anchors.right: parent.right }
            }
            ButtonTextView { id: mail; objectName: "mailButton"; width: parent.width; key: "settings_support"; onClicked: panel.SelectMail() }
            ButtonTextView { id: tutorial; objectName: "tutorialButton"; width: parent.width; key: "settings_r_tutorial" }
            Row {
                width: parent.width
                spacing: Sizes.gap

                ButtonTextView {
                    id: about
                    objectName: "aboutButton"
                    width: parent.width - twitter.width - Sizes.gap
                    key: "settings_about"
                    onClicked: panel.SelectAbout()
                }
                ButtonImageView { id: twitter; objectName: "followButton"; icon: "icons/link"; key: "about_follow"; onClicked: panel.SelectTwitter() }
            }
            ButtonTextView { id: close; objectName: "closeButton"; width: parent.width; key: "settings_close"; onClicked: panel.SelectClose() }
        }
    }
    AboutBoxPanelView { id: aboutBox; objectName: "aboutBox" }
}

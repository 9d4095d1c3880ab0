import QtQuick
import Krevelon.Home
import Krevelon.Localization
import Krevelon.Platform
import Krevelon.Shell

// The menu's settings page: rows on filled surfaces, apart by air rather than rules, which scroll when the page is
// short.
SettingsScreenController {
    id: page

    objectName: "settingsPage"
    soundBtn: sound
    vibrationBtn: vibration
    themeBtn: theme
    followBtn: follow
    supportBtn: support
    tutorialBtn: tutorial
    bannerBoard: banner
    separators: [firstLine, secondLine, thirdLine]
    themeBoardPanel: preview
    aboutLabel: about
    aboutButton: apps
    rowOutlines: [sound.outline, vibration.outline, theme.outline, follow.outline, support.outline, tutorial.outline]
    titleLabel: title

    component Line: Picture { width: parent.width; height: 4; radius: 2; visible: false }
    component SettingsRow: ButtonTextView { width: parent.width; fontSize: Sizes.body }

    ScrollRectEx {
        objectName: "settingsList"
        anchors.fill: parent

        Item {
            height: rows.height + 2 * Sizes.margin

            Column {
                id: rows
                x: Sizes.margin
                y: Sizes.margin
                width: parent.width - 2 * Sizes.margin
                spacing: Sizes.gap

                LocalizedText {
                    id: title
                    width: parent.width
                    fontSize: Sizes.title
                    bold: true
                    maxLines: 1
                    key: "settings_title"
                }
                // Low enough that the whole page fits above the tab bar in a 9:16 window.
                Item {
                    width: parent.width
                    height: 160

                    SettingsRow {
                        id: sound
                        objectName: "soundButton"
                        width: (parent.width - Sizes.gap) / 2
                        height: parent.height
                        onClicked: page.OnClickSound()
                    }
                    SettingsRow {
                        id: vibration
                        objectName: "vibrationButton"
                        anchors.right: parent.right
                        width: sound.width
                        height: parent.height
                        onClicked: page.OnClickVibration()
                    }
                }
                Line { id: firstLine }
                Item {
                    width: parent.width
                    height: preview.height

                    SettingsRow {
                        id: theme
                        objectName: "themeButton"
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - preview.width - Sizes.gap
                        key: "settings_theme"
                        onClicked: page.OnClickTheme()
                    }
                    ThemeBoardPanelView { id: preview; objectName: "themePreview"; anchors.right: parent.right }
                }
                Line { id: secondLine }
                SettingsRow { id: follow; objectName: "followButton"; onClicked: page.OnClickFollow() }
                SettingsRow { id: support; objectName: "supportButton"; onClicked: page.OnClickSupport() }
                SettingsRow { id: tutorial; objectName: "tutorialButton"; onClicked: page.OnClickTutorial() }
                Line { id: thirdLine }
                TapArea {
                    objectName: "bannerButton"
                    width: parent.width
                    height: banner.height
                    Accessible.role: Accessible.Button
                    Accessible.name: banner.titleText
                    onClicked: page.OnClickBanner()

                    BannerBoardImageView {
                        id: banner
                        width: parent.width
                        scale: parent.down ? 0.98 : 1

                        Behavior on scale { NumberAnimation { duration: 90; easing.type: Easing.OutCubic } }
                    }
                }
                Label {
                    id: about
                    objectName: "aboutLabel"
                    width: parent.width
                    fontSize: Sizes.caption
                    alignment: Qt.AlignHCenter
                }
                ButtonTextView {
                    id: apps
                    objectName: "aboutButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 640
                    key: "about_apps"
                    onClicked: page.OnClickAbout()
                }
            }
        }
    }
}

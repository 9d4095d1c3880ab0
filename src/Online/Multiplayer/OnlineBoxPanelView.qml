import QtQuick
import Krevelon.Platform
import Krevelon.Shell
import Krevelon.Online

// The match-type chooser: a card with the title and a close button, the classic game as the main button, and the
// two others with a line on what sets them apart. The screen that holds it binds the three choices.
OnlineBoxPanel {
    id: panel

    signal classicChosen()
    signal randomChosen()
    signal unfairChosen()

    objectName: "onlineBox"
    anchors.fill: parent
    animator: frame.animator
    bkgImage: frame.card
    titleLabel: title
    classicBtnText: classic
    randomBtnText: random
    unfairBtnText: unfair
    closeButton: close

    DialogFrame {
        id: frame

        name: "AlertPanel"

        Item {
            width: parent.width
            height: close.height

            Label {
                id: title
                objectName: "title"
                anchors { left: parent.left; right: close.left; rightMargin: Sizes.gap; verticalCenter: parent.verticalCenter }
                height: parent.height
                fontSize: Sizes.heading
                bold: true
                maxLines: 2
            }
            ButtonImageView {
                id: close
                objectName: "closeButton"
                anchors.right: parent.right
                radius: height / 2
                icon: "icons/close"
                key: "sheet_close"
                onClicked: panel.SelectClose()
            }
        }
        ButtonTextView {
            id: classic
            objectName: "classicButton"
            width: parent.width
            height: 156
            onClicked: panel.classicChosen()
        }
        ButtonTextSubtitleView {
            id: random
            objectName: "randomButton"
            width: parent.width
            onClicked: panel.randomChosen()
        }
        ButtonTextSubtitleView {
            id: unfair
            objectName: "unfairButton"
            width: parent.width
            onClicked: panel.unfairChosen()
        }
    }
}

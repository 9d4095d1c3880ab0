import QtQuick
import Krevelon.Platform
import Krevelon.Shell
import Krevelon.Home

// The strength chooser: a card of five buttons, weakest first, and a close button.
IALevelBoxPanel {
    id: panel

    objectName: "strengthBox"
    anchors.fill: parent
    animator: frame.animator
    bkgImage: frame.card
    titleLabel: title
    closeBtn: close
    lvl0Button: level0
    lvl1Button: level1
    lvl2Button: level2
    lvl3Button: level3
    lvl4Button: level4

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
        ButtonTextView { id: level0; objectName: "level0"; width: parent.width; onClicked: panel.Select0Button() }
        ButtonTextView { id: level1; objectName: "level1"; width: parent.width; onClicked: panel.Select1Button() }
        ButtonTextView { id: level2; objectName: "level2"; width: parent.width; onClicked: panel.Select2Button() }
        ButtonTextView { id: level3; objectName: "level3"; width: parent.width; onClicked: panel.Select3Button() }
        ButtonTextView { id: level4; objectName: "level4"; width: parent.width; onClicked: panel.Select4Button() }
    }
}

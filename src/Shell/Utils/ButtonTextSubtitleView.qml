import QtQuick
import Krevelon.Platform
import Krevelon.Shell

ButtonTextSubtitle {
    id: button

    property alias subtitle: smallLabel.text
    property alias fontSize: label.fontSize
    property alias radius: face.radius

    implicitWidth: 420
    implicitHeight: 156
    tinted: face.fill
    bkgImage: face.fill
    textLabel: label
    subtitleLabel: smallLabel

    FilledButtonFace {
        id: face
        Accessible.description: smallLabel.text

        Column {
            anchors.centerIn: parent
            width: parent.width - 2 * Sizes.gap

            ButtonLabel { id: label; width: parent.width; text: button.title }
            ButtonLabel {
                id: smallLabel
                width: parent.width
                visible: text !== ""
                bold: false
                fontSize: Sizes.caption
            }
        }
    }
}

import QtQuick
import Krevelon.Platform
import Krevelon.Shell

ButtonImageText {
    id: button

    property alias icon: image.source
    property alias fontSize: label.fontSize
    property alias radius: face.radius

    implicitWidth: 420
    implicitHeight: Sizes.buttonHeight
    tinted: face.fill
    bkgImage: face.fill
    textLabel: label
    iconImage: image

    FilledButtonFace {
        id: face

        Row {
            id: row
            anchors.centerIn: parent
            spacing: 18

            Picture { id: image; anchors.verticalCenter: parent.verticalCenter; width: 56; height: 56; color: "black" }
            ButtonLabel {
                id: label
                width: Math.min(implicitWidth, button.width - 2 * Sizes.gap - image.width - row.spacing)
                height: button.height
                text: button.title
            }
        }
    }
}

import QtQuick
import Krevelon.Platform
import Krevelon.Shell

// An icon over its title, for a row of actions. ButtonHelper::SetColor paints both; the title follows the icon.
Button {
    id: button

    property alias icon: image.source

    implicitWidth: 220
    implicitHeight: Sizes.buttonHeight
    bkgImage: image

    ButtonFace {
        dip: 12

        Column {
            anchors.centerIn: parent
            width: parent.width
            spacing: 8
            opacity: button.down ? 0.6 : 1

            Picture { id: image; anchors.horizontalCenter: parent.horizontalCenter; width: 68; height: 68 }
            // In the icon's colour, so that a screen that paints only the icon never leaves its title unpainted.
            ButtonLabel { width: parent.width; text: button.title; fontSize: Sizes.caption; color: image.color }
        }
    }
}

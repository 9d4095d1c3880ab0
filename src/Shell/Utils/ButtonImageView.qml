import QtQuick
import Krevelon.Platform
import Krevelon.Shell

ButtonImage {
    id: button

    property alias icon: image.source
    readonly property alias iconPicture: image
    property real iconSize: 64
    property alias radius: face.radius

    implicitWidth: Sizes.buttonHeight
    implicitHeight: Sizes.buttonHeight
    tinted: face.fill
    bkgImage: face.fill
    iconImage: image

    FilledButtonFace {
        id: face

        Picture { id: image; anchors.centerIn: parent; width: button.iconSize; height: width; color: "black" }
    }
}

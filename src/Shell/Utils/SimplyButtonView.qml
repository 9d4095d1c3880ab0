import QtQuick
import Krevelon.Platform
import Krevelon.Shell

// A bare icon, such as a screen's back arrow; without an icon, a bare text. It has a fill once it is given a colour.
SimplyButton {
    id: button

    property alias icon: image.source
    property real iconSize: 68
    property alias fontSize: label.fontSize
    property alias radius: box.radius

    implicitWidth: icon === "" ? label.implicitWidth + 2 * Sizes.margin : Sizes.smallestTap
    implicitHeight: Sizes.smallestTap
    bkgImage: box
    textLabel: label
    iconImage: icon === "" ? null : image

    ButtonFace {
        dip: 9

        Picture { id: box; anchors.fill: parent; radius: Sizes.radius; color: "transparent" }
        Picture {
            id: image
            anchors.centerIn: parent
            width: button.iconSize
            height: width
            visible: source !== ""
            opacity: button.down ? 0.6 : 1
        }
        ButtonLabel {
            id: label
            anchors { fill: parent; leftMargin: Sizes.gap; rightMargin: Sizes.gap }
            visible: image.source === ""
            opacity: image.opacity
            text: button.title
        }
    }
}

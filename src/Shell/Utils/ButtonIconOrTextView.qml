import QtQuick
import Krevelon.Platform
import Krevelon.Shell

// Shows its icon while `iconImage` has a source, and otherwise its title.
ButtonIconOrText {
    id: button

    property alias icon: image.source
    property alias fontSize: label.fontSize
    property alias radius: face.radius

    implicitWidth: 240
    implicitHeight: Sizes.smallestTap
    tinted: face.fill
    bkgImage: face.fill
    textLabel: label
    iconImage: image

    FilledButtonFace {
        id: face

        Picture { id: image; anchors.centerIn: parent; width: 56; height: 56; color: "black"; visible: source !== "" }
        ButtonLabel {
            id: label
            anchors { fill: parent; leftMargin: Sizes.gap; rightMargin: Sizes.gap }
            visible: image.source === ""
            text: button.title
        }
    }
}

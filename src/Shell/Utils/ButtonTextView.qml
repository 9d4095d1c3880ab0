import QtQuick
import Krevelon.Platform
import Krevelon.Shell

ButtonText {
    id: button

    property alias fontSize: label.fontSize
    property alias radius: face.radius
    // Buttons show by their fill, not by a stroke: this ring takes a colour but draws none.
    readonly property alias outline: ring

    implicitWidth: 420
    implicitHeight: Sizes.buttonHeight
    tinted: face.fill
    bkgImage: face.fill
    textLabel: label

    FilledButtonFace {
        id: face

        Picture { id: ring; anchors.fill: parent; radius: face.radius; color: "transparent"; outlineWidth: 0; visible: false }
        ButtonLabel {
            id: label
            anchors { fill: parent; leftMargin: Sizes.gap; rightMargin: Sizes.gap; topMargin: 12; bottomMargin: 12 }
            text: button.title
            // A long title takes a second line rather than turn tiny.
            maxLines: 2
        }
    }
}

import QtQuick
import Krevelon.Shell

// All that shows of a Button lies within this, which leaves the button's own opacity and scale to animators.
Item {
    id: face

    readonly property Button button: parent as Button
    // How far each side gives under the finger.
    property real dip: 6
    property real disabledOpacity: 0.4

    anchors.fill: parent
    opacity: button.interactable ? 1 : disabledOpacity
    scale: button.down ? 1 - 2 * dip / Math.max(width, height, 1) : 1
    Accessible.role: Accessible.Button
    Accessible.name: button.title
    Accessible.onPressAction: button.Activate()

    Behavior on scale { NumberAnimation { duration: 90; easing.type: Easing.OutCubic } }
}

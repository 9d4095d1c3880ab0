import QtQuick
import Krevelon.Platform

// A rounded card over a dimmed screen, which takes no taps meanwhile. It fills its parent and starts hidden.
// Its children stand in a column on the card, which is as tall as they need: give each `width: parent.width`.
// `animator` has the states "<name>_Show", "<name>_Hide" and "<name>_QuickHide"; `card` is the picture to colour.
Item {
    id: frame

    required property string name
    default property alias content: column.data
    property alias spacing: column.spacing
    property real padding: 56
    property real cardWidth: 912
    readonly property alias card: box
    readonly property PopAnimator animator: PopAnimator {
        name: frame.name
        target: box
        backdrop: dimming
        hiddenScale: 0.9
        // Solid early, so that what lies behind doesn't shine through the words.
        targetOpacity: Math.min(1, progress * 2)
    }

    anchors.fill: parent

    Veil { id: dimming; anchors.fill: parent }
    Picture {
        id: box
        anchors.centerIn: parent
        width: frame.cardWidth
        height: column.height + 2 * frame.padding
        radius: 2 * Sizes.radius
        Accessible.role: Accessible.Dialog

        Column { id: column; x: frame.padding; y: frame.padding; width: box.width - 2 * x; spacing: Sizes.gap }
    }
}

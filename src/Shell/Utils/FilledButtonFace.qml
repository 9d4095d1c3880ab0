import QtQuick
import Krevelon.Platform

ButtonFace {
    id: face

    readonly property alias fill: box
    property alias radius: box.radius

    // The fill ends at 0.4. Content as faint as that would melt into it.
    disabledOpacity: 2 / 3

    Picture { id: box; anchors.fill: parent; radius: Sizes.radius; opacity: face.button.interactable ? 1 : 0.6 }
}

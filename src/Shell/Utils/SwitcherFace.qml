import QtQuick
import Krevelon.Platform
import Krevelon.Shell

// The parts of a SwitcherButton, with or without badges.
Picture {
    id: track

    readonly property SwitcherButton switcher: parent as SwitcherButton
    readonly property alias selection: highlight
    readonly property alias leftSegment: first
    readonly property alias rightSegment: second

    anchors.fill: parent
    radius: Sizes.radius

    Picture { id: highlight; y: 8; width: parent.width / 2 - 16; height: parent.height - 16; radius: Sizes.radius - 8 }
    SwitcherSegment {
        id: first
        objectName: "leftButton"
        width: parent.width / 2
        height: parent.height
        onClicked: track.switcher.SelectLeftButton()
    }
    SwitcherSegment {
        id: second
        objectName: "rightButton"
        x: width
        width: parent.width / 2
        height: parent.height
        onClicked: track.switcher.SelectRightButton()
    }
}

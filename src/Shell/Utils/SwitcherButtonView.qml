import QtQuick
import Krevelon.Platform
import Krevelon.Shell

SwitcherButton {
    implicitWidth: 720
    implicitHeight: Sizes.smallestTap
    bkgImage: face
    selectionImage: face.selection
    leftButton: face.leftSegment
    rightButton: face.rightSegment
    leftBtnLabel: face.leftSegment.label
    rightBtnLabel: face.rightSegment.label

    SwitcherFace { id: face }
}

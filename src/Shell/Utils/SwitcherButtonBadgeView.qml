import QtQuick
import Krevelon.Platform
import Krevelon.Shell

SwitcherButtonBadge {
    implicitWidth: 720
    implicitHeight: Sizes.smallestTap
    bkgImage: face
    selectionImage: face.selection
    leftButton: face.leftSegment
    rightButton: face.rightSegment
    leftBtnLabel: face.leftSegment.label
    rightBtnLabel: face.rightSegment.label
    leftBadge: face.leftSegment.badge
    rightBadge: face.rightSegment.badge
    leftCircleBadge: face.leftSegment.circleBadge
    rightCircleBadge: face.rightSegment.circleBadge

    SwitcherFace { id: face }
}

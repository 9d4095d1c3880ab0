import QtQuick
import Krevelon.Platform
import Krevelon.Shell

// Drops in at the top of its parent.
PlayerXPNotification {
    id: popup

    // From 0, hidden, to 1, shown.
    property real progress

    x: Sizes.margin
    y: Sizes.margin
    width: parent.width - 2 * Sizes.margin
    height: panel.height
    levelPanel: panel
    animator: StateAnimator {
        AnimationState {
            name: "PlayerXPNotification_Show"
            NumberAnimation { target: popup; property: "progress"; to: 1; duration: 340; easing.type: Easing.OutBack }
        }
        AnimationState {
            name: "PlayerXPNotification_Hide"
            SequentialAnimation {
                PauseAnimation { duration: popup.lingers ? 1600 : 0 }
                NumberAnimation { target: popup; property: "progress"; to: 0; duration: 280; easing.type: Easing.InCubic }
            }
        }
    }

    LevelXPPanelView {
        id: panel
        objectName: "xpCard"
        y: (popup.progress - 1) * (popup.y + height)
        width: parent.width
        card: true
        opacity: Math.min(1, 3 * popup.progress)
        enabled: popup.progress > 0
    }
}

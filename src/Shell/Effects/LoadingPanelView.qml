import QtQuick
import Krevelon.Platform
import Krevelon.Shell

// Fills its parent, starts inactive, and keeps taps from what lies behind.
LoadingPanel {
    id: panel

    anchors.fill: parent
    visible: false
    bkgImage: veil
    spinner: piece

    Blocker { anchors.fill: parent }
    Picture { id: veil; anchors.fill: parent }
    SpinnerPieceView { id: piece; anchors.centerIn: parent; width: 240 }

    // Eased in, so that a wait of a few frames makes no flicker.
    NumberAnimation on opacity { running: panel.visible; from: 0; to: 1; duration: 240; easing.type: Easing.InQuad }
}

import QtQuick
import Krevelon.Platform
import Krevelon.Shell

// Fills its parent, starts hidden, and keeps taps from what lies behind while it shows.
LoadingInfoPanel {
    id: panel

    // From 0 to 1, as the spinner gives way to a tick.
    property real done

    anchors.fill: parent
    bkgImage: veil
    infoLabel: label
    spinnerPiece: spinner
    animator: FadeAnimator {
        id: fade
        name: "LoadingPanel"
        target: overlay
        onShownChanged: panel.done = shown ? 0 : panel.done

        AnimationState {
            name: "LoadingPanel_Done"
            PropertyAction { target: fade; property: "shown"; value: false }
            SequentialAnimation {
                // An answer that came before the veil was in would leave the tick unseen.
                NumberAnimation { target: fade; property: "progress"; to: 1; duration: 150; easing.type: Easing.OutCubic }
                NumberAnimation { target: panel; property: "done"; to: 1; duration: 300; easing.type: Easing.OutBack }
                PauseAnimation { duration: 400 }
                NumberAnimation { target: fade; property: "progress"; to: 0; duration: fade.duration }
            }
        }
        AnimationState {
            name: "LoadingPanel_Org"
            PropertyAction { target: fade; property: "shown"; value: false }
            PropertyAction { target: fade; property: "progress"; value: 0 }
        }
    }

    Blocker {
        id: overlay
        anchors.fill: parent
        // Stops the spinner, which would keep the window repainting.
        visible: fade.shown || fade.progress > 0

        Picture { id: veil; anchors.fill: parent; opacity: 0.94 }
        SpinnerPieceView {
            id: spinner
            anchors { centerIn: parent; verticalCenterOffset: -60 }
            width: 240
            scale: Math.max(0, 1 - 2 * panel.done)
        }
        Picture {
            objectName: "tick"
            anchors { fill: spinner; margins: 20 }
            source: "icons/check"
            color: spinner.color
            scale: panel.done
            visible: panel.done > 0
            cached: true
        }
        Label {
            id: label
            anchors { top: spinner.bottom; topMargin: Sizes.gap; horizontalCenter: parent.horizontalCenter }
            width: 840
            alignment: Qt.AlignHCenter
            bold: true
            opacity: 1 - panel.done
        }
    }
}

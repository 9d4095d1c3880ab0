import QtQuick
import Krevelon.Match
import Krevelon.Platform

// The player's own emoji, which pops up beside the board after the move it went with.
MessagePanel {
    id: panel

    implicitWidth: 150
    implicitHeight: 150
    messageIcon: icon
    animator: PopAnimator { name: "MessagePanel"; target: panel; hiddenScale: 0.5 }

    MessageButtonView { id: icon; objectName: "sentMessage"; anchors.fill: parent; enabled: false }
}

import QtQuick
import Krevelon.Match
import Krevelon.Platform
import Krevelon.Shell

// The bar under the board after the player's move: take it back, confirm it, or choose an emoji to send with it.
// The screen answers the three signals.
SubmitPanel {
    id: panel

    signal submitClicked
    signal cancelClicked
    signal messageClicked

    implicitWidth: 984
    implicitHeight: Sizes.buttonHeight
    submitButton: submit
    cancelButton: cancel
    messageButton: message
    submitBtnText: submit
    animator: SlideAnimator { name: "SubmitPanel"; target: panel; from: Qt.BottomEdge; distance: 2 * panel.height }

    SimplyButtonView {
        id: cancel
        objectName: "cancelButton"
        anchors.verticalCenter: parent.verticalCenter
        width: Sizes.buttonHeight
        height: Sizes.buttonHeight
        icon: "icons/undo"
        iconSize: 76
        key: "gameplay_takeBack"
        onClicked: panel.cancelClicked()
    }
    ButtonTextView {
        id: submit
        objectName: "submitButton"
        anchors { left: cancel.right; right: message.left; margins: Sizes.gap }
        height: Sizes.buttonHeight
        radius: height / 2
        fontSize: Sizes.heading
        onClicked: panel.submitClicked()
    }
    MessageButtonView {
        id: message
        objectName: "messageButton"
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: Sizes.buttonHeight
        height: Sizes.buttonHeight
        onClicked: panel.messageClicked()
    }
}

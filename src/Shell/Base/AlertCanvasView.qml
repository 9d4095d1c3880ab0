import QtQuick
import Krevelon.Platform
import Krevelon.Shell

// Fills its parent. Each alert is one of these, made from the template and ended once it has hidden.
AlertCanvas {
    id: alert

    objectName: "alert"
    anchors.fill: parent
    animator: frame.animator
    alertBox: frame.card
    titleLabel: title
    messageLabel: message
    oneButtonsPanel: single
    twoButtonsPanel: pair
    okButton: confirm
    cancelButton: dismiss
    okSingleButton: only
    cancelOutline: dismiss.outline

    DialogFrame {
        id: frame

        name: "AlertCanvas"

        Label {
            id: title
            objectName: "title"
            width: parent.width
            alignment: Qt.AlignHCenter
            fontSize: Sizes.heading
            bold: true
            maxLines: 2
        }
        Label {
            id: message
            objectName: "message"
            width: parent.width
            // A long message wraps, and shrinks only when even the whole screen would not hold it.
            height: Math.min(implicitHeight, alert.height - 4 * Sizes.margin - 2 * frame.padding
                             - (title.visible ? title.height + frame.spacing : 0) - Sizes.buttonHeight
                             - 2 * frame.spacing)
            alignment: Qt.AlignHCenter
        }
        // A little more air above the buttons than between the words.
        Item { width: 1; height: Sizes.gap / 2 }
        Row {
            id: pair
            width: parent.width
            spacing: Sizes.gap

            ButtonTextView { id: dismiss; objectName: "cancelButton"; width: (parent.width - parent.spacing) / 2; onClicked: alert.SelectDismiss() }
            ButtonTextView { id: confirm; objectName: "okButton"; width: (parent.width - parent.spacing) / 2; onClicked: alert.SelectConfirm() }
        }
        Item {
            id: single
            width: parent.width
            height: only.height

            ButtonTextView { id: only; objectName: "okSingleButton"; width: parent.width; onClicked: alert.SelectDismiss() }
        }
    }
}

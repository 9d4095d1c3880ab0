import QtQuick
import Krevelon.Platform
import Krevelon.Shell

// Fills its parent. AlertManager makes one for each alert, and it ends itself once it has hidden.
AlertPanel {
    id: panel

    objectName: "alertPanel"
    anchors.fill: parent
    animator: frame.animator
    bkgImage: frame.card
    titleLabel: text
    okBtnText: confirm
    cancelBtnText: dismiss
    oneOkBtnText: only
    twoButtonsPanel: pair
    oneButtonPanel: single

    DialogFrame {
        id: frame

        name: "AlertPanel"

        Label {
            id: text
            objectName: "text"
            width: parent.width
            height: Math.min(implicitHeight, panel.height - 4 * Sizes.margin - 2 * frame.padding - Sizes.buttonHeight
                             - 2 * frame.spacing)
            alignment: Qt.AlignHCenter
            fontSize: Sizes.heading
        }
        Item { width: 1; height: Sizes.gap / 2 }
        Row {
            id: pair
            width: parent.width
            spacing: Sizes.gap

            ButtonTextView { id: dismiss; objectName: "cancelButton"; width: (parent.width - parent.spacing) / 2; emphasis: ButtonText.Tonal; onClicked: panel.SelectCancel() }
            ButtonTextView { id: confirm; objectName: "okButton"; width: (parent.width - parent.spacing) / 2; onClicked: panel.SelectOk() }
        }
        Item {
            id: single
            width: parent.width
            height: only.height

            ButtonTextView { id: only; objectName: "okSingleButton"; width: parent.width; onClicked: panel.SelectOk() }
        }
    }
}

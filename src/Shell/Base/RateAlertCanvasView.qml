import QtQuick
import Krevelon.Platform
import Krevelon.Shell

// Fills its parent, and ends itself once it has hidden.
RateAlertCanvasController {
    id: prompt

    objectName: "ratePrompt"
    anchors.fill: parent
    animator: frame.animator
    alertBox: frame.card
    messageLabel: message
    rateNowButton: now
    rateLaterButton: later
    noRateButton: never
    noRateOutline: never.outline
    starImage: star

    DialogFrame {
        id: frame

        name: "AlertCanvas"

        Picture { id: star; anchors.horizontalCenter: parent.horizontalCenter; width: 144; height: 144; source: "icons/star-filled" }
        Label {
            id: message
            objectName: "message"
            width: parent.width
            height: Math.min(implicitHeight, prompt.height - 4 * Sizes.margin - 2 * frame.padding - star.height
                             - 3 * Sizes.buttonHeight - 5 * frame.spacing)
            alignment: Qt.AlignHCenter
        }
        Item { width: 1; height: Sizes.gap / 2 }
        ButtonTextView { id: now; objectName: "rateNowButton"; width: parent.width; onClicked: prompt.SelectRateNow() }
        // Filled, tonal, then as text: the answers in the order of how much they matter.
        ButtonTextView { id: later; objectName: "rateLaterButton"; width: parent.width; emphasis: ButtonText.Tonal; onClicked: prompt.SelectRateLater() }
        ButtonTextView { id: never; objectName: "noRateButton"; width: parent.width; onClicked: prompt.SelectNoRate() }
    }
}

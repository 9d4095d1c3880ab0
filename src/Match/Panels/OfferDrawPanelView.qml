import QtQuick
import Krevelon.Localization
import Krevelon.Match
import Krevelon.Platform
import Krevelon.Shell

// Fills its parent: a card that rises from the bottom over a dimmed screen, which takes no taps meanwhile.
OfferDrawPanel {
    id: panel

    anchors.fill: parent
    bkgImage: card
    acceptBtnText: accept
    declineBtnText: decline
    titleLabel: title
    animator: SlideAnimator { name: "OfferDrawPanel"; target: card; backdrop: dimming; from: Qt.BottomEdge; duration: 300 }

    Veil { id: dimming; anchors.fill: parent }
    Picture {
        id: card
        objectName: "offerDraw"
        anchors { bottom: parent.bottom; bottomMargin: Sizes.margin; horizontalCenter: parent.horizontalCenter }
        width: Math.min(parent.width - 2 * Sizes.margin, 984)
        height: column.height + 2 * 56
        radius: 2 * Sizes.radius
        Accessible.role: Accessible.Dialog

        Column {
            id: column
            x: 56
            y: 56
            width: parent.width - 2 * x
            spacing: Sizes.margin

            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 120
                height: 120
                source: "icons/draw"
                color: title.color
            }
            LocalizedText {
                id: title
                width: parent.width
                alignment: Qt.AlignHCenter
                fontSize: Sizes.heading
                bold: true
                maxLines: 2
                key: "gameplay_drawOffered"
            }
            Row {
                width: parent.width
                spacing: Sizes.gap

                ButtonTextView {
                    id: decline
                    objectName: "declineButton"
                    width: (parent.width - parent.spacing) / 2
                    key: "gameplay_declineDraw"
                    onClicked: panel.SelectDecline()
                }
                ButtonTextView {
                    id: accept
                    objectName: "acceptButton"
                    width: (parent.width - parent.spacing) / 2
                    key: "gameplay_acceptDraw"
                    onClicked: panel.SelectAccept()
                }
            }
        }
    }
}

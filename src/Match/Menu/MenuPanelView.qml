import QtQuick
import Krevelon.Match
import Krevelon.Platform
import Krevelon.Shell

// Fills its parent and starts hidden.
MenuPanel {
    id: menu

    objectName: "menu"
    anchors.fill: parent
    animator: card.animator
    bkgImage: card.card
    capturedText: card.capturedText
    playerCapturedPanel: card.playerCapturedPanel
    enemyCapturedPanel: card.enemyCapturedPanel
    drawBtnText: draw
    resignBtnText: resign
    closeBtnText: close

    MenuCard {
        id: card

        Row {
            width: parent.width
            spacing: Sizes.gap

            ButtonTextView {
                id: draw
                objectName: "drawButton"
                width: (parent.width - parent.spacing) / 2
                key: "gameplay_offerDraw"
                onClicked: menu.SelectDrawButton()
            }
            ButtonTextView {
                id: resign
                objectName: "resignButton"
                width: (parent.width - parent.spacing) / 2
                key: "gameplay_resign"
                onClicked: menu.SelectResignButton()
            }
        }
        ButtonTextView {
            id: close
            objectName: "closeButton"
            width: parent.width
            key: "gameplay_continue"
            onClicked: menu.SelectClose()
        }
    }
}

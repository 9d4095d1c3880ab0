import QtQuick
import Krevelon.Match
import Krevelon.Platform
import Krevelon.Shell

// Fills its parent and starts hidden.
LevelMenuPanel {
    id: menu

    objectName: "levelMenuPanel"
    anchors.fill: parent
    animator: card.animator
    bkgImage: card.card
    capturedText: card.capturedText
    playerCapturedPanel: card.playerCapturedPanel
    enemyCapturedPanel: card.enemyCapturedPanel
    resignBtnText: resign
    closeBtnText: close

    MenuCard {
        id: card

        Row {
            width: parent.width
            spacing: Sizes.gap

            ButtonTextView {
                id: resign
                objectName: "resignButton"
                width: (parent.width - parent.spacing) / 2
                key: "gameplay_retry"
                onClicked: menu.SelectResignButton()
            }
            ButtonTextView {
                id: close
                objectName: "closeButton"
                width: (parent.width - parent.spacing) / 2
                key: "gameplay_continue"
                onClicked: menu.SelectClose()
            }
        }
    }
}

import QtQuick
import Krevelon.Match
import Krevelon.Puzzles
import Krevelon.Platform
import Krevelon.Shell

// The in-game menu of a challenge, whose retry tells the attempts left. Fills its parent and starts hidden.
ChallengeMenuPanel {
    id: menu

    objectName: "challengeMenuPanel"
    anchors.fill: parent
    animator: card.animator
    bkgImage: card.card
    capturedText: card.capturedText
    playerCapturedPanel: card.playerCapturedPanel
    enemyCapturedPanel: card.enemyCapturedPanel
    resignBtnText: resign
    retryBtnText: resign
    closeBtnText: close

    MenuCard {
        id: card

        Row {
            width: parent.width
            spacing: Sizes.gap

            ButtonTextSubtitleView {
                id: resign
                objectName: "resignButton"
                width: (parent.width - parent.spacing) / 2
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
